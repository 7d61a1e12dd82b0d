/*
 * Builds the value lists of the digit measures for past drawings. Each Measure function of
 * DigitMeasures is handed to the MeasureEachDrawing or MeasureNeighbourDrawings frame, and the two
 * counts that take a digit go through a local loop instead. Every calculator parses all drawings
 * first through PickEachDrawing, so a parse error comes before any measure runs.
 */
#include "measures/DigitCalculators.h"

#include "measures/DigitMeasures.h"
#include "platform/text/Convert.h"

namespace {

// Same shape as MeasureEachDrawing, but for counts that take a digit instead of a MeasureContext;
// the count's result is written as it stands, with no mapping of NoMeasureValue to 0.
ValueTexts CountEachDrawing(const DrawingTexts& drawings, const std::vector<int>& positions, int (*count)(Numbers, int),
                            int digit) {
    std::vector<std::vector<int>> picks = PickEachDrawing(drawings, positions);
    ValueTexts values;
    values.reserve(picks.size());
    for (const std::vector<int>& pick : picks) values.push_back(IntToStr(count(pick, digit)));
    return values;
}

}  // namespace

ValueTexts CalcSumValueEvenOdd(const DrawingTexts& drawings, const std::vector<int>& positions) {
    // The parity of the sum: the pick {3, 8, 10} sums to 21 and gives 1.
    return MeasureEachDrawing(drawings, positions, MeasureSumValueEvenOdd);
}

ValueTexts CalcUnitNumberGroupCount(const DrawingTexts& drawings, const std::vector<int>& positions) {
    return MeasureEachDrawing(drawings, positions, MeasureUnitNumberGroupCount);
}

ValueTexts CalcDecadeGroupCount(const DrawingTexts& drawings, const std::vector<int>& positions) {
    return MeasureEachDrawing(drawings, positions, MeasureDecadeGroupCount);
}

ValueTexts CalcDifferentDecadeCount(const DrawingTexts& drawings, const std::vector<int>& positions) {
    return MeasureEachDrawing(drawings, positions, MeasureDifferentDecadeCount);
}

ValueTexts CalcSameEndUnitsWithLastDrawn(const DrawingTexts& drawings, const std::vector<int>& positions) {
    // The neighbour frame measures drawing j + 1 with drawing j as partner, so entry 0 compares
    // the first two drawings in list order.
    return MeasureNeighbourDrawings(drawings, positions, MeasureSameEndUnitsWithLastDrawn);
}

ValueTexts CalcHighUnitsCount(const DrawingTexts& drawings, const std::vector<int>& positions) {
    return MeasureEachDrawing(drawings, positions, MeasureHighUnitsCount);
}

ValueTexts CalcOddUnitsCount(const DrawingTexts& drawings, const std::vector<int>& positions) {
    return MeasureEachDrawing(drawings, positions, MeasureOddUnitsCount);
}

ValueTexts CalcLowest4UnitsCount(const DrawingTexts& drawings, const std::vector<int>& positions) {
    return MeasureEachDrawing(drawings, positions, MeasureLowest4UnitsCount);
}

ValueTexts CalcSuccessivePairedUnitsCount(const DrawingTexts& drawings, const std::vector<int>& positions) {
    return MeasureEachDrawing(drawings, positions, MeasureSuccessivePairedUnitsCount);
}

ValueTexts CalcPairsCountOddAndEvenUnits(const DrawingTexts& drawings, const std::vector<int>& positions) {
    return MeasureEachDrawing(drawings, positions, MeasurePairsCountOddAndEvenUnits);
}

ValueTexts CalcInterChangeableUnitsCount(const DrawingTexts& drawings, const std::vector<int>& positions) {
    // The context carries the HighestNumber read when the frame starts, so every drawing's
    // reversed digits are checked against one bound.
    return MeasureEachDrawing(drawings, positions, MeasureInterChangeableUnitsCount);
}

ValueTexts CalcCountFor123Units(const DrawingTexts& drawings, const std::vector<int>& positions) {
    return MeasureEachDrawing(drawings, positions, MeasureCountFor123Units);
}

ValueTexts CalcEvenUnitsCount(const DrawingTexts& drawings, const std::vector<int>& positions) {
    return MeasureEachDrawing(drawings, positions, MeasureEvenUnitsCount);
}

ValueTexts CalcPairsCountEvenUnitsOnly(const DrawingTexts& drawings, const std::vector<int>& positions) {
    return MeasureEachDrawing(drawings, positions, MeasurePairsCountEvenUnitsOnly);
}

ValueTexts CalcPairsCountFor123Units(const DrawingTexts& drawings, const std::vector<int>& positions) {
    return MeasureEachDrawing(drawings, positions, MeasurePairsCountFor123Units);
}

ValueTexts CalcSuccessiveEndUnits(const DrawingTexts& drawings, const std::vector<int>& positions) {
    return MeasureEachDrawing(drawings, positions, MeasureSuccessiveEndUnits);
}

ValueTexts CalcPairsCountOddUnitsOnly(const DrawingTexts& drawings, const std::vector<int>& positions) {
    return MeasureEachDrawing(drawings, positions, MeasurePairsCountOddUnitsOnly);
}

ValueTexts CalcUnitsNumberCount(const DrawingTexts& drawings, const std::vector<int>& positions, int digit) {
    // Counts the digit in tens and units alike, so with digit 0 the pick {5, 10} gives 2: the
    // implied tens 0 of 5 and the unit 0 of 10.
    return CountEachDrawing(drawings, positions, UnitsNumberCount, digit);
}

ValueTexts CalcLastDigitCount(const DrawingTexts& drawings, const std::vector<int>& positions, int digit) {
    // Units only: with digit 0 the pick {5, 10} gives 1.
    return CountEachDrawing(drawings, positions, LastDigitCount, digit);
}

ValueTexts CalcRootSum(const DrawingTexts& drawings, const std::vector<int>& positions) {
    // One digit sum of the total, not reduced to a single digit: {12, 25, 40} sums to 77 and gives
    // 14.
    return MeasureEachDrawing(drawings, positions, MeasureRootSum);
}

ValueTexts CalcFirstAndSecondUnitSum(const DrawingTexts& drawings, const std::vector<int>& positions) {
    // Adds every digit of each positive number: {12, 7} gives 1 + 2 + 7 = 10.
    return MeasureEachDrawing(drawings, positions, MeasureFirstAndSecondUnitSum);
}
