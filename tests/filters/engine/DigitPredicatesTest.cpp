/*
 * Checks each digit kind's predicate against measures worked out by hand. A case sets the lottery
 * state, picks the ticket's numbers at the filter's positions, and expects acceptance when the
 * allowed set holds the measure. It expects refusal when the set holds only the neighbours or
 * nothing. Further tests check that an empty pick measures 0 in every kind, and that two
 * predicates see lottery state changed between calls.
 */
#include "filters/engine/DigitPredicates.h"
#include "filters/engine/SimpleKindChecks.h"
#include "filters/engine/U_filters.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

const std::vector<int> OneToSix = {1, 2, 3, 4, 5, 6};

// A ticket, the filter's positions, the lottery state, and the measure each kind
// must find in the ticket's picked numbers.
struct PredicateCase {
    std::string what;
    std::vector<int> ticket;
    std::vector<int> positions;
    int highest;
    std::vector<int> lastDrawn;
    // Each pair is a kind and the measure its predicate must find. One case can carry many kinds
    // because they all share the same picked numbers.
    std::vector<std::pair<int, int>> kindAndMeasure;
};

// In the second case the numbers sum to 144, whose digit root 9 is kind 68's measure, and their
// twelve digits add to 36 for kind 69. With positions 1, 1 the pick is 12, 12, which sums to 24
// with root 6.
const std::vector<PredicateCase> PredicateCases = {
    {"unit-digit example",
     {3, 12, 13, 27, 38, 40},
     OneToSix,
     49,
     {8, 17, 22, 33, 41, 49},
     {{41, 1},
      {42, 3},
      {43, 1},
      {44, 5},
      {45, 4},
      {46, 2},
      {47, 3},
      {48, 4},
      {49, 2},
      {50, 4},
      {51, 4},
      {52, 7},
      {53, 3},
      {54, 1}}},
    {"pair and digit example",
     {12, 13, 14, 24, 35, 46},
     OneToSix,
     49,
     {},
     {{55, 2},
      {56, 5},
      {57, 2},
      {58, 0},
      {59, 3},
      {60, 2},
      {61, 2},
      {62, 3},
      {63, 1},
      {64, 1},
      {65, 0},
      {66, 0},
      {67, 0},
      {68, 9},
      {69, 36}}},
    {"distinct digits against every digit",
     {11, 12, 13},
     {1, 2, 3},
     49,
     {},
     {{48, 3}, {52, 6}, {47, 2}, {53, 1}, {42, 1}, {49, 2}}},
    {"positions 2 1 step up", {12, 21, 5, 6}, {2, 1}, 49, {}, {{49, 1}}},
    {"positions 1 2 step down", {12, 21, 5, 6}, {1, 2}, 49, {}, {{49, 0}}},
    {"position named twice",
     {12, 21, 5, 6},
     {1, 1},
     21,
     {},
     {{55, 2}, {68, 6}, {56, 0}, {50, 2}, {51, 2}, {52, 4}, {42, 1}, {47, 1}, {48, 2}, {49, 0}}},
    {"last drawing at the same positions",
     {9, 10, 19, 20, 45},
     {1, 2, 3, 4, 5},
     49,
     {30, 39, 50, 61, 72},
     {{45, 2}, {42, 3}, {43, 2}, {49, 0}, {51, 2}}},
    // Positions 6 and 7 are past this ticket's end but not past the last drawing's.
    {"positions the ticket lacks",
     {9, 10, 19, 20, 45},
     {1, 2, 3, 4, 5, 6, 7, 0, -2},
     49,
     {30, 39, 50, 61, 72, 15, 8},
     {{45, 3}, {42, 3}, {44, 4}}},
    {"positions the last drawing lacks", {9, 10, 19, 20, 45}, {1, 2, 3, 4, 5}, 49, {30}, {{45, 1}}},
    {"no last drawing chosen", {9, 10, 19, 20, 45}, {1, 2, 3, 4, 5}, 49, {}, {{45, 0}}},
    {"bonus number picked", {5, 12, 24, 37, 40, 48, 7}, {7, 1}, 80, {}, {{51, 2}, {50, 2}, {46, 1}, {56, 0}}},
};

TEST(DigitPredicateTest, HoldsExactlyWhenTheMeasureIsAllowed) {
    for (const PredicateCase& c : PredicateCases) {
        LotteryStateScope lottery(c.highest, c.lastDrawn);
        // PickPositions follows the written order, so positions 2, 1 give 21, 12. Kind 49 finds 1
        // for that order and 0 for 12, 21.
        const std::vector<int> picked = PickPositions(c.ticket, c.positions);
        for (auto [kind, measure] : c.kindAndMeasure) {
            SCOPED_TRACE(c.what + ", kind " + std::to_string(kind));
            EXPECT_TRUE(CheckSimpleKind(kind, picked, AllowedValues{measure}, c.positions));
            // The measure must still pass among other allowed values, and an empty set refuses
            // every measure.
            EXPECT_TRUE(CheckSimpleKind(kind, picked, AllowedValues{90, measure, measure + 2}, c.positions));
            EXPECT_FALSE(CheckSimpleKind(kind, picked, AllowedValues{measure - 1, measure + 1}, c.positions));
            EXPECT_FALSE(CheckSimpleKind(kind, picked, AllowedValues{}, c.positions));
        }
    }
}

// No positions, or only positions the ticket lacks: the measure is 0 in every
// kind, so a filter allowing 0 holds and one allowing only 1 does not.
TEST(DigitPredicateTest, EmptyPickMeasuresZero) {
    // The last drawing is longer than the ticket, so positions 7 and 8 exist there but not in the
    // ticket. Kind 45 must still measure 0.
    LotteryStateScope lottery(49, {8, 17, 22, 33, 41, 49, 7, 11});
    const std::vector<int> ticket = {3, 12, 13, 27, 38, 40};
    for (const std::vector<int>& positions : {std::vector<int>{}, std::vector<int>{7, 8, 0}}) {
        const std::vector<int> picked = PickPositions(ticket, positions);
        for (int kind = 41; kind <= 69; ++kind) {
            SCOPED_TRACE(kind);
            EXPECT_TRUE(CheckSimpleKind(kind, picked, AllowedValues{0}, positions));
            EXPECT_FALSE(CheckSimpleKind(kind, picked, AllowedValues{1}, positions));
        }
    }
}

TEST(DigitPredicateTest, InterChangeableReadsHighestNumberAtEachCall) {
    // Only HighestNumber differs between the two scopes. 21, which is 12 with its digits swapped,
    // fits under 21 but not under 20, and the count changes with it.
    const std::vector<int> picked = {12};
    const AllowedValues one{1};
    {
        LotteryStateScope lottery(21, {});
        EXPECT_TRUE(CheckInterChangeableUnitsCount(picked, one));
    }
    {
        LotteryStateScope lottery(20, {});
        EXPECT_FALSE(CheckInterChangeableUnitsCount(picked, one));
    }
}

TEST(DigitPredicateTest, SameEndUnitsReadsLastDrawnAtEachCall) {
    // Unit digits 1 and 2 match both of 31, 42 at their positions. Against 31, 43 only one
    // matches, so 2 is no longer met.
    const std::vector<int> positions = {1, 2};
    const std::vector<int> picked = {11, 22};
    const AllowedValues two{2};
    {
        LotteryStateScope lottery(49, {31, 42});
        EXPECT_TRUE(CheckSameEndUnitsWithLastDrawn(picked, two, positions));
    }
    {
        LotteryStateScope lottery(49, {31, 43});
        EXPECT_FALSE(CheckSameEndUnitsWithLastDrawn(picked, two, positions));
    }
}

}  // namespace
