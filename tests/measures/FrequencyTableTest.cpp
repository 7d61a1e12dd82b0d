// The number ranking and the value distribution written into table tmp.
#include "measures/FrequencyTable.h"
#include "platform/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/LotteryState.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Each case runs under its own highest number and expects a ranking of exactly that many numbers,
// capped at 80 and empty at 0 or below. Counted numbers come first by falling count, and the rest
// follow in ascending order. In "repeated slot counts twice" slot 1 is read twice per drawing, so
// 4 and 1 each reach 2 and tie, which puts 1 before 4.
TEST(RankNumbersByFrequency, OrdersByCountThenNumber) {
    const struct {
        const char* name;
        int highest;
        std::vector<std::vector<int>> drawings;
        std::vector<int> positions;
        std::vector<int> ranking;
    } cases[] = {
        // 7 three times, 3 twice, 12 once: 12 lies above the highest number but
        // ranks third and pushes 10 out; the third slot is not counted.
        {"above highest", 10, {{3, 7, 12}, {7, 3, 9}, {12, 7, 1}}, {1, 2}, {7, 3, 12, 1, 2, 4, 5, 6, 8, 9}},
        // position 7 is beyond both drawings; equal counts keep ascending order
        {"missing slot", 6, {{5, 6}, {6, 5}}, {1, 2, 7}, {5, 6, 1, 2, 3, 4}},
        {"repeated slot counts twice", 4, {{4, 1}, {1, 4}}, {1, 1}, {1, 4, 2, 3}},
        {"values outside 1 to 80 skipped", 3, {{0, 81, -2, 2}}, {1, 2, 3, 4}, {2, 1, 3}},
        {"no drawings", 5, {}, {1, 2}, {1, 2, 3, 4, 5}},
        {"no positions", 3, {{3, 2, 1}}, {}, {1, 2, 3}},
        {"highest 0", 0, {{1, 2}}, {1}, {}},
        {"highest -1", -1, {{1, 2}}, {1}, {}},
    };
    for (const auto& c : cases) {
        LotteryStateScope lottery(c.highest);
        EXPECT_EQ(RankNumbersByFrequency(c.drawings, c.positions), c.ranking) << c.name;
    }
}

// With a highest of 90 the list still ends after 80 entries: 1 and 80 tie at one count and lead in
// ascending order, then 2 to 79 fill the rest, so 81 to 90 never appear.
TEST(RankNumbersByFrequency, StopsAtEightyNumbers) {
    LotteryStateScope lottery(90);
    const std::vector<int> ranking = RankNumbersByFrequency({{80, 1}}, {1, 2});
    ASSERT_EQ(ranking.size(), 80u);
    EXPECT_EQ(ranking[0], 1);
    EXPECT_EQ(ranking[1], 80);
    EXPECT_EQ(ranking[2], 2);
}

TEST(DistinctValues, AscendingByTextWithFrequencies) {
    // Sorting compares text, not numbers, so "07" precedes "1" and "10" precedes "2"; "07" and "7"
    // stay separate entries, while the two "10" merge into one with frequency 2.
    const std::vector<DistinctValue> distinct = DistinctValues({"1", "10", "2", "10", "07", "7"});
    std::vector<std::pair<std::string, int>> seen;
    for (const DistinctValue& d : distinct) seen.emplace_back(d.Text, d.Frequency);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"07", 1}, {"1", 1}, {"10", 2}, {"2", 1}, {"7", 1}}));
}

class FrequencyRows : public ProgramFolderTest {
protected:
    void SetUp() override {
        connection.SetConnectionString("Data Source=" + folder.File("Data/Quorvant_data.mdb"));
        connection.Open();
        EmptyTmp();
    }

    // Empties table tmp and opens tmpQuery on it, as every user of tmp does.
    void EmptyTmp() {
        tmp.Close();
        // Closing first and reopening the select after the delete leaves tmp active on the now
        // empty table, which is the state WriteFrequencyRows writes into.
        tmp.SetSQL("delete from tmp");
        tmp.ExecSQL();
        tmp.SetSQL("select * from tmp");
        tmp.Open();
    }

    Rows Table() {
        // A separate query reads the table so that tmp's own cursor, checked after each write, is
        // not moved; each row is value text, count and percent.
        TADOQuery read("read", &connection);
        read.SetSQL("select * from tmp");
        read.Open();
        Rows rows;
        for (read.First(); !read.Eof(); read.Next())
            rows.push_back({read.Fields(0).AsString(), read.Fields(1).AsString(), read.Fields(2).AsString()});
        return rows;
    }

    TADOConnection connection{"daConnect"};
    TADOQuery tmp{"tmpQuery", &connection};
};

// Rows come in text order with count and share of all values to two decimals, then the summary.
// Max and Min compare numbers, so "10" is Max though "2" sorts last. Average is the mean of the
// distinct values: (1 + 10 + 2) / 3 = 4.33, not 23 / 4. Thirds: 1/3 gives 33.33%, 2/3 gives
// 66.67%, and (2 + 5) / 2 = 3.50.
TEST_F(FrequencyRows, WritesValueRowsThenSummaryAndProposesTheRange) {
    const struct {
        const char* name;
        ValueTexts values;
        Rows rows;
        std::string proposal;
    } cases[] = {
        {"text order, mean of distinct values",
         {"1", "10", "2", "10"},
         {{"1", "1", "25.00%"},
          {"10", "2", "50.00%"},
          {"2", "1", "25.00%"},
          {"Total", "4", "100%"},
          {"Max Frequency", "2", ""},
          {"Min Frequency", "1", ""},
          {"Max", "10", ""},
          {"Min", "1", ""},
          {"Average", "4.33", ""}},
         "1-10"},
        {"all equal",
         {"4", "4", "4", "4", "4"},
         {{"4", "5", "100.00%"},
          {"Total", "5", "100%"},
          {"Max Frequency", "5", ""},
          {"Min Frequency", "5", ""},
          {"Max", "4", ""},
          {"Min", "4", ""},
          {"Average", "4.00", ""}},
         "4"},
        {"thirds",
         {"2", "5", "5"},
         {{"2", "1", "33.33%"},
          {"5", "2", "66.67%"},
          {"Total", "3", "100%"},
          {"Max Frequency", "2", ""},
          {"Min Frequency", "1", ""},
          {"Max", "5", ""},
          {"Min", "2", ""},
          {"Average", "3.50", ""}},
         "2-5"},
    };
    for (const auto& c : cases) {
        // Rows from the previous case would otherwise stay in tmp; the proposal starts as "before"
        // so that its overwrite shows.
        EmptyTmp();
        std::string proposal = "before";
        WriteFrequencyRows(tmp, c.values, proposal);
        EXPECT_EQ(Table(), c.rows) << c.name;
        EXPECT_EQ(proposal, c.proposal) << c.name;
        EXPECT_EQ(tmp.RecNo(), 1) << c.name;  // left on the first row
    }
}

TEST_F(FrequencyRows, NoValuesWriteOnlyTheTotalAndKeepTheProposal) {
    std::string proposal = "3-7";
    WriteFrequencyRows(tmp, {}, proposal);
    EXPECT_EQ(Table(), (Rows{{"Total", "0", "100%"}}));
    EXPECT_EQ(proposal, "3-7");
}

TEST_F(FrequencyRows, AValueThatIsNoIntegerStopsAfterTheRowsBeforeIt) {
    std::string proposal = "3-7";
    // The "2" row is already written when "x" fails to convert: its 66.67% is 2 of all 3 values,
    // so the total includes "x"; no Total row follows and the proposal is kept.
    EXPECT_THROW(WriteFrequencyRows(tmp, {"2", "x", "2"}, proposal), EConvertError);
    EXPECT_EQ(Table(), (Rows{{"2", "2", "66.67%"}}));
    EXPECT_EQ(proposal, "3-7");
}

TEST(ProposedCondition, RangeOrSingleValue) {
    // The bounds are joined with "-" as they are, so a negative low bound gives "-2-0"; equal
    // bounds give one number.
    EXPECT_EQ(ProposedCondition(3, 7), "3-7");
    EXPECT_EQ(ProposedCondition(4, 4), "4");
    EXPECT_EQ(ProposedCondition(-2, 0), "-2-0");
}

}  // namespace
