// Loading one page of the store into table Tickets.
#include "platform/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "support/ProgramFolder.h"
#include "tickets/StoreBytes.h"
#include "tickets/TicketStore.h"
#include "tickets/TicketsView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// One row of table Tickets as text: row number, numbers text and tag.
struct Row {
    std::string id;
    std::string tickets;
    std::string tag;
    bool operator==(const Row&) const = default;
};

// Builds the numbers text that the loader is expected to write, with two digits per number and
// blanks between: {3, 17} gives "03 17".
std::string NumbersText(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers)
        text += (text.empty() ? "" : " ") + std::string(number < 10 ? "0" : "") + std::to_string(number);
    return text;
}

// Lets gtest print Rows in failure messages.
std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << "{" << row.id << ", \"" << row.tickets << "\", \"" << row.tag << "\"}";
}

class LoadTicketsPageTest : public ProgramFolderTest {
protected:
    // Opens the database in the test's program folder and empties Tickets, so no rows from earlier
    // runs remain.
    void SetUp() override {
        connection.SetConnectionString(TDataMod::ConnectionStringFor(folder.File("Data/Quorvant_data.mdb")));
        connection.Open();
        EmptyTicketsTable(query);
    }
    // CurrentTicketPage is global and sets the row numbers, so it is reset to 1 for the tests that
    // follow.
    void TearDown() override { CurrentTicketPage = 1; }

    std::string Store() const { return folder.File("Data/Tickets.Txt"); }

    std::vector<Row> Load(int page) {
        EmptyTicketsTable(query);
        // The loader numbers rows from CurrentTicketPage, not from its page argument, so the two
        // are set to match here.
        CurrentTicketPage = page;
        LoadTicketsPage(page, query, Store(), "Tickets");
        return TableRows();
    }

    // What table Tickets holds, read afresh from the database.
    std::vector<Row> TableRows() {
        // A separate query on the same connection reads the table, so the loader's query and its
        // position stay as the loader left them.
        TADOQuery reader("reader", &connection);
        reader.SetSQL("select * from Tickets");
        reader.Open();
        std::vector<Row> rows;
        for (reader.First(); !reader.Eof(); reader.Next())
            rows.push_back({reader.Fields(0).AsString(), reader.Fields(1).AsString(), reader.Fields(2).AsString()});
        return rows;
    }

    TADOConnection connection{"daConnect"};
    TADOQuery query{"QueTickets", &connection};
};

TEST_F(LoadTicketsPageTest, RowsOfTheThirtyFiveByteExample) {
    WriteBytes(Store(), "01k05k12k33k40ktw02k07k09k21k45kywp");
    // The tag is a blank for a plain ticket and "x" for a failed one.
    EXPECT_EQ(Load(1), (std::vector<Row>{{"1", "01 05 12 33 40", " "}, {"2", "02 07 09 21 45", "x"}}));
    // The loader leaves its query open on "Select * from Tickets", at the first record.
    EXPECT_EQ(query.SQL(), "Select * from Tickets");
    EXPECT_EQ(query.RecNo(), 1);
}

TEST_F(LoadTicketsPageTest, ThirdPageOfTwoHundredFiftyTickets) {
    const std::vector<TestTicket> tickets = SampleTickets(250);
    WriteBytes(Store(), Paged(tickets));
    const std::vector<Row> rows = Load(3);
    ASSERT_EQ(rows.size(), 50u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Row numbers continue across pages: page 3 starts at (3 - 1) * 100 + 1 = 201.
        EXPECT_EQ(rows[i].id, std::to_string(201 + i));
        EXPECT_EQ(rows[i].tag, tickets[200 + i].failed ? "x" : " ");
    }
    EXPECT_EQ(rows[0].tickets, NumbersText(tickets[200].numbers));
    EXPECT_EQ(rows[49].tickets, NumbersText(tickets[249].numbers));
}

TEST_F(LoadTicketsPageTest, SecondPageOfOneHundredOneTickets) {
    WriteBytes(Store(), Paged(SampleTickets(101)));
    const std::vector<Row> rows = Load(2);
    ASSERT_EQ(rows.size(), 1u);
    // With 101 tickets, page 2 holds only ticket 101, and page 1 still holds 100.
    EXPECT_EQ(rows[0].id, "101");
    EXPECT_EQ(Load(1).size(), 100u);
}

TEST_F(LoadTicketsPageTest, PagesBeyondTheLastAndBelowTheFirstLoadNothing) {
    WriteBytes(Store(), Paged(SampleTickets(250)));
    // Pages past the last, page 0 and negative pages load no rows, and the query stays open.
    EXPECT_TRUE(Load(4).empty());
    EXPECT_TRUE(Load(100).empty());
    EXPECT_TRUE(Load(0).empty());
    EXPECT_TRUE(Load(-3).empty());
    EXPECT_TRUE(query.Active());
}

TEST_F(LoadTicketsPageTest, MissingOrEmptyStoreLeavesTheTableOpenAndEmpty) {
    std::filesystem::remove(Store());
    EXPECT_TRUE(Load(1).empty());
    // Even with nothing to load, the query is left open.
    EXPECT_TRUE(query.Active());
    WriteBytes(Store(), "");
    EXPECT_TRUE(Load(1).empty());
}

TEST_F(LoadTicketsPageTest, FailedTicketShowsItsNumbersAndTheTagX) {
    WriteBytes(Store(), "03k07k11k19k24kywp");
    EXPECT_EQ(Load(1), (std::vector<Row>{{"1", "03 07 11 19 24", "x"}}));
}

TEST_F(LoadTicketsPageTest, RowNumbersComeFromTheCurrentPage) {
    WriteBytes(Store(), Paged(SampleTickets(150)));
    EmptyTicketsTable(query);
    CurrentTicketPage = 7;  // a caller that did not set it to the page it loads
    // Page 2's tickets are loaded but numbered from (7 - 1) * 100 + 1 = 601.
    LoadTicketsPage(2, query, Store(), "Tickets");
    EXPECT_EQ(TableRows().front().id, "601");
}

TEST_F(LoadTicketsPageTest, NulAndLineFeedInsideTheStoreArePassedOver) {
    WriteBytes(Store(), std::string("01k02\n") + '\0' + "k03ktw04ktwp");
    // The line feed and NUL are skipped, so the first ticket reads 01 02 03.
    EXPECT_EQ(Load(1), (std::vector<Row>{{"1", "01 02 03", " "}, {"2", "04", " "}}));
}

TEST_F(LoadTicketsPageTest, LoadingDoesNotEmptyTheTable) {
    WriteBytes(Store(), Paged(SampleTickets(3)));
    Load(1);
    // A second load adds its rows to the ones already there: 3 + 3 = 6.
    LoadTicketsPage(1, query, Store(), "Tickets");
    EXPECT_EQ(TableRows().size(), 6u);
}

TEST_F(LoadTicketsPageTest, APageFollowsTheStoreWhenItIsRewrittenInPlaceUnderTheSameSize) {
    // 752 bytes each, with page 2 beginning at other offsets: an index of the
    // first store must not serve the second.
    std::vector<std::string> first(150, TicketBytes({1}));
    // The second store has 50 two-number tickets and then 70 one-number tickets, so its page 2
    // holds tickets 101 to 120, all "03".
    std::vector<std::string> second(50, TicketBytes({1, 2}));
    second.insert(second.end(), 70, TicketBytes({3}));
    ASSERT_EQ(Paged(first).size(), Paged(second).size());
    WriteBytes(Store(), Paged(first));
    EXPECT_EQ(CountTicketPages(Store()), 2);
    EXPECT_EQ(Load(2).size(), 50u);
    WriteBytes(Store(), Paged(second));
    const std::vector<Row> rows = Load(2);
    // Twenty rows show that page 2 was found in the rewritten bytes, not at the first store's
    // offsets.
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0], (Row{"101", "03", " "}));
}

TEST_F(LoadTicketsPageTest, PageMarkInsideATicketIsHandledByWalkingFromTheStart) {
    // The second mark does not follow a ticket end: its page starts inside a ticket.
    // The ticket 02 03 ends after it, so it belongs to page 3.
    WriteBytes(Store(), "01ktwp02kp03ktw04ktwp");
    // Three marks give three pages, even though the second mark falls inside a ticket.
    EXPECT_EQ(CountTicketPages(Store()), 3);
    EXPECT_TRUE(Load(2).empty());
    // The rows are numbered 201 and 202 because page 3 was loaded.
    EXPECT_EQ(Load(3), (std::vector<Row>{{"201", "02 03", " "}, {"202", "04", " "}}));
}

TEST_F(LoadTicketsPageTest, LastPageOfALargeStoreIsFoundThroughTheIndex) {
    WriteBytes(Store(), Paged(SampleTickets(30000)));
    // 30000 tickets give 300 pages, and the last page holds tickets 29901 to 30000.
    EXPECT_EQ(CountTicketPages(Store()), 300);
    const std::vector<Row> rows = Load(300);
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows.back().id, "30000");
}

TEST_F(LoadTicketsPageTest, AStoreThatCannotBeReadRaisesFileError) {
    std::filesystem::remove(Store());
    std::filesystem::create_directory(Store());
    try {
        Load(1);
        FAIL() << "no error";
    } catch (const Exception& error) {
        // The loader reports "File error!", unlike the counting routines' own messages for the
        // same store.
        EXPECT_STREQ(error.what(), "File error!");
    }
}

TEST_F(LoadTicketsPageTest, RefreshAfterAWholeStoreChange) {
    // TicketsFile is global, so it is saved here and put back at the end.
    const std::string saved = TicketsFile;
    TicketsFile = Store();
    WriteBytes(Store(), Paged(SampleTickets(250)));
    CurrentTicketPage = 3;
    // The refresh recounts tickets and pages, puts the current page back to 1 and loads that page,
    // which gives 100 rows.
    RefreshTicketsStoreView(query);
    EXPECT_EQ(TotalTicketPages, 3);
    EXPECT_EQ(TotalTickets, 250);
    EXPECT_EQ(CurrentTicketPage, 1);
    EXPECT_EQ(TableRows().size(), 100u);
    TicketsFile = saved;
}

}  // namespace
