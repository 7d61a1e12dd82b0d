/*
 * Builds filter records, applies the connector rule, and supplies the ticket predicates. Each
 * simple predicate measures the picked numbers in a context holding the current HighestNumber and
 * tests the result against the allowed values. The last-drawn variant adds LastDrawnNumbers,
 * picked at the filter's positions, as the partner.
 */
#include "filters/engine/U_filters.h"

#include "measures/SimpleMeasures.h"
#include "base/MainState.h"

TFilters_Structure NewFilterRecord(const std::string& caption, int filterType, int filterKind,
                                   std::string_view holdRemove) {
    TFilters_Structure record;
    record.Caption = caption;
    record.FilterType = filterType;
    record.FilterKind = filterKind;
    record.Hold = HoldFromText(holdRemove);
    record.Hits = 0;
    return record;
}

bool HoldFromText(std::string_view holdRemove) noexcept { return holdRemove == "1"; }

bool ConnectorHolds(std::span<const int> connector, int satisfied, int items) noexcept {
    // A single LogicAnd or LogicOr entry is a rule; any other list is a list of counts. So {2, 3}
    // with 3 satisfied holds, and {LogicAnd} with 4 of 5 satisfied does not.
    if (connector.size() == 1 && connector[0] == LogicAnd) return satisfied == items;
    if (connector.size() == 1 && connector[0] == LogicOr) return satisfied > 0;
    for (int allowed : connector)
        if (satisfied == allowed) return true;
    return false;
}

MeasureContext TicketMeasureContext() noexcept { return MeasureContext{HighestNumber, {}}; }

bool CheckMeasure(MeasureFn measure, Numbers picked, const AllowedValues& values, const MeasureContext& context) {
    const int value = measure(picked, context);
    return value != NoMeasureValue && values.Contains(value);
}

bool CheckMeasureAgainstLastDrawn(MeasureFn measure, Numbers picked, const AllowedValues& values,
                                  std::span<const int> positions) {
    MeasureContext context = TicketMeasureContext();
    constexpr std::size_t BufferSize = 256;
    // Up to 256 positions are picked into a stack buffer with no allocation. PickPositions returns
    // how many it wrote.
    if (positions.size() <= BufferSize) {
        int buffer[BufferSize];
        const std::size_t count = PickPositions(LastDrawnNumbers, positions, std::span<int>(buffer, BufferSize));
        // Partner points into buffer, so CheckMeasure must run inside this block.
        context.Partner = Numbers(buffer, count);
        return CheckMeasure(measure, picked, values, context);
    }
    // More positions fall back to a vector, which stays alive for the call.
    const std::vector<int> lastPicked = PickPositions(LastDrawnNumbers, positions);
    context.Partner = lastPicked;
    return CheckMeasure(measure, picked, values, context);
}

// Each generated predicate reads TicketMeasureContext at every call, so it sees the HighestNumber
// of that moment.
#define SIMPLE_PREDICATE(Name)                                                                                         \
    bool Check##Name(Numbers picked, const AllowedValues& values) {                                                    \
        return CheckMeasure(Measure##Name, picked, values, TicketMeasureContext());                                    \
    }

SIMPLE_PREDICATE(Odd)
SIMPLE_PREDICATE(Even)
SIMPLE_PREDICATE(High)
SIMPLE_PREDICATE(Low)
SIMPLE_PREDICATE(Prime)
SIMPLE_PREDICATE(NumberSum)
SIMPLE_PREDICATE(AverageValue)
SIMPLE_PREDICATE(UnitNumberSum)
SIMPLE_PREDICATE(UnitNumberDifferentNumbers)
SIMPLE_PREDICATE(Successive)
SIMPLE_PREDICATE(SuccessiveGroups)
SIMPLE_PREDICATE(OddSuccessive)
SIMPLE_PREDICATE(EvenSuccessive)
SIMPLE_PREDICATE(MinimumNumber)
SIMPLE_PREDICATE(MaximumNumber)
SIMPLE_PREDICATE(FirstLastDistance)
SIMPLE_PREDICATE(MaxDistance)
SIMPLE_PREDICATE(AverageDistance)
SIMPLE_PREDICATE(DifferentDistance)
SIMPLE_PREDICATE(AC)

#undef SIMPLE_PREDICATE

bool CheckSameLastDrawn(Numbers picked, const AllowedValues& values, std::span<const int> positions) {
    // Forwards the positions, so the partner is picked at the same places as the ticket's numbers.
    return CheckMeasureAgainstLastDrawn(MeasureSameLastDrawn, picked, values, positions);
}
