/*
 * Prepares and evaluates the combined filters. ItemMeasure maps a kind and an item code to a
 * measure through three fixed tables. PrepareCombinedFilter checks the record's item lists and
 * builds one CombinedItem per code, holding its positions, their leading count and its allowed
 * values. EvalCombinedItems then counts the items a ticket meets and hands that count to
 * ConnectorHolds. The Check predicates for the measures that only items use wrap CheckMeasure with
 * the ticket context.
 */
#include "filters/engine/CombinedFilters.h"

#include "filters/engine/LeadingPositions.h"
#include "measures/MeasureKinds.h"
#include "measures/SimpleMeasures.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"

#include <array>

namespace {

// The item-only predicates below all go through this wrapper, which fetches the context again at
// every call.
bool CheckItemMeasure(MeasureFn measure, Numbers picked, const AllowedValues& values) {
    return CheckMeasure(measure, picked, values, TicketMeasureContext());
}

bool EvalCombinedItems(Numbers ticket, const CombinedFilter& filter) {
    const MeasureContext context = TicketMeasureContext();
    int met = 0;
    for (const CombinedItem& item : filter.Items) {
        // WithNumbersAt hands the numbers at the item's positions to the lambda, and each true
        // result adds one to met. A measure of NoMeasureValue never meets.
        met += WithNumbersAt(ticket, item.Positions, item.Leading, [&](Numbers picked) {
            // CheckMeasure, with the look-up inline
            const int value = item.Measure(picked, context);
            return value != NoMeasureValue && item.Values.Contains(value);
        });
    }
    // Example: with three items of which two are met, the connector decides from 2 out of 3.
    return ConnectorHolds(filter.Connector, met, static_cast<int>(filter.Items.size()));
}

}  // namespace

bool CheckHighNumbersSum(Numbers picked, const AllowedValues& values) {
    return CheckItemMeasure(MeasureHighNumbersSum, picked, values);
}
bool CheckLowNumbersSum(Numbers picked, const AllowedValues& values) {
    return CheckItemMeasure(MeasureLowNumbersSum, picked, values);
}
bool CheckOddNumbersSum(Numbers picked, const AllowedValues& values) {
    return CheckItemMeasure(MeasureOddNumbersSum, picked, values);
}
bool CheckEvenNumbersSum(Numbers picked, const AllowedValues& values) {
    return CheckItemMeasure(MeasureEvenNumbersSum, picked, values);
}
bool CheckPrimeSum(Numbers picked, const AllowedValues& values) {
    return CheckItemMeasure(MeasurePrimeSum, picked, values);
}
bool CheckSuccessive2(Numbers picked, const AllowedValues& values) {
    return CheckItemMeasure(MeasureSuccessiveRuns2, picked, values);
}
bool CheckSuccessive3(Numbers picked, const AllowedValues& values) {
    return CheckItemMeasure(MeasureSuccessiveRuns3, picked, values);
}
bool CheckSuccessive4(Numbers picked, const AllowedValues& values) {
    return CheckItemMeasure(MeasureSuccessiveRuns4, picked, values);
}
bool CheckSuccessive5(Numbers picked, const AllowedValues& values) {
    return CheckItemMeasure(MeasureSuccessiveRuns5, picked, values);
}

MeasureFn ItemMeasure(int kind, int code) {
    // Kind 22 counts as kinds 1 to 5 do; kind 23's sum and unit sum are kinds 6 and 8.
    static const std::array<MeasureFn, 5> Counts = {MeasureOfKind(1), MeasureOfKind(2), MeasureOfKind(3),
                                                    MeasureOfKind(4), MeasureOfKind(5)};
    static const std::array<MeasureFn, 7> Sums = {MeasureOfKind(6),     MeasureHighNumbersSum, MeasureLowNumbersSum,
                                                  MeasureOddNumbersSum, MeasureEvenNumbersSum, MeasurePrimeSum,
                                                  MeasureOfKind(8)};
    static const std::array<MeasureFn, 8> Runs = {
        MeasureOfKind(10),      MeasureOfKind(11),      MeasureOfKind(12),      MeasureOfKind(13),
        MeasureSuccessiveRuns2, MeasureSuccessiveRuns3, MeasureSuccessiveRuns4, MeasureSuccessiveRuns5};
    // Codes count from 1. For kind 23, code 2 gives MeasureHighNumbersSum, while code 0 or code 8
    // gives nullptr.
    const auto pick = [code](const auto& table) -> MeasureFn {
        return code >= 1 && code <= static_cast<int>(table.size()) ? table[code - 1] : nullptr;
    };
    switch (kind) {
    case 22: return pick(Counts);
    case 23: return pick(Sums);
    case 24: return pick(Runs);
    default: return nullptr;
    }
}

CombinedFilter PrepareCombinedFilter(const TFilters_Structure& record) {
    // The three lists are indexed together in the loop below, so their lengths are checked before
    // any item is built.
    const std::size_t items = record.ItemCodes.size();
    if (record.ItemPositions.size() != items || record.ItemValues.size() != items)
        throw Exception("Filter Name: [" + EscapeForMessage(record.Caption) +
                        "] items do not match their positions and values");
    CombinedFilter filter;
    filter.Items.reserve(items);
    for (std::size_t i = 0; i < items; ++i) {
        // An unknown code aborts the whole preparation, so no partly built filter is returned.
        const MeasureFn measure = ItemMeasure(record.FilterKind, record.ItemCodes[i]);
        if (measure == nullptr)
            throw Exception("Filter Name: [" + EscapeForMessage(record.Caption) + "] item code " +
                            IntToStr(record.ItemCodes[i]) + " is unknown");
        // The leading count is worked out once here, so evaluating a ticket does not need to
        // compute it.
        filter.Items.push_back({measure, record.ItemPositions[i], LeadingPositionCount(record.ItemPositions[i]),
                                AllowedValues(record.ItemValues[i])});
    }
    // The connector is copied as it stands; ConnectorHolds reads it at evaluation.
    filter.Connector = record.Connector;
    return filter;
}

bool EvalAdvNumberCount(Numbers ticket, const CombinedFilter& filter) { return EvalCombinedItems(ticket, filter); }
bool EvalAdvNumberSum(Numbers ticket, const CombinedFilter& filter) { return EvalCombinedItems(ticket, filter); }
bool EvalSuccessiveNumberFilter(Numbers ticket, const CombinedFilter& filter) {
    return EvalCombinedItems(ticket, filter);
}
