/*
 * Checks the digit calculators, which read drawing texts as the plain calculators do and turn the
 * numbers at the given positions into one value text per drawing. Plain cases run one by one from
 * a table, each under a LotteryStateScope that holds that case's highest number. Digit cases count
 * one given digit in each drawing. Further tests cover unreadable drawings and an empty pick.
 */
#include "measures/DigitCalculators.h"
#include "support/LotteryState.h"

#include "platform/Exceptions.h"
#include "base/MainState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Turns a calculator into its name as text followed by the calculator itself, the first two fields
// of PlainCase and DigitCase.
#define NAMED(calculator) #calculator, calculator

const std::vector<int> OneToSix = {1, 2, 3, 4, 5, 6};
const std::vector<int> OneToNine = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// One plain calculator call with its expected values; highest goes to the case's LotteryStateScope
// and defaults to 49.
struct PlainCase {
    const char* name;
    PlainCalculator calculator;
    DrawingTexts drawings;
    std::vector<int> positions;
    ValueTexts values;
    int highest = 49;
};

// Drawings of the unit-digit group measures, measured at positions 1 to 9 (the
// positions a drawing lacks add nothing).
const DrawingTexts UnitDrawings = {"03 14 25 36 47 58", "07 18 29 30 41 52", "01 02 04 05 07",
                                   "01 10 20 30 40 50 60 70 80"};
// One drawing with and without leading zeros, and a third one.
const DrawingTexts PairDrawings = {"05 12 24 37 40 48", " 5 12 24 37 40 48 ", "03 13 23 33"};
// Positions 7 down to 1; the 7th lies beyond every PairDrawings entry, and the two spellings of
// one drawing must give the same values.
const std::vector<int> Reversed = {7, 6, 5, 4, 3, 2, 1};
// For 15 27 38 44 49 the sum 173 has digits adding to 11, kept after one pass, and all ten digits
// add to 47. For 10 20 the sum 30 gives 3 in both measures. The empty text gives 0.
const DrawingTexts SumDrawings = {"15 27 38 44 49", "1 2 3 4 5", "40 41 42 43 44 45", "9", "10 20", ""};

// Under highest 20 a number counts as interchangeable only when its reversed digits make a
// different number no larger than 20: 10 and 80 give 1 and 8 and count, while 12 gives 21 and does
// not. Under 50, 12 and 05 count as well, and 11 counts under neither. Same-end-units compares
// each drawing with the next, so three drawings give two values. The sum-parity measure gives 1
// for the odd sum 21 and 0 for 6.
const std::vector<PlainCase> PlainCases = {
    {NAMED(CalcSumValueEvenOdd), {"1 2 3 4 5 6", "2 4", ""}, OneToSix, {"1", "0", "0"}},

    {NAMED(CalcUnitNumberGroupCount), UnitDrawings, OneToNine, {"1", "2", "3", "1"}},
    {NAMED(CalcDecadeGroupCount), UnitDrawings, OneToNine, {"1", "1", "1", "1"}},
    {NAMED(CalcDifferentDecadeCount), UnitDrawings, OneToNine, {"6", "6", "1", "9"}},
    {NAMED(CalcHighUnitsCount), UnitDrawings, OneToNine, {"3", "3", "1", "0"}},
    {NAMED(CalcOddUnitsCount), UnitDrawings, OneToNine, {"4", "5", "3", "4"}},
    {NAMED(CalcLowest4UnitsCount), UnitDrawings, OneToNine, {"4", "4", "3", "4"}},
    {NAMED(CalcSuccessivePairedUnitsCount), UnitDrawings, OneToNine, {"5", "4", "2", "0"}},
    {NAMED(CalcSuccessivePairedUnitsCount), {"03 14"}, {1, 2}, {"1"}},
    {NAMED(CalcSuccessivePairedUnitsCount), {"03 14"}, {2, 1}, {"0"}},
    {NAMED(CalcDecadeGroupCount), {"10 19", "09 10"}, {1, 2}, {"1", "1"}},
    {NAMED(CalcDifferentDecadeCount), {"10 19", "09 10"}, {1, 2}, {"1", "2"}},

    {NAMED(CalcSameEndUnitsWithLastDrawn),
     {"01 12 23 34 45 56", "11 21 33 47 58 60", "05 15 25 35 45 55"},
     OneToSix,
     {"2", "0"}},
    {NAMED(CalcSameEndUnitsWithLastDrawn), {"01 12 23 34 45 56"}, OneToSix, {}},
    {NAMED(CalcSameEndUnitsWithLastDrawn), {}, OneToSix, {}},
    {NAMED(CalcSameEndUnitsWithLastDrawn), {"01 11 21", "31 41 02"}, {1, 2, 3}, {"1"}},
    {NAMED(CalcSameEndUnitsWithLastDrawn), {"01 12", "", "11 22"}, {1, 2}, {"0", "0"}},

    {NAMED(CalcPairsCountOddAndEvenUnits), PairDrawings, Reversed, {"2", "2", "2"}},
    {NAMED(CalcInterChangeableUnitsCount), PairDrawings, Reversed, {"3", "3", "3"}},
    {NAMED(CalcCountFor123Units), PairDrawings, Reversed, {"4", "4", "7"}},
    {NAMED(CalcEvenUnitsCount), PairDrawings, Reversed, {"3", "3", "1"}},
    {NAMED(CalcPairsCountFor123Units), PairDrawings, Reversed, {"1", "1", "3"}},
    {NAMED(CalcSuccessiveEndUnits), PairDrawings, Reversed, {"2", "2", "0"}},
    {NAMED(CalcInterChangeableUnitsCount), {"12", "05", "10", "80", "11"}, {1}, {"0", "0", "1", "1", "0"}, 20},
    {NAMED(CalcInterChangeableUnitsCount), {"12", "05", "10", "80", "11"}, {1}, {"1", "1", "1", "1", "0"}, 50},
    {NAMED(CalcPairsCountFor123Units), {"12 12"}, {1, 2}, {"2"}},
    {NAMED(CalcEvenUnitsCount), {"12 12"}, {1, 2}, {"1"}},

    {NAMED(CalcPairsCountEvenUnitsOnly), {"05 12 24 37 40 68"}, OneToSix, {"3"}},
    {NAMED(CalcPairsCountOddUnitsOnly), {"05 12 24 37 40 68"}, OneToSix, {"1"}},
    {NAMED(CalcPairsCountEvenUnitsOnly), {"05 12 24 37 40 68", "05 12 24 37 40 68"}, {2, 4}, {"0", "0"}},
    {NAMED(CalcPairsCountOddUnitsOnly), {"05 12 24 37 40 68", "05 12 24 37 40 68"}, {4, 2}, {"1", "1"}},
    {NAMED(CalcPairsCountEvenUnitsOnly),
     {"05 12 24 37 40 68", "02 04 06 08", "01 03 05 07 09"},
     {7, 8},
     {"0", "0", "0"}},
    {NAMED(CalcPairsCountEvenUnitsOnly),
     {"02 04 06 08", "01 03 05 07 09", "22 22", ""},
     OneToSix,
     {"4", "0", "2", "0"}},
    {NAMED(CalcPairsCountOddUnitsOnly),
     {"02 04 06 08", "01 03 05 07 09", "79", "0 100 55"},
     OneToSix,
     {"0", "0", "1", "1"}},

    {NAMED(CalcRootSum), SumDrawings, OneToSix, {"11", "6", "12", "9", "3", "0"}},
    {NAMED(CalcFirstAndSecondUnitSum), SumDrawings, OneToSix, {"47", "15", "39", "9", "3", "0"}},
};

TEST(DigitCalculatorTest, GivesOneValuePerDrawing) {
    for (const PlainCase& c : PlainCases) {
        SCOPED_TRACE(std::string(c.name) + " on " + ::testing::PrintToString(c.drawings));
        // The scope holds this case's highest number for the call; the trace names the calculator
        // and its drawings on failure.
        LotteryStateScope highest(c.highest);
        EXPECT_EQ(c.calculator(c.drawings, c.positions), c.values);
    }
}

struct DigitCase {
    const char* name;
    DigitCalculator calculator;
    int digit;
    ValueTexts values;
};

// When both digits are counted, a one-digit number has a tens digit of 0: 3 10 33 holds 0 twice
// and 3 three times, yet only 10 ends in 0 and two numbers end in 3.
const DrawingTexts DigitDrawings = {"3 10 33", "05", "11 22", "7 7", ""};

// A digit outside 0 to 9 counts nothing in either measure.
const DigitCase DigitCases[] = {
    {NAMED(CalcUnitsNumberCount), 0, {"2", "1", "0", "2", "0"}},
    {NAMED(CalcUnitsNumberCount), 1, {"1", "0", "2", "0", "0"}},
    {NAMED(CalcUnitsNumberCount), 2, {"0", "0", "2", "0", "0"}},
    {NAMED(CalcUnitsNumberCount), 3, {"3", "0", "0", "0", "0"}},
    {NAMED(CalcUnitsNumberCount), 5, {"0", "1", "0", "0", "0"}},
    {NAMED(CalcUnitsNumberCount), 10, {"0", "0", "0", "0", "0"}},
    {NAMED(CalcUnitsNumberCount), -1, {"0", "0", "0", "0", "0"}},
    {NAMED(CalcLastDigitCount), 0, {"1", "0", "0", "0", "0"}},
    {NAMED(CalcLastDigitCount), 1, {"0", "0", "1", "0", "0"}},
    {NAMED(CalcLastDigitCount), 3, {"2", "0", "0", "0", "0"}},
    {NAMED(CalcLastDigitCount), 5, {"0", "1", "0", "0", "0"}},
    {NAMED(CalcLastDigitCount), 7, {"0", "0", "0", "2", "0"}},
    {NAMED(CalcLastDigitCount), 10, {"0", "0", "0", "0", "0"}},
    {NAMED(CalcLastDigitCount), -1, {"0", "0", "0", "0", "0"}},
};

TEST(DigitCalculatorTest, CountsTheDigitOfEachDrawing) {
    for (const DigitCase& c : DigitCases) {
        SCOPED_TRACE(std::string(c.name) + " digit " + std::to_string(c.digit));
        EXPECT_EQ(c.calculator(DigitDrawings, OneToSix, c.digit), c.values);
    }
}

// Every plain digit calculator, used by the tests of unreadable drawings and of an empty pick.
const PlainCalculator AllPlain[] = {
    CalcSumValueEvenOdd,
    CalcUnitNumberGroupCount,
    CalcDecadeGroupCount,
    CalcDifferentDecadeCount,
    CalcSameEndUnitsWithLastDrawn,
    CalcHighUnitsCount,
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
    CalcRootSum,
    CalcFirstAndSecondUnitSum,
};

// A drawing that is no number list ends the whole call, whatever came before it.
TEST(DigitCalculatorTest, UnreadableDrawingEndsTheCall) {
    // The first list is unreadable only through its second drawing's double space, and the second
    // only through its first drawing's letter.
    for (const DrawingTexts& drawings : {DrawingTexts{"01 02", "01  02"}, DrawingTexts{"1 x 3", "4 5"}}) {
        for (PlainCalculator calculator : AllPlain) EXPECT_THROW(calculator(drawings, OneToSix), EConvertError);
        for (DigitCalculator calculator : {CalcUnitsNumberCount, CalcLastDigitCount})
            EXPECT_THROW(calculator(drawings, OneToSix, 1), EConvertError);
    }
}

// No positions: every drawing still gets its value, 0 in every measure.
TEST(DigitCalculatorTest, EmptyPickGivesZero) {
    // With no positions, three drawings give three zeros, except same-end-units, which compares
    // neighbours and gives two; no drawings give no values.
    const DrawingTexts drawings = {"03 14 25 36 47 58", "null", ""};
    for (PlainCalculator calculator : AllPlain) {
        const ValueTexts values = calculator(drawings, {});
        EXPECT_EQ(values.size(), calculator == CalcSameEndUnitsWithLastDrawn ? 2u : 3u);
        for (const std::string& value : values) EXPECT_EQ(value, "0");
        EXPECT_TRUE(calculator({}, OneToSix).empty());
    }
}

}  // namespace
