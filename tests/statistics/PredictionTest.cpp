// The prediction rule, the backtest rows and the distribution of their correct counts.
#include "statistics/ColumnDistribution.h"
#include "statistics/Prediction.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ints = std::vector<int>;

TEST(CountNumbersInWindow, RanksByCountThenNumber) {
    const struct {
        const char* name;
        DrawingWindow window;
        int highest;
        Ints ranking;
    } cases[] = {
        {"counts", {{1, 2, 3}, {2, 3, 4}}, 12, {2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"ties in number order", {{5, 7}, {7, 5}}, 10, {5, 7, 1, 2, 3, 4, 6, 8, 9, 10}},
        {"values outside 1 to 90 count nothing", {{0, 91, -3, 4, 200}}, 10, {4, 1, 2, 3, 5, 6, 7, 8, 9, 10}},
        {"empty window", {}, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"a number above the lottery still ranks in 1 to 90", {{12}}, 3, {12, 1, 2}},
    };
    for (const auto& c : cases) EXPECT_EQ(CountNumbersInWindow(c.window, c.highest), c.ranking) << c.name;
}

TEST(BuildPrediction, PredictedAndLeastFrequent) {
    DrawingWindow many;
    for (int n = 1; n <= 49; ++n)
        for (int k = 0; k < 50 - n; ++k) many.push_back({n});  // 1 most frequent ... 49 least
    const struct {
        const char* name;
        Ints exclusion;
        DrawingWindow window;
        int highest;
        Ints predicted;
        Ints least;
    } cases[] = {
        {"worked example", {3, 9}, {{1, 2, 3}, {2, 3, 4}}, 12, {2, 1, 4, 5, 6, 7, 8, 10}, {12}},
        {"all top ten excluded", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, 80, {}, {80, 79, 78, 77, 76, 75, 74, 73}},
        {"empty window", {2}, {}, 55, {1, 3, 4, 5, 6, 7, 8, 9, 10}, {55, 54, 53, 52, 51, 50}},
        {"places 49 to 45", {}, many, 49, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {49, 48, 47, 46, 45}},
        {"ninety", {}, {}, 90, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {90, 89, 88, 87, 86, 85, 84, 83, 82, 81}},
        {"below ten: the places there are, none least below 9", {4}, {{3}}, 8, {3, 1, 2, 5, 6, 7, 8}, {}},
        {"nine: one least", {}, {}, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {9}},
    };
    for (const auto& c : cases) {
        const std::vector<Ints> prediction = BuildPrediction(c.exclusion, c.window, c.highest);
        ASSERT_EQ(prediction.size(), 2u) << c.name;
        EXPECT_EQ(prediction[0], c.predicted) << c.name;
        EXPECT_EQ(prediction[1], c.least) << c.name;
    }
}

// Sixty drawings of one number each, the number of the line (1 oldest, 60
// newest): a window of the newest w lines ranks 61 - w to 60 first, so the
// prediction starts at 61 - w. A range needs w drawings before its first one,
// and the message of one that starts earlier names w.
TEST(Formula, EachEntryPredictsFromItsWindowOfDrawings) {
    std::vector<std::string> texts;
    for (int d = 1; d <= 60; ++d) texts.push_back("1/" + std::to_string(d) + "/2020 " + std::to_string(d));
    const struct {
        int index;
        const char* name;
        int window;
        const char* message;
    } cases[] = {
        {0, "Formula-1", 10, "Drawings data must >=10."},
        {1, "Formula-2", 20, "Drawings data must >=20."},
        {2, "Formula-3", 25, "Drawings data must >=25."},
        {3, "Formula-4", 30, "Drawings data must >=30."},
        {4, "Formula-5", 40, "Drawings data must >=40."},
        {5, "Formula-6", 50, "Drawings data must >=50."},
        {-1, "no entry: the first one's", 10, "Drawings data must >=10."},
    };
    for (const auto& c : cases) {
        if (c.index >= 0) {
            EXPECT_EQ(FormulaNames().at(static_cast<size_t>(c.index)), c.name);
        }
        const int window = FormulaWindowSize(c.index);
        BacktestLines lines(texts, 1);
        const std::vector<Ints> prediction = PredictNextDrawing(lines, window, 90);
        ASSERT_FALSE(prediction[0].empty()) << c.name;
        EXPECT_EQ(prediction[0].front(), 61 - c.window) << c.name;
        EXPECT_TRUE(PlanBacktest(c.window - 1, 59, window, 60).TooFew) << c.name;
        EXPECT_FALSE(PlanBacktest(c.window, 59, window, 60).TooFew) << c.name;
        EXPECT_EQ(TooFewDrawingsMessage(window), c.message) << c.name;
    }
}

TEST(PlanBacktest, TooFewEarlierDrawingsOrAnEmptyRange) {
    const struct {
        int from, to, window, lines;
        bool tooFew;
        int first, last;
    } cases[] = {
        {5, 20, 10, 30, true, 0, -1},                                      // From below the window
        {0, 3, 10, 30, true, 0, -1},     {10, 20, 10, 30, false, 10, 20},  // From at the window exactly
        {12, 12, 10, 30, false, 12, 12},                                   // From equal to To: one row
        {20, 15, 10, 30, false, 20, 15},                                   // To before From: no rows, no message
        {5, 3, 10, 30, false, 5, 3},     {-1, 5, 10, 30, true, 0, -1},     // no From chosen
        {10, 99, 10, 30, false, 10, 29}, {12, -1, 10, 30, false, 12, 29},  // no To chosen: to the last line
        {5, -1, 10, 30, true, 0, -1},
    };
    for (const auto& c : cases) {
        const BacktestPlan plan = PlanBacktest(c.from, c.to, c.window, c.lines);
        EXPECT_EQ(plan.TooFew, c.tooFew) << c.from << ".." << c.to;
        if (!plan.TooFew) {
            EXPECT_EQ(plan.First, c.first);
            EXPECT_EQ(plan.Last, c.last);
        }
    }
}

// Eleven drawings of a lottery of 12 numbers, 3 a drawing and a bonus ball.
std::vector<std::string> Lines() {
    return {"1/1/2020 01 02 03 12", "1/2/2020 01 02 03 11",  "1/3/2020 01 02 04 11", "1/4/2020 01 02 04 11",
            "1/5/2020 01 05 06 11", "1/6/2020 02 05 07 11",  "1/7/2020 01 02 03 11", "1/8/2020 01 02 03 11",
            "1/9/2020 01 02 04 11", "1/10/2020 05 06 01 09", "1/11/2020 07 08 09 10"};
}

TEST(BacktestRow, FieldsOfOneDrawing) {
    BacktestLines lines(Lines(), 3);
    // Drawing 10 from the ten before it: counts 1 (9x), 2 (8x), 3 (4x), 4 (3x),
    // 5 (3x), 6 (2x), 7 (1x), then 8 to 12 with 0 except bonus numbers, which
    // the window leaves out. Drawing 9's numbers 5 6 1 and its bonus 9 are
    // excluded and not replaced by the eleventh place.
    const AnalysisRow row = BacktestRow(lines, 10, 10, 12);
    EXPECT_EQ(row, (AnalysisRow{"1/11/2020", "07 08 09", "02 03 04 07 08 10", "6", "07 08", "2"}));
}

TEST(BacktestRow, CorrectNumbersInDrawnOrderAndNoneCorrect) {
    BacktestLines lines({"a 01 02 03", "b 04 05 06", "c 09 05 01"}, 3);
    // Window b, a: 1..6 once each; b's numbers excluded: predicted 1 2 3 7 8 9 10.
    EXPECT_EQ(BacktestRow(lines, 2, 2, 12), (AnalysisRow{"c", "09 05 01", "01 02 03 07 08 09 10", "7", "09 01", "2"}));
    BacktestLines none({"a 01 02 03", "b 01 02 03", "c 15 16 17"}, 3);
    EXPECT_EQ(BacktestRow(none, 2, 1, 20)[4], "");
    EXPECT_EQ(BacktestRow(none, 2, 1, 20)[5], "0");
}

TEST(BacktestRow, TopTenMinusPreviousDrawingGivesSevenNumbers) {
    // The previous drawing holds three of the ten most frequent numbers.
    BacktestLines lines({"a 01 02 03", "b 04 05 06", "c 07 08 09", "d 01 02 03", "e 11 12 13"}, 3);
    const AnalysisRow row = BacktestRow(lines, 4, 4, 20);
    EXPECT_EQ(row[2], "04 05 06 07 08 09 10");
    EXPECT_EQ(row[3], "7");
}

TEST(BacktestRow, AnUnreadableLineRaisesTheConversionError) {
    BacktestLines lines({"a 01 02 03", "b 04 5q 06", "c 07 08 09"}, 3);
    EXPECT_THROW(BacktestRow(lines, 2, 2, 12), EConvertError);
}

TEST(PredictNextDrawing, FromTheNewestLines) {
    BacktestLines lines({"a 01 02 03", "b 04 05 06", "c 04 05 01"}, 3);
    // Window c, b: 4 and 5 twice, 1 and 6 once; c excluded.
    const std::vector<Ints> prediction = PredictNextDrawing(lines, 2, 12);
    EXPECT_EQ(prediction[0], (Ints{6, 2, 3, 7, 8, 9, 10}));
    EXPECT_EQ(prediction[1], (Ints{12}));
}

TEST(CorrectCountDistribution, TmpRows) {
    auto cells = [](const std::vector<std::string>& values) {
        std::vector<ColumnCell> result;
        for (const std::string& v : values) result.push_back({"d", v});
        return result;
    };
    using Rows = std::vector<DistributionRow>;
    EXPECT_EQ(DistributeColumn(cells({"0", "0", "0", "1"})).Rows, (Rows{{"0", "3", "75.00%"},
                                                                        {"1", "1", "25.00%"},
                                                                        {"Total", "4", "100%"},
                                                                        {"Max Frequency", "3", ""},
                                                                        {"Min Frequency", "1", ""},
                                                                        {"Max", "1", ""},
                                                                        {"Min", "0", ""},
                                                                        {"Average", "0.50", ""}}));
    const Rows twoAndTen = DistributeColumn(cells({"2", "10"})).Rows;
    EXPECT_EQ(twoAndTen[0][0], "10");
    EXPECT_EQ(twoAndTen[1][0], "2");
    EXPECT_EQ(twoAndTen[5], (DistributionRow{"Max", "10", ""}));
    EXPECT_EQ(twoAndTen[6], (DistributionRow{"Min", "2", ""}));
    EXPECT_EQ(DistributeColumn({}).Rows, (Rows{{"Total", "0", "100%"}}));
}

}  // namespace
