// What the Filters Assistant charts: the range of drawings between two labels,
// the positions text, the values and titles of each kind (the measure chosen in
// a combined filter's list, the counts of a set filter's numbers), the saved
// chart's file name and the printed chart's place on the page.
#include "assistant/AssistantCharts.h"
#include "base/DrawingsInFile.h"
#include "platform/Exceptions.h"
#include "support/LotteryState.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// count lines labelled "1/<k>/2013", k from 1, each with six numbers.
std::vector<std::string> Lines(int count) {
    std::vector<std::string> lines;
    for (int k = 1; k <= count; ++k)
        lines.push_back("1/" + std::to_string(k) + "/2013 01 02 03 04 05 " + std::to_string(k));
    return lines;
}
std::string Label(int k) { return "1/" + std::to_string(k) + "/2013"; }

std::vector<std::string> Labels(const std::vector<RangeDrawing>& range) {
    std::vector<std::string> labels;
    for (const RangeDrawing& drawing : range) labels.push_back(drawing.Label);
    return labels;
}
std::vector<std::string> LabelsOf(int first, int last) {
    std::vector<std::string> labels;
    for (int k = first; k <= last; ++k) labels.push_back(Label(k));
    return labels;
}

TEST(AssistantRange, TheDefaultRangeIsTheLastTwentyDrawings) {
    const struct { int lines, fromIndex, rangeSize; } cases[] = {{30, 10, 20}, {20, 0, 20}, {5, -15, 0}};
    for (const auto& c : cases) {
        const std::vector<std::string> lines = Lines(c.lines);
        const int from = DefaultFromIndex(c.lines);
        EXPECT_EQ(from, c.fromIndex) << c.lines;
        // no From item: the list's text is empty and no line carries that label
        const std::string fromLabel = from >= 0 ? Label(from + 1) : "";
        const std::vector<RangeDrawing> range = ScanDrawingRange(lines, fromLabel, Label(c.lines));
        EXPECT_EQ(static_cast<int>(range.size()), c.rangeSize) << c.lines;
        if (c.rangeSize > 0) {
            EXPECT_EQ(Labels(range), LabelsOf(c.lines - c.rangeSize + 1, c.lines));
        }
    }
    // the rows keep the line's numbers text after the first blank, untouched
    EXPECT_EQ(ScanDrawingRange(Lines(30), Label(11), Label(30)).front(),
              (RangeDrawing{"1/11/2013", "01 02 03 04 05 11"}));
}

TEST(AssistantRange, FromAndToLabelsChooseTheLines) {
    const std::vector<std::string> lines = Lines(10);
    const struct {
        const char* what;
        int from, to;
        std::vector<std::string> labels;
    } cases[] = {
        {"From before To", 3, 6, LabelsOf(3, 6)},
        {"From equal to To runs to the end", 4, 4, LabelsOf(4, 10)},
        {"To before From runs to the end", 7, 2, LabelsOf(7, 10)},
        {"To not found runs to the end", 8, 99, LabelsOf(8, 10)},
        {"From not found gives nothing", 99, 5, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Labels(ScanDrawingRange(lines, Label(c.from), Label(c.to))), c.labels) << c.what;
}

TEST(AssistantRange, RepeatedLabelsAndLinesWithoutABlank) {
    // two lines labelled To: the range stops at the first
    std::vector<std::string> lines = {"a 1", "b 2", "c 3", "c 4", "d 5"};
    std::vector<RangeDrawing> range = ScanDrawingRange(lines, "a", "c");
    EXPECT_EQ(range, (std::vector<RangeDrawing>{{"a", "1"}, {"b", "2"}, {"c", "3"}}));
    // two lines labelled From: both belong to the range, the scan starts at the first
    lines = {"x 0", "a 1", "b 2", "a 3", "c 4", "d 5"};
    range = ScanDrawingRange(lines, "a", "c");
    EXPECT_EQ(range, (std::vector<RangeDrawing>{{"a", "1"}, {"b", "2"}, {"a", "3"}, {"c", "4"}}));
    // a line without a blank: empty label, its numbers text the whole line
    EXPECT_EQ(DrawingLabel("0102030405"), "");
    EXPECT_EQ(DrawingNumbersText("0102030405"), "0102030405");
    range = ScanDrawingRange({"a 1", "0102030405", "b 2 "}, "a", "b");
    EXPECT_EQ(range, (std::vector<RangeDrawing>{{"a", "1"}, {"", "0102030405"}, {"b", "2 "}}));
    // an empty From text matches such a line
    EXPECT_EQ(ScanDrawingRange({"a 1", "0102030405", "b 2"}, "", "b").size(), 2u);
}

TEST(AssistantTitles, PositionsTextsAndTitlesOfEveryKindOfBlock) {
    EXPECT_EQ(PositionsText({1, 2, 3, 4, 5}), "Position: 1,2,3,4,5");
    EXPECT_EQ(PositionsText({3}), "Position: 3");
    EXPECT_EQ(PositionsText({}), "Position: ");

    const DrawingTexts drawings = {"01 02 03 04 05 06"};
    EditorReading editor;
    editor.Interval1 = "01";
    editor.Interval2 = "10";
    editor.NumbersText = "  4 7 13 16 20-26 \t";
    const struct {
        int kind;
        std::vector<std::pair<std::string, bool>> residues;
        int choice;
        const char* title;
    } cases[] = {
        {1, {}, -1, "Odd"},
        {58, {}, -1, "Units (0) number count"},
        {22, {}, 0, "Odd"},
        {23, {}, 0, "Number Sum"},
        {23, {}, 6, "The Unit Number Sum"},
        {24, {}, 0, "Successive"},
        {24, {}, 7, "Successive 5"},
        {25, {}, -1, "Range Filter (01-10)"},
        {26, {}, -1, "Number Groups Filter (4 7 13 16 20-26)"},
        {29, {{"0", true}, {"1", false}, {"2", true}}, -1, "Divided by 3 (0,2)"},
        {29, {{"0", false}, {"1", false}, {"2", false}}, -1, "Divided by 3 ()"},
        {36, {{"0", false}, {"9", true}}, -1, "Divided by 10 (9)"},
        {37, {{"7", true}, {"5", false}, {"3", true}, {"2", false}, {"1", false}}, -1, "Multiple Filter  (7,3)"},
    };
    for (const auto& c : cases) {
        editor.Residues = c.residues;
        editor.ChoiceIndex = c.choice;
        const std::optional<ConditionSeries> series = MeasureCondition(c.kind, drawings, {1, 2, 3}, &editor);
        ASSERT_TRUE(series) << c.kind;
        EXPECT_EQ(series->Title, c.title) << c.kind;
    }
    // the position analysis: the first ticked position, its number per drawing
    const std::optional<ConditionSeries> position =
        MeasureCondition(109, {"07 12 31 40 44", "02 09 15 16 30"}, {3, 5}, nullptr);
    ASSERT_TRUE(position);
    EXPECT_EQ(position->Title, "Position 3");
    EXPECT_EQ(position->Values, (ValueTexts{"31", "15"}));
    EXPECT_THROW(MeasureCondition(109, drawings, {}, nullptr), std::out_of_range);
}

TEST(AssistantChoices, TheSelectListChoosesTheMeasureOfKinds22To24) {
    // picked numbers 3 4 5 6 10 11
    const DrawingTexts drawings = {"03 04 05 06 10 11"};
    const std::vector<int> positions = {1, 2, 3, 4, 5, 6};
    const struct {
        int index;
        const char* title;
        const char* value;
    } kind24[] = {{0, "Successive", "4"},      {1, "Successive Groups", "2"}, {2, "Odd Successive", "0"},
                  {3, "Even Successive", "2"}, {4, "Successive 2", "1"},      {5, "Successive 3", "0"},
                  {6, "Successive 4", "1"},    {7, "Successive 5", "0"}};
    for (const auto& c : kind24) {
        const ChoiceMeasure* row = FindChoiceMeasure(24, c.index);
        ASSERT_NE(row, nullptr) << c.index;
        EXPECT_STREQ(row->Title, c.title);
        EXPECT_EQ(RunChoiceMeasure(*row, drawings, positions), ValueTexts{c.value}) << c.title;
    }
    // a run of six numbers counts for none of "Successive 2" to "Successive 5"
    for (int index = 4; index <= 7; ++index)
        EXPECT_EQ(RunChoiceMeasure(*FindChoiceMeasure(24, index), {"01 02 03 04 05 06"}, positions), ValueTexts{"0"});

    // rows per kind: 5, 7 and 8; nothing outside them, nothing for index -1
    const struct { int kind, rows; } counts[] = {{22, 5}, {23, 7}, {24, 8}};
    for (const auto& c : counts) {
        for (int index = 0; index < c.rows; ++index) EXPECT_NE(FindChoiceMeasure(c.kind, index), nullptr);
        EXPECT_EQ(FindChoiceMeasure(c.kind, c.rows), nullptr);
        EXPECT_EQ(FindChoiceMeasure(c.kind, -1), nullptr);
    }
    EditorReading editor;
    editor.ChoiceIndex = -1;
    EXPECT_FALSE(MeasureCondition(24, drawings, positions, &editor));
}

TEST(AssistantSets, CountsOfTheSetNumbersAtThePositions) {
    LotteryStateScope lottery(49);
    const DrawingTexts drawings = {"03 12 07 40 41", "05 20 30 33 44"};
    const std::vector<int> positions = {1, 2, 3};
    const struct {
        int kind;
        const char* interval1;
        const char* interval2;
        const char* numbers;
        ValueTexts values;
    } cases[] = {
        {25, "01", "10", "", {"2", "1"}},  // 3 and 7; then 5
        {25, "10", "03", "", {"0", "0"}},  // a reversed range is the empty set
        {26, "", "", "5 5", {"0", "2"}},   // an entry written twice counts twice
        {26, "", "", "", {"0", "0"}},      // an empty edit is no error
        {26, "", "", "null", {"0", "0"}},      {29, "", "", " 03 12 ", {"2", "0"}},  // the edit is trimmed
        {37, "", "", "0 81 99 7", {"1", "0"}},  // numbers no drawing holds are never counted
    };
    for (const auto& c : cases) {
        EditorReading editor;
        editor.Interval1 = c.interval1;
        editor.Interval2 = c.interval2;
        editor.NumbersText = c.numbers;
        const std::optional<ConditionSeries> series = MeasureCondition(c.kind, drawings, positions, &editor);
        ASSERT_TRUE(series) << c.kind << " " << c.numbers;
        EXPECT_EQ(series->Values, c.values) << c.kind << " " << c.numbers;
    }
    // no position ticked: every value 0
    EditorReading editor;
    editor.Interval1 = "01";
    editor.Interval2 = "10";
    EXPECT_EQ(MeasureCondition(25, drawings, {}, &editor)->Values, (ValueTexts{"0", "0"}));
    // a set text that is no number list stops the build
    for (const auto& [first, second] :
         std::vector<std::pair<std::string, std::string>>{{"01", ""}, {"", "10"}, {"01 ", "10"}, {"a", "10"}}) {
        editor.Interval1 = first;
        editor.Interval2 = second;
        EXPECT_THROW(MeasureCondition(25, drawings, positions, &editor), EConvertError) << first << "-" << second;
    }
}

TEST(AssistantSets, KindsThatReadAnEditorChartNothingWithoutOne) {
    const DrawingTexts drawings = {"01 02 03 04 05"};
    for (int kind = 22; kind <= 37; ++kind) {
        if (kind == 27 || kind == 28) continue;
        EXPECT_TRUE(ReadsOpenEditor(kind)) << kind;
        EXPECT_FALSE(MeasureCondition(kind, drawings, {1, 2}, nullptr)) << kind;
    }
    EditorReading editor;
    editor.ChoiceIndex = 0;
    for (int kind : {27, 28, 38, 39, 40, 0, 70, 108}) {
        EXPECT_FALSE(ReadsOpenEditor(kind)) << kind;
        EXPECT_FALSE(MeasureCondition(kind, drawings, {1, 2}, &editor)) << kind;
    }
}

TEST(AssistantToolbar, BitmapNamesAndThePrintedRectangle) {
    const struct {
        const char* chosen;
        const char* written;
    } names[] = {{"result", "result.Bmp"},         {"result.Bmp", "result.Bmp"}, {"result.bmp", "result.bmp.Bmp"},
                 {"result.BMP", "result.BMP.Bmp"}, {"/tmp/a.Bmp", "/tmp/a.Bmp"}, {"", ".Bmp"}};
    for (const auto& c : names) EXPECT_EQ(BitmapFileName(c.chosen), c.written) << c.chosen;

    EXPECT_EQ(ChartPrintRectangle(4800, 6600), (PrintRectangle{960, 2200, 3840, 5280}));
    EXPECT_EQ(ChartPrintRectangle(99, 100), (PrintRectangle{19, 33, 80, 80}));
}

}  // namespace
