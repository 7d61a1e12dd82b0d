// The Base and Units Number pages: the condition calculators side by side.
#include "statistics/CalculatorAnalyses.h"
#include "platform/Exceptions.h"
#include "support/LotteryState.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

// Returns fields first to last inclusive, which is why the end iterator is last + 1.
Fields Slice(const AnalysisRow& row, size_t first, size_t last) {
    return Fields(row.begin() + static_cast<std::ptrdiff_t>(first),
                  row.begin() + static_cast<std::ptrdiff_t>(last) + 1);
}

// Splits on any whitespace, so the expected strings can group fields with extra blanks.
Fields Words(const std::string& text) {
    std::istringstream in(text);
    Fields words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Six positions on five-number lines leave position 6 without a number.
const std::vector<int> SixPositions = {1, 2, 3, 4, 5, 6};

TEST(AnalyzeComprehensive, EveryFieldOfOneDrawing) {
    LotteryStateScope lottery(49);
    const AnalysisPage page = AnalyzeComprehensive({{"5/1/2021", "03 10 24 25 49"}}, SixPositions);
    ASSERT_EQ(page.Rows.size(), 1u);
    // 28 fields: label, numbers text and 26 measures. At 380 the measures include field 7 = 3 + 10
    // + 24 + 25 + 49 = 111, field 17 = 49 - 3 = 46, and field 18 = 24, the largest gap.
    ASSERT_EQ(page.Rows[0].size(), 28u);
    EXPECT_EQ(Slice(page.Rows[0], 0, 1), (Fields{"5/1/2021", "03 10 24 25 49"}));
    EXPECT_EQ(Slice(page.Rows[0], 2, 27), Words("3 2 2 3 1 111 22 21 5 2 1 2 2 3 49 46 24 11 4 6 0 1 3 2 4 0"));
}

TEST(AnalyzeComprehensive, ExamplesOfSingleFields) {
    LotteryStateScope lottery(49);
    const struct {
        const char* name;
        std::string numbers;
        size_t field;
        Fields values;
    } cases[] = {
        {"sum 117 and its average", "10 15 20 30 42", 7, {"117", "23"}},
        {"neighbour distances of 3 10 12", "03 10 12", 18, {"7", "4", "2"}},
        {"runs of 4 5 6 20 21", "04 05 06 20 21", 11, {"3", "2"}},
    };
    for (const auto& c : cases) {
        const AnalysisPage page = AnalyzeComprehensive({{"d", c.numbers}}, SixPositions);
        EXPECT_EQ(Slice(page.Rows.at(0), c.field, c.field + c.values.size() - 1), c.values) << c.name;
    }
}

TEST(AnalyzeComprehensive, ComparingFieldsLookAtTheRowAbove) {
    LotteryStateScope lottery(49);
    const DrawingRange range = {{"a", "01 02 03 04 05"}, {"b", "01 02 03 41 42"}, {"c", "11 22 33 44 45"}};
    const AnalysisPage page = AnalyzeComprehensive(range, SixPositions);
    ASSERT_EQ(page.Rows.size(), 3u);
    // The first row of a range is never compared with anything.
    EXPECT_EQ(page.Rows[0][22], "0");
    EXPECT_EQ(page.Rows[0][27], "0");
    // Field 22 counts numbers shared with the row above: b shares 01, 02 and 03 with a, and c
    // shares none with b.
    EXPECT_EQ(page.Rows[1][22], "3");
    EXPECT_EQ(page.Rows[1][27], "3");  // units 1 2 3 shared with 1 2 3 4 5
    EXPECT_EQ(page.Rows[2][22], "0");
    EXPECT_EQ(page.Rows[2][27], "3");  // units 1 2 3 4 5 against 1 2 3
}

TEST(AnalyzeComprehensive, TooFewNumbersShowZero) {
    LotteryStateScope lottery(49);
    const DrawingRange range = {{"a", "03 10 24 25 49"}, {"b", "07 08"}};
    // No position: every measure that needs a number shows 0, and AC shows 1.
    const AnalysisPage none = AnalyzeComprehensive(range, {});
    ASSERT_EQ(none.Rows.size(), 2u);
    for (const AnalysisRow& row : none.Rows) {
        for (size_t field = 2; field <= 27; ++field)
            EXPECT_EQ(row[field], field == 21 ? "1" : "0") << "field " << field;
    }
    // One position, or a bonus position past the line: the neighbour distances show 0.
    const AnalysisPage one = AnalyzeComprehensive(range, {1});
    // A single number gives 3 as both smallest and largest (15, 16), a span of 0 and no gaps.
    EXPECT_EQ(Slice(one.Rows[0], 15, 20), (Fields{"3", "3", "0", "0", "0", "0"}));
    // Positions 6 and 7 lie past both numbers of b, so b's average in field 8 and its gap fields
    // are 0.
    const AnalysisPage past = AnalyzeComprehensive(range, {6, 7});
    EXPECT_EQ(Slice(past.Rows[1], 8, 8), (Fields{"0"}));
    EXPECT_EQ(Slice(past.Rows[1], 15, 19), (Fields{"0", "0", "0", "0", "0"}));
}

TEST(AnalyzeUnitsNumbers, TwoRows) {
    LotteryStateScope lottery(49);
    const DrawingRange range = {{"a", "03 15 22 31 38 45"}, {"b", "05 10 21 24 26 47"}};
    const AnalysisPage page = AnalyzeUnitsNumbers(range, SixPositions);
    ASSERT_EQ(page.Rows.size(), 2u);
    // 36 measures in fields 2 to 37, grouped by the blanks in the expected text.
    EXPECT_EQ(Slice(page.Rows[0], 2, 37),
              Words("1 2 2 3 1 2 0 0 1 0  0 1 1 1 0 2 0 0 1 0  1 3 4 0 3 2 7 3  1 2 3 2 24 5 3 0"));
    EXPECT_EQ(Slice(page.Rows[1], 2, 37),
              Words("2 2 3 0 2 1 1 1 0 0  1 1 0 0 1 1 1 1 0 0  2 3 3 2 4 3 5 3  2 1 4 0 23 6 2 2"));
}

TEST(AnalyzeUnitsNumbers, NoPositionGivesZeroEverywhere) {
    LotteryStateScope lottery(49);
    // Without positions every field is 0, unlike the comprehensive page, whose AC field shows 1.
    const AnalysisPage page = AnalyzeUnitsNumbers({{"a", "03 15 22"}, {"b", "05 10 21"}}, {});
    for (const AnalysisRow& row : page.Rows)
        for (size_t field = 2; field <= 37; ++field) EXPECT_EQ(row[field], "0") << "field " << field;
}

TEST(CalculatorAnalyses, EmptyRangeAndBadText) {
    LotteryStateScope lottery(49);
    EXPECT_TRUE(AnalyzeComprehensive({}, SixPositions).Rows.empty());
    EXPECT_TRUE(AnalyzeUnitsNumbers({}, SixPositions).Rows.empty());
    // An empty range gives no rows, while x in the numbers text throws EConvertError.
    EXPECT_THROW(AnalyzeComprehensive({{"a", "01 02"}, {"b", "01 x"}}, SixPositions), EConvertError);
}

}  // namespace
