// Checking the store against one drawing: the matched counts with and without
// bonus balls, the comparisons, the rows of table CheckWinning and its faults.
#include "base/U_DataMod.h"
#include "platform/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/ProgramFolder.h"
#include "tickets/CheckWinnings.h"
#include "tickets/StoreBytes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Each test works on its own copy of the database and ticket store. Check runs a check, expects it
// to succeed and returns what the CheckWinning table then holds.
class CheckWinningsTest : public ProgramFolderTest {
protected:
    // The connection opens on the database copied into the temporary folder, so rows a test writes
    // never reach the build's files.
    void SetUp() override {
        connection.SetConnectionString(TDataMod::ConnectionStringFor(folder.File("Data/Quorvant_data.mdb")));
        connection.Open();
    }
    std::string Store() const { return folder.File("Data/Tickets.Txt"); }
    void WriteStore(const std::vector<TestTicket>& tickets) { folder.WriteFile("Data/Tickets.Txt", Paged(tickets)); }

    // Reads the first four columns of every row in MatchNo order, each as a string, so a whole
    // table compares with one EXPECT_EQ.
    Rows TableRows() {
        TADOQuery reader("reader", &connection);
        reader.SetSQL("select * from CheckWinning order by MatchNo");
        reader.Open();
        Rows rows;
        for (; !reader.Eof(); reader.Next())
            rows.push_back({reader.Fields(0).AsString(), reader.Fields(1).AsString(), reader.Fields(2).AsString(),
                            reader.Fields(3).AsString()});
        return rows;
    }
    Rows Check(const WinningCheck& check) {
        EXPECT_EQ(CheckWinningTickets(query, Store(), check), CheckResult::Checked);
        return TableRows();
    }

    TADOConnection connection{"test"};
    // Declared after connection, so it is destroyed before the connection it uses.
    TADOQuery query{"checkQuery", &connection};
};

// The fields go in brace order: winning numbers, comparison code, wanted count, ball count and
// bonus count. The defaults of 6 and 0 mean six main balls and no bonus.
WinningCheck Settings(std::vector<int> winning, MatchComparison comparison, int wanted, int balls = 6, int bonus = 0) {
    return WinningCheck{std::move(winning), static_cast<int>(comparison), wanted, balls, bonus};
}

TEST(MatchCounts, EachDistinctWinningNumberCountsOnce) {
    struct Case {
        std::vector<int> winning;
        std::vector<int> ticket;
        int balls, bonus;
        int main, bonusCount;
    };
    // Each case gives the winning and ticket numbers, the ball and bonus counts, and then the
    // expected main and bonus match counts.
    const Case cases[] = {
        // "5 5 12" holds two distinct numbers: a ticket with 5 once matches one.
        {{5, 5, 12}, {1, 5, 7, 9, 20, 30}, 6, 0, 1, 0},
        {{5, 5, 12}, {5, 12, 7, 9, 20, 30}, 6, 0, 2, 0},
        {{1, 2, 3}, {1, 1, 2, 40, 41, 42}, 6, 0, 2, 0},
        {{}, {1, 2, 3, 4, 5, 6}, 6, 0, 0, 0},
        // Five main and one bonus: the sixth of each list is its bonus part.
        {{1, 2, 3, 10, 11, 20}, {1, 2, 3, 4, 5, 20}, 5, 1, 3, 1},
        // The winning bonus number among the ticket's main numbers is no match.
        {{1, 2, 3, 10, 11, 20}, {1, 2, 3, 4, 20, 7}, 5, 1, 3, 0},
        // A ticket of five numbers is all main part; its bonus count is 0.
        {{1, 2, 3, 10, 11, 20}, {1, 2, 3, 4, 5}, 5, 1, 3, 0},
        // A winning text of five numbers has no bonus part.
        {{1, 2, 3, 10, 20}, {1, 2, 3, 4, 5, 20}, 5, 1, 3, 0},
        // A bonus number equal to a main number stays the bonus part's.
        {{1, 2, 3, 4, 5, 5}, {1, 9, 10, 11, 12, 5}, 5, 1, 1, 1},
        // Numbers outside 0 to 127 are compared too.
        {{200, 3}, {200, 3, 4}, 6, 0, 2, 0},
    };
    for (const Case& c : cases) {
        const WinningNumbers winning(Settings(c.winning, MatchComparison::Equal, 0, c.balls, c.bonus));
        // Count takes a pointer and a length, so a ticket of five numbers is passed as it is.
        const MatchCounts counts = winning.Count(c.ticket.data(), c.ticket.size());
        EXPECT_EQ(counts.Main, c.main) << ::testing::PrintToString(c.winning) << " / "
                                       << ::testing::PrintToString(c.ticket);
        EXPECT_EQ(counts.Bonus, c.bonusCount)
            << ::testing::PrintToString(c.winning) << " / " << ::testing::PrintToString(c.ticket);
    }
}

TEST(MatchCounts, TheFiveComparisons) {
    struct Case {
        int comparison, matched, wanted;
        bool holds;
    };
    // By these cases, code 0 holds when matched exceeds wanted, 1 when it is below, 2 when it is
    // at most wanted, 3 when it is at least wanted and 4 when it is equal. Codes 5 and -1 never
    // hold.
    const Case cases[] = {{0, 4, 3, true}, {0, 3, 3, false}, {1, 2, 3, true},  {1, 3, 3, false},
                          {2, 3, 3, true}, {2, 4, 3, false}, {3, 3, 3, true},  {3, 2, 3, false},
                          {4, 3, 3, true}, {4, 4, 3, false}, {5, 3, 3, false}, {-1, 3, 3, false}};
    for (const Case& c : cases)
        EXPECT_EQ(MatchHolds(c.comparison, c.matched, c.wanted), c.holds)
            << c.comparison << " " << c.matched << " " << c.wanted;
}

TEST_F(CheckWinningsTest, MatchingTicketsBecomeNumberedRowsWithTheirStorePlace) {
    WriteStore(
        {{{1, 2, 3, 4, 5, 6}}, {{1, 2, 30, 40, 41, 42}, true}, {{7, 8, 9, 10, 11, 12}}, {{1, 2, 3, 4, 5, 6}, true}});
    // Each row reads: the match number counting from 1, the ticket's place in the store counting
    // from 1 (tickets 1 and 4 here), its numbers as two digits each with a trailing space, and the
    // matched count.
    EXPECT_EQ(Check(Settings({1, 2, 3, 4, 5, 6}, MatchComparison::Equal, 6)),
              (Rows{{"1", "1", "01 02 03 04 05 06 ", "6"}, {"2", "4", "01 02 03 04 05 06 ", "6"}}));
    // ">=" 0 lists every ticket, failed ones too; "<=" 0 those without a winning number.
    EXPECT_EQ(Check(Settings({1, 2, 3, 4, 5, 6}, MatchComparison::AtLeast, 0)).size(), 4u);
    EXPECT_EQ(Check(Settings({1, 2, 3, 4, 5, 6}, MatchComparison::AtMost, 0)),
              (Rows{{"1", "3", "07 08 09 10 11 12 ", "0"}}));
    EXPECT_EQ(Check(Settings({}, MatchComparison::Equal, 0)).size(), 4u);
    // Only ticket 2 holds all of 1, 2 and 30, which is three matches and so above 2. Ticket 1
    // holds only two and fails.
    EXPECT_EQ(Check(Settings({1, 2, 30}, MatchComparison::Greater, 2)), (Rows{{"1", "2", "01 02 30 40 41 42 ", "3"}}));
}

TEST_F(CheckWinningsTest, WithBonusBallsTheMatchedColumnReadsMainPlusBonus) {
    WriteStore({{{1, 2, 3, 4, 5, 20}}, {{1, 2, 3, 7, 8}}});
    // Ticket 1 matches 1, 2 and 3 among its first five numbers and 20 as its sixth, hence 3 + 1.
    // Ticket 2 has five numbers, so it has no bonus part.
    EXPECT_EQ(Check(Settings({1, 2, 3, 10, 11, 20}, MatchComparison::Equal, 3, 5, 1)),
              (Rows{{"1", "1", "01 02 03 04 05 20 ", "3 + 1"}, {"2", "2", "01 02 03 07 08 ", "3 + 0"}}));
}

TEST_F(CheckWinningsTest, AnEmptyStoreLeavesTheLastResultsAndAnUnreadableOneRaises) {
    WriteStore({{{1, 2, 3, 4, 5, 6}}});
    const Rows last = Check(Settings({1, 2, 3, 4, 5, 6}, MatchComparison::Equal, 6));
    ASSERT_EQ(last.size(), 1u);

    folder.WriteFile("Data/Tickets.Txt", "");
    EXPECT_EQ(CheckWinningTickets(query, Store(), Settings({}, MatchComparison::AtLeast, 0)), CheckResult::EmptyStore);
    EXPECT_EQ(TableRows(), last);

    // A folder at the store's path makes the read fail; that must raise and again leave the table
    // as it was.
    std::filesystem::remove(Store());
    std::filesystem::create_directory(Store());  // exists, but no file to read
    EXPECT_THROW(CheckWinningTickets(query, Store(), Settings({}, MatchComparison::AtLeast, 0)), Exception);
    EXPECT_EQ(TableRows(), last);
}

TEST_F(CheckWinningsTest, ADamagedStoreLeavesTheLastResults) {
    WriteStore({{{1, 2, 3, 4, 5, 6}}});
    const Rows last = Check(Settings({1, 2, 3, 4, 5, 6}, MatchComparison::Equal, 6));
    // Valid bytes for one ticket, followed by bytes that are no ticket, make a damaged store.
    folder.WriteFile("Data/Tickets.Txt", TicketBytes({1, 2, 3}) + "0xktw");
    EXPECT_THROW(CheckWinningTickets(query, Store(), Settings({}, MatchComparison::AtLeast, 0)), EConvertError);
    EXPECT_EQ(TableRows(), last);
    // The query stays open on the earlier result, which still has one record.
    EXPECT_TRUE(query.Active());
    EXPECT_EQ(query.RecordCount(), 1);
}

TEST_F(CheckWinningsTest, ProgressIsReportedEveryStepOfTickets) {
    WriteStore(SampleTickets(250));
    std::vector<int64_t> reported;
    ScanWinningTickets(
        Store(), Settings({1}, MatchComparison::AtLeast, 0), [](const CheckWinningRow&) {},
        [&](int64_t read) { reported.push_back(read); }, 100);
    // With 250 tickets and a step of 100, progress is reported after 100 and 200. The last 50,
    // short of a full step, report nothing.
    EXPECT_EQ(reported, (std::vector<int64_t>{100, 200}));
}

TEST_F(CheckWinningsTest, ClearEmptiesTheTable) {
    WriteStore({{{1, 2, 3, 4, 5, 6}}});
    Check(Settings({1}, MatchComparison::AtLeast, 0));
    // After a check has filled the table, clearing empties it and keeps the query open for the
    // next check.
    ClearCheckWinning(query);
    EXPECT_TRUE(TableRows().empty());
    EXPECT_TRUE(query.Active());
}

}  // namespace
