/*
 * Checks the filter record and the small rules built on it: the defaults of a new record, how the
 * hold text becomes a flag, the connector rule that turns a count of satisfied items into a
 * verdict, and the table of filter kinds with their names and shapes. One shared table of
 * connector rows is run through both ConnectorHolds and TicketPasses, so the pass rule over met
 * filters must be the same rule. FilterMet is checked to be equality of the result with Hold.
 */
#include "filters/engine/FilterKinds.h"
#include "filters/engine/U_filters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FilterRecord, NewRecordSetsTheCommonMembersAndLeavesEveryListEmpty) {
    // Only the caption, type, kind and hold text are given; Hits must start at zero and each list
    // must start empty.
    const TFilters_Structure record = NewFilterRecord("Odd count", 1, 1, "1");
    EXPECT_EQ(record.Caption, "Odd count");
    EXPECT_EQ(record.FilterType, 1);
    EXPECT_EQ(record.FilterKind, 1);
    EXPECT_TRUE(record.Hold);
    EXPECT_EQ(record.Hits, 0);
    EXPECT_TRUE(record.Values.empty());
    EXPECT_TRUE(record.Positions.empty());
    EXPECT_TRUE(record.ItemCodes.empty());
    EXPECT_TRUE(record.ItemGroups.empty());
    EXPECT_TRUE(record.ItemPositions.empty());
    EXPECT_TRUE(record.ItemValues.empty());
    EXPECT_TRUE(record.Connector.empty());
}

// The hold text must be exactly "1": a blank on either side, a leading zero, another digit or a
// word all give false.
TEST(FilterRecord, HoldIsTrueOnlyForTheExactTextOne) {
    const struct {
        const char* text;
        bool hold;
    } cases[] = {{"1", true},   {"0", false},  {"", false},  {" 1", false},
                 {"1 ", false}, {"01", false}, {"2", false}, {"true", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(HoldFromText(c.text), c.hold) << '"' << c.text << '"';
        // Each case also goes through NewFilterRecord, so the constructor must use the same rule
        // as HoldFromText.
        EXPECT_EQ(NewFilterRecord("x", 1, 1, c.text).Hold, c.hold) << '"' << c.text << '"';
    }
}

// One row of the connector rule: the connector list, how many items were satisfied out of how
// many, and the expected verdict.
struct ConnectorCase {
    std::vector<int> list;
    int satisfied;
    int items;
    bool holds;
};

// From the rows: a lone LogicAnd needs every item satisfied, a lone LogicOr needs at least one,
// and any other list holds when it contains the satisfied count. For example {2, 3} with 3 of 5
// satisfied holds and with 4 does not, a lone 0 holds only when nothing is satisfied, and an empty
// list never holds.
const ConnectorCase ConnectorCases[] = {
    {{LogicAnd}, 3, 3, true},
    {{LogicAnd}, 2, 3, false},
    {{LogicAnd}, 0, 0, true},  // no filters: every ticket passes
    {{LogicOr}, 1, 3, true},
    {{LogicOr}, 0, 3, false},
    {{LogicOr}, 0, 0, false},  // no filters: every ticket fails
    {{0}, 0, 4, true},         // passes when it meets none
    {{0}, 1, 4, false},
    {{2, 3}, 2, 5, true},
    {{2, 3}, 3, 5, true},
    {{2, 3}, 4, 5, false},
    {{LogicAnd, 3}, 3, 5, true},  // the code is an ordinary number in a list of two
    {{LogicAnd, 3}, 5, 5, false},
    {{LogicOr, 1}, 2, 5, false},
    {{}, 0, 0, false},
    {{}, 3, 3, false},
};

// Each failing row reports its satisfied count, item count and list size, so it can be found in
// the table.
TEST(FilterRecord, ConnectorRule) {
    for (const ConnectorCase& c : ConnectorCases)
        EXPECT_EQ(ConnectorHolds(c.list, c.satisfied, c.items), c.holds)
            << "satisfied " << c.satisfied << " of " << c.items << ", list size " << c.list.size();
}

// TicketPasses must give the same verdict as ConnectorHolds on every row, with the satisfied count
// read as the number of filters a ticket met.
TEST(FilterRecord, PassRuleIsTheConnectorRuleOverMetFilters) {
    for (const ConnectorCase& c : ConnectorCases) EXPECT_EQ(TicketPasses(c.list, c.satisfied, c.items), c.holds);
}

// A filter is met when its result equals Hold, so with Hold false a false result counts as met.
TEST(FilterRecord, MetRuleComparesTheResultWithHold) {
    EXPECT_TRUE(FilterMet(true, true));
    EXPECT_FALSE(FilterMet(false, true));
    EXPECT_TRUE(FilterMet(false, false));
    EXPECT_FALSE(FilterMet(true, false));
}

// The kind table must list 1 to 69 in ascending order with only 40 absent, and lookup must return
// null for 40 and for any kind outside that range, negative ones included.
TEST(FilterKinds, KindsInUseAreOneToThirtyNineAndFortyOneToSixtyNine) {
    std::vector<int> kinds;
    for (const FilterKindInfo& info : FilterKinds()) kinds.push_back(info.Kind);
    std::vector<int> expected;
    for (int kind = 1; kind <= 69; ++kind)
        if (kind != 40) expected.push_back(kind);
    EXPECT_EQ(kinds, expected);
    for (int kind : {40, 0, -1, 70, 108, 109}) EXPECT_EQ(FindFilterKind(kind), nullptr) << kind;
}

// Spot checks spread across the table, including the three simple shapes and each advanced one.
TEST(FilterKinds, NamesAndShapes) {
    const struct {
        int kind;
        const char* name;
        FilterShape shape;
    } cases[] = {
        {1, "Odd", FilterShape::Simple},
        {9, "The Unit Number Different Numbers", FilterShape::Simple},
        {16, "First-Last Distance", FilterShape::Simple},
        {21, "Same Last Drawn", FilterShape::SimpleWithPositions},
        {22, "Adv Number Count", FilterShape::Combined},
        {24, "Successive Number Filter", FilterShape::Combined},
        {25, "Range Filter", FilterShape::Group},
        {27, "Must Contain the Numbers", FilterShape::MustContain},
        {28, "Locked Numbers", FilterShape::Locked},
        {29, "Divided by 3", FilterShape::Group},
        {36, "Divided by 10", FilterShape::Group},
        {37, "Multiple Filter", FilterShape::Group},
        {38, "Delete History Drawings", FilterShape::History},
        {39, "Hot-Cold Filter", FilterShape::Group},
        {45, "Same End Units with Last Drawn", FilterShape::SimpleWithPositions},
        {51, "InterChangeable Units Count", FilterShape::Simple},
        {57, "Pairs Count Odd units Only", FilterShape::Simple},
        {58, "Units (0) number count", FilterShape::SimpleWithDigit},
        {67, "Units (9) number count", FilterShape::SimpleWithDigit},
        {69, "First and Second Unit Sum", FilterShape::Simple},
    };
    for (const auto& c : cases) {
        const FilterKindInfo* info = FindFilterKind(c.kind);
        // ASSERT ends the test on a missing kind, so info is never dereferenced as null.
        ASSERT_NE(info, nullptr) << c.kind;
        EXPECT_EQ(std::string(info->Name), c.name);
        EXPECT_EQ(info->Shape, c.shape) << c.kind;
    }
}

// IsSimpleKind must be true exactly for the three simple shapes over every listed kind, and false
// for the unlisted 40 and 70.
TEST(FilterKinds, SimpleKindsAreTheMeasuredOnes) {
    for (const FilterKindInfo& info : FilterKinds()) {
        const bool simple = info.Shape == FilterShape::Simple || info.Shape == FilterShape::SimpleWithPositions ||
                            info.Shape == FilterShape::SimpleWithDigit;
        EXPECT_EQ(IsSimpleKind(info.Kind), simple) << info.Kind;
    }
    EXPECT_FALSE(IsSimpleKind(40));
    EXPECT_FALSE(IsSimpleKind(70));
}

}  // namespace
