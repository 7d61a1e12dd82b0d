#pragma once
// A measure: one integer value of a list of picked numbers (odd count, sum, AC
// value ...). The filter predicates test a ticket's value against the allowed
// values; the condition calculators give the value of each past drawing; both
// call the same measure. A measure has no value (nullopt) when the numbers do not
// allow one (no numbers, too few numbers): the predicate is then false and the
// calculator gives 0.
#include <optional>
#include <span>

using Numbers = std::span<const int>;

struct MeasureContext {
    int HighestNumber = 0;  // the lottery's largest main number
    Numbers Partner;        // the drawing compared with (kinds that compare two drawings)
};

using MeasureFn = std::optional<int> (*)(Numbers picked, const MeasureContext& context);
