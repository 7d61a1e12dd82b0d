#pragma once
// A measure: one integer value of a list of picked numbers (odd count, sum, AC
// value ...). The filter predicates test a ticket's value against the allowed
// values; the condition calculators give the value of each past drawing; both
// call the same measure. A measure has no value (NoMeasureValue) when the numbers
// do not allow one (no numbers, too few numbers): the predicate is then false
// whatever is allowed, and the calculator gives 0.
#include <limits>
#include <span>

using Numbers = std::span<const int>;

struct MeasureContext {
    int HighestNumber = 0;  // the lottery's largest main number
    Numbers Partner;        // the drawing compared with (kinds that compare two drawings)
};

// "No value". A plain int rather than std::optional<int>, which is handed back
// through memory and costs the filtering run's inner loop a few nanoseconds per call.
inline constexpr int NoMeasureValue = std::numeric_limits<int>::min();

// A real value as a measure gives it. Only a sum wrapped into 32 bits or an
// absurd number of a drawing text can equal NoMeasureValue; such a value is given
// as NoMeasureValue + 1, so that it never reads as "no value".
constexpr int MeasureValue(int value) noexcept { return value == NoMeasureValue ? NoMeasureValue + 1 : value; }

using MeasureFn = int (*)(Numbers picked, const MeasureContext& context);
