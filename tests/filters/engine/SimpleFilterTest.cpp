// A simple filter made ready for a run gives, for every ticket, what its kind's
// predicate gives for the ticket's numbers picked at the filter's positions.
#include "filters/engine/FilterEvaluator.h"
#include "filters/engine/FilterRoute.h"
#include "filters/engine/SimpleFilter.h"
#include "filters/engine/SimpleKindChecks.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// For every simple kind and each position list, the test uses twelve random allowed values from 0
// to 59 and 200 random tickets of 4 to 7 numbers from 1 to 49. Evaluate on the whole ticket must
// equal Check on the picks. The lists include reversed, repeated, empty and out-of-range
// positions, and the fixed seed makes any failure repeat.
TEST(SimpleFilter, AgreesWithItsKindsPredicateForEveryKind) {
    LotteryStateScope lottery(49, {5, 12, 19, 30, 33, 41, 7});
    const std::vector<std::vector<int>> positionLists = {
        {1, 2, 3, 4, 5, 6}, {1, 2, 3}, {1, 2, 3, 4, 5, 6, 7}, {6, 5, 4, 3, 2, 1}, {1, 1, 2}, {0, 7, 2}, {}, {3}};
    std::mt19937 random(11);
    for (const SimpleKindPredicate& predicate : SimpleKindPredicates()) {
        for (const std::vector<int>& positions : positionLists) {
            TFilters_Structure record = NewFilterRecord("k", 1, predicate.Kind, "1");
            record.Positions = positions;
            for (int v = 0; v < 12; ++v) record.Values.push_back(static_cast<int>(random() % 60));
            const SimpleFilter filter(record);
            // The AllowedValues are built from the same Values the filter was given, so the
            // predicate sees what the filter sees.
            const AllowedValues values(record.Values);
            for (int t = 0; t < 200; ++t) {
                std::vector<int> ticket(4 + random() % 4);
                for (int& number : ticket) number = 1 + static_cast<int>(random() % 49);
                const std::vector<int> picked = PickPositions(ticket, positions);
                ASSERT_EQ(filter.Evaluate(ticket), predicate.Check(picked, values, positions))
                    << predicate.Name << " over " << positions.size() << " positions";
            }
        }
    }
}

// The SimpleFilter constructor itself must throw EFilterKindError for each of these kinds.
TEST(SimpleFilter, RefusesAKindThatIsNoSimpleKind) {
    for (const int kind : {0, 22, 38, 40, 70})
        EXPECT_THROW(SimpleFilter{NewFilterRecord("k", 1, kind, "1")}, EFilterKindError) << kind;
}

// Picking positions 1 to 6 from 1 to 6 gives three odd numbers. So allowed {3} makes the Odd
// predicate true and Met equals hold, while {4} makes it false and Met is the opposite. The
// containment record is expected to match, so Met equals hold. The unserved kinds give false
// whether hold is "1" or "0".
TEST(FilterEvaluator, MeetsWhenTheResultEqualsHoldAndNeverForAnUnservedKind) {
    LotteryStateScope lottery(49, {});
    const std::vector<int> ticket = {1, 2, 3, 4, 5, 6};
    for (const bool hold : {true, false}) {
        TFilters_Structure odd = NewFilterRecord("Odd", 1, 1, hold ? "1" : "0");
        odd.Positions = {1, 2, 3, 4, 5, 6};
        odd.Values = {3};
        EXPECT_EQ(FilterEvaluator(odd).Met(ticket), hold);
        odd.Values = {4};
        EXPECT_EQ(FilterEvaluator(odd).Met(ticket), !hold);

        TFilters_Structure contain = NewFilterRecord("Must", 3, 27, hold ? "1" : "0");
        contain.ItemGroups = {{2, 4}};
        contain.ItemPositions = {{1, 2, 3, 4}};
        contain.Connector = {LogicAnd};
        EXPECT_EQ(FilterEvaluator(contain).Met(ticket), hold);

        for (const int kind : {0, 40, 70}) {
            TFilters_Structure unknown = NewFilterRecord("?", 1, kind, hold ? "1" : "0");
            EXPECT_FALSE(FilterEvaluator(unknown).Met(ticket)) << kind;
        }
    }
}

}  // namespace
