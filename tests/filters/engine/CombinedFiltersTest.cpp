/*
 * Tests the combined filter kinds 22, 23 and 24, whose items count picked numbers, sum them, or
 * measure runs of consecutive numbers. Direct checks call one predicate with a picked list and an
 * allowed list. Memo tests write items as Head[positions ][allowed]| followed by a $ tail that
 * joins the item results, and run them through AdvancedResult. The fixture fixes the highest
 * number at 55 for every test, so high numbers start at 28 unless a test nests its own scope.
 */
#include "filters/engine/CombinedFilters.h"

#include "AdvancedFilterHelpers.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class AdvCombined : public ::testing::Test {
protected:
    LotteryStateScope lottery{55};  // high from 28
};

// With the threshold at 28, high is 28+40 = 68, low is 10+27 = 37, odd is 27 alone and even is
// 10+28+40 = 78. None of the four is prime, so the prime sum is 0, and an empty allowed list
// refuses even that.
TEST_F(AdvCombined, SumsSplitAtTheHighThreshold) {
    const std::vector<int> picked = {10, 27, 28, 40};
    EXPECT_TRUE(CheckHighNumbersSum(picked, {68}));
    EXPECT_TRUE(CheckLowNumbersSum(picked, {37}));
    EXPECT_TRUE(CheckOddNumbersSum(picked, {27}));
    EXPECT_TRUE(CheckEvenNumbersSum(picked, {78}));
    EXPECT_TRUE(CheckPrimeSum(picked, {0}));
    EXPECT_FALSE(CheckHighNumbersSum(picked, {40, 95}));
    EXPECT_FALSE(CheckLowNumbersSum(picked, {10, 65}));
    EXPECT_FALSE(CheckPrimeSum(picked, {}));
}

TEST_F(AdvCombined, HighThresholdFollowsTheLottery) {
    // Each pair agrees with highest / 2 + 1 in integer arithmetic: 55 gives 28 and 80 gives 41.
    // The inner scope overrides the fixture's 55 for one iteration only.
    for (const auto& [highest, threshold] : std::vector<std::pair<int, int>>{{55, 28}, {80, 41}, {49, 25}}) {
        LotteryStateScope scope(highest);
        // One number sits just below the threshold and one at it, so each side holds one number.
        // The high sum equals the threshold, the low sum is one less, and the memo's counts are 1
        // each.
        const std::vector<int> picked = {threshold - 1, threshold};
        EXPECT_TRUE(CheckHighNumbersSum(picked, {threshold})) << highest;
        EXPECT_TRUE(CheckLowNumbersSum(picked, {threshold - 1})) << highest;
        EXPECT_TRUE(AdvancedResult(22, "High[1 2 ][1]|Low[1 2 ][1]|$1AND", picked)) << highest;
    }
}

TEST_F(AdvCombined, RunsAreCountedByTheirExactLength) {
    // 3-4 is a run of two and 7-8-9 a run of three. A run counts only under its exact length, so
    // {1, 2, 3, 4} has no run of two, and the repeated 2 in {1, 2, 2, 3} splits it into two runs
    // of two.
    const std::vector<int> picked = {3, 4, 7, 8, 9, 20};
    EXPECT_TRUE(CheckSuccessive2(picked, {1}));
    EXPECT_TRUE(CheckSuccessive3(picked, {1}));
    EXPECT_TRUE(CheckSuccessive4(picked, {0}));
    EXPECT_TRUE(CheckSuccessive5(picked, {0}));
    EXPECT_TRUE(CheckSuccessive2(std::vector<int>{1, 2, 2, 3}, {2}));
    EXPECT_TRUE(CheckSuccessive4(std::vector<int>{1, 2, 3, 4}, {1}));
    EXPECT_TRUE(CheckSuccessive2(std::vector<int>{1, 2, 3, 4}, {0}));
}

struct HeadCase {
    int kind;
    std::string head;
    int measure;
};

class AdvCombinedHeads : public ::testing::TestWithParam<HeadCase> {
protected:
    LotteryStateScope lottery{55};
};

// Each name measures what it says: the item is met with its measure allowed and
// not with its neighbours.
TEST_P(AdvCombinedHeads, MeasureTheNamedValue) {
    const HeadCase& c = GetParam();
    // The ticket holds the runs 3-5, 9-12 and 28-30. With high starting at 28, the sums come to
    // 161 in all, 87 high and 74 low, and the unit digits add to 41.
    const std::vector<int> ticket = {3, 4, 5, 9, 10, 11, 12, 20, 28, 29, 30};
    const std::string positions = "[1 2 3 4 5 6 7 8 9 10 11 ]";
    const auto memo = [&](int value) { return c.head + positions + "[" + std::to_string(value) + "]|$1AND"; };
    EXPECT_TRUE(AdvancedResult(c.kind, memo(c.measure), ticket)) << c.head;
    EXPECT_FALSE(AdvancedResult(c.kind, memo(c.measure + 1), ticket)) << c.head;
    // Measure 0 has no lower neighbour to refuse, so only 1 is checked.
    if (c.measure > 0) {
        EXPECT_FALSE(AdvancedResult(c.kind, memo(c.measure - 1), ticket)) << c.head;
    }
}

INSTANTIATE_TEST_SUITE_P(Heads, AdvCombinedHeads,
                         ::testing::Values(HeadCase{22, "Odd", 5}, HeadCase{22, "Even", 6}, HeadCase{22, "High", 3},
                                           HeadCase{22, "Low", 8}, HeadCase{22, "Prime", 4},
                                           HeadCase{23, "Number Sum", 161}, HeadCase{23, "High Numbers Sum", 87},
                                           HeadCase{23, "Low Numbers Sum", 74}, HeadCase{23, "Odd Numbers Sum", 57},
                                           HeadCase{23, "Even Numbers Sum", 104}, HeadCase{23, "Prime Sum", 48},
                                           HeadCase{23, "The Unit Number Sum", 41}, HeadCase{24, "Successive", 4},
                                           HeadCase{24, "Successive Groups", 3}, HeadCase{24, "Odd Successive", 2},
                                           HeadCase{24, "Even Successive", 3}, HeadCase{24, "Successive 2", 0},
                                           HeadCase{24, "Successive 3", 2}, HeadCase{24, "Successive 4", 1},
                                           HeadCase{24, "Successive 5", 0}),
                         [](const ::testing::TestParamInfo<HeadCase>& info) { return CaseName(info.param.head); });

class AdvCombinedNothingPicked : public ::testing::TestWithParam<HeadCase> {
protected:
    LotteryStateScope lottery{55};
};

// An item whose positions all lie beyond the ticket picks nothing: every count and
// sum is 0, so it is met exactly when 0 is allowed.
TEST_P(AdvCombinedNothingPicked, MeasuresZero) {
    const HeadCase& c = GetParam();
    // Position 9 lies past this six-number ticket. The range [1-200] leaves out 0, so the second
    // memo must fail.
    const std::vector<int> ticket = {3, 4, 5, 9, 10, 11};
    EXPECT_TRUE(AdvancedResult(c.kind, c.head + "[9 ][0]|$1AND", ticket)) << c.head;
    EXPECT_FALSE(AdvancedResult(c.kind, c.head + "[9 ][1-200]|$1AND", ticket)) << c.head;
}

INSTANTIATE_TEST_SUITE_P(Heads, AdvCombinedNothingPicked,
                         ::testing::Values(HeadCase{22, "Odd", 0}, HeadCase{22, "Even", 0}, HeadCase{22, "High", 0},
                                           HeadCase{22, "Low", 0}, HeadCase{22, "Prime", 0},
                                           HeadCase{23, "Number Sum", 0}, HeadCase{23, "High Numbers Sum", 0},
                                           HeadCase{23, "Low Numbers Sum", 0}, HeadCase{23, "Odd Numbers Sum", 0},
                                           HeadCase{23, "Even Numbers Sum", 0}, HeadCase{23, "Prime Sum", 0},
                                           HeadCase{23, "The Unit Number Sum", 0}, HeadCase{24, "Successive", 0},
                                           HeadCase{24, "Successive Groups", 0}, HeadCase{24, "Odd Successive", 0},
                                           HeadCase{24, "Even Successive", 0}, HeadCase{24, "Successive 2", 0},
                                           HeadCase{24, "Successive 3", 0}, HeadCase{24, "Successive 4", 0},
                                           HeadCase{24, "Successive 5", 0}),
                         [](const ::testing::TestParamInfo<HeadCase>& info) { return CaseName(info.param.head); });

TEST_F(AdvCombined, TwoItemsUnderEachConnector) {
    // Item 1: exactly 2 or 3 odd numbers; item 2: at most one prime.
    const std::string items = "Odd[1 2 3 4 5 ][2-3]|Prime[1 2 3 4 5 ][0-1]|";
    const std::vector<std::vector<int>> tickets = {{1, 9, 15, 20, 22},  // odd 3, prime 0: both
                                                   {1, 9, 15, 21, 25},  // odd 5, prime 0: the second
                                                   {2, 3, 5, 7, 9},     // odd 4, prime 3: neither
                                                   {2, 3, 5, 8, 10}};   // odd 2, prime 2: the first
    // AND needs both items met and OR needs either. After $1, a single count says how many items
    // must be met: 1 keeps the tickets meeting just one, 0 keeps those meeting none, and null
    // meets no ticket. With 0 in place of 1 before OR, the results equal those of AND.
    EXPECT_EQ(AdvancedResults(22, items + "$1AND", tickets), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(AdvancedResults(22, items + "$1OR", tickets), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(AdvancedResults(22, items + "$0OR", tickets), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(AdvancedResults(22, items + "$11", tickets), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(AdvancedResults(22, items + "$10", tickets), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(AdvancedResults(22, items + "$1null", tickets), (std::vector<bool>{false, false, false, false}));
    // A list of the one number that codes a keyword reads as that keyword.
    EXPECT_EQ(AdvancedResults(22, items + "$11000001", tickets), (std::vector<bool>{true, false, false, false}));
    // 1000001 gives the AND results above and 1000000 gives the OR results.
    EXPECT_EQ(AdvancedResults(22, items + "$11000000", tickets), (std::vector<bool>{true, true, false, true}));
}

TEST_F(AdvCombined, AllowedCountsOverThreeItems) {
    // Each item tests one position for exactly one odd number, and the tail allows one or two met
    // items. The four tickets meet 0, 1, 2 and 3 items, so only the middle two pass.
    const std::string memo = "Odd[1 ][1]|Odd[2 ][1]|Odd[3 ][1]|$11-2";
    const std::vector<std::vector<int>> tickets = {{2, 4, 6}, {1, 4, 6}, {1, 3, 6}, {1, 3, 5}};
    EXPECT_EQ(AdvancedResults(22, memo, tickets), (std::vector<bool>{false, true, true, false}));
}

TEST_F(AdvCombined, EmptyMemoFailsAndTailAloneHoldsForEveryTicket) {
    const std::vector<std::vector<int>> tickets = {{1, 2, 3, 4, 5}, {}};
    // An empty memo fails even the empty ticket, while a tail with no items holds for both.
    EXPECT_EQ(AdvancedResults(23, "", tickets), (std::vector<bool>{false, false}));
    EXPECT_EQ(AdvancedResults(23, "|$1AND", tickets), (std::vector<bool>{true, true}));
}

TEST_F(AdvCombined, PositionsPickInTheirWrittenOrder) {
    const std::vector<int> ticket = {5, 6, 7, 30, 40};
    // Read in written order, 5, 6, 7 form a run of three; read as 7, 6, 5 they form no run at all.
    // Positions 1, 1, 4 sum to 5+5+30 = 40.
    EXPECT_TRUE(AdvancedResult(24, "Successive[1 2 3 ][3]|$1AND", ticket));
    EXPECT_TRUE(AdvancedResult(24, "Successive[3 2 1 ][0]|Successive 3[3 2 1 ][0]|$1AND", ticket));
    // A position named twice picks its number twice.
    EXPECT_TRUE(AdvancedResult(23, "Number Sum[1 1 4 ][40]|$1AND", ticket));
}

TEST_F(AdvCombined, ItemsWithTheSameNameCountSeparately) {
    // Positions 1-3 and 4-6 are judged apart. In the first ticket only the first item sees one odd
    // number, so exactly one item is met. In the second ticket both items are met, so $11 fails.
    const std::string memo = "Odd[1 2 3 ][1]|Odd[4 5 6 ][1]|$11";
    EXPECT_TRUE(AdvancedResult(22, memo, {1, 2, 4, 6, 8, 10}));
    EXPECT_FALSE(AdvancedResult(22, memo, {1, 2, 4, 5, 8, 10}));
}

TEST_F(AdvCombined, HoldFalseMeetsTheTicketsTheEvaluatorRejects) {
    const std::string memo = "Odd[1 2 3 4 5 ][5]|$1AND";
    // FilterMet with hold true passes the tickets AdvancedResult accepts. With hold false it
    // passes the ones it rejects, such as the ticket ending in 10.
    const bool odd = AdvancedResult(22, memo, {1, 3, 5, 7, 9});
    const bool mixed = AdvancedResult(22, memo, {1, 3, 5, 7, 10});
    EXPECT_TRUE(FilterMet(odd, true));
    EXPECT_FALSE(FilterMet(odd, false));
    EXPECT_TRUE(FilterMet(mixed, false));
}

}  // namespace
