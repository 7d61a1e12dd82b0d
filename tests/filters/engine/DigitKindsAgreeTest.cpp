// The ticket predicate and the drawing calculator of each kind 41 to 69 apply one
// measure: the value a calculator gives a drawing is exactly the value that the
// predicate accepts for a ticket holding the same numbers.
#include "filters/engine/SimpleKindChecks.h"
#include "filters/engine/U_filters.h"
#include "measures/DigitCalculators.h"
#include "platform/text/Convert.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Mirrors CheckDigitKind for the drawing calculators. The default branch serves kinds 58 to 67
// with digit kind - 58, which are the only kinds the test leaves to it.
ValueTexts CalcDigitKind(int kind, const DrawingTexts& drawings, const std::vector<int>& positions) {
    switch (kind) {
    case 41: return CalcSumValueEvenOdd(drawings, positions);
    case 42: return CalcUnitNumberGroupCount(drawings, positions);
    case 43: return CalcDecadeGroupCount(drawings, positions);
    case 44: return CalcDifferentDecadeCount(drawings, positions);
    case 45: return CalcSameEndUnitsWithLastDrawn(drawings, positions);
    case 46: return CalcHighUnitsCount(drawings, positions);
    case 47: return CalcOddUnitsCount(drawings, positions);
    case 48: return CalcLowest4UnitsCount(drawings, positions);
    case 49: return CalcSuccessivePairedUnitsCount(drawings, positions);
    case 50: return CalcPairsCountOddAndEvenUnits(drawings, positions);
    case 51: return CalcInterChangeableUnitsCount(drawings, positions);
    case 52: return CalcCountFor123Units(drawings, positions);
    case 53: return CalcEvenUnitsCount(drawings, positions);
    case 54: return CalcPairsCountEvenUnitsOnly(drawings, positions);
    case 55: return CalcPairsCountFor123Units(drawings, positions);
    case 56: return CalcSuccessiveEndUnits(drawings, positions);
    case 57: return CalcPairsCountOddUnitsOnly(drawings, positions);
    case 68: return CalcRootSum(drawings, positions);
    case 69: return CalcFirstAndSecondUnitSum(drawings, positions);
    default: return CalcUnitsNumberCount(drawings, positions, kind - 58);
    }
}

// Joins the numbers with single spaces, each formatted by NumberText, into one drawing's text. An
// empty list gives an empty string.
std::string DrawingText(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers) text += (text.empty() ? "" : " ") + NumberText(n);
    return text;
}

// A ticket (or drawing), the drawing it is compared with (kind 45), positions.
struct Sample {
    std::vector<int> numbers;
    std::vector<int> lastDrawn;
    std::vector<int> positions;
    int highest;
};

// The fixed samples cover reversed, repeated, empty, zero and negative positions, positions past
// the ticket or past the last drawing, and a lone number. The loop adds 400 random samples whose
// numbers run up to 80 and may exceed highest.
std::vector<Sample> Samples() {
    std::vector<Sample> samples = {
        {{3, 12, 13, 27, 38, 40}, {8, 17, 22, 33, 41, 49}, {1, 2, 3, 4, 5, 6}, 49},
        {{12, 13, 14, 24, 35, 46}, {1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}, 49},
        {{9, 10, 19, 20, 45}, {30, 39, 50, 61, 72, 15, 8}, {1, 2, 3, 4, 5, 6, 7}, 49},
        {{1, 10, 20, 30, 40, 50, 60, 70, 80}, {5}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 80},
        {{12, 21, 33}, {21, 12}, {1, 1, 2, 2}, 21},
        {{3, 12, 13}, {4, 5, 6}, {}, 49},
        {{3, 12, 13}, {}, {4, 0, -1}, 49},
        {{7}, {7}, {1}, 70},
    };
    // A fixed seed makes the random samples, and any failure they find, the same on every run.
    std::mt19937 random(20240605);
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int highests[] = {20, 35, 49, 80};
    for (int round = 0; round < 400; ++round) {
        Sample sample;
        sample.highest = highests[between(0, 3)];
        for (int count = between(5, 8); count > 0; --count) sample.numbers.push_back(between(1, 80));
        for (int count = between(0, 8); count > 0; --count) sample.lastDrawn.push_back(between(1, 80));
        // Positions run from -1 to 9, so some fall before the first number or past the end.
        for (int count = between(0, 9); count > 0; --count) sample.positions.push_back(between(-1, 9));
        samples.push_back(sample);
    }
    return samples;
}

TEST(DigitKindsAgreeTest, PredicateAcceptsExactlyTheCalculatorsValue) {
    const std::vector<Sample> samples = Samples();
    for (int kind = 41; kind <= 69; ++kind) {
        for (const Sample& s : samples) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", numbers " + ::testing::PrintToString(s.numbers) +
                         ", last drawing " + ::testing::PrintToString(s.lastDrawn) + ", positions " +
                         ::testing::PrintToString(s.positions) + ", highest " + std::to_string(s.highest));
            // Both the calculator and the predicate read the lottery globals, so each sample
            // installs its own state before either is called.
            LotteryStateScope lottery(s.highest, s.lastDrawn);
            // Kind 45's calculator compares a drawing with the one before it, where
            // the predicate compares the ticket with the last drawing.
            const DrawingTexts drawings = kind == 45 ? DrawingTexts{DrawingText(s.lastDrawn), DrawingText(s.numbers)}
                                                     : DrawingTexts{DrawingText(s.numbers)};
            const ValueTexts values = CalcDigitKind(kind, drawings, s.positions);
            // ASSERT_EQ ends the whole test on a wrong count, since reading values[0] would
            // otherwise go out of range.
            ASSERT_EQ(values.size(), 1u);
            const int value = StrToInt(values[0]);
            // The predicate gets only the numbers at the sample's positions, while the calculator
            // gets the whole drawing plus the positions. Agreement therefore also checks that both
            // pick positions alike.
            const std::vector<int> picked = PickPositions(s.numbers, s.positions);
            EXPECT_TRUE(CheckSimpleKind(kind, picked, AllowedValues{value}, s.positions));
            // Allowing both neighbours but not the value must fail, so the predicate's measure
            // can't be off by one in either direction.
            EXPECT_FALSE(CheckSimpleKind(kind, picked, AllowedValues{value - 1, value + 1}, s.positions));
        }
    }
}

}  // namespace
