/*
 * Checks the Filters table shipped in both the main database and the filter-set template, each
 * opened from a temporary program folder. Columns gives the column layout, and Rows maps each row
 * to a ShippedRow by column name, so those checks do not depend on column order. The tests pin the
 * eleven-column order, and require one simple row per simple kind named as FilterKinds names it.
 * They also require the eighteen advanced rows 22 to 39 under fixed types and captions, the same
 * defaults in all 68 rows, and a route other than Skip for each row. The 50 simple rows and 18
 * advanced rows together make up the 68.
 */
#include "filters/engine/FilterKinds.h"
#include "filters/engine/FilterRoute.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// kind holds Condition_Tag as text and is turned into an integer with std::stoi, which throws on a
// non-numeric tag.
struct ShippedRow {
    int id;
    std::string type, caption, kind, checked, condition, includePos, holdRemove, memo;
};

class ShippedFiltersTable : public ::testing::TestWithParam<std::string> {
protected:
    std::vector<std::string> Columns() {
        TADOQuery query("columns", &connection);
        query.SetSQL("select * from Filters");
        query.Open();
        return query.FieldNames();
    }

    // Fields are fetched by name, so a reordered table still fills the same members; ID is the
    // only field read as an integer.
    std::vector<ShippedRow> Rows(const std::string& sql) {
        TADOQuery query("rows", &connection);
        query.SetSQL(sql);
        query.Open();
        std::vector<ShippedRow> rows;
        for (query.First(); !query.Eof(); query.Next()) {
            const auto text = [&](const char* name) { return query.FieldByName(name).AsString(); };
            rows.push_back({query.FieldByName("ID").AsInteger(), text("Condition_Type"), text("Condition_Caption"),
                            text("Condition_Tag"), text("Checked"), text("Condition"), text("IncludePos"),
                            text("HoldRemove"), text("Condition_Memo")});
        }
        return rows;
    }

    // folder is declared before connection, so the temporary folder exists when the connection is
    // built and opened here. It is also destroyed only after the connection.
    void SetUp() override {
        connection.SetConnectionString("Data Source=" + folder.File("Data/" + GetParam()));
        connection.Open();
    }

    TempProgramFolder folder;
    TADOConnection connection{"filters"};
};

// This order puts IncludePos at index 7, which the filter-set tests read as row[7].
TEST_P(ShippedFiltersTable, HasTheElevenColumnsInTheirOrder) {
    EXPECT_EQ(Columns(), (std::vector<std::string>{"ID", "Checked", "Condition_Type", "Condition_Caption",
                                                   "Condition_Name", "Condition", "Condition_Tag", "IncludePos",
                                                   "HoldRemove", "Condition_Memo", "Condition_Note"}));
}

// Type '1' marks a simple row. A kind seen twice fails the emplace check, and the map must equal
// the 50 simple kinds of FilterKinds with their names.
TEST_P(ShippedFiltersTable, HoldsOneSimpleRowPerMeasureNamedAfterIt) {
    std::map<int, std::string> captions;
    for (const ShippedRow& row : Rows("Select * from Filters where Condition_Type = '1' order by ID asc")) {
        const int kind = std::stoi(row.kind);
        EXPECT_TRUE(captions.emplace(kind, row.caption).second) << "kind " << kind << " twice";
    }
    std::map<int, std::string> expected;
    for (const FilterKindInfo& info : FilterKinds())
        if (IsSimpleKind(info.Kind)) expected.emplace(info.Kind, info.Name);
    EXPECT_EQ(expected.size(), 50u);
    EXPECT_EQ(captions, expected);
}

TEST_P(ShippedFiltersTable, HoldsOneAdvancedRowPerKindUnderItsFixedCaption) {
    const std::map<int, std::pair<std::string, std::string>> expected = {{22, {"2", "Adv Number Count"}},
                                                                         {23, {"2", "Adv Number Sum"}},
                                                                         {24, {"2", "Successive Number Filter"}},
                                                                         {25, {"3", "Range Filter"}},
                                                                         {26, {"3", "Number Groups Filter"}},
                                                                         {27, {"3", "Must Contain the Numbers"}},
                                                                         {28, {"3", "Locked Numbers"}},
                                                                         {29, {"3", "Divided by 3"}},
                                                                         {30, {"3", "Divided by 4"}},
                                                                         {31, {"3", "Divided by 5"}},
                                                                         {32, {"3", "Divided by 6"}},
                                                                         {33, {"3", "Divided by 7"}},
                                                                         {34, {"3", "Divided by 8"}},
                                                                         {35, {"3", "Divided by 9"}},
                                                                         {36, {"3", "Divided by 10"}},
                                                                         {37, {"3", "Multiple Filter"}},
                                                                         {38, {"3", "Delete History Drawings"}},
                                                                         {39, {"3", "Hot-Cold Filter"}}};
    std::map<int, std::pair<std::string, std::string>> shipped;
    // Types '2' and '3' are advanced rows; each kind must appear once and carry the type and
    // caption listed above.
    for (const ShippedRow& row : Rows("Select * from Filters where Condition_Type = '2' or Condition_Type = '3'"))
        EXPECT_TRUE(shipped.emplace(std::stoi(row.kind), std::pair{row.type, row.caption}).second) << row.kind;
    EXPECT_EQ(shipped, expected);
}

TEST_P(ShippedFiltersTable, EveryRowStartsUncheckedEmptyHeldAndOnFivePositions) {
    // The query has no order by, so the rising-ID check tests the order the table returns rows in.
    // The defaults are unchecked, an empty condition and memo, HoldRemove "1" and positions 1 to
    // 5.
    const std::vector<ShippedRow> rows = Rows("select * from Filters");
    EXPECT_EQ(rows.size(), 68u);
    int previousId = 0;
    for (const ShippedRow& row : rows) {
        EXPECT_GT(row.id, previousId) << row.caption;
        previousId = row.id;
        EXPECT_EQ(row.checked, "0") << row.caption;
        EXPECT_EQ(row.condition, "") << row.caption;
        EXPECT_EQ(row.memo, "") << row.caption;
        EXPECT_EQ(row.holdRemove, "1") << row.caption;
        EXPECT_EQ(row.includePos, "1 2 3 4 5") << row.caption;
    }
}

// Every shipped row, once checked, reaches an evaluator of its own kind.
TEST_P(ShippedFiltersTable, EveryRowHasARoute) {
    // ChooseFilterRoute gets the row's type, caption and kind as stored; it must neither throw nor
    // return Skip.
    for (const ShippedRow& row : Rows("select * from Filters")) {
        FilterRoute route = FilterRoute::Skip;
        EXPECT_NO_THROW(route = ChooseFilterRoute(row.type, row.caption, std::stoi(row.kind))) << row.caption;
        EXPECT_NE(route, FilterRoute::Skip) << row.caption;
    }
}

// The lambda gives the two databases the names "Main" and "FilterSet" because gtest parameter
// names may hold only letters, digits and underscores, and the file names contain a dot.
INSTANTIATE_TEST_SUITE_P(Databases, ShippedFiltersTable, ::testing::Values("Quorvant_data.mdb", "Filters_Data.mdb"),
                         [](const auto& info) { return info.param == "Quorvant_data.mdb" ? "Main" : "FilterSet"; });

}  // namespace
