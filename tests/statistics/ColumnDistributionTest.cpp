// The chart points and the rows of table tmp of one column of an analysis table.
#include "statistics/ColumnDistribution.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<DistributionRow>;

// Labels each cell "d" plus its index in the list, so a point's label shows which source value it
// came from: "d4" is the fifth value.
std::vector<ColumnCell> Cells(const std::vector<std::string>& values) {
    std::vector<ColumnCell> cells;
    for (size_t i = 0; i < values.size(); ++i) cells.push_back({"d" + std::to_string(i), values[i]});
    return cells;
}

// Each percentage is a count over the non-empty total: 1 of 5 gives 20.00%, 2 of 5 gives 40.00%
// and 1 of 3 gives 33.33%. The average runs over the distinct values, not every cell: 5, 8, 10 and
// 12 give 35 / 4 = 8.75, where all five cells would give 43 / 5 = 8.6. Value rows sort as text
// ("10" before "5"), while Max and Min compare numbers but show the text as written. The text "3 7
// " reads 0, so it is the Min and the average is (0 + 4) / 2 = 2.00.
TEST(DistributeColumn, TmpRows) {
    const struct {
        const char* name;
        std::vector<std::string> values;
        Rows rows;
    } cases[] = {
        {"values in text order, extremes by number",
         {"5", "8", "10", "12", "8"},
         {{"10", "1", "20.00%"},
          {"12", "1", "20.00%"},
          {"5", "1", "20.00%"},
          {"8", "2", "40.00%"},
          {"Total", "5", "100%"},
          {"Max Frequency", "2", ""},
          {"Min Frequency", "1", ""},
          {"Max", "12", ""},
          {"Min", "5", ""},
          {"Average", "8.75", ""}}},
        {"thirds",
         {"1", "2", "3"},
         {{"1", "1", "33.33%"},
          {"2", "1", "33.33%"},
          {"3", "1", "33.33%"},
          {"Total", "3", "100%"},
          {"Max Frequency", "1", ""},
          {"Min Frequency", "1", ""},
          {"Max", "3", ""},
          {"Min", "1", ""},
          {"Average", "2.00", ""}}},
        {"nine and ten; a leading zero stays as written",
         {"9", "10", "05"},
         {{"05", "1", "33.33%"},
          {"10", "1", "33.33%"},
          {"9", "1", "33.33%"},
          {"Total", "3", "100%"},
          {"Max Frequency", "1", ""},
          {"Min Frequency", "1", ""},
          {"Max", "10", ""},
          {"Min", "05", ""},
          {"Average", "8.00", ""}}},
        {"a text that is no number reads 0",
         {"3 7 ", "4"},
         {{"3 7 ", "1", "50.00%"},
          {"4", "1", "50.00%"},
          {"Total", "2", "100%"},
          {"Max Frequency", "1", ""},
          {"Min Frequency", "1", ""},
          {"Max", "4", ""},
          {"Min", "3 7 ", ""},
          {"Average", "2.00", ""}}},
        {"an empty column", {"", ""}, {{"Total", "0", "100%"}}},
        {"no rows", {}, {{"Total", "0", "100%"}}},
    };
    // Only Rows is compared. Empty cells are left out of every count, so a column of empty cells
    // gives the same single Total row of "0" and "100%" as a column with no cells.
    for (const auto& c : cases) EXPECT_EQ(DistributeColumn(Cells(c.values)).Rows, c.rows) << c.name;
}

// Of the 20 cells, the empty ones at indexes 3 and 7 get no point but the "x" at 10 does. That
// gives 18 points, and each point's X is its cell's own index, not the point's place in the list.
TEST(DistributeColumn, ChartPointsKeepTheRowIndex) {
    std::vector<std::string> values(20, "4");
    values[3] = "";
    values[7] = "";
    values[10] = "x";
    const ColumnDistribution distribution = DistributeColumn(Cells(values));
    ASSERT_EQ(distribution.Points.size(), 18u);
    std::vector<int> xs;
    for (const ChartPoint& point : distribution.Points) xs.push_back(point.X);
    EXPECT_EQ(xs, (std::vector<int>{0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    // The fourth point comes from index 4 once index 3 is skipped, hence the label "d4".
    EXPECT_EQ(distribution.Points[3].Y, 4);
    EXPECT_EQ(distribution.Points[3].Label, "d4");
    EXPECT_EQ(distribution.Points[8].Y, 0);  // "x" charted at 0
    // Every charted cell counts toward the Total. "4" and "x" make two value rows, so Total sits
    // at index 2 with 18.
    EXPECT_EQ(distribution.Rows.at(2), (DistributionRow{"Total", "18", "100%"}));
}

// Before each test, opens a connection on the data file in the program folder; the tests below
// fill its tables and read them back.
class ColumnDistributionTable : public ProgramFolderTest {
protected:
    void SetUp() override {
        connection.SetConnectionString("Data Source=" + folder.File("Data/Quorvant_data.mdb"));
        connection.Open();
    }
    TADOConnection connection{"daConnect"};
};

// The third column holds '6', NULL and '7'. tmp starts with a stale row that the write must
// replace.
TEST_F(ColumnDistributionTable, WritesTmpFromTheColumn) {
    connection.Execute("delete from ACA; insert into ACA values ('a', '01 02', '6');"
                       "insert into ACA values ('b', '03 04', NULL); insert into ACA values ('c', '05 06', '7');"
                       "delete from tmp; insert into tmp values ('old', '1', '1%');");
    TADOQuery table("tmpStatistic", &connection);
    table.SetSQL("select * from ACA");
    table.Open();
    // Puts the source table on its second record so the test can check that the write restores it.
    table.SetRecNo(2);
    TADOQuery tmp("tmpQuery", &connection);

    // Column 2 is the third field. The NULL on record 'b' yields no point, and the point for 'c'
    // keeps X 2, its record's zero-based index, with the first field as its label.
    const ColumnDistribution distribution = WriteColumnDistribution(table, 2, tmp);
    EXPECT_EQ(table.RecNo(), 2);
    ASSERT_EQ(distribution.Points.size(), 2u);
    EXPECT_EQ(distribution.Points[1].X, 2);
    EXPECT_EQ(distribution.Points[1].Label, "c");

    TADOQuery read("read", &connection);
    read.SetSQL("select * from tmp");
    read.Open();
    Rows rows;
    for (; !read.Eof(); read.Next())
        rows.push_back({read.Fields(0).AsString(), read.Fields(1).AsString(), read.Fields(2).AsString()});
    // The rows read back equal the returned Rows, so the stale 'old' row is gone. 6 is 1 of the 2
    // values, giving 50.00%. Two value rows plus Total, Max Frequency, Min Frequency, Max, Min and
    // Average make 8 rows.
    EXPECT_EQ(rows, distribution.Rows);
    EXPECT_EQ(rows.front(), (DistributionRow{"6", "1", "50.00%"}));
    EXPECT_EQ(rows.size(), 8u);
    // The write leaves tmp on its first record.
    EXPECT_EQ(tmp.RecNo(), 1);

    // A column the table lacks gives the "Total" row alone.
    WriteColumnDistribution(table, 5, tmp);
    EXPECT_EQ(tmp.RecordCount(), 1);
}

}  // namespace
