#pragma once
// The simple filters (kinds 1 to 21 and 41 to 69): the predicate that serves
// each kind, in one calling shape, and a simple filter made ready for a
// filtering run.
#include "filters/engine/AllowedValues.h"
#include "filters/engine/U_filters.h"
#include "measures/Measure.h"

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

// A measure of the numbers at some positions of a ticket, taken in a fixed
// context (the lottery's HighestNumber, the drawing compared with).
class PickedMeasure {
public:
    PickedMeasure(MeasureFn measure, std::vector<int> positions, int highest, std::vector<int> partner);

    int Take(Numbers ticket) const {
        // Most filters look at the first numbers of a ticket in order: no picking.
        if (leadingCount_ <= ticket.size())
            return measure_(ticket.first(leadingCount_), MeasureContext{highest_, partner_});
        return TakePicked(ticket);
    }
    // The same function at the same positions in the same context: the same
    // value for every ticket.
    bool operator==(const PickedMeasure& other) const {
        return measure_ == other.measure_ && positions_ == other.positions_ && highest_ == other.highest_ &&
               partner_ == other.partner_;
    }

    MeasureFn Function() const { return measure_; }
    const std::vector<int>& Positions() const { return positions_; }
    MeasureContext Context() const { return MeasureContext{highest_, partner_}; }

private:
    int TakePicked(Numbers ticket) const;

    MeasureFn measure_;
    std::vector<int> positions_;
    std::size_t leadingCount_;  // LeadingPositionCount of the positions
    int highest_;
    std::vector<int> partner_;
};

// One simple filter of a run: the kind's measure, the record's positions and
// allowed values prepared once, with the lottery's HighestNumber and, for the
// kinds that compare with the last drawing, LastDrawnNumbers picked at the
// positions, both read when the filter is made (nothing changes them during a
// run). Evaluate gives what the kind's predicate gives, allocates nothing for
// up to 256 positions and changes nothing, so one instance may serve several
// threads. Evaluate is Allows(Measure(ticket)): a run that asks many filters
// about one ticket takes all the measures first, then looks them up.
class SimpleFilter {
public:
    // Raises EFilterKindError naming the filter when its kind is no simple kind.
    explicit SimpleFilter(const TFilters_Structure& record);

    // The predicate's result for the ticket's numbers (in stored order).
    bool Evaluate(Numbers ticket) const { return Allows(Measure(ticket)); }

    // The measure of the ticket's numbers at the filter's positions.
    // NoMeasureValue when it has none.
    int Measure(Numbers ticket) const { return measure_.Take(ticket); }
    const PickedMeasure& Measured() const { return measure_; }
    // The predicate's result for a value of Measure: false for no value, even
    // when NoMeasureValue is among the allowed values.
    bool Allows(int value) const { return value != NoMeasureValue && values_.Contains(value); }
    const AllowedValues& Values() const { return values_; }

private:
    PickedMeasure measure_;
    AllowedValues values_;
};
