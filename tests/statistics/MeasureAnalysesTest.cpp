// The measure pages: Odd-Even, Low-High, Successive, Sum, Distance, AC, Range,
// Divided and Multiple, each a row of fields per drawing.
#include "statistics/MeasureAnalyses.h"
#include "platform/Exceptions.h"
#include "support/LotteryState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;
// Ticks positions 1 to 5, all five numbers of each line below.
const std::vector<int> FivePositions = {1, 2, 3, 4, 5};

// Fields first..last of the page's only row.
Fields Slice(const AnalysisPage& page, size_t first, size_t last, size_t row = 0) {
    // Throws if the page has no such row.
    const AnalysisRow& r = page.Rows.at(row);
    return Fields(r.begin() + static_cast<std::ptrdiff_t>(first), r.begin() + static_cast<std::ptrdiff_t>(last) + 1);
}

TEST(MeasureAnalyses, OneDrawingOnEveryPage) {
    LotteryStateScope lottery(49);
    // For 03 10 24 25 49, low numbers are 24 and under: 03 10 24 sum to 37, and the high 25 49 sum
    // to 74. The pattern has one digit per number, with 1 for high. Odd-Even works alike: odd 03
    // 25 49 sum to 77, even 10 24 sum to 34, and the pattern marks odd numbers with 1.
    const DrawingRange drawing = {{"5/1/2021", "03 10 24 25 49"}};
    // For 3 4 5 9 10, the Distance fields give 7 as 10 − 3, 4 as the widest gap (5 to 9) and 1 as
    // the narrowest.
    const DrawingRange joined = {{"d", "3 4 5 9 10"}};
    const struct {
        const char* name;
        AnalysisPage page;
        size_t first;
        Fields fields;
    } cases[] = {
        {"Low-High",
         AnalyzeBigSmall(drawing, FivePositions),
         2,
         {"03 10 24 ", "25 49 ", "3", "2", "37", "74", "00011"}},
        {"Odd-Even", AnalyzeOddEven(drawing, FivePositions), 2, {"03 25 49 ", "10 24 ", "3", "2", "77", "34", "10011"}},
        {"Sum", AnalyzeSum(drawing, FivePositions), 2, {"111", "74", "37", "77", "34", "3", "21", "3", "30"}},
        {"Range of 5", AnalyzeInterval(drawing, FivePositions, "5"), 2, {"1", "1", "2", "0", "1"}},
        {"Divided by 3", AnalyzeResidue(drawing, FivePositions, "3"), 2, {"230", "2", "3", "0"}},
        {"Divided by 4", AnalyzeResidue(drawing, FivePositions, "4"), 2, {"1211", "1", "2", "1", "1"}},
        {"Multiple", AnalyzeMultiple(drawing, FivePositions), 2, {"12200", "1", "2", "2", "0", "0"}},
        {"Successive", AnalyzeBeJoined(joined, FivePositions), 2, {"3", "2", "2", "0"}},
        {"Distance", AnalyzeApart(joined, FivePositions), 2, {"7", "4", "1", "2"}},
        {"AC", AnalyzeAC({{"d", "1 2 4"}}, {1, 2, 3}), 2, {"1"}},
    };
    // Sum gives 111, then the high, low, odd and even sums. 21 is the sum of the units digits
    // 3+0+4+5+9, 3 the digit sum of 111, and 30 the sum of all digits. Range of 5 counts 03, 10,
    // 24 and 25, none, and 49 across 01-09 up to 37-49.
    for (const auto& c : cases) {
        ASSERT_EQ(c.page.Rows.size(), 1u) << c.name;
        // Divided by 3 gives residues 0, 1, 0, 1, 1, which makes "230" and then each count alone;
        // by 4 they give 1, 2, 1, 1. Multiple counts classes in the order 7, 5, 3, 2, 1: 49 is 7,
        // 10 and 25 are 5, 03 and 24 are 3. AC for 1 2 4 has distinct differences 1, 2, 3: 3 − (3
        // − 1) = 1.
        EXPECT_EQ(Slice(c.page, c.first, c.first + c.fields.size() - 1), c.fields) << c.name;
    }
}

TEST(MeasureAnalyses, DrawingsWithoutOrWithFewPickedNumbers) {
    LotteryStateScope lottery(49);
    const DrawingRange drawing = {{"d", "07 21 33 40 45"}};
    // Six positions on 07 21 33 40 45 give the sums 146, then high 33+40+45 = 118, low 7+21 = 28,
    // odd 106 and even 40. 16 is the units digit sum, 11 the digit sum of 146, and 29 the sum of
    // all digits.
    const struct {
        const char* name;
        AnalysisPage page;
        Fields fields;  // from field 2
    } cases[] = {
        {"Odd-Even, none", AnalyzeOddEven(drawing, {}), {"0", "0", "0", "0", "0", "0", ""}},
        {"Low-High, none", AnalyzeBigSmall(drawing, {}), {"0", "0", "0", "0", "0", "0", ""}},
        {"Sum, none", AnalyzeSum(drawing, {}), {"0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {"Successive, none", AnalyzeBeJoined(drawing, {}), {"0", "0", "0", "0"}},
        {"AC, none", AnalyzeAC(drawing, {}), {"1"}},
        {"AC, one number", AnalyzeAC(drawing, {3}), {"0"}},
        {"Divided, none", AnalyzeResidue(drawing, {}, "3"), {"000", "0", "0", "0"}},
        {"Multiple, none", AnalyzeMultiple(drawing, {}), {"00000", "0", "0", "0", "0", "0"}},
        // Distances need two numbers: "0", never a division by zero.
        {"Distance, one number", AnalyzeApart(drawing, {2}), {"0", "0", "0", "0"}},
        {"Distance, none", AnalyzeApart(drawing, {}), {"0", "0", "0", "0"}},
        {"Distance, bonus position past the line", AnalyzeApart(drawing, {6, 7}), {"0", "0", "0", "0"}},
        // Position 6 lies past the line: measured over the five numbers there are.
        {"Sum, six positions on five numbers",
         AnalyzeSum(drawing, {1, 2, 3, 4, 5, 6}),
         {"146", "118", "28", "106", "40", "7", "16", "11", "29"}},
    };
    // AC matches the distinct differences minus one less than the count of numbers: none gives 0 −
    // (−1) = 1, and one number gives 0 − 0 = 0.
    for (const auto& c : cases) EXPECT_EQ(Slice(c.page, 2, 1 + c.fields.size()), c.fields) << c.name;
}

TEST(MeasureAnalyses, DigitSumOfTheTotalIsTakenOnce) {
    LotteryStateScope lottery(49);
    // 30 + 31 + 38 + 40 = 139: 1 + 3 + 9 = 13, not 4.
    const AnalysisPage page = AnalyzeSum({{"d", "30 31 38 40"}}, {1, 2, 3, 4});
    EXPECT_EQ(page.Rows[0][2], "139");
    // Field 9 holds the digit sum of the total, the same field that held 3 for 111.
    EXPECT_EQ(page.Rows[0][9], "13");
}

// The width is highest / count cut toward zero, and the last range takes the rest: 49 / 5 = 9
// gives 1-9 to 28-36, then 37-49. 2 / 3 = 0 gives empty ranges with Low 1 and High 0.
TEST(SplitIntoRanges, CoversOneToHighest) {
    using Bounds = std::vector<std::pair<int, int>>;
    const struct {
        int highest, count;
        Bounds ranges;
    } cases[] = {
        {49, 5, {{1, 9}, {10, 18}, {19, 27}, {28, 36}, {37, 49}}},
        {80, 5, {{1, 16}, {17, 32}, {33, 48}, {49, 64}, {65, 80}}},
        {45, 6, {{1, 7}, {8, 14}, {15, 21}, {22, 28}, {29, 35}, {36, 45}}},
        {49, 3, {{1, 16}, {17, 32}, {33, 49}}},
        {2, 3, {{1, 0}, {1, 0}, {1, 2}}},  // fewer numbers than ranges: the first ones are empty
    };
    for (const auto& c : cases) {
        Bounds seen;
        for (const NumberRange& r : SplitIntoRanges(c.highest, c.count)) seen.emplace_back(r.Low, r.High);
        EXPECT_EQ(seen, c.ranges) << c.highest << "/" << c.count;
    }
}

TEST(AnalyzeInterval, TitlesTheRangesInUseAndHidesTheRest) {
    LotteryStateScope lottery(49);
    const AnalysisPage five = AnalyzeInterval({{"d", "03 10 24 25 49"}}, FivePositions, "5");
    // Field titles are the bounds two digits wide. Range fields run from 2 to 16, so five ranges
    // leave fields 7 to 16 hidden.
    EXPECT_EQ(five.Titles,
              (std::map<int, std::string>{{2, "01-09"}, {3, "10-18"}, {4, "19-27"}, {5, "28-36"}, {6, "37-49"}}));
    EXPECT_EQ(five.HiddenFields, (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));

    const AnalysisPage three = AnalyzeInterval({{"d", "03 10 24 25 49"}}, FivePositions, "3");
    // The three ranges 1-16, 17-32 and 33-49 hold 03 10, then 24 25, then 49.
    EXPECT_EQ(Slice(three, 2, 4), (Fields{"2", "2", "1"}));
    EXPECT_EQ(three.Titles.at(4), "33-49");
    EXPECT_EQ(three.HiddenFields.front(), 5);

    // A text that is no count gives three ranges.
    EXPECT_EQ(AnalyzeInterval({}, FivePositions, "x").Titles.size(), 3u);
}

TEST(AnalyzeInterval, NumbersOutsideOneToHighestLieInNoRange) {
    LotteryStateScope lottery(49);
    // 55 is a bonus number above 49.
    const AnalysisPage page = AnalyzeInterval({{"d", "01 20 49 55"}}, {1, 2, 3, 4}, "2");
    // Two ranges, 1-24 and 25-49: 01 and 20 are in the first, 49 in the second, and 55 in neither.
    EXPECT_EQ(Slice(page, 2, 3), (Fields{"2", "1"}));
}

TEST(AnalyzeResidue, CountsEveryNumberAndHidesPastTheDivisor) {
    LotteryStateScope lottery(49);
    // 55 lies above 49 and still counts; ten multiples of 3 give a count of 10.
    const DrawingRange drawing = {{"d", "03 06 09 12 15 18 21 24 27 30 55"}};
    const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const AnalysisPage page = AnalyzeResidue(drawing, all, "3");
    // The counts 10, 1 and 0 are joined into "1010"; 55 mod 3 = 1 counts even though it lies above
    // 49. Fields 3 to 12 hold residue counts for divisors up to 10, so divisor 3 uses 3 to 5.
    // Divisors 0 and 11 throw.
    EXPECT_EQ(Slice(page, 2, 5), (Fields{"1010", "10", "1", "0"}));
    EXPECT_EQ(page.HiddenFields, (std::vector<int>{6, 7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(AnalyzeResidue(drawing, all, "10").HiddenFields.empty());
    EXPECT_THROW(AnalyzeResidue(drawing, all, "0"), EConvertError);
    EXPECT_THROW(AnalyzeResidue(drawing, all, "11"), EConvertError);
}

TEST(MultipleClass, EachNumberInOneClass) {
    const struct {
        int number, highest, cls;
    } cases[] = {
        {35, 80, 7}, {70, 80, 7}, {15, 80, 5}, {30, 80, 5}, {6, 80, 3},  {22, 80, 2}, {1, 80, 1}, {79, 80, 1},
        {49, 49, 7}, {40, 49, 5}, {48, 49, 3}, {46, 49, 2}, {47, 49, 1}, {50, 49, 0}, {0, 49, 0},
    };
    // A number takes the largest of 7, 5, 3 and 2 that divides it, else 1: 35 and 70 are 7, 30 is
    // 5, 6 is 3. Zero and numbers above highest get 0.
    for (const auto& c : cases) EXPECT_EQ(MultipleClass(c.number, c.highest), c.cls) << c.number << "/" << c.highest;
}

TEST(MeasureAnalyses, ABadNumbersTextRaisesTheConversionError) {
    LotteryStateScope lottery(49);
    const DrawingRange range = {{"a", "01 02"}, {"b", "01 x"}};
    // The second drawing's "x" does not convert, and that one bad drawing makes the whole call
    // throw.
    EXPECT_THROW(AnalyzeOddEven(range, {1, 2}), EConvertError);
    EXPECT_THROW(AnalyzeSum(range, {1, 2}), EConvertError);
    EXPECT_THROW(AnalyzeApart(range, {1, 2}), EConvertError);
}

}  // namespace
