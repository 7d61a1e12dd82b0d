// Table FilterReport of the main database as the filtering dialog refills it
// after a completed run.
#include "filters/engine/U_ThreadFiltering.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Opens the main database under the fixture's program folder before each test; filterrepQuery is
// the query the refill writes through, and TableRows reads the table back through a query of its
// own.
class FilterReportTable : public ProgramFolderTest {
protected:
    void SetUp() override {
        connection.SetConnectionString("Data Source=" + folder.File("Data/Quorvant_data.mdb"));
        connection.Open();
    }

    // Reads FilterReport back in the order the query returns; a NULL first column leaves Number as
    // nullopt, which tells the total rows apart from numbered ones.
    std::vector<FilterReportRow> TableRows() {
        TADOQuery read("read", &connection);
        read.SetSQL("select * from FilterReport");
        read.Open();
        std::vector<FilterReportRow> rows;
        for (read.First(); !read.Eof(); read.Next()) {
            FilterReportRow row;
            if (!read.Fields(0).IsNull()) row.Number = read.Fields(0).AsString();
            row.Caption = read.Fields(1).AsString();
            row.Count = read.Fields(2).AsString();
            rows.push_back(row);
        }
        return rows;
    }

    TADOConnection connection{"daConnect"};
    TADOQuery filterrepQuery{"filterrepQuery", &connection};
};

// The table must have exactly three TEXT columns, No, Filter and Tickets in that order, the
// query's field names must match them, and it must hold no rows.
TEST_F(FilterReportTable, HasThreeTextColumnsAndShipsEmpty) {
    TADOQuery columns("columns", &connection);
    columns.SetSQL("select name, type from pragma_table_info('FilterReport') order by cid");
    columns.Open();
    std::vector<std::string> names;
    for (columns.First(); !columns.Eof(); columns.Next()) {
        names.push_back(columns.Fields(0).AsString());
        EXPECT_EQ(columns.Fields(1).AsString(), "TEXT") << names.back();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"No", "Filter", "Tickets"}));

    TADOQuery query("rows", &connection);
    query.SetSQL("select * from FilterReport");
    query.Open();
    EXPECT_EQ(query.FieldNames(), names);
    EXPECT_EQ(query.RecordCount(), 0);
}

// With 10 tickets and 3 failed, Odd with 7 hits is reported as 10 - 7 = 3 and Number Groups with
// 10 hits as 0. A separator row follows, then the totals: Selected counts the 2 filters, and
// Passed is 10 - 3 = 7.
TEST_F(FilterReportTable, IsRefilledWithTheRowsOfTheRunInTheirOrder) {
    TFilters_Structure first = NewFilterRecord("Odd", 1, 1, "1");
    first.Hits = 7;
    TFilters_Structure second = NewFilterRecord("Number Groups Filter", 3, 26, "1");
    second.Hits = 10;
    const std::vector<FilterReportRow> rows = FilterReportRows({first, second}, 10, 3);

    // Rows from a previous write, one with a NULL number, must all be gone after the second write,
    // so the refill replaces rows rather than appending.
    WriteFilterReport(filterrepQuery, {{"9", "left from an earlier run", "1"}, {std::nullopt, "Total Faild", "4"}});
    WriteFilterReport(filterrepQuery, rows);

    const std::vector<FilterReportRow> expected = {
        {"1", "Odd", "3"},
        {"2", "Number Groups Filter", "0"},
        {"======", "==========================================", "=================="},
        {std::nullopt, "Total Selected", "2"},
        {std::nullopt, "Total Tickets", "10"},
        {std::nullopt, "Total Passed", "7"},
        {std::nullopt, "Total Faild", "3"},
    };
    EXPECT_EQ(TableRows(), expected);
    EXPECT_FALSE(filterrepQuery.Active()) << "the query is closed after the refill";
}

// Single and double quotes and a non-ASCII byte must come back unchanged; with zero tickets and
// zero hits the count is "0".
TEST_F(FilterReportTable, CaptionsAreWrittenAsTheyStand) {
    TFilters_Structure odd = NewFilterRecord("O'dd \"x\" \xE9", 1, 1, "1");
    WriteFilterReport(filterrepQuery, FilterReportRows({odd}, 0, 0));
    EXPECT_EQ(TableRows().front(), (FilterReportRow{"1", "O'dd \"x\" \xE9", "0"}));
}

}  // namespace
