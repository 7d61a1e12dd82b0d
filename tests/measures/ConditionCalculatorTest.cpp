/*
 * Checks the plain calculators, which read each drawing text as numbers separated by single spaces
 * (spaces at either end are accepted), pick the numbers at the given 1-based positions and return
 * one value text per drawing. The same-last-drawn measure returns one value per pair of
 * neighbouring drawings. Most tests are tables of CalcCase run by the fixture's Expect, which
 * writes each case's highest number into the global HighestNumber before the call, so the high and
 * low splits follow it. The other tests cover runs of exactly k, counts in a set, refusal of
 * unreadable or oversized drawings, the range error of the position measure, and input lists left
 * as they were.
 */
#include "measures/ConditionCalculator.h"
#include "support/LotteryState.h"
#include "platform/Exceptions.h"
#include "base/MainState.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The first six positions, the pick most cases use; a drawing with fewer numbers simply leaves the
// missing positions out.
const std::vector<int> Six = {1, 2, 3, 4, 5, 6};

// One calculator call and its expected value texts; highest defaults to 49, under which 24 counts
// as low and 25 as high.
struct CalcCase {
    const char* name;
    PlainCalculator calc;
    DrawingTexts drawings;
    std::vector<int> positions;
    ValueTexts values;
    int highest = 49;
};

// Expands to the calculator's name as text followed by the calculator itself, filling name and
// calc so a failing case reports which calculator it was.
#define CALC(f) #f, f

class Calculators : public ::testing::Test {
protected:
    // Runs the cases in order, each under its own highest number; HighestNumber is global and kept
    // from case to case, so every case sets it, even to the default 49. A mismatch reports the
    // name, the drawing count and the first drawing, or an empty text when there is none.
    static void Expect(std::span<const CalcCase> cases) {
        for (const CalcCase& c : cases) {
            HighestNumber = c.highest;
            EXPECT_EQ(c.calc(c.drawings, c.positions), c.values)
                << c.name << " over " << c.drawings.size() << " drawings, first \""
                << (c.drawings.empty() ? "" : c.drawings[0]) << "\"";
        }
    }

private:
    // Constructed before and destroyed after every test body, so its lifetime brackets the
    // HighestNumber writes of each test.
    LotteryStateScope saved_;
};

TEST_F(Calculators, BasicDrawingMeasures) {
    // With all six positions: the odd numbers 7 25 31 45 49 give 5 and the sum is 167. The average
    // 167/6 = 27.8 is cut to 27. The unit digits 7+0+5+1+5+9 = 27, five of them different. Under
    // highest 49 the low numbers are 7 and 10.
    const DrawingTexts drawing = {" 7 10 25 31 45 49 "};
    // The sum 10+31 = 41 averages to 20, cut down from 20.5, and the unit digits 0 and 1 add to 1.
    const std::vector<int> farPositions = {2, 4, 9};
    // The low and high split lies at half the highest number rounded down: under 80, 40 is low and
    // 41 high; under 49, 24 is low and 25 high.
    const CalcCase cases[] = {
        {CALC(CalcOdd), drawing, Six, {"5"}},
        {CALC(CalcEven), drawing, Six, {"1"}},
        {CALC(CalcHigh), drawing, Six, {"4"}},
        {CALC(CalcLow), drawing, Six, {"2"}},
        {CALC(CalcPrime), drawing, Six, {"2"}},
        {CALC(CalcNumberSum), drawing, Six, {"167"}},
        {CALC(CalcAverageValue), drawing, Six, {"27"}},
        {CALC(CalcUnitNumberSum), drawing, Six, {"27"}},
        {CALC(CalcUnitNumberDifferentNumbers), drawing, Six, {"5"}},
        // position 9 is beyond the drawing: 10 and 31 are picked
        {CALC(CalcOdd), drawing, farPositions, {"1"}},
        {CALC(CalcEven), drawing, farPositions, {"1"}},
        {CALC(CalcHigh), drawing, farPositions, {"1"}},
        {CALC(CalcLow), drawing, farPositions, {"1"}},
        {CALC(CalcPrime), drawing, farPositions, {"1"}},
        {CALC(CalcNumberSum), drawing, farPositions, {"41"}},
        {CALC(CalcAverageValue), drawing, farPositions, {"20"}},
        {CALC(CalcUnitNumberSum), drawing, farPositions, {"1"}},
        {CALC(CalcUnitNumberDifferentNumbers), drawing, farPositions, {"2"}},
        // a position twice counts twice, but once among the different unit digits
        {CALC(CalcOdd), drawing, {1, 1}, {"2"}},
        {CALC(CalcNumberSum), drawing, {1, 1}, {"14"}},
        {CALC(CalcUnitNumberDifferentNumbers), drawing, {1, 1}, {"1"}},
        {CALC(CalcAverageValue), {"1 2"}, {1, 2}, {"1"}},
        {CALC(CalcUnitNumberDifferentNumbers), {"10 20 30"}, {1, 2, 3}, {"1"}},
        // half of the highest number
        {CALC(CalcLow), {"40 41"}, {1}, {"1"}, 80},
        {CALC(CalcHigh), {"40 41"}, {1}, {"0"}, 80},
        {CALC(CalcHigh), {"40 41"}, {2}, {"1"}, 80},
        {CALC(CalcLow), {"24 25"}, {1}, {"1"}},
        {CALC(CalcHigh), {"24 25"}, {2}, {"1"}},
        // a leading zero changes nothing
        {CALC(CalcUnitNumberSum), {"07 10"}, {1, 2}, {"7"}},
        {CALC(CalcPrime), {"07 10"}, {1, 2}, {"1"}},
        // several drawings, in order; none
        {CALC(CalcNumberSum), {"1 2 3", "10 20 30", ""}, {1, 2, 3}, {"6", "60", "0"}},
        {CALC(CalcOdd), {}, Six, {}},
    };
    Expect(cases);
}

TEST_F(Calculators, SetSumAndPositionMeasures) {
    // Primes 2, 11 and 23 add to 36, and 1 2 3 4 5 6 gives 2+3+5 = 10 since 1 is not prime; the
    // odd numbers add to 107 and 1+3+5 = 9.
    const DrawingTexts two = {"2 9 11 15 23 49", "  1 2 3 4 5 6  "};
    // Under highest 49 only 49 is high, so the low sum is 2+9+11+15+23 = 60.
    const DrawingTexts one = {"2 9 11 15 23 49"};
    // The position measure gives the number at the first listed position the drawing has: {3, 1}
    // gives 11, and {7, 2} passes over the missing 7th and gives 9. A repeated position adds
    // twice, so {2, 2} of 2 9 11 gives 18. An empty text, "null" or spaces alone are read as a
    // drawing with no numbers.
    const CalcCase cases[] = {
        {CALC(CalcPrimeSum), two, Six, {"36", "10"}},
        {CALC(CalcOddNumbersSum), two, Six, {"107", "9"}},
        {CALC(CalcEvenNumbersSum), two, Six, {"2", "12"}},
        {CALC(CalcHighNumbersSum), one, Six, {"49"}},
        {CALC(CalcLowNumbersSum), one, Six, {"60"}},
        {CALC(CalcHighNumbersSum), {"24 25"}, {1, 2}, {"25"}},
        {CALC(CalcLowNumbersSum), {"24 25"}, {1, 2}, {"24"}},
        {CALC(CalcHighNumbersSum), {"25 26"}, {1, 2}, {"26"}, 50},
        {CALC(CalcLowNumbersSum), {"25 26"}, {1, 2}, {"25"}, 50},
        {CALC(CalcNumberAtPosition), one, {3, 1}, {"11"}},
        {CALC(CalcNumberAtPosition), one, {7, 2}, {"9"}},
        {CALC(CalcOddNumbersSum), one, {1, 2, 3, 4, 5, 6, 7}, {"107"}},
        {CALC(CalcOddNumbersSum), {"2 9 11"}, {2, 2}, {"18"}},
        // nothing picked: an empty text, "null", positions the drawing lacks, no positions
        {CALC(CalcPrimeSum), {"", "null", "  "}, Six, {"0", "0", "0"}},
        {CALC(CalcOddNumbersSum), one, {7, 8}, {"0"}},
        {CALC(CalcEvenNumbersSum), one, {}, {"0"}},
        {CALC(CalcHighNumbersSum), {"null"}, Six, {"0"}},
        {CALC(CalcLowNumbersSum), {""}, Six, {"0"}},
    };
    Expect(cases);
}

TEST_F(Calculators, SuccessiveRunsOfExactlyK) {
    const struct {
        const char* drawing;
        int k;
        const char* value;
    } cases[] = {
        {"3 4 5 9 10 20", 2, "1"}, {"3 4 5 9 10 20", 3, "1"}, {"3 4 5 9 10 20", 4, "0"}, {"1 2 4 5 7 8", 2, "3"},
        {"5 4 3 2", 2, "0"},       {"5 4 3 2", 3, "0"},       {"5 4 3 2", 4, "0"},       {"1 2 3 4 5", 5, "1"},
        {"1 2 3 4 5", 2, "0"},     {"1 2 2 3", 2, "2"},       {"3 4 5 6 10 11", 2, "1"}, {"3 4 5 6 10 11", 3, "0"},
        {"3 4 5 6 10 11", 4, "1"}, {"1 2 3 4 5", 1, "0"},     {"1 2 3 4 5", 0, "0"},     {"", 2, "0"},
    };
    // A run is a stretch of neighbours in pick order, each one more than the last, and it counts
    // only when its length is exactly k. So 3 4 5 9 10 20 has one run of 3, one of 2 and none of
    // 4, while the falling 5 4 3 2 has none. In 1 2 2 3 the repeat splits it into two runs of 2,
    // and k of 0 or 1 gives 0. Positions 1 to 7 reach every number of these drawings.
    for (const auto& c : cases)
        EXPECT_EQ(CalcSuccessiveK({c.drawing}, {1, 2, 3, 4, 5, 6, 7}, c.k), ValueTexts{c.value})
            << c.drawing << " k=" << c.k;
}

TEST_F(Calculators, CountInSet) {
    const struct {
        const char* drawing;
        std::vector<int> set;
        const char* value;
    } cases[] = {
        {"2 9 11 15 23 49", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "2"},
        {"2 9 11 15 23 49", {9, 9}, "2"},
        {"9 9", {9}, "1"},
        {"2 9 11 15 23 49", {}, "0"},
        {"", {1, 2, 3}, "0"},
        {"2 9 11 15 23 49", {49, 2, 49, 100, 0}, "3"},
    };
    // The count goes by the set's entries: each entry found among the picked numbers counts once.
    // A repeated entry therefore counts again ({9, 9} gives 2, and 49 twice with 2 gives 3), while
    // a number drawn twice does not ("9 9" with {9} gives 1).
    for (const auto& c : cases) EXPECT_EQ(CalcCountInSet({c.drawing}, c.set, Six), ValueTexts{c.value}) << c.drawing;
}

TEST_F(Calculators, CountInALongTypedRange) {
    // A range typed into an editor ("1-1000000") counts every drawing number once.
    std::vector<int> set(1000000);
    // Entries run from 1000000 down to 1, so the set is large and not ascending; each of the 2000
    // drawings must still get 6.
    for (int i = 0; i < 1000000; ++i) set[static_cast<std::size_t>(i)] = 1000000 - i;
    const DrawingTexts drawings(2000, "2 9 11 15 23 49");
    EXPECT_EQ(CalcCountInSet(drawings, set, Six), ValueTexts(2000, "6"));
}

// For 5 6 7 20 21 the gaps between neighbours in pick order are 1 1 13 1, so the largest is 13,
// the average 16/4 = 4 and two gaps differ, while first-last is max minus min, 21 - 5 = 16. AC
// counts the distinct absolute differences over all pairs, zero included, then subtracts the pick
// count less one: {1,2,13,14,15,16} gives 6 - 4 = 2. For 4 4 9, {0,5} gives 2 - 2 = 0; 7 picked
// three times gives 1 - 2 = -1; an empty drawing gives 0 - (-1) = 1.
TEST_F(Calculators, DistanceAcAndRunMeasures) {
    // Successive gives the length of the longest stretch of neighbours rising by one (5 6 7 gives
    // 3, 3 4 5 6 gives 4), and groups gives the number of such stretches. The odd and even forms
    // give the longest stretch of neighbours that are all odd or all even, whatever their gaps (1
    // 7 13 gives 3, 2 2 gives 2). A stretch of one number gives 0.
    const CalcCase cases[] = {
        {CALC(CalcSuccessive), {"5 6 7 20 21"}, Six, {"3"}},
        {CALC(CalcSuccessiveGroups), {"5 6 7 20 21"}, Six, {"2"}},
        {CALC(CalcOddSuccessive), {"5 6 7 20 21"}, Six, {"0"}},
        {CALC(CalcEvenSuccessive), {"5 6 7 20 21"}, Six, {"0"}},
        {CALC(CalcFirstLastDistance), {"5 6 7 20 21"}, Six, {"16"}},
        {CALC(CalcMaxDistance), {"5 6 7 20 21"}, Six, {"13"}},
        {CALC(CalcAverageDistance), {"5 6 7 20 21"}, Six, {"4"}},
        {CALC(CalcDifferentDistance), {"5 6 7 20 21"}, Six, {"2"}},
        {CALC(CalcAC), {"5 6 7 20 21"}, Six, {"2"}},
        {CALC(CalcSuccessive), {"3 4 5 6 10 11 12 20 21"}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {"4"}},
        {CALC(CalcSuccessiveGroups), {"3 4 5 6 10 11 12 20 21"}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {"3"}},
        {CALC(CalcOddSuccessive), {"1 3 5 8 10 11"}, Six, {"3"}},
        {CALC(CalcEvenSuccessive), {"1 3 5 8 10 11"}, Six, {"2"}},
        {CALC(CalcSuccessive), {"1 3 5 8 10 11"}, Six, {"2"}},
        {CALC(CalcSuccessiveGroups), {"1 3 5 8 10 11"}, Six, {"1"}},
        {CALC(CalcEvenSuccessive), {"2 4 6 7 8 10 12"}, {1, 2, 3, 4, 5, 6, 7}, {"3"}},
        {CALC(CalcSuccessive), {"2 4 6 7 8 10 12"}, {1, 2, 3, 4, 5, 6, 7}, {"3"}},
        {CALC(CalcSuccessiveGroups), {"2 4 6 7 8 10 12"}, {1, 2, 3, 4, 5, 6, 7}, {"1"}},
        {CALC(CalcOddSuccessive), {"1 7 13"}, Six, {"3"}},
        {CALC(CalcSuccessive), {"1 7 13"}, Six, {"0"}},
        {CALC(CalcOddSuccessive), {"10 3 11"}, Six, {"2"}},
        {CALC(CalcSuccessive), {"1 2 2 3"}, Six, {"2"}},
        {CALC(CalcSuccessiveGroups), {"1 2 2 3"}, Six, {"2"}},
        {CALC(CalcSuccessive), {"3 3"}, Six, {"0"}},
        {CALC(CalcSuccessiveGroups), {"3 3"}, Six, {"0"}},
        {CALC(CalcEvenSuccessive), {"2 2"}, Six, {"2"}},
        // one picked number
        {CALC(CalcSuccessive), {"17"}, Six, {"0"}},
        {CALC(CalcSuccessiveGroups), {"17"}, Six, {"0"}},
        {CALC(CalcOddSuccessive), {"17"}, Six, {"0"}},
        {CALC(CalcEvenSuccessive), {"18"}, Six, {"0"}},
        {CALC(CalcDifferentDistance), {"17"}, Six, {"0"}},
        {CALC(CalcFirstLastDistance), {"17"}, Six, {"0"}},
        {CALC(CalcAC), {"17"}, Six, {"0"}},
        {CALC(CalcMinimumNumber), {"17"}, Six, {"17"}},
        {CALC(CalcMaximumNumber), {"17"}, Six, {"17"}},
        // adjacent measures follow the pick order, the extremes do not
        {CALC(CalcDifferentDistance), {"10 3 11"}, Six, {"2"}},
        {CALC(CalcMaxDistance), {"10 3 11"}, Six, {"8"}},
        {CALC(CalcAverageDistance), {"10 3 11"}, Six, {"7"}},
        {CALC(CalcFirstLastDistance), {"10 3 11"}, Six, {"8"}},
        {CALC(CalcMinimumNumber), {"10 3 11"}, Six, {"3"}},
        {CALC(CalcMaximumNumber), {"10 3 11"}, Six, {"11"}},
        {CALC(CalcDifferentDistance), {"3 10 11"}, Six, {"2"}},
        {CALC(CalcMaxDistance), {"3 10 11"}, Six, {"7"}},
        {CALC(CalcAverageDistance), {"3 10 11"}, Six, {"4"}},
        {CALC(CalcAverageDistance), {"1 2 4"}, Six, {"1"}},
        {CALC(CalcDifferentDistance), {"4 4 9"}, Six, {"2"}},
        {CALC(CalcAverageDistance), {"4 4 9"}, Six, {"2"}},
        {CALC(CalcAC), {"4 4 9"}, Six, {"0"}},
        {CALC(CalcAC), {"1 2 3"}, Six, {"0"}},
        {CALC(CalcAC), {"1 2 4 8"}, Six, {"3"}},
        {CALC(CalcAC), {"1 2 3 4 5 6"}, Six, {"0"}},
        {CALC(CalcAC), {"1 9"}, Six, {"0"}},
        {CALC(CalcAC), {""}, Six, {"1"}},
        {CALC(CalcAC), {"7"}, {1, 1, 1}, {"-1"}},
        // the seventh position of a six-number drawing is passed over
        {CALC(CalcMaximumNumber), {"5 6 7 20 21 30"}, {1, 2, 3, 4, 5, 6, 7}, {"30"}},
        {CALC(CalcMaxDistance), {"5 6 7 20 21 30"}, {1, 2, 3, 4, 5, 6, 7}, {"13"}},
    };
    Expect(cases);
}

TEST_F(Calculators, SameLastDrawnComparesEachDrawingWithTheNext) {
    const DrawingTexts three = {"1 2 3 4 5 6", "4 5 6 7 8 9", "10 11 12 13 14 15"};
    // Each drawing is compared with the next, so n drawings give n - 1 values, and one drawing or
    // none give none. The value counts the earlier drawing's picked numbers, repeats included,
    // that are found among the later drawing's picks: picks 5 5 9 against 9 7 give 1, picks 9 9 7
    // against 5 5 9 give 2, and order does not matter.
    const CalcCase cases[] = {
        {CALC(CalcSameLastDrawn), three, Six, {"3", "0"}},
        {CALC(CalcSameLastDrawn), three, {1, 2}, {"0", "0"}},
        {CALC(CalcSameLastDrawn), {"1 2 3 4 5 6"}, Six, {}},
        {CALC(CalcSameLastDrawn), {}, Six, {}},
        {CALC(CalcSameLastDrawn), {"5 9", "9 7"}, {1, 1, 2}, {"1"}},
        {CALC(CalcSameLastDrawn), {"9 7", "5 9"}, {1, 1, 2}, {"2"}},
        {CALC(CalcSameLastDrawn), {"1 2 3", "3 1 9"}, {1, 2, 3}, {"2"}},
        {CALC(CalcSameLastDrawn), {"", "1 2"}, {1, 2}, {"0"}},
        {CALC(CalcSameLastDrawn), {"1 2", ""}, {1, 2}, {"0"}},
    };
    Expect(cases);
}

// Where a measure has no value for the numbers picked, the drawing gets 0.
TEST_F(Calculators, DrawingsWithTooFewNumbersForAMeasureGetZero) {
    // The average of 3 and 5 is 4; a single number such as 42 has no neighbour gap and gets 0,
    // just as an empty drawing does.
    const CalcCase cases[] = {
        {CALC(CalcAverageValue), {"", "3 5"}, {1, 2}, {"0", "4"}},
        {CALC(CalcMinimumNumber), {"", "null"}, Six, {"0", "0"}},
        {CALC(CalcMaximumNumber), {"3 5"}, {}, {"0"}},
        {CALC(CalcFirstLastDistance), {"3 5"}, {7}, {"0"}},
        {CALC(CalcDifferentDistance), {""}, Six, {"0"}},
        {CALC(CalcMaxDistance), {"", "42", "3 5"}, Six, {"0", "0", "2"}},
        {CALC(CalcAverageDistance), {"", "42", "3 5"}, Six, {"0", "0", "2"}},
    };
    Expect(cases);
}

TEST_F(Calculators, AnUnreadableDrawingEndsTheWholeCall) {
    const PlainCalculator calculators[] = {CalcOdd,           CalcNumberSum, CalcAC,
                                           CalcSameLastDrawn, CalcPrimeSum,  CalcNumberAtPosition};
    for (PlainCalculator calc : calculators) {
        // A double space between numbers is refused as surely as a letter, even though spaces at
        // either end are accepted; a readable first drawing does not save the call.
        EXPECT_THROW(calc({"1 2 3", "4  5 6"}, Six), EConvertError);
        EXPECT_THROW(calc({"1 2 3", "4 x 6"}, Six), EConvertError);
    }
    // The message quotes the piece of text that is not a number.
    try {
        CalcOdd({"1 2 3", "4 x 6"}, Six);
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'x' is not a valid integer value");
    }
    EXPECT_THROW(CalcCountInSet({"1 2", "a"}, {1}, Six), EConvertError);
    EXPECT_THROW(CalcSuccessiveK({"1 2", "a"}, Six, 2), EConvertError);
}

TEST_F(Calculators, ADrawingOfMoreThanEightyNumbersIsRefusedByName) {
    // Measured, "1-1000000" would take time and memory growing with the
    // square of its count (the AC value above all).
    const PlainCalculator calculators[] = {CalcAC, CalcNumberSum, CalcSameLastDrawn, CalcDifferentDistance};
    for (const PlainCalculator calc : calculators) {
        try {
            // The refusal numbers the drawings from 1 and quotes the text: the range in the second
            // drawing is refused even though the first drawing is readable.
            calc({"1 2 3 4 5 6", "1-1000000", "7 8"}, Six);
            ADD_FAILURE() << "no refusal";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "Drawing 2 holds more than 80 numbers: \"1-1000000\"");
        }
    }
    try {
        CalcSuccessiveK({"1-81"}, Six, 2);
        ADD_FAILURE() << "no refusal";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "Drawing 1 holds more than 80 numbers: \"1-81\"");
    }
    // A range of exactly 80 numbers passes, and with no positions it still gives one value text.
    EXPECT_EQ(CalcAC({"1-80"}, {}).size(), 1u);  // as many as a ticket can hold
}

TEST_F(Calculators, NumberAtPositionNeedsAPickedNumber) {
    const struct {
        DrawingTexts drawings;
        std::vector<int> positions;
    } cases[] = {
        {{"2 9 11 15 23 49"}, {7, 8}},
        {{"2 9 11 15 23 49"}, {}},
        {{"2 9 11", ""}, {1}},
    };
    for (const auto& c : cases) {
        try {
            // The position measure is expected to throw std::out_of_range, with what() giving
            // "vector", when a drawing has no number at any listed position: positions beyond six,
            // no positions at all, or an empty second drawing after a readable one.
            CalcNumberAtPosition(c.drawings, c.positions);
            ADD_FAILURE() << "no range error";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "vector");
        }
    }
    // every drawing is read first: a later unreadable drawing wins
    EXPECT_THROW(CalcNumberAtPosition({"", "1 x"}, {1}), EConvertError);
}

TEST_F(Calculators, LeavesTheCallersListsUnchanged) {
    // The inputs hold a padded drawing, "null", positions out of order and beyond the drawing, and
    // a repeated set entry; after three calculators have read them, every element is compared with
    // its starting value.
    const DrawingTexts drawings = {" 3 4 5 ", "null"};
    const std::vector<int> positions = {3, 1, 9};
    const std::vector<int> set = {4, 4};
    CalcSuccessive(drawings, positions);
    CalcCountInSet(drawings, set, positions);
    CalcSameLastDrawn(drawings, positions);
    EXPECT_EQ(drawings, (DrawingTexts{" 3 4 5 ", "null"}));
    EXPECT_EQ(positions, (std::vector<int>{3, 1, 9}));
    EXPECT_EQ(set, (std::vector<int>{4, 4}));
}

}  // namespace
