// Default conditions: the positions, the window of drawings, the condition of
// each measured kind and the rows written into table Filters.
#include "assistant/DefaultConditions.h"
#include "base/DrawingsInFile.h"
#include "platform/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/LotteryState.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Six main numbers a drawing.
constexpr int kSix = 6;

// Line k (k below 120) is a drawing of six numbers whose numbers text belongs
// to it alone.
std::string NumbersOf(int k) { return std::to_string(k % 40 + 1) + " " + std::to_string(k / 40 + 41) + " 61 62 63 64"; }
std::vector<std::string> Lines(int count) {
    std::vector<std::string> lines;
    for (int k = 0; k < count; ++k)
        lines.push_back(std::to_string(k / 28 + 1) + "/" + std::to_string(k % 28 + 1) + "/2014 " + NumbersOf(k));
    return lines;
}

TEST(DefaultConditionPositions, MainNumbersOrFiveForWildCard2) {
    EXPECT_EQ(DefaultPositionsText(DefaultPositionCount(6, "Wild Card 2")), "1 2 3 4 5");
    EXPECT_EQ(DefaultPositionsText(DefaultPositionCount(6, "wild card 2")), "1 2 3 4 5 6");
    EXPECT_EQ(DefaultPositionsText(DefaultPositionCount(6, "Lotto")), "1 2 3 4 5 6");
    EXPECT_EQ(DefaultPositionsText(1), "1");
    EXPECT_EQ(DefaultPositionsText(0), "");
}

TEST(DefaultConditionWindow, EndsAtTheSelectedDrawingOrTakesTheFirstLines) {
    const struct {
        int lines, selected, n, first, count;
    } cases[] = {
        {100, 99, 20, 80, 20},                      // the 20 drawings ending at the selection
        {100, 9, 20, 0, 20},                        // fewer than 20 up to it: the first 20 lines
        {12, 11, 20, 0, 12},                        // a shorter history: all of it
        {100, -1, 20, 0, 20},                       // nothing selected: the first lines
        {100, 50, 1, 50, 1},      {5, 9, 3, 5, 0},  // a selection past the end finds no line
        {0, 2147483647, 3, 0, 0},
    };
    for (const auto& c : cases) {
        const DefaultConditionWindow window = PlaceDefaultConditionWindow(Lines(c.lines), c.selected, c.n, kSix);
        ASSERT_EQ(window.Drawings.size(), static_cast<size_t>(c.count)) << c.lines << "/" << c.selected;
        if (c.count > 0) {
            EXPECT_EQ(window.Drawings.front(), NumbersOf(c.first));
            EXPECT_EQ(window.Drawings.back(), NumbersOf(c.first + c.count - 1));
        }
    }
}

TEST(DefaultConditionWindow, OneDrawingKeepsItsNumbersAndThoseBeforeIt) {
    const std::vector<std::string> lines = {"1/1/2014 01 02 03 04 05 06 07", "1/4/2014 03 12 01 40 41 42 11",
                                            "1/8/2014 bad  text"};
    DefaultConditionWindow last = PlaceDefaultConditionWindow(lines, 1, 1, 6);
    EXPECT_EQ(last.Selected, (std::vector<int>{3, 12, 1, 40, 41, 42, 11}));
    EXPECT_EQ(last.Previous, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    DefaultConditionWindow first = PlaceDefaultConditionWindow(lines, 0, 1, 6);
    EXPECT_EQ(first.Selected, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(first.Previous.empty());
    // a selected line that is no drawing is passed over for the drawing before it
    DefaultConditionWindow unreadable = PlaceDefaultConditionWindow(lines, 2, 1, 6);
    EXPECT_EQ(unreadable.Drawings, std::vector<std::string>{"03 12 01 40 41 42 11"});
    EXPECT_EQ(unreadable.Selected, (std::vector<int>{3, 12, 1, 40, 41, 42, 11}));
    EXPECT_EQ(unreadable.Previous, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(unreadable.PassedOver, std::vector<std::size_t>{2});
}

// Lines that are no drawing the measures can read take no place in the window:
// it reaches back to the drawings there are, and names the lines passed over.
TEST(DefaultConditionWindow, LinesThatAreNoDrawingArePassedOverAndNamed) {
    const struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> damaged;  // line index and its new text
        int selected, n;
        std::vector<int> window;  // the lines of the window
        std::vector<std::size_t> passedOver;
    } cases[] = {
        {"a letter among the newest twenty", {{27, "8/1/2026 06 17 27 48 5O 05"}}, 29, 20, {}, {27}},
        {"the selected line", {{29, "1/9/2014 13 14  15"}}, 29, 3, {26, 27, 28}, {29}},
        {"more numbers than a drawing holds", {{28, "1/9/2014 1-100"}}, 29, 3, {26, 27, 29}, {28}},
        {"a label without numbers", {{28, "1/9/2014 "}, {29, "1/10/2014"}}, 29, 2, {26, 27}, {28, 29}},
        {"five numbers of six", {{28, "1/9/2014 01 02 03 04 05"}}, 29, 2, {27, 29}, {28}},
        {"a number above 80", {{28, "1/9/2014 01 02 03 04 05 81"}}, 29, 2, {27, 29}, {28}},
        {"a picture's line of one number", {{28, "\xC3\xA9\xFF 79"}}, 29, 2, {27, 29}, {28}},
        {"an empty line holds no drawing and is not named", {{28, ""}, {27, "  "}}, 29, 3, {25, 26, 29}, {}},
        {"fewer than n up to the selection: the first drawings", {{3, "x"}}, 4, 5, {0, 1, 2, 4, 5}, {3}},
        {"a damaged line past the window is not read", {{29, "x"}}, 9, 5, {5, 6, 7, 8, 9}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = Lines(30);
        for (const auto& [index, text] : c.damaged) lines[index] = text;
        std::vector<int> expected = c.window;
        if (expected.empty())  // the newest twenty drawings: 9 to 29 but 27
            for (int k = 9; k <= 29; ++k)
                if (k != 27) expected.push_back(k);
        std::vector<std::string> texts;
        for (int k : expected) texts.push_back(NumbersOf(k));
        const DefaultConditionWindow window = PlaceDefaultConditionWindow(lines, c.selected, c.n, kSix);
        EXPECT_EQ(window.Drawings, texts) << c.what;
        EXPECT_EQ(window.PassedOver, c.passedOver) << c.what;
    }

    // A window of one compares with the drawing line before it.
    std::vector<std::string> lines = Lines(30);
    lines[28] = "1/28/2014 29 3O 61 62 63 64";
    const DefaultConditionWindow one = PlaceDefaultConditionWindow(lines, 29, 1, kSix);
    EXPECT_EQ(one.Drawings, std::vector<std::string>{NumbersOf(29)});
    EXPECT_EQ(one.Selected, (std::vector<int>{30, 41, 61, 62, 63, 64}));
    EXPECT_EQ(one.Previous, (std::vector<int>{28, 41, 61, 62, 63, 64}));
    EXPECT_EQ(one.PassedOver, std::vector<std::size_t>{28});

    // No drawing at all (a picture in place of the drawings): an empty window
    // that names every line.
    const std::vector<std::string> picture = {"\xFF\xD8\xFF\xE0", "JFIF\x01 \x02", std::string("\x00\x10 JFIF", 7)};
    const DefaultConditionWindow none = PlaceDefaultConditionWindow(picture, 2, 20, kSix);
    EXPECT_TRUE(none.Drawings.empty());
    EXPECT_TRUE(none.Selected.empty());
    EXPECT_EQ(none.PassedOver, (std::vector<std::size_t>{0, 1, 2}));
}

// The window and every other reader of the file name the same lines: a line
// of control bytes or a tab holds something, a line of blanks holds nothing.
TEST(DefaultConditionWindow, NamesTheLinesTheDrawingRulePassesOver) {
    std::vector<std::string> lines = Lines(30);
    lines[24] = std::string("\x01\x02\x03\x1f", 4);
    lines[25] = "\t";
    lines[26] = "   ";
    lines[27] = "14 01 02 03 04 05 06";  // a drawing without its date
    lines[28] = "1/28/2014\t29 41 61 62 63 64 65";
    const DefaultConditionWindow window = PlaceDefaultConditionWindow(lines, 29, 30, kSix);
    EXPECT_EQ(window.Drawings.size(), 25u);
    EXPECT_EQ(window.PassedOver, (std::vector<std::size_t>{24, 25, 27, 28}));
    EXPECT_EQ(window.PassedOver, SelectDrawings(lines, kSix).PassedOver);
}

TEST(DefaultConditionWindow, ALineOfMoreNumbersThanADrawingHoldsCountsAsUnreadable) {
    const std::vector<std::string> lines = {"1/1/2014 1-1000000", "1/4/2014 03 12 01"};
    const DefaultConditionWindow window = PlaceDefaultConditionWindow(lines, 1, 1, 3);
    EXPECT_EQ(window.Selected, (std::vector<int>{3, 12, 1}));
    EXPECT_TRUE(window.Previous.empty());
}

TEST(DefaultCondition, SmallestToLargestValueOfTheKind) {
    LotteryStateScope lottery(49);
    DefaultConditionWindow window;
    window.Drawings = {"01 02 03 04 05 06", "01 03 05 07 09 11", "02 04 06 08 10 12"};
    const struct {
        int kind;
        std::optional<std::string> condition;
    } cases[] = {
        {1, "0-6"},    // odd
        {6, "21-42"},  // number sum
        {10, "0-6"},   // successive
        {14, "1-2"},   // minimum number
        {21, "0-3"},   // same last drawn: neighbouring pairs
        {41, "0-1"},   // sum value even odd
        {58, "5-6"},   // units (0) number count: 1 to 9 add a 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefaultCondition(*FindConditionMeasure(c.kind), window, 3, 6), c.condition) << c.kind;

    // one drawing: a single value, and nothing for the neighbour kinds
    DefaultConditionWindow one;
    one.Drawings = {"01 02 03 04 05 06"};
    EXPECT_EQ(DefaultCondition(*FindConditionMeasure(6), one, 20, 6), "21");
    EXPECT_EQ(DefaultCondition(*FindConditionMeasure(21), one, 20, 6), std::nullopt);
    EXPECT_EQ(DefaultCondition(*FindConditionMeasure(45), one, 20, 6), std::nullopt);
}

TEST(DefaultCondition, OneDrawingComparesTheNeighbourKindsWithTheDrawingBefore) {
    LotteryStateScope lottery(49);
    DefaultConditionWindow window;
    window.Drawings = {"03 12 01 40 41 42 11"};
    window.Selected = {3, 12, 1, 40, 41, 42, 11};
    window.Previous = {1, 2, 3, 4, 5, 6, 11};
    // kind 21: 3 and 1 among the first six of both; 11 is the seventh
    EXPECT_EQ(DefaultCondition(*FindConditionMeasure(21), window, 1, 6), "2");
    // kind 45: unit digits {3,2,1,0} vs {1,2,3,4,5,6}, bonus numbers included
    EXPECT_EQ(DefaultCondition(*FindConditionMeasure(45), window, 1, 6), "3");
    EXPECT_EQ(DefaultCondition(*FindConditionMeasure(14), window, 1, 6), "1");

    window.Previous.clear();  // the first line: no drawing before it
    EXPECT_EQ(DefaultCondition(*FindConditionMeasure(21), window, 1, 6), "0");
    EXPECT_EQ(DefaultCondition(*FindConditionMeasure(45), window, 1, 6), "0");
}

class DefaultConditionRows : public ProgramFolderTest {
protected:
    void SetUp() override {
        connection.SetConnectionString("Data Source=" + folder.File("Data/Quorvant_data.mdb"));
        connection.Open();
        Sql("update Filters set Condition='kept', IncludePos='9'");
        filters.SetSQL("select * from Filters order by ID");
        filters.Open();
    }
    void Sql(const std::string& sql) {
        TADOQuery query("sql", &connection);
        query.SetSQL(sql);
        query.ExecSQL();
    }
    std::string Column(const std::string& tag, const std::string& column) {
        TADOQuery read("read", &connection);
        read.SetSQL("select " + column + " from Filters where Condition_Tag='" + tag + "'");
        read.Open();
        return read.Fields(0).AsString();
    }

    LotteryStateScope lottery{49};
    TADOConnection connection{"daConnect"};
    TADOQuery filters{"QueFilters", &connection};
};

TEST_F(DefaultConditionRows, EveryRowGetsThePositionsAndMeasuredRowsTheirRange) {
    DefaultConditionWindow window;
    window.Drawings = {"01 02 03 04 05 06 07", "10 20 30 31 32 33 08"};
    int measured = 0;
    WriteDefaultConditions(filters, window, 2, 6, [&] { ++measured; });
    EXPECT_EQ(measured, 50);
    EXPECT_EQ(Column("1", "Condition"), "2-3");
    EXPECT_EQ(Column("6", "Condition"), "21-156");
    EXPECT_EQ(Column("69", "Condition"), "21");
    for (const char* advanced : {"22", "27", "38", "39"}) {
        EXPECT_EQ(Column(advanced, "Condition"), "kept") << advanced;
        EXPECT_EQ(Column(advanced, "IncludePos"), "1 2 3 4 5 6") << advanced;
    }
    EXPECT_EQ(Column("1", "IncludePos"), "1 2 3 4 5 6");
    EXPECT_EQ(filters.RecNo(), 1);
    EXPECT_FALSE(filters.ControlsDisabled());
}

TEST_F(DefaultConditionRows, AKindWithoutValuesKeepsItsCondition) {
    DefaultConditionWindow window;
    window.Drawings = {"01 02 03 04 05 06"};
    WriteDefaultConditions(filters, window, 20, 6, nullptr);
    EXPECT_EQ(Column("21", "Condition"), "kept");
    EXPECT_EQ(Column("45", "Condition"), "kept");
    EXPECT_EQ(Column("21", "IncludePos"), "1 2 3 4 5 6");
    EXPECT_EQ(Column("20", "Condition"), "0");
}

TEST_F(DefaultConditionRows, AFailingRowEndsTheRunAndKeepsTheRowsBeforeIt) {
    Sql("update Filters set Condition_Tag='x' where ID=3");
    filters.Close();
    filters.Open();
    DefaultConditionWindow window;
    window.Drawings = {"01 02 03 04 05 06"};
    EXPECT_THROW(WriteDefaultConditions(filters, window, 1, 6, nullptr), EConvertError);
    EXPECT_EQ(Column("1", "Condition"), "3");
    EXPECT_EQ(Column("2", "Condition"), "3");
    EXPECT_EQ(Column("4", "Condition"), "kept");
    EXPECT_EQ(filters.RecNo(), 1);
    EXPECT_FALSE(filters.ControlsDisabled());

    // a drawing text that is no number list stops at the first measured row
    Sql("update Filters set Condition_Tag='3' where ID=3");
    filters.Close();
    filters.Open();
    window.Drawings = {"01 02  03"};
    EXPECT_THROW(WriteDefaultConditions(filters, window, 1, 6, nullptr), EConvertError);
    EXPECT_EQ(Column("1", "IncludePos"), "1 2 3 4 5 6");
    EXPECT_EQ(Column("1", "Condition"), "3");
}

}  // namespace
