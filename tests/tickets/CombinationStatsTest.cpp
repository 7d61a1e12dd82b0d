// Counting single numbers, pairs and triples over the store, their shares, and
// table nsStat.
#include "base/U_DataMod.h"
#include "platform/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/ProgramFolder.h"
#include "tickets/CombinationStats.h"
#include "tickets/StoreBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Counts = std::vector<int64_t>;

// Each test gets its own program folder; the store is Data/Tickets.Txt inside it, and WriteStore
// writes the given tickets in the paged store form that Paged builds.
class CombinationStatsTest : public ProgramFolderTest {
protected:
    std::string Store() const { return folder.File("Data/Tickets.Txt"); }
    void WriteStore(const std::vector<TestTicket>& tickets) { folder.WriteFile("Data/Tickets.Txt", Paged(tickets)); }
};

// The count of every combination by brute force: each combination against each ticket.
Counts Reference(const std::vector<TestTicket>& tickets, int highest, int size) {
    // Counts are pushed in lexicographic order of combinations (a < b < c), the same order
    // CountTicketCombinations is expected to return.
    Counts counts;
    const auto holds = [](const TestTicket& t, int n) {
        return std::find(t.numbers.begin(), t.numbers.end(), n) != t.numbers.end();
    };
    // A ticket counts for a combination only when each of its numbers occurs in the ticket; a
    // number repeated in a ticket still counts once, and ticket numbers above highest never match
    // because no combination contains them.
    const auto count = [&](std::vector<int> combination) {
        int64_t c = 0;
        for (const TestTicket& t : tickets) {
            bool all = true;
            for (int n : combination) all = all && holds(t, n);
            c += all;
        }
        counts.push_back(c);
    };
    // Size 1 counts in the outer loop, size 2 in the b loop and size 3 in the c loop. With highest
    // 4 and size 2 the order is 01 02, 01 03, 01 04, 02 03, 02 04, 03 04.
    for (int a = 1; a <= highest; ++a) {
        if (size == 1) count({a});
        for (int b = a + 1; size >= 2 && b <= highest; ++b) {
            if (size == 2) count({a, b});
            for (int c = b + 1; size == 3 && c <= highest; ++c) count({a, b, c});
        }
    }
    return counts;
}

TEST_F(CombinationStatsTest, TwoTicketsGiveTheCountsOfSinglesAndPairs) {
    WriteStore({{{1, 2, 3, 4, 5, 6}}, {{1, 2, 3, 7, 8, 9}, true}});
    // Numbers 1, 2 and 3 are in both tickets and 4 to 9 in one each; the second ticket is flagged
    // failed and still counts. The singles add up to 12.
    EXPECT_EQ(CountTicketCombinations(Store(), 9, 1), (Counts{2, 2, 2, 1, 1, 1, 1, 1, 1}));
    const Counts pairs = CountTicketCombinations(Store(), 9, 2);
    // Nine numbers give 9 * 8 / 2 = 36 pairs.
    ASSERT_EQ(pairs.size(), 36u);
    EXPECT_EQ(pairs[0], 2);  // 01 02
    // Each six-number ticket holds 6 * 5 / 2 = 15 pairs, so two tickets give 30.
    EXPECT_EQ(std::accumulate(pairs.begin(), pairs.end(), int64_t{0}), 30);
    // A share is count / total as a percentage with two decimals: 2 / 12 = 16.666... reads 16.67%.
    EXPECT_EQ(AppearRateText(2, 12), "16.67%");
    EXPECT_EQ(AppearRateText(1, 12), "8.33%");
    EXPECT_EQ(AppearRateText(2, 30), "6.67%");
}

TEST_F(CombinationStatsTest, CountsAgreeWithComparingEveryCombinationWithEveryTicket) {
    // Repeated numbers, bonus numbers beyond the range and numbers out of order.
    const std::vector<TestTicket> tickets = {
        {{5, 1, 9, 12, 3, 3}}, {{12, 11, 10, 1, 2, 14}}, {{1, 2, 3, 4, 5, 6, 6}}, {{7, 8, 13, 2, 5, 1}, true}, {{}},
        {{14, 13, 12, 11}}};
    WriteStore(tickets);
    for (int size = 1; size <= 3; ++size)
        EXPECT_EQ(CountTicketCombinations(Store(), 13, size), Reference(tickets, 13, size)) << size;
}

TEST_F(CombinationStatsTest, ARepeatedNumberCountsForAPairOnlyWithThePairsOtherNumber) {
    WriteStore({{{4, 9, 4}}});
    const Counts pairs = CountTicketCombinations(Store(), 9, 2);
    // 04 04 is no pair; 04 09 is held once.
    int64_t total = std::accumulate(pairs.begin(), pairs.end(), int64_t{0});
    // The only pair held is 04 09, so all 36 pair counts add up to 1.
    EXPECT_EQ(total, 1);
}

TEST_F(CombinationStatsTest, EmptyMissingAndUnreadableStores) {
    // A missing store still gives one zero for each of the 5 * 4 / 2 = 10 pairs.
    EXPECT_EQ(CountTicketCombinations(Store(), 5, 2), Counts(10, 0));  // missing
    folder.WriteFile("Data/Tickets.Txt", "");
    EXPECT_EQ(CountTicketCombinations(Store(), 5, 1), Counts(5, 0));
    // A total of zero reads 0.00% instead of dividing by zero.
    EXPECT_EQ(AppearRateText(0, 0), "0.00%");
    // Two numbers hold no triple, so the result has no entries.
    EXPECT_TRUE(CountTicketCombinations(Store(), 2, 3).empty());
    std::filesystem::remove(Store());
    std::filesystem::create_directory(Store());
    // A folder standing where the store file should be cannot be read, and counting raises
    // Exception.
    EXPECT_THROW(CountTicketCombinations(Store(), 5, 1), Exception);
}

TEST_F(CombinationStatsTest, TheTableHoldsEveryCombinationInOrderWithItsShare) {
    TADOConnection connection("test");
    connection.SetConnectionString(TDataMod::ConnectionStringFor(folder.File("Data/Quorvant_data.mdb")));
    connection.Open();
    TADOQuery query("nsADOQuery", &connection);
    WriteStore({{{1, 2, 3}}, {{2, 3}}});
    // Tickets {1,2,3} and {2,3} give pair counts 1, 1, 0, 2, 0, 0, which total 4; so 1 reads
    // 25.00% and 2 reads 50.00%.
    const Counts counts = CountTicketCombinations(Store(), 4, 2);
    int steps = 0;
    WriteCombinationStats(
        query, 4, 2, counts, [&] { ++steps; }, 2);
    // For six rows with the last argument 2, the step callback runs three times.
    EXPECT_EQ(steps, 3);
    // WriteCombinationStats leaves the query closed, so it must be given new SQL and opened before
    // reading.
    EXPECT_FALSE(query.Active());

    // With false the query lists every row in order, as position, combination text, count and
    // share.
    query.SetSQL(CombinationStatsSQL(false));
    query.Open();
    std::vector<std::string> rows;
    for (; !query.Eof(); query.Next())
        rows.push_back(query.Fields(0).AsString() + "|" + query.Fields(1).AsString() + "|" +
                       query.Fields(2).AsString() + "|" + query.Fields(3).AsString());
    EXPECT_EQ(rows, (std::vector<std::string>{"1|01 02|1|25.00%", "2|01 03|1|25.00%", "3|01 04|0|0.00%",
                                              "4|02 03|2|50.00%", "5|02 04|0|0.00%", "6|03 04|0|0.00%"}));
    query.Close();
    // With true only rows with a nonzero count are listed, and they keep their positions 1, 2 and
    // 4 from the full list.
    query.SetSQL(CombinationStatsSQL(true));
    query.Open();
    std::vector<std::string> shown;
    for (; !query.Eof(); query.Next()) shown.push_back(query.Fields(0).AsString());
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "4"}));  // positions of the full order
    query.Close();

    // An empty store: every share reads 0.00%.
    folder.WriteFile("Data/Tickets.Txt", "");
    // Here the callback and last argument are left out; an empty store gives every single the
    // count 0 and a total of 0.
    WriteCombinationStats(query, 4, 1, CountTicketCombinations(Store(), 4, 1));
    query.SetSQL("select AppearRate from nsStat");
    query.Open();
    for (; !query.Eof(); query.Next()) EXPECT_EQ(query.Fields(0).AsString(), "0.00%");
}

}  // namespace
