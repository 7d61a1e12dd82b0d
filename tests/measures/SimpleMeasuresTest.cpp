#include "measures/MeasureKinds.h"
#include "measures/SimpleMeasures.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

TEST(UnitDigit, IsTheNumberBelowTenAndTheSecondCharacterFromTenOn) {
    const struct {
        int n;
        int digit;
    } cases[] = {{0, 0}, {7, 7}, {9, 9}, {10, 0}, {45, 5}, {80, 0}, {99, 9}, {123, 2}, {-5, -5}};
    for (const auto& c : cases) EXPECT_EQ(UnitDigit(c.n), c.digit) << c.n;
}

// Drawing texts may hold any integer; the measures stay exact beyond the usual
// numbers (where they leave their allocation-free path) and never overflow.
TEST(SimpleMeasures, ValuesOutsideTheUsualNumbers) {
    const MeasureContext none{};
    const struct {
        int kind;
        std::vector<int> picked;
        std::vector<int> partner;
        int measure;
    } cases[] = {
        {9, {-5, -5, -3, 4}, {}, 3},
        {9, {123, 2, 80, 800}, {}, 2},
        {19, {0, 1000, 0, 500}, {}, 2},
        {20, {1, 1000, 2000}, {}, 1},
        {20, {INT_MIN, INT_MAX}, {}, 0},
        {20, {-3, -3, 200, 200}, {}, -1},  // distances 0 and 203: 2 - 3
        {21, {200, 5, -1}, {200, 300, 5, -1, 7}, 3},
        {10, {INT_MAX, INT_MIN}, {}, 0},
        {10, {-2, -1, 0, 1}, {}, 4},
        {12, {-3, -1, 5}, {}, 3},
        {13, {-2, 0, 4}, {}, 3},
        {14, {5, -7, 3}, {}, -7},
    };
    for (const auto& c : cases) {
        MeasureContext context = none;
        context.Partner = c.partner;
        EXPECT_EQ(MeasureOfKind(c.kind)(c.picked, context), c.measure) << "kind " << c.kind;
    }
}

// A real value that wraps into 32 bits as the "no value" sentinel, or a picked
// number equal to it, is given as the sentinel + 1; the kinds that have no
// value for too few numbers give the sentinel.
TEST(SimpleMeasures, NoRealValueReadsAsNoValue) {
    const struct {
        int kind;
        std::vector<int> picked;
    } wrapped[] = {
        {6, {INT_MAX, 1}}, {6, {INT_MIN}},      {7, {INT_MIN}},      {8, {INT_MIN}},      {14, {INT_MIN, 5}},
        {15, {INT_MIN}},   {16, {-1, INT_MAX}}, {17, {-1, INT_MAX}}, {18, {-1, INT_MAX}},
    };
    for (const auto& c : wrapped)
        EXPECT_EQ(MeasureOfKind(c.kind)(c.picked, MeasureContext{}), NoMeasureValue + 1) << "kind " << c.kind;
    const MeasureContext context{};
    const std::vector<int> oddSum = {INT_MAX, 1};
    const std::vector<int> lowest = {INT_MIN};
    EXPECT_EQ(MeasureOddNumbersSum(oddSum, context), NoMeasureValue + 1);
    EXPECT_EQ(MeasureHighNumbersSum(oddSum, context), NoMeasureValue + 1);
    EXPECT_EQ(MeasureEvenNumbersSum(lowest, context), NoMeasureValue + 1);
    EXPECT_EQ(MeasureLowNumbersSum(lowest, context), NoMeasureValue + 1);
    EXPECT_EQ(MeasureNumberAtPosition(lowest, context), NoMeasureValue + 1);

    for (int kind : {7, 14, 15, 16, 17, 18, 19})
        EXPECT_EQ(MeasureOfKind(kind)({}, context), NoMeasureValue) << "kind " << kind;
    EXPECT_EQ(MeasureNumberAtPosition({}, context), NoMeasureValue);
}

TEST(MeasureOfKind, CoversTheSimpleKindsOnly) {
    for (int kind = 1; kind <= 69; ++kind) {
        const bool simple = kind <= 21 || kind >= 41;
        EXPECT_EQ(MeasureOfKind(kind) != nullptr, simple) << kind;
    }
    for (int kind : {0, -1, 70, 109}) EXPECT_EQ(MeasureOfKind(kind), nullptr) << kind;
}

}  // namespace
