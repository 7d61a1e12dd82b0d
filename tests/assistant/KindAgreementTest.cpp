// The ticket predicate and the drawing calculator of each simple kind apply one
// rule: for the same numbers, the calculator's value is the one value the
// predicate allows (or 0 and never allowed where the numbers give no measure).
#include "assistant/MeasureTable.h"
#include "support/LotteryState.h"
#include "filters/engine/FilterKinds.h"
#include "filters/engine/SimpleFilter.h"
#include "measures/MeasureKinds.h"
#include "platform/text/Convert.h"
#include "base/MainState.h"
#include "base/U_generalunit.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

// Tickets and last drawings as number texts; positions with repeats, reversed
// order and places a ticket lacks.
const char* const Tickets[] = {
    "3 4 5 11 12 30",
    "5 6 7 20 21 30",
    "1 3 5 8 10 11",
    "2 4 6 7 8 10 12",
    "10 3 11",
    "7 7 7",
    "49",
    "",
    "01 09 10 19 20 29 33",
    "24 25 40 41 45 80",
    "2 3 5 7 11 13 79",
    "11 12 13 21 22 23 31 33",
    "12 21 34 43 56 65 78",
    "1 2 3 4 5 6 7 8 9",
    "55 66 77 88 99 90",
};
const char* const LastDrawings[] = {"5 12 19 30 33 41", "6 5", "", "3 4 5 11 12 30 7"};
const std::vector<int> PositionLists[] = {
    {1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}, {1, 1, 2}, {3}, {}, {2, 4, 6, 8, 10}, {0, -1, 7, 1},
};
const int HighestNumbers[] = {45, 49, 80};

class KindAgreement : public ::testing::Test {
private:
    LotteryStateScope saved_;
};

TEST_F(KindAgreement, PredicateAllowsExactlyTheCalculatorsValue) {
    for (const SimpleKindPredicate& k : SimpleKindPredicates()) {
        const ConditionMeasure* row = FindConditionMeasure(k.Kind);
        ASSERT_NE(row, nullptr) << k.Kind;
        const MeasureFn measure = MeasureOfKind(k.Kind);
        ASSERT_NE(measure, nullptr) << k.Kind;
        for (int highest : HighestNumbers)
            for (const char* last : LastDrawings)
                for (const char* ticket : Tickets)
                    for (const std::vector<int>& positions : PositionLists) {
                        SCOPED_TRACE("kind " + std::to_string(k.Kind) + ", highest " + std::to_string(highest) +
                                     ", last \"" + last + "\", ticket \"" + ticket + "\", " +
                                     std::to_string(positions.size()) + " positions");
                        HighestNumber = highest;
                        LastDrawnNumbers = ParseNumberList(last);
                        // The calculator measures the ticket as the drawing after the last drawing.
                        const ValueTexts values = RunConditionMeasure(*row, {last, ticket}, positions);
                        ASSERT_EQ(values.size(), row->Neighbour ? 1u : 2u);
                        const int value = StrToInt(values.back());

                        const std::vector<int> picked = PickPositions(ParseNumberList(ticket), positions);
                        const std::vector<int> lastPicked = PickPositions(LastDrawnNumbers, positions);
                        const int measured =
                            measure(picked, MeasureContext{highest, row->Neighbour ? lastPicked : std::vector<int>{}});

                        EXPECT_EQ(k.Check(picked, AllowedValues{value}, positions), measured != NoMeasureValue);
                        EXPECT_FALSE(k.Check(picked, AllowedValues{value - 1, value + 1}, positions));
                        EXPECT_EQ(measured == NoMeasureValue ? 0 : measured, value);
                    }
    }
}

TEST_F(KindAgreement, EverySimpleKindIsUnderTest) {
    std::vector<int> tested;
    for (const SimpleKindPredicate& k : SimpleKindPredicates()) tested.push_back(k.Kind);
    std::vector<int> simple;
    for (int kind = 1; kind <= 69; ++kind)
        if (IsSimpleKind(kind)) simple.push_back(kind);
    EXPECT_EQ(tested, simple);
}

}  // namespace
