/*
 * Builds GroupFilter items from a record's parallel lists once per run, then evaluates tickets
 * against them. For each item, WithNumbersAt gives the ticket's numbers at the item's positions to
 * a per-kind predicate. The items it reports satisfied are counted, and that count, with the item
 * total, goes to ConnectorHolds. The three Prepare functions differ in which lists they require
 * and whether they fill Counts and Locked.
 */
#include "filters/engine/GroupFilters.h"

#include "filters/engine/LeadingPositions.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"

#include <algorithm>

namespace {

// The loop that follows indexes every required list by i up to items, so all of them must have
// that length. For example, three groups with two positions throws an Exception naming the
// caption.
void CheckAligned(const TFilters_Structure& record, std::size_t items, bool positions, bool values) {
    if (record.ItemGroups.size() != items || (positions && record.ItemPositions.size() != items) ||
        (values && record.ItemValues.size() != items))
        throw Exception("Filter Name: [" + EscapeForMessage(record.Caption) +
                        "] items do not match their positions and values");
}

template <class Satisfied>
bool CountSatisfied(Numbers ticket, const GroupFilter& filter, Satisfied satisfied) {
    int count = 0;
    for (const GroupItem& item : filter.Items)
        count += WithNumbersAt(ticket, item.Positions, item.Leading,
                               [&](Numbers picked) { return satisfied(picked, item); });
    return ConnectorHolds(filter.Connector, count, static_cast<int>(filter.Items.size()));
}

}  // namespace

GroupFilter PrepareNumberGroupsFilter(const TFilters_Structure& record) {
    const std::size_t items = record.ItemGroups.size();
    CheckAligned(record, items, true, true);
    GroupFilter filter;
    for (std::size_t i = 0; i < items; ++i)
        filter.Items.push_back({NumberGroup(record.ItemGroups[i]), record.ItemPositions[i],
                                LeadingPositionCount(record.ItemPositions[i]), AllowedValues(record.ItemValues[i]), 0});
    filter.Connector = record.Connector;
    return filter;
}

GroupFilter PrepareMustContainFilter(const TFilters_Structure& record) {
    const std::size_t items = record.ItemGroups.size();
    CheckAligned(record, items, true, false);
    GroupFilter filter;
    for (std::size_t i = 0; i < items; ++i)
        filter.Items.push_back({NumberGroup(record.ItemGroups[i]), record.ItemPositions[i],
                                LeadingPositionCount(record.ItemPositions[i]), AllowedValues(), 0});
    filter.Connector = record.Connector;
    return filter;
}

GroupFilter PrepareLockedNumbersFilter(const TFilters_Structure& record) {
    // Locked filters take their item count from ItemCodes. CheckAligned still requires ItemGroups,
    // ItemPositions and ItemValues to match it.
    const std::size_t items = record.ItemCodes.size();
    CheckAligned(record, items, true, true);
    GroupFilter filter;
    for (std::size_t i = 0; i < items; ++i)
        filter.Items.push_back({NumberGroup(record.ItemGroups[i]), record.ItemPositions[i],
                                LeadingPositionCount(record.ItemPositions[i]), AllowedValues(record.ItemValues[i]),
                                record.ItemCodes[i]});
    filter.Connector = record.Connector;
    return filter;
}

// For example, with group {3,7,9} and picked {1,3,9}, the count is 2, and the item holds only when
// 2 is an allowed count.
bool CountInGroupAllowed(Numbers picked, const NumberGroup& group, const AllowedValues& allowed) {
    return allowed.Contains(group.CountIn(picked));
}

// For example, with group {3,7}, picked {3,5,7} gives count 2, which equals the size, so the item
// holds; picked {3,5} gives count 1, so it does not.
bool GroupAllContained(Numbers picked, const NumberGroup& group) { return group.CountIn(picked) == group.Size(); }

bool LockedGroupAllowed(Numbers picked, int locked, const NumberGroup& group, const AllowedValues& allowed) {
    // When the locked number is absent the item holds without counting. For example, with locked 5
    // and picked {1,2,3}, the result is true.
    if (std::find(picked.begin(), picked.end(), locked) == picked.end()) return true;
    return allowed.Contains(group.CountIn(picked));
}

bool EvalNumberGroups(Numbers ticket, const GroupFilter& filter) {
    return CountSatisfied(ticket, filter, [](Numbers picked, const GroupItem& item) {
        return CountInGroupAllowed(picked, item.Group, item.Counts);
    });
}

bool EvalMustContain(Numbers ticket, const GroupFilter& filter) {
    return CountSatisfied(ticket, filter,
                          [](Numbers picked, const GroupItem& item) { return GroupAllContained(picked, item.Group); });
}

bool EvalLockedNumbers(Numbers ticket, const GroupFilter& filter) {
    // Each lambda adapts one predicate to CountSatisfied's (picked, item) form, taking the group,
    // counts and locked number from the prepared item.
    return CountSatisfied(ticket, filter, [](Numbers picked, const GroupItem& item) {
        return LockedGroupAllowed(picked, item.Locked, item.Group, item.Counts);
    });
}
