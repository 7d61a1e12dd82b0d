/*
 * Checks the group-based advanced filter kinds through AdvancedResult, which judges a ticket
 * against a kind number and a memo, and through the group helpers those kinds rest on. A memo
 * lists items, each ended by '|', and then a tail after "$1" that joins them: AND needs every
 * item, OR needs any item, and a count or a range such as 1-2 says how many items must hold. Kind
 * 27 reads an item as a group whose numbers must all appear, kind 28 as a locked number with its
 * group, positions and counts, and kind 39 as a hot and a cold item.
 */
#include "filters/engine/GroupFilters.h"

#include "AdvancedFilterHelpers.h"
#include "filters/definitions/ConditionMemo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tickets = std::vector<std::vector<int>>;

// Item one counts 3 and 8 among 01-10 at positions 1 to 6, a count of 2 that [2 3] allows; item
// two finds none of 31-40 at positions 1 to 3, and 0 is allowed. Both items hold, so a count of 1
// fails.
TEST(AdvGroups, WorkedExampleUnderEachTail) {
    const std::vector<int> ticket = {3, 8, 15, 22, 37, 41};
    const std::string items = "01-10[1 2 3 4 5 6 ][2 3]|31-40[1 2 3 ][0]|";
    EXPECT_TRUE(AdvancedResult(25, items + "$1AND", ticket));
    EXPECT_TRUE(AdvancedResult(25, items + "$1OR", ticket));
    EXPECT_FALSE(AdvancedResult(25, items + "$11", ticket));
    EXPECT_TRUE(AdvancedResult(25, items + "$12", ticket));
}

TEST(AdvGroups, EveryGroupKindIsTestedAlike) {
    const std::string memo = "01-10[1 2 3 4 5 6 ][2 3]|31-40[1 2 3 ][0]|$1AND";
    for (int kind : {25, 26, 29, 30, 31, 32, 33, 34, 35, 36, 37, 39}) {
        EXPECT_TRUE(AdvancedResult(kind, memo, {3, 8, 15, 22, 37, 41})) << kind;
        // Here 31 sits at position 2: item one counts only the 3, and item two counts 1 where 0 is
        // required, so neither item holds.
        EXPECT_FALSE(AdvancedResult(kind, memo, {3, 31, 15, 22, 37, 41})) << kind;
    }
}

TEST(AdvGroups, AllowedCountsOverThreeItems) {
    // Item k wants number k at position k, so the tickets meet 0, 1, 2 and 3 items in turn, and
    // the tail 1-2 accepts only the middle two.
    const std::string memo = "1[1 ][1]|2[2 ][1]|3[3 ][1]|$11-2";
    const Tickets tickets = {{7, 8, 9}, {1, 8, 9}, {1, 2, 9}, {1, 2, 3}};
    EXPECT_EQ(AdvancedResults(26, memo, tickets), (std::vector<bool>{false, true, true, false}));
}

TEST(AdvGroups, CountsEachGroupEntryOnce) {
    const std::vector<int> picked = {5, 7, 9};
    // The group lists 5 twice and both entries count, which gives 2 for {5, 7, 9}.
    EXPECT_TRUE(CountInGroupAllowed(picked, NumberGroup(std::vector<int>{5, 5, 6}), {2}));
    EXPECT_FALSE(CountInGroupAllowed(picked, NumberGroup(std::vector<int>{5, 5, 6}), {1}));
    // A number picked twice is still one occurrence of each entry.
    EXPECT_TRUE(CountInGroupAllowed(std::vector<int>{5, 5}, NumberGroup(std::vector<int>{5, 6}), {1}));
    EXPECT_TRUE(CountInGroupAllowed(picked, NumberGroup(std::vector<int>{1, 2, 3}), {0}));
    EXPECT_FALSE(CountInGroupAllowed(picked, NumberGroup(std::vector<int>{5}), {}));
}

TEST(AdvGroups, NumbersOutsideTheUsualRangeCountToo) {
    // Size keeps repeated entries, and each entry found among the picked numbers adds one: two
    // 200s and a 5 give 3, a lone 200 still gives 2, and -3 and 0 match as written.
    const NumberGroup group(std::vector<int>{200, 200, 5, -3, 0});
    EXPECT_EQ(group.Size(), 5);
    EXPECT_EQ(group.CountIn(std::vector<int>{200, 200, 5}), 3);
    EXPECT_EQ(group.CountIn(std::vector<int>{200}), 2);
    EXPECT_EQ(group.CountIn(std::vector<int>{-3, 0, 127, 128}), 2);
    EXPECT_EQ(group.CountIn(std::vector<int>{}), 0);
    EXPECT_EQ(NumberGroup().CountIn(std::vector<int>{1, 2}), 0);
}

// An empty memo and the connector null fail even a full ticket, while the tail with AND alone
// passes both tickets, the empty one included.
TEST(AdvGroups, EmptyMemoNullConnectorAndTailAlone) {
    const Tickets tickets = {{1, 2, 3, 4, 5, 6}, {}};
    EXPECT_EQ(AdvancedResults(26, "", tickets), (std::vector<bool>{false, false}));
    EXPECT_EQ(AdvancedResults(26, "1 2[1 ][1]|$1null", tickets), (std::vector<bool>{false, false}));
    EXPECT_EQ(AdvancedResults(26, "|$1AND", tickets), (std::vector<bool>{true, true}));
}

TEST(AdvGroups, EmptyItemIsNeverSatisfied) {
    const std::vector<int> ticket = {1, 2, 3, 4, 5, 6};
    EXPECT_TRUE(AdvancedResult(26, "1 2[1 2 ][2]|$1AND", ticket));
    // The empty item between the two bars fails, so AND fails, while OR still holds through the
    // first item.
    EXPECT_FALSE(AdvancedResult(26, "1 2[1 2 ][2]||$1AND", ticket));
    EXPECT_TRUE(AdvancedResult(26, "1 2[1 2 ][2]||$1OR", ticket));
}

TEST(AdvGroups, EmptyCountsAreNeverSatisfied) {
    EXPECT_FALSE(AdvancedResult(26, "1 2[1 2 ][]|$1AND", {1, 2}));
    EXPECT_FALSE(AdvancedResult(26, "1 2[1 2 ][]|$1AND", {7, 8}));
}

// Only the first ticket has two of 01 05 09 and one of 12 17 22 within positions 1 to 5. The
// second lacks the cold number, the third lacks a second hot one, and the fourth has three hot and
// two cold.
TEST(AdvGroups, HotColdNeedsBothItems) {
    const std::string memo = WriteHotColdMemo("01 05 09", "12 17 22", "1 2 3 4 5", "2", "1");
    const Tickets tickets = {{1, 5, 12, 30, 40}, {1, 5, 30, 35, 40}, {1, 12, 30, 35, 40}, {1, 5, 9, 12, 17}};
    EXPECT_EQ(AdvancedResults(39, memo, tickets), (std::vector<bool>{true, false, false, false}));
}

TEST(AdvGroups, PositionsPastTheTicketAreSkipped) {
    // Six positions on a five-number ticket look at its five numbers.
    EXPECT_TRUE(AdvancedResult(26, "1-80[1 2 3 4 5 6 ][5]|$1AND", {1, 2, 3, 4, 5}));
    EXPECT_TRUE(AdvancedResult(27, "01 05[1 2 3 4 5 6 ]|$1AND", {1, 2, 3, 4, 5}));
    EXPECT_TRUE(AdvancedResult(28, "05[1][1 2 3 4 5 6 ][1]|$1AND", {1, 2, 3, 4, 5}));
}

TEST(AdvMustContain, EveryGroupNumberAtTheItemsPositions) {
    const std::string memo = "07 14[1 2 3 4 5 6 ]|$1AND";
    // The second ticket holds 14 only at position 7, outside the item, while the third holds 7 at
    // position 6, still inside it.
    const Tickets tickets = {{7, 14, 20, 33, 41, 45}, {7, 20, 33, 41, 45, 50, 14}, {14, 20, 33, 41, 45, 7}};
    EXPECT_EQ(AdvancedResults(27, memo, tickets), (std::vector<bool>{true, false, true}));
}

TEST(AdvMustContain, RepeatsEmptyGroupsAndConnectors) {
    // Group entries need only be present, so one 5 meets the repeated 5, and an empty group is met
    // by any numbers.
    EXPECT_TRUE(GroupAllContained(std::vector<int>{5, 6}, NumberGroup(std::vector<int>{5, 5})));
    EXPECT_TRUE(GroupAllContained(std::vector<int>{}, NumberGroup(std::vector<int>{})));
    EXPECT_FALSE(GroupAllContained(std::vector<int>{5}, NumberGroup(std::vector<int>{5, 6})));
    EXPECT_TRUE(AdvancedResult(27, "null[1 2 ]|$1AND", {40, 41}));
    // An empty item after the last one is always contained.
    EXPECT_TRUE(AdvancedResult(27, "07 14[1 2 ]||$1AND", {7, 14}));

    // Under OR a ticket needs one whole group within positions 1 to 3; the third ticket has half
    // of each group and fails.
    const std::string either = "01 02[1 2 3 ]|10 11[1 2 3 ]|$1OR";
    const Tickets tickets = {{1, 2, 30}, {10, 30, 11}, {1, 10, 30}};
    EXPECT_EQ(AdvancedResults(27, either, tickets), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(AdvancedResult(27, "|$1AND", {1}));
}

TEST(AdvLocked, LockedNumberAbsentSatisfiesTheItem) {
    // With count 0 the item holds when 7 comes with none of 3 9 21, or when 7 is absent from
    // positions 1 to 6, as in the fourth ticket, where 7 sits at position 7.
    const std::string memo = "07[3 9 21][1 2 3 4 5 6 ][0]|$1AND";
    const Tickets tickets = {
        {7, 10, 20, 30, 40, 45},   // 7 and none of 3 9 21
        {7, 9, 20, 30, 40, 45},    // 7 with 9
        {3, 9, 21, 30, 40, 45},    // no 7
        {3, 9, 21, 30, 40, 45, 7}  // 7 past the item's positions
    };
    EXPECT_EQ(AdvancedResults(28, memo, tickets), (std::vector<bool>{true, false, true, true}));
}

TEST(AdvLocked, EmptyCountsOnlyAllowTicketsWithoutTheLockedNumber) {
    const std::string memo = "07[3 9 21][1 2 3 4 5 6 ][]|$1AND";
    EXPECT_FALSE(AdvancedResult(28, memo, {7, 10, 20, 30, 40, 45}));
    EXPECT_TRUE(AdvancedResult(28, memo, {8, 10, 20, 30, 40, 45}));
}

TEST(AdvLocked, TheLockedNumberCountsWhenItsGroupListsIt) {
    // The group lists 7 itself, so {7, 9} counts 2, {7, 8} counts 1 and fails, and without 7 the
    // empty list still passes.
    EXPECT_TRUE(LockedGroupAllowed(std::vector<int>{7, 9}, 7, NumberGroup(std::vector<int>{7, 9}), {2}));
    EXPECT_FALSE(LockedGroupAllowed(std::vector<int>{7, 8}, 7, NumberGroup(std::vector<int>{7, 9}), {2}));
    EXPECT_TRUE(LockedGroupAllowed(std::vector<int>{8}, 7, NumberGroup(std::vector<int>{7, 9}), {}));
}

TEST(AdvLocked, ItemsCombineByTheConnector) {
    const std::string items = "07[3 9][1 2 3 ][1]|12[13][1 2 3 ][1]|";
    const Tickets tickets = {{7, 3, 12}, {7, 3, 13}, {7, 12, 13}, {1, 2, 4}};
    // {7, 3, 12}: item 1 yes, item 2 no (12 without 13).
    EXPECT_EQ(AdvancedResults(28, items + "$1AND", tickets), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(AdvancedResults(28, items + "$1OR", tickets), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(AdvancedResults(28, items + "$11", tickets), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(AdvancedResults(28, "|$1AND", tickets), (std::vector<bool>{true, true, true, true}));
}

}  // namespace
