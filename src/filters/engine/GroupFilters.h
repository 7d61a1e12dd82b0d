#pragma once
// The filters that count a ticket's numbers inside groups of numbers:
// - number groups (kinds 25, 26, 29 to 37, 39): an item is satisfied when the
//   count of its group's entries among the ticket's numbers at its positions is
//   one of its allowed counts;
// - must contain (kind 27): when every entry of its group is there;
// - locked numbers (kind 28): when its locked number is not there, or it is and
//   the count of its group's entries is one of its allowed counts.
// The connector rule over the satisfied items gives the result. The record's
// lists are prepared once per run; evaluating a ticket then allocates nothing.
#include "filters/engine/AllowedValues.h"
#include "filters/engine/NumberGroup.h"
#include "filters/engine/U_filters.h"

#include <cstdint>
#include <vector>

struct GroupItem {
    NumberGroup Group;
    std::vector<int> Positions;
    std::size_t Leading = SIZE_MAX;  // LeadingPositionCount of Positions
    AllowedValues Counts;            // number groups and locked numbers
    int Locked = 0;                  // locked numbers
};

struct GroupFilter {
    std::vector<GroupItem> Items;
    std::vector<int> Connector;
};

// From ItemGroups, ItemPositions, ItemValues (kinds 25, 26, 29 to 37, 39), from
// ItemGroups and ItemPositions (kind 27), or from ItemCodes, ItemGroups,
// ItemPositions, ItemValues (kind 28), and the Connector. Raises Exception when
// the item lists differ in length.
GroupFilter PrepareNumberGroupsFilter(const TFilters_Structure& record);
GroupFilter PrepareMustContainFilter(const TFilters_Structure& record);
GroupFilter PrepareLockedNumbersFilter(const TFilters_Structure& record);

bool CountInGroupAllowed(Numbers picked, const NumberGroup& group, const AllowedValues& allowed);
// An empty group is always contained.
bool GroupAllContained(Numbers picked, const NumberGroup& group);
bool LockedGroupAllowed(Numbers picked, int locked, const NumberGroup& group, const AllowedValues& allowed);

bool EvalNumberGroups(Numbers ticket, const GroupFilter& filter);
bool EvalMustContain(Numbers ticket, const GroupFilter& filter);
bool EvalLockedNumbers(Numbers ticket, const GroupFilter& filter);
