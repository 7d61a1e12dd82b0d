// Number hits: counting, ranking and the report text.
#include "support/ProgramFolder.h"
#include "tickets/NumberHits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class NumberHitsTest : public ProgramFolderTest {
protected:
    std::string Store() const { return folder.File("Data/Tickets.Txt"); }
    // Holds one pair for each number 1 to 80; CountNumberHits fills and ranks them, and the report
    // is built from that order.
    std::vector<std::string> Report() {
        CountPair pairs[80];
        CountNumberHits(Store(), pairs);
        return NumberHitsReportLines(pairs);
    }
};

// The report's dividing line, 77 equals signs.
const std::string Separator(77, '=');

TEST_F(NumberHitsTest, ReportOfTwoTickets) {
    WriteBytes(Store(), "01k02k03ktw02k03k04kywp");
    // 02 and 03 have two hits each and 01 and 04 one each; equal counts keep number order, and
    // numbers with no hits are left out of the list.
    EXPECT_EQ(Report(), (std::vector<std::string>{
                            "Tickets Store Numbers Hits: ",
                            "",
                            "Tickets Store (Hot->Cold) Numbers: 02 03 01 04 ",
                            Separator,
                            " 02: 2  ",
                            " 03: 2  ",
                            " 01: 1  ",
                            " 04: 1  ",
                        }));
}

TEST_F(NumberHitsTest, EmptyOrMissingStoreGivesOnlyTheHeadings) {
    // With no hits the report is just these four heading lines.
    const std::vector<std::string> headings = {"Tickets Store Numbers Hits: ", "",
                                               "Tickets Store (Hot->Cold) Numbers: ", Separator};
    WriteBytes(Store(), "");
    EXPECT_EQ(Report(), headings);
    std::filesystem::remove(Store());
    EXPECT_EQ(Report(), headings);
}

TEST_F(NumberHitsTest, NumbersOutsideOneToEightyAreIgnoredAndRepeatsCount) {
    WriteBytes(Store(), "81k00k07k07ktw99k07ktwp");
    CountPair pairs[80];
    CountNumberHits(Store(), pairs);
    // 81, 00 and 99 are outside 1 to 80 and are skipped; 07 counts three times, twice from one
    // ticket, and ranks first.
    EXPECT_EQ(pairs[0].Value, 7);
    EXPECT_EQ(pairs[0].Count, 3);
    for (int i = 1; i < 80; ++i) EXPECT_EQ(pairs[i].Count, 0);
    // The sort keeps equal counts in their order, so the zero-count numbers stay in order 1 to 80
    // after 7.
    EXPECT_EQ(pairs[1].Value, 1);  // the rest stays in number order
    EXPECT_EQ(pairs[79].Value, 80);
}

TEST(SortPairsByCountDesc, LargerCountsFirstAndEqualCountsInTheirOrder) {
    CountPair pairs[] = {{1, 10}, {3, 20}, {3, 30}, {2, 40}};
    // The sort is by Count, largest first; {3, 20} stays ahead of {3, 30} because equal counts
    // keep their order.
    SortPairsByCountDesc(pairs, 4);
    const std::vector<std::pair<int, int>> got = {{pairs[0].Count, pairs[0].Value},
                                                  {pairs[1].Count, pairs[1].Value},
                                                  {pairs[2].Count, pairs[2].Value},
                                                  {pairs[3].Count, pairs[3].Value}};
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{3, 20}, {3, 30}, {2, 40}, {1, 10}}));
}

TEST(SortPairsByCountDesc, NoneOrOnePairStaysAsItIs) {
    CountPair pairs[] = {{1, 10}, {5, 20}};
    SortPairsByCountDesc(pairs, 0);
    SortPairsByCountDesc(pairs, 1);
    // A count of 1 or less, negative included, leaves the array as it is.
    SortPairsByCountDesc(pairs, -2);
    EXPECT_EQ(pairs[0].Value, 10);
    EXPECT_EQ(pairs[1].Value, 20);
}

TEST(SortPairsByCountDesc, OnlyTheFirstNPairsMove) {
    CountPair pairs[] = {{1, 10}, {2, 20}, {9, 30}};
    // Only the first two pairs are sorted; the third, with count 9, stays last.
    SortPairsByCountDesc(pairs, 2);
    EXPECT_EQ(pairs[0].Value, 20);
    EXPECT_EQ(pairs[1].Value, 10);
    EXPECT_EQ(pairs[2].Value, 30);
}

}  // namespace
