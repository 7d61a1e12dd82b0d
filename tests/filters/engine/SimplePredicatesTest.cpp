/*
 * Checks each simple kind's predicate through the measure it computes from the picked numbers. A
 * predicate must be true when the allowed values contain the measure and false when they hold only
 * its neighbours or nothing. The fixture keeps a LotteryStateScope alive for each test, so bodies
 * set HighestNumber and LastDrawnNumbers directly. The cases cover a worked example for kinds 1 to
 * 21, empty, single and ordered picks, the high and low split, comparison with the last drawing, a
 * sum that wraps, and picks too short to have a measure.
 */
#include "filters/engine/SimpleFilter.h"
#include "support/LotteryState.h"
#include "filters/engine/U_filters.h"
#include "base/MainState.h"

#include <gtest/gtest.h>

#include <climits>
#include <numeric>
#include <vector>

namespace {

const SimpleKindPredicate& PredicateOfKind(int kind) { return *FindSimplePredicate(kind); }

// OneTo(3) gives {1, 2, 3}, so each picked number stands at its own position; OneTo(0) is empty.
std::vector<int> OneTo(int n) {
    std::vector<int> positions(n);
    std::iota(positions.begin(), positions.end(), 1);
    return positions;
}

class SimplePredicates : public ::testing::Test {
protected:
    // The predicate is true for exactly the one measure among its neighbours.
    static void ExpectMeasure(int kind, const std::vector<int>& picked, int measure,
                              const std::vector<int>& positions) {
        // The four checks are: the measure alone, the measure among unrelated values, both
        // neighbours without the measure, and an empty set. Together they pin the predicate to
        // exactly one value.
        const SimpleKindPredicate& p = PredicateOfKind(kind);
        EXPECT_TRUE(p.Check(picked, AllowedValues{measure}, positions)) << p.Name << " expected " << measure;
        EXPECT_TRUE(p.Check(picked, AllowedValues{measure - 5, measure, 90}, positions)) << p.Name;
        EXPECT_FALSE(p.Check(picked, AllowedValues{measure - 1, measure + 1}, positions))
            << p.Name << " not " << measure;
        EXPECT_FALSE(p.Check(picked, AllowedValues{}, positions)) << p.Name << " with no allowed value";
    }

    // No measure: false whatever is allowed, the value that stands for "no value" included.
    static void ExpectNoMeasure(int kind, const std::vector<int>& picked) {
        // The values run from -1000 to 1000 (2001 of them) plus NoMeasureValue, with no positions.
        // A kind without a measure must refuse all of them.
        std::vector<int> everything(2001);
        std::iota(everything.begin(), everything.end(), -1000);
        everything.push_back(NoMeasureValue);
        const SimpleKindPredicate& p = PredicateOfKind(kind);
        EXPECT_FALSE(p.Check(picked, AllowedValues(everything), {})) << p.Name << " on " << picked.size() << " numbers";
    }

private:
    // It is held for the fixture's lifetime, so the lottery state a test sets is restored after
    // it.
    LotteryStateScope saved_;
};

// measures[kind - 1] is the expected value for each kind. Kind 6 sums 3+4+5+11+12+30 = 65, kind 7
// floors 65 / 6 to 10, and kind 16 gives 30 - 3 = 27. Kind 21 finds 5, 12 and 30 among 5, 12, 19,
// 30, 33, 41, which is 3.
TEST_F(SimplePredicates, WorkedExample) {
    HighestNumber = 49;
    LastDrawnNumbers = {5, 12, 19, 30, 33, 41};
    const std::vector<int> picked = {3, 4, 5, 11, 12, 30};
    const int measures[21] = {3, 3, 1, 5, 3, 65, 10, 15, 6, 3, 2, 2, 2, 3, 30, 27, 18, 5, 3, 6, 3};
    for (int kind = 1; kind <= 21; ++kind) ExpectMeasure(kind, picked, measures[kind - 1], OneTo(6));
}

struct MeasureCase {
    int kind;
    std::vector<int> picked;
    int measure;
};

// List order counts, so kind 10 gives 3 for {4, 5, 6} but 2 for {6, 4, 5}. The kind 20 values
// equal the distinct pairwise differences minus (size - 1). For example, {1, 2, 5} has differences
// 1, 4, 3, so 3 - 2 = 1; {7, 7, 7} gives 1 - 2 = -1, and the empty pick gives 0 + 1 = 1.
TEST_F(SimplePredicates, MeasuresOfShortAndOrderedPicks) {
    HighestNumber = 49;
    LastDrawnNumbers = {};
    const MeasureCase cases[] = {
        // an empty pick
        {1, {}, 0},
        {2, {}, 0},
        {3, {}, 0},
        {4, {}, 0},
        {5, {}, 0},
        {6, {}, 0},
        {8, {}, 0},
        {9, {}, 0},
        {10, {}, 0},
        {11, {}, 0},
        {12, {}, 0},
        {13, {}, 0},
        {20, {}, 1},
        {21, {}, 0},
        // one number
        {10, {7}, 0},
        {11, {7}, 0},
        {12, {7}, 0},
        {13, {8}, 0},
        {19, {7}, 0},
        {20, {7}, 0},
        {16, {7}, 0},
        {14, {7}, 7},
        {15, {7}, 7},
        {7, {7}, 7},
        // averages round down
        {7, {1, 2}, 1},
        {18, {1, 2, 4}, 1},
        // unit digits
        {8, {9, 10, 19, 80}, 18},
        {9, {1, 11, 21, 30}, 2},
        {9, {10, 20, 30}, 1},
        // order matters in runs and gaps
        {10, {6, 4, 5}, 2},
        {11, {6, 4, 5}, 1},
        {13, {6, 4, 5}, 2},
        {17, {6, 4, 5}, 2},
        {18, {6, 4, 5}, 1},
        {19, {6, 4, 5}, 2},
        {10, {4, 5, 6}, 3},
        {11, {4, 5, 6}, 1},
        {13, {4, 5, 6}, 0},
        {17, {4, 5, 6}, 1},
        {18, {4, 5, 6}, 1},
        {19, {4, 5, 6}, 1},
        {12, {1, 7, 9, 20}, 3},
        {10, {1, 7, 9, 20}, 0},
        {11, {1, 7, 9, 20}, 0},
        {12, {3, 5, 7, 8, 10, 12, 13}, 3},
        {13, {3, 5, 7, 8, 10, 12, 13}, 3},
        {10, {3, 5, 7, 8, 10, 12, 13}, 2},
        {10, {1, 2, 2, 3}, 2},
        {11, {1, 2, 2, 3}, 2},
        // extremes wherever they stand
        {16, {30, 3}, 27},
        {14, {30, 3}, 3},
        {15, {30, 3}, 30},
        // AC
        {20, {1, 2, 3}, 0},
        {20, {1, 2, 5}, 1},
        {20, {1, 3, 8, 20}, 3},
        {20, {7, 7, 7}, -1},
    };
    // Each case's positions are 1 to its size, matching how many numbers it picks.
    for (const MeasureCase& c : cases)
        ExpectMeasure(c.kind, c.picked, c.measure, OneTo(static_cast<int>(c.picked.size())));
}

// The largest low number is half the highest, rounded down, so 45 gives 22. Kind 4 counts low
// numbers and kind 3 counts high ones, and no positions are passed to either.
TEST_F(SimplePredicates, HighAndLowSplitAtHalfTheHighestNumber) {
    const struct {
        int highest;
        int low;  // the largest low number
    } cases[] = {{49, 24}, {80, 40}, {45, 22}, {50, 25}};
    for (const auto& c : cases) {
        HighestNumber = c.highest;
        ExpectMeasure(4, {c.low}, 1, {});
        ExpectMeasure(3, {c.low}, 0, {});
        ExpectMeasure(3, {c.low + 1}, 1, {});
        ExpectMeasure(4, {c.low + 1}, 0, {});
    }
}

TEST_F(SimplePredicates, SameLastDrawnComparesByValueWithTheLastDrawingAtTheSamePositions) {
    const struct {
        std::vector<int> last;
        std::vector<int> positions;
        std::vector<int> picked;
        int measure;
    } cases[] = {
        {{6, 5}, {1, 2}, {5, 6}, 2},
        {{6, 5}, {1, 2}, {1, 2}, 0},
        {{}, {1, 2}, {5, 6}, 0},         // no drawing chosen
        {{5, 9}, {1, 1}, {5, 7}, 2},     // an entry twice in the last pick counts twice
        {{5, 9}, {1}, {5, 5}, 1},        // but once however often the ticket has it
        {{5, 9}, {1, 7, 0}, {5, 9}, 1},  // positions the last drawing lacks are passed over
        {{5, 12, 19, 30, 33, 41}, {2, 4}, {12, 30}, 2},
        {{5, 12, 19, 30, 33, 41}, {2, 4}, {30, 5}, 1},
    };
    // The positions select entries of the last drawing, and a picked number counts once for each
    // selected entry equal to it.
    for (const auto& c : cases) {
        LastDrawnNumbers = c.last;
        ExpectMeasure(21, c.picked, c.measure, c.positions);
    }
}

// A sum that wraps to the "no value" sentinel is a real value, given as the
// sentinel + 1: the predicate allows that, never the sentinel.
TEST_F(SimplePredicates, ASumWrappingToTheSentinelIsAValue) {
    // CheckNumberSum is called directly, so the wrap is tested without the pick step.
    const std::vector<int> picked = {INT_MAX, 1};
    EXPECT_TRUE(CheckNumberSum(picked, AllowedValues{NoMeasureValue + 1}));
    EXPECT_FALSE(CheckNumberSum(picked, AllowedValues{NoMeasureValue}));
}

// With no last drawing the measure is 0 for any pick, so allowing 0 lets every ticket through.
TEST_F(SimplePredicates, NoLastDrawingMakesZeroTrueForEveryTicket) {
    LastDrawnNumbers = {};
    for (const std::vector<int>& picked : {std::vector<int>{}, {1}, {3, 4, 5, 11, 12, 30}})
        EXPECT_TRUE(CheckSameLastDrawn(picked, AllowedValues{0}, OneTo(6)));
}

// Kinds 17 and 18 need at least two numbers, so one number also leaves them without a measure.
TEST_F(SimplePredicates, KindsWithoutAMeasureForTooFewNumbersAreFalse) {
    for (int kind : {7, 14, 15, 16, 17, 18, 19}) ExpectNoMeasure(kind, {});
    for (int kind : {17, 18}) ExpectNoMeasure(kind, {42});
}

}  // namespace
