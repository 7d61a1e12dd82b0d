/*
 * Tests how a filter row is routed to an evaluator and how each route reads the row's condition
 * text. ChooseFilterRoute goes by the exact type text, the kind and, for some kinds, the exact
 * caption. Type "1" routes Simple, type "2" routes Combined, and type "3" routes to a group-style
 * route chosen by kind. Any other type is skipped, and a row whose kind or caption does not fit
 * its type is refused with EFilterKindError naming the caption. ReadAdvancedCondition then fills
 * the record's members for the chosen route, and constructing AdvancedFilter refuses non-advanced
 * kinds and item lists that are not aligned.
 */
#include "filters/engine/FilterRoute.h"

#include "filters/engine/AdvancedFilter.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One routing row: the type and caption texts as stored, the kind, and the route expected for
// them.
struct RouteCase {
    std::string type;
    std::string caption;
    int kind;
    FilterRoute route;
};

class AdvFilterRoute : public ::testing::TestWithParam<RouteCase> {};

TEST_P(AdvFilterRoute, ChosenByTypeAndCaption) {
    const RouteCase& c = GetParam();
    EXPECT_EQ(ChooseFilterRoute(c.type, c.caption, c.kind), c.route);
}

// Under type "1" the caption is ignored, even for kind 21. Under type "2" kinds 22 to 24 route
// Combined. Under type "3" kinds 27, 28 and 38 each get their own route and the other listed kinds
// go to Group. Types are compared as exact text, so " 1" is skipped. The skip is decided before
// the kind is checked, since kind 40 with an empty type is skipped rather than refused.
INSTANTIATE_TEST_SUITE_P(Rows, AdvFilterRoute,
                         ::testing::Values(RouteCase{"1", "Odd", 1, FilterRoute::Simple},
                                           RouteCase{"1", "any name at all", 21, FilterRoute::Simple},
                                           RouteCase{"1", "Units (9) number count", 67, FilterRoute::Simple},
                                           RouteCase{"1", "Root Sum", 68, FilterRoute::Simple},
                                           RouteCase{"2", "Adv Number Count", 22, FilterRoute::Combined},
                                           RouteCase{"2", "my sums", 23, FilterRoute::Combined},
                                           RouteCase{"2", "Successive Number Filter", 24, FilterRoute::Combined},
                                           RouteCase{"3", "Range Filter", 25, FilterRoute::Group},
                                           RouteCase{"3", "Number Groups Filter", 26, FilterRoute::Group},
                                           RouteCase{"3", "Divided by 3", 29, FilterRoute::Group},
                                           RouteCase{"3", "Divided by 10", 36, FilterRoute::Group},
                                           RouteCase{"3", "Div", 33, FilterRoute::Group},
                                           RouteCase{"3", "Multiple Filter", 37, FilterRoute::Group},
                                           RouteCase{"3", "Hot-Cold Filter", 39, FilterRoute::Group},
                                           RouteCase{"3", "Must Contain the Numbers", 27, FilterRoute::MustContain},
                                           RouteCase{"3", "Locked Numbers", 28, FilterRoute::Locked},
                                           RouteCase{"3", "Delete History Drawings", 38, FilterRoute::History},
                                           // Any other type adds no record, whatever the kind.
                                           RouteCase{"4", "Odd", 1, FilterRoute::Skip},
                                           RouteCase{" 1", "Odd", 1, FilterRoute::Skip},
                                           RouteCase{"", "Odd", 40, FilterRoute::Skip}),
                         [](const ::testing::TestParamInfo<RouteCase>& info) {
                             return "Type" + CaseName(info.param.type) + "_Kind" + NumberCaseName(info.param.kind) +
                                    "_" + CaseName(info.param.caption);
                         });

// A row the router must refuse; no route is expected.
struct RefusedCase {
    std::string type;
    std::string caption;
    int kind;
};

class AdvFilterRouteRefused : public ::testing::TestWithParam<RefusedCase> {};

// A row that no evaluator can serve would fail every ticket without a word: it is
// refused, and the message names the filter.
TEST_P(AdvFilterRouteRefused, WithAMessageNamingTheFilter) {
    const RefusedCase& c = GetParam();
    try {
        // The call must throw. Reaching FAIL means the row was accepted, and any other exception
        // type escapes the catch and fails the test as well.
        ChooseFilterRoute(c.type, c.caption, c.kind);
        FAIL() << "accepted " << c.type << " " << c.caption << " " << c.kind;
    } catch (const EFilterKindError& error) {
        EXPECT_EQ(error.Message(), "Filter Name: [" + c.caption + "] unknown filter kind!");
    }
}

// The refused rows cover captions that differ only in case or by a trailing blank, kinds outside
// the table (0, 40, 70), kinds that belong to another type (22 under "1", 25 under "2"), and
// captions paired with the wrong kind, such as Locked Numbers with 27.
INSTANTIATE_TEST_SUITE_P(Rows, AdvFilterRouteRefused,
                         ::testing::Values(RefusedCase{"3", "range filter", 25}, RefusedCase{"3", "Range Filter ", 25},
                                           RefusedCase{"3", "Something else", 26}, RefusedCase{"3", "divided by 3", 29},
                                           RefusedCase{"1", "Odd", 40}, RefusedCase{"1", "Odd", 0},
                                           RefusedCase{"1", "Odd", 70}, RefusedCase{"1", "Adv", 22},
                                           RefusedCase{"1", "Range", 25}, RefusedCase{"2", "Adv", 25},
                                           RefusedCase{"2", "Adv", 1}, RefusedCase{"2", "Adv", 40},
                                           RefusedCase{"3", "Range Filter", 5}, RefusedCase{"3", "Range Filter", 40},
                                           RefusedCase{"3", "Range Filter", 27}, RefusedCase{"3", "Locked Numbers", 27},
                                           RefusedCase{"3", "Must Contain the Numbers", 39},
                                           RefusedCase{"3", "Delete History Drawings", 25}),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) {
                             return "Type" + CaseName(info.param.type) + "_Kind" + NumberCaseName(info.param.kind) +
                                    "_" + CaseName(info.param.caption);
                         });

// Each route fills only its own members: the Locked text gives code 7 and group {1, 2, 3}, the
// Combined text turns its item name into a numeric code, and the History text fills Positions. The
// Simple route leaves the item codes and the connector empty, even though its text has items and a
// connector.
TEST(AdvFilterRouteRead, EachRouteFillsItsMembers) {
    TFilters_Structure locked = NewFilterRecord("Locked Numbers", 3, 28, "1");
    ReadAdvancedCondition(FilterRoute::Locked, "07[01 02 03][1 2 3 4 5 ][1-2]|$1AND", locked);
    EXPECT_EQ(locked.ItemCodes, (std::vector<int>{7}));
    EXPECT_EQ(locked.ItemGroups, (std::vector<std::vector<int>>{{1, 2, 3}}));

    TFilters_Structure combined = NewFilterRecord("Adv Number Sum", 2, 23, "1");
    ReadAdvancedCondition(FilterRoute::Combined, "Prime Sum[1 ][5]|$1AND", combined);
    EXPECT_EQ(combined.ItemCodes, (std::vector<int>{6}));

    TFilters_Structure history = NewFilterRecord("Delete History Drawings", 3, 38, "1");
    ReadAdvancedCondition(FilterRoute::History, "1 2|1 2&2", history);
    EXPECT_EQ(history.Positions, (std::vector<int>{1, 2}));

    TFilters_Structure simple = NewFilterRecord("Odd", 1, 1, "1");
    ReadAdvancedCondition(FilterRoute::Simple, "Odd[1 ][1]|$1AND", simple);
    EXPECT_TRUE(simple.ItemCodes.empty());
    EXPECT_TRUE(simple.Connector.empty());
}

TEST(AdvFilterRouteRead, MustContainMemoOnTheGroupRouteIsAFormatError) {
    // A group item needs its counts part.
    TFilters_Structure record = NewFilterRecord("Range Filter", 3, 25, "1");
    // The memo has no bracket of counts after its positions, so the Group reader throws
    // EConvertError instead of reading an empty count list.
    EXPECT_THROW(ReadAdvancedCondition(FilterRoute::Group, "05 09[1 2 ]|$1AND", record), EConvertError);
}

// Construction must refuse 0, 40 and 70, which are outside the table, 1 and 21, which are simple
// kinds, and 41.
TEST(AdvFilterPrepare, RefusesKindsOutsideTheAdvancedOnes) {
    for (int kind : {0, 1, 21, 40, 41, 70}) {
        TFilters_Structure record = NewFilterRecord("Some filter", 3, kind, "1");
        EXPECT_THROW(AdvancedFilter{record}, EFilterKindError) << kind;
    }
}

// Each item list must have one entry per item. Two codes with one value list throw, as does code 6
// under kind 22, group lists that outnumber the value lists, and a Locked record with a code but
// no groups.
TEST(AdvFilterPrepare, RefusesItemListsThatAreNotAligned) {
    TFilters_Structure combined = NewFilterRecord("Adv Number Count", 2, 22, "1");
    combined.ItemCodes = {1, 2};
    combined.ItemPositions = {{1}, {2}};
    combined.ItemValues = {{1}};
    EXPECT_THROW(AdvancedFilter{combined}, Exception);

    TFilters_Structure badCode = NewFilterRecord("Adv Number Count", 2, 22, "1");
    badCode.ItemCodes = {6};
    badCode.ItemPositions = {{1}};
    badCode.ItemValues = {{1}};
    EXPECT_THROW(AdvancedFilter{badCode}, Exception);

    TFilters_Structure groups = NewFilterRecord("Range Filter", 3, 25, "1");
    groups.ItemGroups = {{1, 2}, {3}};
    groups.ItemPositions = {{1}, {2}};
    groups.ItemValues = {{1}};
    EXPECT_THROW(AdvancedFilter{groups}, Exception);

    TFilters_Structure locked = NewFilterRecord("Locked Numbers", 3, 28, "1");
    locked.ItemCodes = {7};
    locked.ItemPositions = {{1}};
    locked.ItemValues = {{1}};
    EXPECT_THROW(AdvancedFilter{locked}, Exception);
}

}  // namespace
