// The pages that lay out the drawings: Drawings Distributing, Drawings, Hot-Cold,
// Prior Drawings and Locked Number.
#include "statistics/DrawingsAnalyses.h"
#include "support/LotteryState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

// Copies fields first through last of one row, both ends included.
Fields Slice(const AnalysisRow& row, size_t first, size_t last) {
    return Fields(row.begin() + static_cast<std::ptrdiff_t>(first),
                  row.begin() + static_cast<std::ptrdiff_t>(last) + 1);
}

// Labels continue from firstLabel, so a range built in pieces keeps distinct labels: d0 to d4,
// then d5 on.
DrawingRange Repeated(const std::string& numbers, int times, int firstLabel = 0) {
    DrawingRange range;
    for (int i = 0; i < times; ++i) range.push_back({"d" + std::to_string(firstLabel + i), numbers});
    return range;
}

// Counts the numbers in a group text as its single spaces plus one: "01 02 03" gives 3 and an
// empty text gives 0.
size_t GroupSize(const std::string& text) {
    if (text.empty()) return 0;
    return static_cast<size_t>(std::count(text.begin(), text.end(), ' ')) + 1;
}

TEST(AnalyzeHotCold, FirstRowsAndTheClosingRow) {
    LotteryStateScope lottery(9);
    const std::vector<int> positions = {1, 2, 3};
    // An empty range gives no rows, and one drawing gives one row of zeros with no closing row.
    // From two drawings on, a "Next Drawing" row follows. With highest 9, each group holds 3
    // numbers.
    EXPECT_TRUE(AnalyzeHotCold({}, positions).Rows.empty());

    const AnalysisPage one = AnalyzeHotCold({{"a", "1 2 3"}}, positions);
    ASSERT_EQ(one.Rows.size(), 1u);
    EXPECT_EQ(one.Rows[0], (Fields{"a", "1 2 3", "0", "0", "0", "0", "0", "0"}));

    const AnalysisPage two = AnalyzeHotCold({{"a", "1 2 3"}, {"b", "3 4 5"}}, positions);
    ASSERT_EQ(two.Rows.size(), 3u);
    EXPECT_EQ(two.Rows[1], (Fields{"b", "3 4 5", "0", "0", "0", "0", "0", "0"}));
    // 3 twice, then 1, 2, 4, 5 once: hot 3 1 2, cold from the end 9 8 7.
    EXPECT_EQ(two.Rows[2],
              (Fields{"Next Drawing", " ============== ", "03 01 02", "09 08 07", "04 05 06", "0", "0", "0"}));
}

TEST(AnalyzeHotCold, EachRowRanksTheTwentyDrawingsBeforeIt) {
    LotteryStateScope lottery(30);
    // Drawings 0 to 4 hold 28 29 30, drawings 5 to 24 hold 4 5 6, drawing 25 holds 28 4 30.
    DrawingRange range = Repeated("28 29 30", 5);
    for (const DrawingRow& row : Repeated("04 05 06", 20, 5)) range.push_back(row);
    range.push_back({"d25", "28 04 30"});
    // With highest 30 each group holds ten numbers. The hot group lists the counted numbers first,
    // then the uncounted ones from 01 up. The cold group lists the uncounted numbers from 30 down,
    // and the middle group takes the rest.
    const AnalysisPage page = AnalyzeHotCold(range, {1, 2, 3});
    // 26 drawings plus the closing row.
    ASSERT_EQ(page.Rows.size(), 27u);

    // Row 2 ranks drawings 0 and 1: 28 29 30 lead the hot group and drawing 2 hits it three times.
    EXPECT_EQ(page.Rows[2][2], "28 29 30 01 02 03 04 05 06 07");
    // Fields 5 to 7 count the row's own hits in the hot, cold and middle groups. In drawing 25, 04
    // is hot while 28 and 30 are cold, giving 1, 2 and 0. In the closing row, 28 and 30 were each
    // seen once, so they move into the hot group and the cold group starts at 29.
    EXPECT_EQ(page.Rows[2][5], "3");
    // Row 25 ranks drawings 5 to 24 only: 28 and 30 are cold there.
    EXPECT_EQ(Slice(page.Rows[25], 2, 7), (Fields{"04 05 06 01 02 03 07 08 09 10", "30 29 28 27 26 25 24 23 22 21",
                                                  "11 12 13 14 15 16 17 18 19 20", "1", "2", "0"}));
    // The closing row ranks the last twenty drawings, 6 to 25.
    EXPECT_EQ(Slice(page.Rows[26], 2, 4), (Fields{"04 05 06 28 30 01 02 03 07 08", "29 27 26 25 24 23 22 21 20 19",
                                                  "09 10 11 12 13 14 15 16 17 18"}));
}

TEST(AnalyzeHotCold, GroupSizesAndNoPosition) {
    LotteryStateScope lottery(55);
    // With no position ticked nothing is counted, yet the closing row still forms.
    const AnalysisPage page = AnalyzeHotCold(Repeated("01 02 03 04 05 06", 2), {});
    const AnalysisRow& next = page.Rows.at(2);
    // 55 = 3 × 18 + 1, so the groups hold 18, 18 and 19 numbers; the one left over goes to the
    // middle group.
    EXPECT_EQ(GroupSize(next[2]), 18u);
    EXPECT_EQ(GroupSize(next[3]), 18u);
    EXPECT_EQ(GroupSize(next[4]), 19u);
    // Nothing counted: the hot group is 1 to 18 and the cold one runs down from 55.
    EXPECT_EQ(next[2].substr(0, 8), "01 02 03");
    EXPECT_EQ(next[3].substr(0, 8), "55 54 53");
}

TEST(AnalyzeBeforeDrawings, CountsStartOnTheirRows) {
    LotteryStateScope lottery(49);
    const AnalysisPage page = AnalyzeBeforeDrawings(Repeated("01 02 03", 7), {1, 2, 3});
    // Each of fields 2 to 9 stays 0 until its row is reached. The first fills on row 1 and the
    // last on row 6, while field 6 already fills on row 3, before field 5. The 3 means all three
    // numbers are shared.
    const std::vector<Fields> expected = {
        {"0", "0", "0", "0", "0", "0", "0", "0"}, {"3", "0", "0", "0", "0", "0", "0", "0"},
        {"3", "3", "0", "0", "0", "0", "0", "0"}, {"3", "3", "3", "0", "3", "0", "0", "0"},
        {"3", "3", "3", "3", "3", "3", "0", "0"}, {"3", "3", "3", "3", "3", "3", "3", "0"},
        {"3", "3", "3", "3", "3", "3", "3", "3"},
    };
    ASSERT_EQ(page.Rows.size(), expected.size());
    for (size_t j = 0; j < expected.size(); ++j) EXPECT_EQ(Slice(page.Rows[j], 2, 9), expected[j]) << "row " << j;
}

TEST(AnalyzeBeforeDrawings, NumbersSharedByEarlierDrawingsCountOnce) {
    LotteryStateScope lottery(49);
    const DrawingRange range = {{"a", "10 11"}, {"b", "01 12"}, {"c", "01 13"}, {"d", "01 14"}};
    const AnalysisPage page = AnalyzeBeforeDrawings(range, {1, 2});
    // 01 sits in b, c and d, yet the fields that take in more than one earlier drawing show 1, not
    // 2, because a shared number counts once.
    EXPECT_EQ(Slice(page.Rows[3], 2, 9), (Fields{"1", "1", "0", "0", "1", "0", "0", "0"}));
}

TEST(AnalyzeAppearCount, CompanionListsPerNumber) {
    // For the row's number, fields 1 to 5 list the other numbers drawn with it never, once, twice,
    // three times, and four or more times. In the last case, 01 and 02 meet five times, 01 and 03
    // three times, and 01 and 04 once.
    const struct {
        const char* name;
        int highest;
        DrawingRange range;
        std::vector<int> positions;
        std::vector<Fields> rows;  // fields 0 to 5
    } cases[] = {
        {"one drawing",
         6,
         {{"a", "1 2 3"}},
         {1, 2, 3},
         {{"01", "04 05 06", "02 03", "", "", ""},
          {"02", "04 05 06", "01 03", "", "", ""},
          {"03", "04 05 06", "01 02", "", "", ""},
          {"04", "01 02 03 05 06", "", "", "", ""},
          {"05", "01 02 03 04 06", "", "", "", ""},
          {"06", "01 02 03 04 05", "", "", "", ""}}},
        {"no position",
         3,
         {{"a", "1 2 3"}},
         {},
         {{"01", "02 03", "", "", "", ""}, {"02", "01 03", "", "", "", ""}, {"03", "01 02", "", "", "", ""}}},
        {"a bonus above the highest number is no companion",
         3,
         {{"a", "1 2 9"}},
         {1, 2, 3},
         {{"01", "03", "02", "", "", ""}, {"02", "03", "01", "", "", ""}, {"03", "01 02", "", "", "", ""}}},
        {"twice, three times, four or more",
         4,
         {{"a", "1 2 3 4"}, {"b", "1 2 3"}, {"c", "1 2 3"}, {"d", "1 2"}, {"e", "1 2"}},
         {1, 2, 3, 4},
         {{"01", "", "04", "", "03", "02"},
          {"02", "", "04", "", "03", "01"},
          {"03", "", "04", "", "01 02", ""},
          {"04", "", "01 02 03", "", "", ""}}},
    };
    for (const auto& c : cases) {
        // Each case sets its own highest. Only ticked positions are counted, so with none ticked
        // every other number lands in field 1. A 9 drawn above highest 3 pairs with nothing.
        LotteryStateScope lottery(c.highest);
        const AnalysisPage page = AnalyzeAppearCount(c.range, c.positions);
        ASSERT_EQ(page.Rows.size(), c.rows.size()) << c.name;
        for (size_t n = 0; n < c.rows.size(); ++n) EXPECT_EQ(Slice(page.Rows[n], 0, 5), c.rows[n]) << c.name;
        // Fields 6 to 8 are hidden in every case.
        EXPECT_EQ(page.HiddenFields, (std::vector<int>{6, 7, 8})) << c.name;
    }
}

TEST(AnalyzeAppearCount, OneRowPerNumberWhateverTheRange) {
    LotteryStateScope lottery(49);
    // There is one row per number from 1 to highest, both for an empty range and for a range
    // naming only two numbers.
    EXPECT_EQ(AnalyzeAppearCount({}, {1}).Rows.size(), 49u);
    EXPECT_EQ(AnalyzeAppearCount(Repeated("01 02", 30), {1, 2}).Rows.size(), 49u);
}

TEST(AnalyzeDrawingsDistributing, MarksNumbersOneToEightyOnly) {
    LotteryStateScope lottery(49);
    // Positions 1 to 5 take all five numbers; 81 and 0 lie outside 1 to 80 and are not marked.
    const AnalysisPage page = AnalyzeDrawingsDistributing({{"a", "07 49 80 81 0"}}, {1, 2, 3, 4, 5});
    const AnalysisRow& row = page.Rows.at(0);
    // The label and numbers take fields 0 and 1, and number n sits in field n + 1, up to 80 in
    // field 81: 82 fields in all.
    ASSERT_EQ(row.size(), 82u);
    EXPECT_EQ(row[8], "7");
    EXPECT_EQ(row[50], "49");
    EXPECT_EQ(row[81], "80");
    EXPECT_EQ(std::count_if(row.begin() + 2, row.end(), [](const std::string& f) { return !f.empty(); }), 3);
    // With highest 49, the fields of numbers 50 to 80 (fields 51 to 81) are hidden, 31 of them.
    // With highest 80, none are hidden.
    ASSERT_EQ(page.HiddenFields.size(), 31u);
    EXPECT_EQ(page.HiddenFields.front(), 51);
    EXPECT_EQ(page.HiddenFields.back(), 81);

    LotteryStateScope keno(80);
    EXPECT_TRUE(AnalyzeDrawingsDistributing({}, {1}).HiddenFields.empty());
}

TEST(AnalyzeDrawingsNumber, OneFieldPerTickedPosition) {
    LotteryStateScope lottery(49);
    // Position 6 is the bonus, missing from the second line.
    const AnalysisPage page =
        AnalyzeDrawingsNumber({{"a", "03 10 24 25 49 7"}, {"b", "01 02 03 04 05"}}, {1, 2, 3, 4, 5, 6});
    // From field 2 on, each field holds the number at a ticked position, two digits wide ("7"
    // shows as "07"). A position past the line, such as 6 on "b", stays empty.
    EXPECT_EQ(Slice(page.Rows[0], 2, 8), (Fields{"03", "10", "24", "25", "49", "07", ""}));
    EXPECT_EQ(Slice(page.Rows[1], 2, 7), (Fields{"01", "02", "03", "04", "05", ""}));
    // Twenty position fields run from 2 to 21. Six ticked positions leave fields 8 to 21 hidden,
    // and no ticked position hides all 20.
    EXPECT_EQ(page.HiddenFields.front(), 8);
    EXPECT_EQ(page.HiddenFields.back(), 21);

    EXPECT_EQ(AnalyzeDrawingsNumber({{"a", "1"}}, {}).HiddenFields.size(), 20u);
}

TEST(AnalyzeDrawingsNumber, MorePositionsThanFieldsWritesNoFurther) {
    LotteryStateScope lottery(80);
    std::string numbers;
    std::vector<int> positions;
    for (int p = 1; p <= 25; ++p) {
        numbers += std::to_string(p) + " ";
        positions.push_back(p);
    }
    const AnalysisPage page = AnalyzeDrawingsNumber({{"a", numbers}}, positions);
    // 25 ticked positions still give 22 fields: the label, the numbers and 20 position fields.
    // Positions 21 to 25 are dropped and nothing is hidden.
    ASSERT_EQ(page.Rows[0].size(), 22u);
    EXPECT_EQ(page.Rows[0][21], "20");
    EXPECT_TRUE(page.HiddenFields.empty());
}

}  // namespace
