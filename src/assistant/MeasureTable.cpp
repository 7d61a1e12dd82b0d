/*
 * Holds the constant table that binds each measured kind to its calculator and chart title, with a
 * lookup, a run and a title function over it. Three helpers build the rows and fix the field order
 * of ConditionMeasure. FindConditionMeasure hands out a row pointer that RunConditionMeasure and
 * ConditionMeasureTitle then take. The table is a namespace-scope constant, so the pointers it
 * hands out stay valid for the whole run.
 */
#include "assistant/MeasureTable.h"

#include "measures/DigitCalculators.h"
#include "platform/text/Convert.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// A one-drawing measure: it has no digit calculator, its digit is -1, and the default conditions
// compute it.
constexpr ConditionMeasure Plain(int kind, PlainCalculator measure, const char* title) {
    return {kind, measure, nullptr, -1, false, title, true};
}

// Same as Plain except that Neighbour is set.
constexpr ConditionMeasure Neighbour(int kind, PlainCalculator measure, const char* title) {
    return {kind, measure, nullptr, -1, true, title, true};
}

// Every digit row uses CalcUnitsNumberCount with digit kind - 58, so kind 63 counts digit 5, as
// its title says.
constexpr ConditionMeasure Digit(int kind, const char* title) {
    return {kind, nullptr, CalcUnitsNumberCount, kind - 58, false, title, true};
}

// Ascending by kind.
constexpr std::array<ConditionMeasure, 51> Rows = {{
    Plain(1, CalcOdd, "Odd"),
    Plain(2, CalcEven, "Even"),
    Plain(3, CalcHigh, "High"),
    Plain(4, CalcLow, "Low"),
    Plain(5, CalcPrime, "Prime"),
    Plain(6, CalcNumberSum, "Number Sum"),
    Plain(7, CalcAverageValue, "Average Value"),
    Plain(8, CalcUnitNumberSum, "The Unit Number Sum"),
    Plain(9, CalcUnitNumberDifferentNumbers, "The Unit Number Different Numbers"),
    Plain(10, CalcSuccessive, "Successive"),
    Plain(11, CalcSuccessiveGroups, "Successive Groups"),
    Plain(12, CalcOddSuccessive, "Odd Successive"),
    Plain(13, CalcEvenSuccessive, "Even Successive"),
    Plain(14, CalcMinimumNumber, "Minimum Number"),
    Plain(15, CalcMaximumNumber, "Maximum Number"),
    Plain(16, CalcFirstLastDistance, "First-Last Distance"),
    Plain(17, CalcMaxDistance, "Max Distance"),
    Plain(18, CalcAverageDistance, "Average Distance"),
    Plain(19, CalcDifferentDistance, "Different Distance"),
    Plain(20, CalcAC, "AC"),
    Neighbour(21, CalcSameLastDrawn, "Same Last Drawn"),
    Plain(41, CalcSumValueEvenOdd, "Sum Value Even Odd"),
    Plain(42, CalcUnitNumberGroupCount, "Unit Number Group Count"),
    Plain(43, CalcDecadeGroupCount, "Decade Group Count"),
    Plain(44, CalcDifferentDecadeCount, "Different Decade Count"),
    Neighbour(45, CalcSameEndUnitsWithLastDrawn, "Same End Units with Last Drawn"),
    Plain(46, CalcHighUnitsCount, "High Units Count"),
    Plain(47, CalcOddUnitsCount, "Odd Units Count"),
    Plain(48, CalcLowest4UnitsCount, "Lowest 4 Units Count"),
    Plain(49, CalcSuccessivePairedUnitsCount, "Successive Paired Units Count"),
    Plain(50, CalcPairsCountOddAndEvenUnits, "Pairs Count Odd and Even Units"),
    Plain(51, CalcInterChangeableUnitsCount, "InterChangeable Units Count"),
    Plain(52, CalcCountFor123Units, "Count for 1 2 3 Units"),
    Plain(53, CalcEvenUnitsCount, "Even Units Count"),
    Plain(54, CalcPairsCountEvenUnitsOnly, "Pairs Count Even Units Only"),
    Plain(55, CalcPairsCountFor123Units, "Pairs Count for 1 2 3 Units"),
    Plain(56, CalcSuccessiveEndUnits, "Successive End Units"),
    Plain(57, CalcPairsCountOddUnitsOnly, "Pairs Count Odd units Only"),
    Digit(58, "Units (0) number count"),
    Digit(59, "Units (1) number count"),
    Digit(60, "Units (2) number count"),
    Digit(61, "Units (3) number count"),
    Digit(62, "Units (4) number count"),
    Digit(63, "Units (5) number count"),
    Digit(64, "Units (6) number count"),
    Digit(65, "Units (7) number count"),
    Digit(66, "Units (8) number count"),
    Digit(67, "Units (9) number count"),
    Plain(68, CalcRootSum, "Root Sum"),
    Plain(69, CalcFirstAndSecondUnitSum, "First and Second Unit Sum"),
    {PositionAnalysisTag, CalcNumberAtPosition, nullptr, -1, false, "Position ", false},
}};

}  // namespace

// Linear search over the 51 rows. Any kind outside 1 to 21, 41 to 69 and 109 gives nullptr.
const ConditionMeasure* FindConditionMeasure(int kind) {
    const auto found =
        std::find_if(Rows.begin(), Rows.end(), [kind](const ConditionMeasure& row) { return row.Kind == kind; });
    return found != Rows.end() ? &*found : nullptr;
}

ValueTexts RunConditionMeasure(const ConditionMeasure& row, const DrawingTexts& drawings,
                               const std::vector<int>& positions) {
    // A digit row hands its digit to the digit calculator. Every other row has Measure set, which
    // takes no digit.
    if (row.DigitMeasure) return row.DigitMeasure(drawings, positions, row.Digit);
    return row.Measure(drawings, positions);
}

std::string ConditionMeasureTitle(const ConditionMeasure& row, const std::vector<int>& positions) {
    // Only row 109 builds its title, from its first position: positions {4, 2} give "Position 4".
    if (row.Kind != PositionAnalysisTag) return row.Title;
    // An empty list raises here, before front() would be read.
    if (positions.empty()) throw std::out_of_range("vector");
    return row.Title + IntToStr(positions.front());
}
