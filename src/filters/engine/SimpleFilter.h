#pragma once
// The simple filters (kinds 1 to 21 and 41 to 69): the predicate that serves
// each kind, in one calling shape, and a simple filter made ready for a
// filtering run.
#include "filters/engine/AllowedValues.h"
#include "filters/engine/U_filters.h"
#include "measures/Measure.h"

#include <optional>
#include <span>
#include <vector>

// A simple kind's predicate: the ticket's numbers picked at the filter's
// positions, the allowed values, and the positions themselves (read only by the
// kinds that compare with the last drawing, 21 and 45).
using SimplePredicate = bool (*)(Numbers picked, const AllowedValues& values, std::span<const int> positions);

struct SimpleKindPredicate {
    int Kind;
    const char* Name;  // the predicate's name ("CheckOdd")
    SimplePredicate Check;
};

// Every simple kind, ascending.
std::span<const SimpleKindPredicate> SimpleKindPredicates();

// nullptr for a kind that is no simple kind.
const SimpleKindPredicate* FindSimplePredicate(int kind);

// One simple filter of a run: the kind's measure, the record's positions and
// allowed values prepared once, with the lottery's HighestNumber and, for the
// kinds that compare with the last drawing, LastDrawnNumbers picked at the
// positions, both read when the filter is made (nothing changes them during a
// run). Evaluate gives what the kind's predicate gives, allocates nothing for
// up to 256 positions and changes nothing, so one instance may serve several
// threads.
class SimpleFilter {
public:
    // Raises EFilterKindError naming the filter when its kind is no simple kind.
    explicit SimpleFilter(const TFilters_Structure& record);

    // The predicate's result for the ticket's numbers (in stored order).
    bool Evaluate(Numbers ticket) const;

private:
    bool Allowed(Numbers picked) const {
        const std::optional<int> value = measure_(picked, MeasureContext{highest_, partner_});
        return value.has_value() && values_.Contains(*value);
    }

    MeasureFn measure_;
    std::vector<int> positions_;
    bool leadingPositions_;     // positions are 1, 2, ... in this order
    AllowedValues values_;
    int highest_;
    std::vector<int> partner_;  // the last drawing at the positions, or none
};
