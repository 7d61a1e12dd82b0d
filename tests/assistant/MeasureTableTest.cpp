/*
 * Checks the table of condition measures through its lookup, title and run functions: which kinds
 * have a row, the title each row gives, how many values a row yields over a list of drawings, and
 * that a row's values equal those of the calculator it names. TableKinds lists the kinds expected
 * to have a row and drives most of the tests. A kind added to or removed from the table must
 * therefore be added to or removed from TableKinds as well. The tests only look rows up and run
 * them; none of them changes the table.
 */
#include "assistant/MeasureTable.h"
#include "measures/DigitCalculators.h"
#include "base/MainState.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The kinds expected to have a row are 1 to 21, 41 to 69 and the position analysis tag, 51 in all.
// Kinds 22 to 40 are left out, and the first test checks several of them for absence.
std::vector<int> TableKinds() {
    std::vector<int> kinds;
    for (int kind = 1; kind <= 21; ++kind) kinds.push_back(kind);
    for (int kind = 41; kind <= 69; ++kind) kinds.push_back(kind);
    kinds.push_back(PositionAnalysisTag);
    return kinds;
}

// Each expected kind must have a row carrying its own kind number. The listed kinds outside the
// table, including 0, -1 and numbers above 69, must give a null pointer.
TEST(ConditionMeasureTable, HoldsTheSimpleKindsAndThePositionAnalysis) {
    for (int kind : TableKinds()) {
        const ConditionMeasure* row = FindConditionMeasure(kind);
        ASSERT_NE(row, nullptr) << kind;
        EXPECT_EQ(row->Kind, kind);
    }
    for (int kind : {22, 23, 24, 25, 26, 27, 28, 29, 36, 37, 38, 39, 40, 0, -1, 70, 108, 110})
        EXPECT_EQ(FindConditionMeasure(kind), nullptr) << kind;
}

// The positions {1, 2} are passed only because the call takes positions; none of the expected
// titles contains them.
TEST(ConditionMeasureTable, Titles) {
    const struct {
        int kind;
        const char* title;
    } cases[] = {
        {1, "Odd"},
        {2, "Even"},
        {3, "High"},
        {4, "Low"},
        {5, "Prime"},
        {6, "Number Sum"},
        {7, "Average Value"},
        {8, "The Unit Number Sum"},
        {9, "The Unit Number Different Numbers"},
        {10, "Successive"},
        {11, "Successive Groups"},
        {12, "Odd Successive"},
        {13, "Even Successive"},
        {14, "Minimum Number"},
        {15, "Maximum Number"},
        {16, "First-Last Distance"},
        {17, "Max Distance"},
        {18, "Average Distance"},
        {19, "Different Distance"},
        {20, "AC"},
        {21, "Same Last Drawn"},
        {41, "Sum Value Even Odd"},
        {42, "Unit Number Group Count"},
        {43, "Decade Group Count"},
        {44, "Different Decade Count"},
        {45, "Same End Units with Last Drawn"},
        {46, "High Units Count"},
        {47, "Odd Units Count"},
        {48, "Lowest 4 Units Count"},
        {49, "Successive Paired Units Count"},
        {50, "Pairs Count Odd and Even Units"},
        {51, "InterChangeable Units Count"},
        {52, "Count for 1 2 3 Units"},
        {53, "Even Units Count"},
        {54, "Pairs Count Even Units Only"},
        {55, "Pairs Count for 1 2 3 Units"},
        {56, "Successive End Units"},
        {57, "Pairs Count Odd units Only"},
        {58, "Units (0) number count"},
        {59, "Units (1) number count"},
        {60, "Units (2) number count"},
        {61, "Units (3) number count"},
        {62, "Units (4) number count"},
        {63, "Units (5) number count"},
        {64, "Units (6) number count"},
        {65, "Units (7) number count"},
        {66, "Units (8) number count"},
        {67, "Units (9) number count"},
        {68, "Root Sum"},
        {69, "First and Second Unit Sum"},
    };
    for (const auto& c : cases) EXPECT_EQ(ConditionMeasureTitle(*FindConditionMeasure(c.kind), {1, 2}), c.title);
}

// The position analysis row takes its title and its values from the first position only. With {3,
// 5}, drawing 1 2 3 4 5 6 gives its third number 3 and 7 8 9 10 11 12 gives 9; position 5 is not
// used. An empty position list makes the title throw std::out_of_range.
TEST(ConditionMeasureTable, PositionAnalysisTitleAndValuesComeFromTheFirstPosition) {
    const ConditionMeasure& row = *FindConditionMeasure(PositionAnalysisTag);
    EXPECT_EQ(ConditionMeasureTitle(row, {3, 5}), "Position 3");
    EXPECT_EQ(RunConditionMeasure(row, {"1 2 3 4 5 6", "7 8 9 10 11 12"}, {3, 5}), (ValueTexts{"3", "9"}));
    // Unlike the simple kinds, this row is not marked as produced by the generator.
    EXPECT_FALSE(row.Generator);
    EXPECT_THROW(ConditionMeasureTitle(row, {}), std::out_of_range);
}

// Only kinds 21 and 45 are neighbour rows. They pair each drawing with the one before, so 20
// drawings give 19 values and a single drawing gives none. Every other kind gives one value per
// drawing.
TEST(ConditionMeasureTable, NeighbourKindsGiveOneValueFewer) {
    DrawingTexts twenty;
    // The twenty drawings are i, i + 10 and 45 for i from 1 to 20, "1 11 45" up to "20 30 45".
    // Only the number of values is checked here.
    for (int i = 1; i <= 20; ++i) twenty.push_back(std::to_string(i) + " " + std::to_string(i + 10) + " 45");
    const std::vector<int> positions = {1, 2, 3};
    for (int kind : TableKinds()) {
        const ConditionMeasure& row = *FindConditionMeasure(kind);
        const bool neighbour = kind == 21 || kind == 45;
        EXPECT_EQ(row.Neighbour, neighbour) << kind;
        EXPECT_EQ(RunConditionMeasure(row, twenty, positions).size(), neighbour ? 19u : 20u) << kind;
        EXPECT_EQ(RunConditionMeasure(row, {twenty[0]}, positions).size(), neighbour ? 0u : 1u) << kind;
    }
}

// Kinds 58 to 67 run CalcUnitsNumberCount and differ only in the digit passed to it, kind - 58: 58
// passes 0 and 67 passes 9. Kind 57 is not a digit row and holds -1.
TEST(ConditionMeasureTable, DigitRowsDifferOnlyInTheDigit) {
    const DrawingTexts drawings = {"5 10 20 31 47 59", "1 2 3 4 5 6"};
    const std::vector<int> positions = {1, 2, 3, 4, 5, 6};
    for (int kind = 58; kind <= 67; ++kind) {
        const ConditionMeasure& row = *FindConditionMeasure(kind);
        EXPECT_EQ(row.Digit, kind - 58);
        EXPECT_EQ(RunConditionMeasure(row, drawings, positions), CalcUnitsNumberCount(drawings, positions, kind - 58))
            << kind;
    }
    EXPECT_EQ(FindConditionMeasure(57)->Digit, -1);
}

// A sample of rows spread over the table is run against the calculator each one names. The last
// check fixes the sums: 3+4+5+11+12+30 = 65 and 5+6+7+20+21+30 = 89.
TEST(ConditionMeasureTable, RowsRunTheirOwnCalculator) {
    const DrawingTexts drawings = {"3 4 5 11 12 30", "5 6 7 20 21 30"};
    const std::vector<int> positions = {1, 2, 3, 4, 5, 6};
    const struct {
        int kind;
        PlainCalculator calc;
    } cases[] = {{1, CalcOdd},
                 {6, CalcNumberSum},
                 {9, CalcUnitNumberDifferentNumbers},
                 {14, CalcMinimumNumber},
                 {20, CalcAC},
                 {21, CalcSameLastDrawn},
                 {41, CalcSumValueEvenOdd},
                 {45, CalcSameEndUnitsWithLastDrawn},
                 {69, CalcFirstAndSecondUnitSum}};
    for (const auto& c : cases)
        EXPECT_EQ(RunConditionMeasure(*FindConditionMeasure(c.kind), drawings, positions), c.calc(drawings, positions))
            << c.kind;
    // the values of the worked example ticket
    EXPECT_EQ(RunConditionMeasure(*FindConditionMeasure(6), drawings, positions), (ValueTexts{"65", "89"}));
}

// Every row except the position analysis must be marked as produced by the generator.
TEST(ConditionMeasureTable, TheGeneratorComputesEverySimpleKind) {
    for (int kind : TableKinds()) {
        const ConditionMeasure& row = *FindConditionMeasure(kind);
        EXPECT_EQ(row.Generator, kind != PositionAnalysisTag) << kind;
    }
}

// Runs a neighbour row (21) and a digit row (60) with the positions out of order, {2, 1}. Neither
// may sort or alter the drawings or the positions it was given.
TEST(ConditionMeasureTable, LeavesTheCallersListsUnchanged) {
    const DrawingTexts drawings = {"3 4 5", "6 7 8"};
    const std::vector<int> positions = {2, 1};
    RunConditionMeasure(*FindConditionMeasure(21), drawings, positions);
    RunConditionMeasure(*FindConditionMeasure(60), drawings, positions);
    EXPECT_EQ(drawings, (DrawingTexts{"3 4 5", "6 7 8"}));
    EXPECT_EQ(positions, (std::vector<int>{2, 1}));
}

}  // namespace
