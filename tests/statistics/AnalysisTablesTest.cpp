// The drawings of the From..To range, the shipped analysis tables and the table
// work of one analysis run over a real database.
#include "statistics/AnalysisTables.h"
#include "statistics/AnalysisRows.h"
#include "platform/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/LotteryState.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Table = std::vector<std::vector<std::string>>;

// Flattens a DrawingRange into label and numbers pairs so it compares with an expected Table.
Table Copied(const DrawingRange& range) {
    Table rows;
    for (const DrawingRow& row : range) rows.push_back({row.Label, row.Numbers});
    return rows;
}

// From the cases: the range starts at the first line labelled From and ends at the first later
// line labelled To. If no later line carries To, it runs to the end. If To equals From, a later
// line with that label is copied and does not end the range. An empty or unknown From gives
// nothing. A line repeating the label of the line just before it is skipped. The label is the text
// before the first blank, and the rest, blanks included, is the numbers text.
TEST(DrawingsInRange, FollowsTheLabelsOfFromAndTo) {
    const Lines file = {"1/1/2020 01 02 03", "1/2/2020 04 05 06", "1/3/2020 07 08 09", "1/4/2020 10 11 12"};
    // Worked repeat case: a 1, b 2, b 3, c 4, c 5, d 6 from b to d keeps b 2, drops b 3, keeps c
    // 4, drops c 5 and stops at d 6.
    const struct {
        const char* name;
        Lines lines;
        std::string from, to;
        Table rows;
    } cases[] = {
        {"from to to", file, "1/2/2020", "1/3/2020", {{"1/2/2020", "04 05 06"}, {"1/3/2020", "07 08 09"}}},
        {"from equal to to runs to the end",
         file,
         "1/3/2020",
         "1/3/2020",
         {{"1/3/2020", "07 08 09"}, {"1/4/2020", "10 11 12"}}},
        {"to before from runs to the end",
         file,
         "1/3/2020",
         "1/1/2020",
         {{"1/3/2020", "07 08 09"}, {"1/4/2020", "10 11 12"}}},
        {"empty from", file, "", "1/4/2020", {}},
        {"from no line carries", file, "2/2/2020", "1/4/2020", {}},
        {"a repeated label right after its line is skipped",
         {"a 1", "b 2", "b 3", "c 4", "c 5", "d 6"},
         "b",
         "d",
         {{"b", "2"}, {"c", "4"}, {"d", "6"}}},
        {"a later from line is copied and does not end the range",
         {"a 1", "b 2", "a 3", "c 4"},
         "a",
         "a",
         {{"a", "1"}, {"b", "2"}, {"a", "3"}, {"c", "4"}}},
        {"the first later to line ends the range",
         {"a 1", "b 2", "a 3", "b 4", "c 5"},
         "a",
         "b",
         {{"a", "1"}, {"b", "2"}}},
        {"blanks kept in the numbers text", {"a 01  02 03  ", "b 04"}, "a", "b", {{"a", "01  02 03  "}, {"b", "04"}}},
        {"a line without a blank has an empty label and is all numbers text",
         {"a 1", "nolabel", "b 2"},
         "a",
         "b",
         {{"a", "1"}, {"", "nolabel"}, {"b", "2"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Copied(DrawingsInRange(c.lines, c.from, c.to)), c.rows) << c.name;
}

// Each row is cut or padded to exactly width cells: width 0 gives empty rows, 1 keeps the label, 2
// adds the numbers, and wider pads with empty strings.
TEST(DrawingRows, NoRowIsWiderThanItsWidth) {
    const DrawingRange range = {{"a", "01 02"}, {"b", "03"}};
    const struct {
        int width;
        Table rows;
    } cases[] = {
        {0, {{}, {}}},
        {1, {{"a"}, {"b"}}},  // the label alone
        {2, {{"a", "01 02"}, {"b", "03"}}},
        {4, {{"a", "01 02", "", ""}, {"b", "03", "", ""}}},
    };
    for (const auto& c : cases) EXPECT_EQ(DrawingRows(range, c.width), c.rows) << c.width;
}

// Each test opens the folder's Quorvant_data.mdb and uses one query named tmpStatistic on it. The
// lottery scope sets 49 numbers, which the LockedNumber test sees as 49 rows.
class AnalysisTableWork : public ProgramFolderTest {
protected:
    void SetUp() override {
        connection.SetConnectionString("Data Source=" + folder.File("Data/Quorvant_data.mdb"));
        connection.Open();
    }

    // Uses its own query on the shared connection, so reading back leaves the fixture query where
    // the code under test left it.
    Table Read(const std::string& table) {
        TADOQuery read("read", &connection);
        read.SetSQL("select * from " + table);
        read.Open();
        Table rows;
        for (read.First(); !read.Eof(); read.Next()) {
            std::vector<std::string> row;
            for (int i = 0; i < read.FieldCount(); ++i) row.push_back(read.Fields(i).AsString());
            rows.push_back(row);
        }
        return rows;
    }

    TADOConnection connection{"daConnect"};
    TADOQuery query{"tmpStatistic", &connection};
    LotteryStateScope lottery{49};
};

TEST_F(AnalysisTableWork, ShippedTablesHoldTheFieldsOfTheirPages) {
    // Every page numbered below NumberHitsPage has a shipped table whose field count must match
    // the page. The query is closed before each new SQL because it is reused.
    for (int page = 0; page < NumberHitsPage; ++page) {
        query.Close();
        query.SetSQL("select * from " + AnalysisTableName(page));
        query.Open();
        EXPECT_EQ(query.FieldCount(), AnalysisFieldCount(page)) << AnalysisTableName(page);
    }
    query.Close();
    query.SetSQL("select * from IntervalA");
    query.Open();
    // Fields 2 to 16 of IntervalA all begin with Tmp.
    for (int field = 2; field <= 16; ++field) EXPECT_EQ(query.Fields(field).FieldName().substr(0, 3), "Tmp");
}

TEST_F(AnalysisTableWork, RefreshReplacesTheRowsInRangeOrder) {
    const DrawingRange first = {{"a", "01 02 03"}, {"b", "04 05 06"}, {"c", "07 08 09"}};
    AnalysisOptions options;
    options.Positions = {1, 2, 3};
    RefreshAnalysisTable(query, SumPage, first, options);
    const DrawingRange second = {{"z", "10 11 12"}, {"y", "13 14 15"}};
    // A second refresh replaces the first range's rows instead of appending them.
    RefreshAnalysisTable(query, SumPage, second, options);

    const Table rows = Read("SumA");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "z");
    EXPECT_EQ(rows[0][1], "10 11 12");
    // Field 2 with positions 1, 2 and 3 is the sum: 10 + 11 + 12 = 33, and at 264, 13 + 14 + 15 =
    // 42.
    EXPECT_EQ(rows[0][2], "33");
    EXPECT_EQ(rows[1][0], "y");
    EXPECT_EQ(rows[1][2], "42");
    // The query is left open on the table, on its first row.
    EXPECT_TRUE(query.Active());
    // RecNo counts from 1, so 1 is the first row.
    EXPECT_EQ(query.RecNo(), 1);
    EXPECT_EQ(query.RecordCount(), 2);
}

TEST_F(AnalysisTableWork, LockedNumberWritesNumberRows) {
    // This page writes one row per number, 01 to 49, not one row per drawing.
    RefreshAnalysisTable(query, LockedNumberPage, {{"a", "01 02"}}, {{1, 2}});
    const Table rows = Read("AppearCount");
    ASSERT_EQ(rows.size(), 49u);
    EXPECT_EQ(rows[0][0], "01");
    EXPECT_EQ(rows[0][2], "02");
    EXPECT_EQ(rows[48][0], "49");
}

TEST_F(AnalysisTableWork, AFailedComputationLeavesTheDrawingsWithoutMeasures) {
    // The row old is written first, so the later check shows it was replaced.
    RefreshAnalysisTable(query, BasePage, {{"old", "01 02 03"}}, {{1, 2, 3}});
    const DrawingRange range = {{"a", "01 02 03"}, {"b", "04  05"}};  // two blanks: an empty token
    // The second drawing's two blanks give an empty token, so the computation throws. The table
    // still holds both drawings' labels and numbers, with every measure field empty.
    EXPECT_THROW(RefreshAnalysisTable(query, BasePage, range, {{1, 2, 3}}), EConvertError);
    const Table rows = Read("ComprehensiveAnalyze");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "a");
    EXPECT_EQ(rows[1][1], "04  05");
    for (const auto& row : rows)
        for (size_t field = 2; field < row.size(); ++field) EXPECT_EQ(row[field], "");
}

TEST_F(AnalysisTableWork, NumberHitsPageTouchesNoTable) {
    RefreshAnalysisTable(query, SumPage, {{"a", "01 02 03"}}, {{1}});
    // NumberHitsPage returns no rows, leaves SumA's single row alone and leaves the query's SQL on
    // SumA.
    const AnalysisPage page = RefreshAnalysisTable(query, NumberHitsPage, {{"b", "04"}}, {{1}});
    EXPECT_TRUE(page.Rows.empty());
    EXPECT_EQ(Read("SumA").size(), 1u);
    EXPECT_EQ(query.SQL(), "select * from SumA");
}

TEST_F(AnalysisTableWork, ARowWiderThanTheTableIsRefusedBeforeWriting) {
    OpenEmptiedTable(query, "ACA");
    // The second row has four cells. The refusal comes before any row is written, so ACA stays
    // empty.
    EXPECT_THROW(WriteAnalysisRows(query, "ACA", {{"a", "1", "2"}, {"b", "1", "2", "3"}}), EDatabaseError);
    EXPECT_TRUE(Read("ACA").empty());
}

// The trend table: the range's drawings marked at the ticked positions and the
// Next Drawing row of picks; a trend that cannot be computed (a numbers text
// that is no number list) leaves the drawings by their labels alone, without
// marks or picks, and the failure goes on.
TEST_F(AnalysisTableWork, AFailedTrendShowsTheDrawingsByTheirLabels) {
    // Reads the open trend query from first to last: the label column, then TrendNumberColumns
    // number columns.
    const auto shown = [&] {
        Table rows;
        for (query.First(); !query.Eof(); query.Next()) {
            std::vector<std::string> row;
            for (int i = 0; i <= TrendNumberColumns; ++i) row.push_back(query.Fields(i).AsString());
            rows.push_back(row);
        }
        return rows;
    };
    // These picks appear in the Next Drawing row as ==, 02 and == in columns 1 to 3.
    const std::vector<std::string> picks = ReadPicksLine("==02", 3);
    RefreshTrendTable(query, {{"a", "01 03"}, {"b", " 02 "}}, {1, 2}, TrendMark{}, picks);
    EXPECT_EQ(query.SQL(), TrendSelect);
    Table rows = shown();
    ASSERT_EQ(rows.size(), 3u);
    // Each number goes in the column of its value: 01 in column 1, nothing in 2, 03 in 3. The
    // blanks around b's 02 do not stop it landing in column 2.
    EXPECT_EQ((std::vector<std::string>(rows[0].begin(), rows[0].begin() + 4)),
              (std::vector<std::string>{"a", "01", "", "03"}));
    EXPECT_EQ(rows[1][2], "02");
    EXPECT_EQ((std::vector<std::string>(rows[2].begin(), rows[2].begin() + 4)),
              (std::vector<std::string>{"Next Drawing", "==", "02", "=="}));

    // The line drawing's words make the trend throw. Afterwards the query is still on TrendSelect,
    // and it shows only the three drawings by label, with no Next Drawing row and no marks.
    const DrawingRange range = {{"c", "01 02"}, {"line", "01 of damaged data end"}, {"d", "03"}};
    EXPECT_THROW(RefreshTrendTable(query, range, {1, 2}, TrendMark{}, picks), EConvertError);
    EXPECT_EQ(query.SQL(), TrendSelect);
    rows = shown();
    ASSERT_EQ(rows.size(), 3u);
    const char* const labels[] = {"c", "line", "d"};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r][0], labels[r]);
        for (int n = 1; n <= TrendNumberColumns; ++n) EXPECT_EQ(rows[r][static_cast<std::size_t>(n)], "") << r;
    }
}

}  // namespace
