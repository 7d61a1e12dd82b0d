/*
 * Builds the Base and Units Number pages by running fixed lists of condition calculators over the
 * numbers texts of the range, one field per calculator. Rows come from DrawingRows at the page's
 * table width, so fields 0 and 1 hold the label and the numbers. PutColumn then fills fields from
 * 2 upward in the order the calculators are listed, and that order is the table's column order.
 * Adding or removing a calculator means changing the page's field count in AnalysisTables.cpp as
 * well, or PutColumn raises out_of_range.
 */
#include "statistics/CalculatorAnalyses.h"

#include "measures/ConditionCalculator.h"
#include "measures/DigitCalculators.h"
#include "statistics/AnalysisRows.h"
#include "statistics/AnalysisTables.h"

AnalysisPage AnalyzeComprehensive(const DrawingRange& range, const std::vector<int>& positions) {
    // The texts are built once and passed to every calculator.
    const DrawingTexts texts = NumbersTexts(range);
    AnalysisPage result;
    result.Rows = DrawingRows(range, AnalysisFieldCount(BasePage));
    // These 26 calculators fill fields 2 to 27, the last of the 28 fields of ComprehensiveAnalyze.
    const PlainCalculator calculators[] = {CalcOdd,
                                           CalcEven,
                                           CalcHigh,
                                           CalcLow,
                                           CalcPrime,
                                           CalcNumberSum,
                                           CalcAverageValue,
                                           CalcUnitNumberSum,
                                           CalcUnitNumberDifferentNumbers,
                                           CalcSuccessive,
                                           CalcSuccessiveGroups,
                                           CalcOddSuccessive,
                                           CalcEvenSuccessive,
                                           CalcMinimumNumber,
                                           CalcMaximumNumber,
                                           CalcFirstLastDistance,
                                           CalcMaxDistance,
                                           CalcAverageDistance,
                                           CalcDifferentDistance,
                                           CalcAC,
                                           CalcSameLastDrawn,
                                           CalcSumValueEvenOdd,
                                           CalcUnitNumberGroupCount,
                                           CalcDecadeGroupCount,
                                           CalcDifferentDecadeCount,
                                           CalcSameEndUnitsWithLastDrawn};
    int field = 2;
    for (PlainCalculator calculator : calculators) {
        // The comparing measures: row i shows drawing i against drawing i - 1.
        const bool comparing = calculator == CalcSameLastDrawn || calculator == CalcSameEndUnitsWithLastDrawn;
        PutColumn(result.Rows, field++, calculator(texts, positions), comparing ? 1 : 0);
    }
    return result;
}

AnalysisPage AnalyzeUnitsNumbers(const DrawingRange& range, const std::vector<int>& positions) {
    const DrawingTexts texts = NumbersTexts(range);
    AnalysisPage result;
    result.Rows = DrawingRows(range, AnalysisFieldCount(UnitsNumberPage));
    int field = 2;
    // Digit d lands in field 2 + d, so digits 0 to 9 fill fields 2 to 11.
    for (int digit = 0; digit <= 9; ++digit)
        PutColumn(result.Rows, field++, CalcUnitsNumberCount(texts, positions, digit));
    // Field carries on from 12, with digit d in field 12 + d.
    for (int digit = 0; digit <= 9; ++digit)
        PutColumn(result.Rows, field++, CalcLastDigitCount(texts, positions, digit));
    // These 15 calculators take fields 22 to 36, leaving field 37 for the comparing one below.
    const PlainCalculator calculators[] = {CalcHighUnitsCount,
                                           CalcOddUnitsCount,
                                           CalcLowest4UnitsCount,
                                           CalcSuccessivePairedUnitsCount,
                                           CalcPairsCountOddAndEvenUnits,
                                           CalcInterChangeableUnitsCount,
                                           CalcCountFor123Units,
                                           CalcEvenUnitsCount,
                                           CalcPairsCountEvenUnitsOnly,
                                           CalcPairsCountFor123Units,
                                           CalcSuccessiveEndUnits,
                                           CalcPairsCountOddUnitsOnly,
                                           CalcUnitNumberSum,
                                           CalcUnitNumberDifferentNumbers,
                                           CalcUnitNumberGroupCount};
    for (PlainCalculator calculator : calculators) PutColumn(result.Rows, field++, calculator(texts, positions));
    // Field is 37 here, the last of the 38 fields of UnitsNumbers. Offset 1 puts drawing i's
    // comparison with drawing i - 1 into row i.
    PutColumn(result.Rows, field, CalcSameEndUnitsWithLastDrawn(texts, positions), 1);
    return result;
}
