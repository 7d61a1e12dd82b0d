/*
 * Checks the per-number digit measures, reached by kind through DigitMeasureOfKind, and the two
 * digit-count functions called directly. Each PickCase gives a picked list, a highest number, a
 * partner list for kind 45 and the measure expected in each listed kind. Further tests cover an
 * empty pick, which kinds are known, numbers no ticket holds, how the digit counts and the three
 * pair measures split the numbers 1 to 99, and the contents of the two pair tables.
 */
#include "measures/DigitMeasures.h"

#include <gtest/gtest.h>

#include <climits>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace {

// One picked list and the measure it must give in each listed kind.
struct PickCase {
    std::string what;
    std::vector<int> picked;
    // Kind and expected measure, all checked against the same pick and context.
    std::vector<std::pair<int, int>> kindAndMeasure;
    // The highest number of the context; the reversed-digit cases of kind 51 turn on it.
    int highest = 49;
    std::vector<int> partner = {};  // kind 45: the other drawing, picked at the same positions
};

// Pick order is kept, so order and repeats can change a result: 21 then 12 gives 1 in kind 49, but
// 12 then 21 gives 0. In kind 51 a number counts when its reversed digits make another number up
// to the highest: 14 counts under 41, 12 does not count under 20 because 21 is larger, and 11
// never counts. Kind 68 adds the digits of the sum once: 10+25+38+47+59 = 179 gives 17, not
// reduced further.
const std::vector<PickCase> PickCases = {
    // Worked example of the unit-digit measures (last drawing 8 17 22 33 41 49).
    {"unit-digit example",
     {3, 12, 13, 27, 38, 40},
     {{41, 1},
      {42, 3},
      {43, 1},
      {44, 5},
      {45, 4},
      {46, 2},
      {47, 3},
      {48, 4},
      {49, 2},
      {50, 4},
      {51, 4},
      {52, 7},
      {53, 3},
      {54, 1}},
     49,
     {8, 17, 22, 33, 41, 49}},
    // Worked example of the pair, digit and root-sum measures.
    {"pair and digit example",
     {12, 13, 14, 24, 35, 46},
     {{55, 2},
      {56, 5},
      {57, 2},
      {58, 0},
      {59, 3},
      {60, 2},
      {61, 2},
      {62, 3},
      {63, 1},
      {64, 1},
      {65, 0},
      {66, 0},
      {67, 0},
      {68, 9},
      {69, 36}}},

    {"single number", {37}, {{42, 1}, {43, 1}, {44, 1}, {49, 0}, {56, 0}}},
    {"same unit digit", {1, 11, 21, 31, 41}, {{42, 1}, {44, 5}, {49, 0}, {52, 8}, {47, 2}, {53, 2}}},
    {"9 and 0 do not touch", {9, 10, 19, 20, 45}, {{42, 3}, {43, 2}, {49, 0}, {51, 2}}},
    {"step up", {21, 12}, {{49, 1}}},
    {"step down", {12, 21}, {{49, 0}}},
    {"position named twice",
     {12, 12},
     {{50, 2}, {51, 2}, {52, 4}, {42, 1}, {47, 1}, {48, 2}, {49, 0}, {55, 2}, {68, 6}, {56, 0}, {53, 1}},
     21},
    {"even pairs", {2, 10, 20, 80, 88}, {{54, 4}, {51, 4}}},
    {"reversal equal to highest", {14}, {{51, 1}}, 41},
    {"equal digits never interchange", {11, 22, 33, 44, 55, 66, 77}, {{51, 0}}, 80},
    {"no last drawing", {9, 10, 19, 20, 45}, {{45, 0}}},
    {"last drawing shares 0 and 9", {9, 10, 19, 20, 45}, {{45, 2}}, 49, {30, 39, 50, 61, 72}},
    {"high units count numbers", {16, 26}, {{46, 2}, {53, 2}}},
    {"distinct digits against every digit", {11, 12, 13}, {{48, 3}, {52, 6}, {47, 2}, {42, 1}, {49, 2}}},

    {"one-digit numbers are no pairs", {1, 2, 3}, {{55, 0}, {58, 3}}},
    {"one unit digit", {1, 11, 21}, {{56, 0}, {57, 1}}},
    {"units 2 and 3", {12, 22, 13}, {{56, 2}, {55, 3}}},
    {"units 0 and 9", {10, 19}, {{56, 0}, {42, 2}, {43, 1}}},
    {"root sum one pass", {10, 25, 38, 47, 59}, {{68, 17}, {56, 3}}},
    {"digit list with zeros", {5, 10, 15, 50}, {{58, 3}, {63, 3}, {59, 2}, {69, 17}, {57, 1}}},
    {"odd one-digit numbers", {1, 3, 5, 7, 9}, {{57, 0}, {54, 0}}},

    {"digit sums", {15, 27, 38, 44, 49}, {{68, 11}, {69, 47}}},
    {"digit sums 1 to 5", {1, 2, 3, 4, 5}, {{68, 6}, {69, 15}}},
    {"digit sums 40 to 45", {40, 41, 42, 43, 44, 45}, {{68, 12}, {69, 39}}},
    {"digit sums of 9", {9}, {{68, 9}, {69, 9}}},
    {"digit sums of 10 20", {10, 20}, {{68, 3}, {69, 3}}},

    {"rising units", {3, 14, 25, 36, 47, 58}, {{42, 1}, {43, 1}, {44, 6}, {46, 3}, {47, 4}, {48, 4}, {49, 5}}},
    {"units wrap", {7, 18, 29, 30, 41, 52}, {{42, 2}, {43, 1}, {44, 6}, {46, 3}, {47, 5}, {48, 4}, {49, 4}}},
    {"low numbers", {1, 2, 4, 5, 7}, {{42, 3}, {43, 1}, {44, 1}, {46, 1}, {47, 3}, {48, 3}, {49, 2}}},
    {"multiples of ten",
     {1, 10, 20, 30, 40, 50, 60, 70, 80},
     {{42, 1}, {43, 1}, {44, 9}, {46, 0}, {47, 4}, {48, 4}, {49, 0}}},
    {"decades 0 and 1", {9, 10}, {{43, 1}, {44, 2}}},
    {"tens digits count", {21, 43}, {{47, 2}, {48, 4}, {46, 0}}},
    {"pick order 3 14", {3, 14}, {{49, 1}, {42, 1}, {46, 0}, {47, 2}, {48, 3}}},
    {"pick order 14 3", {14, 3}, {{49, 0}, {42, 1}, {46, 0}, {47, 2}, {48, 3}}},
    {"repeated unit digits", {6, 16, 26, 5}, {{46, 3}, {42, 1}}},
    {"step 3 to 4", {13, 23, 34}, {{49, 1}}},
    {"lone 13", {13}, {{42, 1}, {43, 1}, {44, 1}, {46, 0}, {47, 2}, {48, 2}, {49, 0}}},
    {"lone 80", {80}, {{42, 1}, {43, 1}, {44, 1}, {46, 0}, {47, 0}, {48, 0}, {49, 0}}},
    {"neighbour shares 1 and 3", {1, 12, 23, 34, 45, 56}, {{45, 2}}, 49, {11, 21, 33, 47, 58, 60}},
    {"neighbour shares none", {11, 21, 33, 47, 58, 60}, {{45, 0}}, 49, {5, 15, 25, 35, 45, 55}},
    {"shared digit counts once", {1, 11, 21}, {{45, 1}}, 49, {31, 41, 2}},

    {"units of one drawing", {5, 12, 24, 37, 40, 48}, {{50, 2}, {51, 3}, {52, 4}, {53, 3}, {55, 1}, {56, 2}}},
    {"same drawing reordered", {40, 5, 48, 12, 37, 24}, {{50, 2}, {51, 3}, {52, 4}, {53, 3}, {55, 1}, {56, 2}}},
    {"12 below highest 21", {12}, {{51, 1}}, 21},
    {"12 above highest 20", {12}, {{51, 0}}, 20},
    {"5 below highest 50", {5}, {{51, 1}}, 50},
    {"5 above highest 49", {5}, {{51, 0}}, 49},
    {"10 swaps to 1", {10}, {{51, 1}}, 1},
    {"80 with highest 8", {80}, {{51, 1}}, 8},
    {"80 with highest 7", {80}, {{51, 0}}, 7},
    {"11 never swaps", {11}, {{51, 0}}, 80},
    {"even digits", {2, 4, 6, 8}, {{53, 4}, {54, 4}, {57, 0}}},
    {"zeros and odd tens", {10, 30, 50}, {{53, 0}}},
    {"odd digits only", {13, 57}, {{53, 0}}},
    {"all ten unit digits", {10, 21, 32, 43, 54, 65, 76, 7, 18, 29}, {{56, 10}}},
    {"19 20", {19, 20}, {{56, 0}}},
    {"8 9 10", {8, 9, 10}, {{56, 2}}},
    {"15 26 37 48", {15, 26, 37, 48}, {{56, 4}}},
    {"threes", {3, 13, 23, 33}, {{50, 2}, {51, 3}, {52, 7}, {53, 1}, {55, 3}, {56, 0}}},

    {"even and odd pairs", {5, 12, 24, 37, 40, 68}, {{54, 3}, {57, 1}}},
    {"12 and 37", {12, 37}, {{54, 0}, {57, 1}}},
    {"even tens", {20, 40, 60, 80}, {{54, 4}}},
    {"odd tens", {10, 30, 50, 70}, {{54, 0}, {57, 0}}},
    {"79", {79}, {{57, 1}, {54, 0}}},
    {"8", {8}, {{54, 1}, {57, 0}}},
    {"9", {9}, {{54, 0}, {57, 0}}},
    {"55", {55}, {{54, 0}, {57, 1}}},
    {"22 twice", {22, 22}, {{54, 2}}},

    // Numbers that no ticket holds but a drawings file may: 0 and 100 or more.
    {"0 and 100 are in no pair table", {0, 100}, {{54, 0}, {57, 0}}},
    {"above 99 in no decade", {123}, {{43, 0}, {44, 0}, {58, 0}, {59, 1}, {60, 1}, {61, 0}, {69, 6}}},
    {"sum of large numbers", {999, 1}, {{68, 1}, {41, 0}}},
};

TEST(DigitMeasureTest, GivesTheMeasureOfEachCase) {
    for (const PickCase& c : PickCases) {
        MeasureContext context{c.highest, c.partner};
        for (auto [kind, expected] : c.kindAndMeasure) {
            SCOPED_TRACE(c.what + ", kind " + std::to_string(kind));
            MeasureFn measure = DigitMeasureOfKind(kind);
            // A kind with no measure stops the case here instead of calling through a null
            // function.
            ASSERT_NE(measure, nullptr);
            EXPECT_EQ(measure(c.picked, context), expected);
        }
    }
}

TEST(DigitMeasureTest, EmptyPickMeasuresZeroInEveryKind) {
    const std::vector<int> partner = {8, 17, 22};
    for (int kind = 41; kind <= 69; ++kind) {
        SCOPED_TRACE(kind);
        // Every kind from 41 to 69 gives 0 for no numbers, even with a partner list and highest
        // 80.
        EXPECT_EQ(DigitMeasureOfKind(kind)({}, MeasureContext{80, partner}), 0);
    }
}

TEST(DigitMeasureTest, KnowsOnlyKinds41To69) {
    // Kinds 40 and 70 bound the range on either side, and every kind from 41 to 69 must be found.
    for (int kind : {-1, 0, 1, 21, 39, 40, 70, 109}) EXPECT_EQ(DigitMeasureOfKind(kind), nullptr) << kind;
    for (int kind = 41; kind <= 69; ++kind) EXPECT_NE(DigitMeasureOfKind(kind), nullptr) << kind;
}

// Numbers no ticket or drawing text holds must neither crash nor give a count
// beyond what the kind can reach.
TEST(DigitMeasureTest, StrayNumbersStayInRange) {
    const std::vector<int> stray = {INT_MIN, -91, -1, 0, 100, 4567, INT_MAX};
    for (int kind = 41; kind <= 69; ++kind) {
        SCOPED_TRACE(kind);
        // The stray numbers serve as both the pick and the partner. The value must be a real one
        // rather than NoMeasureValue and at least 0. For all but kinds 68 and 69, which add digits
        // in the cases above, it must be no more than two per number, 14 here.
        const int value = DigitMeasureOfKind(kind)(stray, MeasureContext{80, stray});
        ASSERT_NE(value, NoMeasureValue);
        EXPECT_GE(value, 0);
        if (kind != 68 && kind != 69) {
            EXPECT_LE(value, 2 * static_cast<int>(stray.size()));
        }
    }
}

// The ten digit counts of a pick add up to two digits per number; the last-digit
// counts to one per number; kinds 50, 54 and 57 split the numbers 1 to 99.
TEST(DigitMeasureTest, DigitCountsSplitEveryNumber) {
    // Over 1 to 99 the digit counts add to 198, two per number, because a one-digit number also
    // counts its tens digit 0; the unit-digit counts add to 99.
    std::vector<int> all(99);
    std::iota(all.begin(), all.end(), 1);
    int units = 0;
    int lasts = 0;
    for (int digit = 0; digit <= 9; ++digit) {
        units += UnitsNumberCount(all, digit);
        lasts += LastDigitCount(all, digit);
    }
    EXPECT_EQ(units, 2 * 99);
    EXPECT_EQ(lasts, 99);
    MeasureContext context{};
    for (int n : all) {
        Numbers one(&n, 1);
        // The three results add to exactly 1, so, with counts never below 0, a single one of the
        // pair measures counts each number.
        EXPECT_EQ(MeasurePairsCountOddAndEvenUnits(one, context) + MeasurePairsCountEvenUnitsOnly(one, context) +
                      MeasurePairsCountOddUnitsOnly(one, context),
                  1)
            << n;
    }
}

// One pick and one digit, with the expected result of both counting functions.
struct DigitCountCase {
    std::vector<int> picked;
    int digit;
    int unitsCount;  // among both digits of every number
    int lastCount;   // among unit digits
};

// In 7 7, the digit 0 counts twice as the tens digit of each one-digit number, and 7 counts twice
// in both functions; digits 10 and -1 count nothing, and an empty pick counts 0.
const DigitCountCase DigitCountCases[] = {
    {{3, 10, 33}, 0, 2, 1}, {{3, 10, 33}, 3, 3, 2}, {{3, 10, 33}, 1, 1, 0}, {{3, 10, 33}, 2, 0, 0}, {{5}, 0, 1, 0},
    {{5}, 5, 1, 1},         {{11, 22}, 1, 2, 1},    {{11, 22}, 2, 2, 1},    {{7, 7}, 7, 2, 2},      {{7, 7}, 0, 2, 0},
    {{}, 0, 0, 0},          {{12, 34}, 10, 0, 0},   {{12, 34}, -1, 0, 0},   {{123}, 2, 1, 1},       {{123}, 3, 0, 0},
};

TEST(DigitMeasureTest, CountsOneDigit) {
    for (const DigitCountCase& c : DigitCountCases) {
        SCOPED_TRACE(::testing::PrintToString(c.picked) + " digit " + std::to_string(c.digit));
        EXPECT_EQ(UnitsNumberCount(c.picked, c.digit), c.unitsCount);
        EXPECT_EQ(LastDigitCount(c.picked, c.digit), c.lastCount);
    }
}

TEST(DigitMeasureTest, PairTablesHoldTheirDigits) {
    // Each number in the even-only table has an even tens digit and an even unit digit, a
    // one-digit number having tens digit 0; each number in the odd-only table has both digits odd.
    for (int n : EvenOnlyPairNumbers) EXPECT_TRUE((n / 10) % 2 == 0 && (n % 10) % 2 == 0) << n;
    for (int n : OddOnlyPairNumbers) EXPECT_TRUE((n / 10) % 2 == 1 && (n % 10) % 2 == 1) << n;
}

}  // namespace
