// The column forms give every ticket exactly the value of the measure itself,
// at every instruction-set level (one case each, a level this processor lacks
// skipped; at AVX-512 the VBMI loops where the processor has them): for every
// simple and digit kind and the sums and runs of the advanced items, on random
// columns of numbers up to 127 (repeats, any order), of lengths that fill a
// byte or pass it, for block sizes that end inside a vector.
#include "measures/ColumnMeasures.h"
#include "measures/DigitMeasures.h"
#include "measures/MeasureKinds.h"
#include "measures/SimpleMeasures.h"
#include "support/CpuLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<MeasureFn> MeasuresWithColumns() {
    std::vector<MeasureFn> measures;
    for (int kind = 1; kind <= 69; ++kind)
        if (MeasureOfKind(kind) != nullptr) measures.push_back(MeasureOfKind(kind));
    for (MeasureFn item :
         {MeasurePrimeSum, MeasureOddNumbersSum, MeasureEvenNumbersSum, MeasureHighNumbersSum, MeasureLowNumbersSum,
          MeasureSuccessiveRuns2, MeasureSuccessiveRuns3, MeasureSuccessiveRuns4, MeasureSuccessiveRuns5})
        measures.push_back(item);
    return measures;
}

// tickets x length numbers, column by column.
struct Columns {
    std::vector<std::vector<uint8_t>> Data;
    std::vector<const uint8_t*> Pointers;

    std::vector<int> Ticket(std::size_t t) const {
        std::vector<int> numbers;
        for (const auto& column : Data) numbers.push_back(column[t]);
        return numbers;
    }
};

Columns RandomColumns(std::mt19937& random, std::size_t length, std::size_t tickets, int highest) {
    Columns columns;
    columns.Data.assign(length, std::vector<uint8_t>(tickets));
    for (std::size_t t = 0; t < tickets; ++t) {
        std::vector<int> numbers(length);
        const int shape = static_cast<int>(random() % 4);
        for (int& n : numbers) {
            n = static_cast<int>(random() % static_cast<unsigned>(highest + 1));
            if (shape == 1) n = 127 - static_cast<int>(random() % 12);  // near the top, many runs
        }
        if (shape != 2) std::sort(numbers.begin(), numbers.end());
        if (shape == 3 && length > 1) numbers[1] = numbers[0];  // a number twice
        for (std::size_t j = 0; j < length; ++j) columns.Data[j][t] = static_cast<uint8_t>(numbers[j]);
    }
    for (const auto& column : columns.Data) columns.Pointers.push_back(column.data());
    return columns;
}

// Distinct numbers in ascending order, some of them runs near the top.
Columns AscendingColumns(std::mt19937& random, std::size_t length, std::size_t tickets, int highest) {
    Columns columns;
    columns.Data.assign(length, std::vector<uint8_t>(tickets));
    std::vector<int> pool(static_cast<std::size_t>(highest) + 1);
    for (int n = 0; n <= highest; ++n) pool[n] = n;
    for (std::size_t t = 0; t < tickets; ++t) {
        std::shuffle(pool.begin(), pool.end(), random);
        std::vector<int> numbers(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(length));
        if (random() % 4 == 0)
            for (std::size_t j = 0; j < length; ++j) numbers[j] = 128 - static_cast<int>(length) + static_cast<int>(j);
        std::sort(numbers.begin(), numbers.end());
        for (std::size_t j = 0; j < length; ++j) columns.Data[j][t] = static_cast<uint8_t>(numbers[j]);
    }
    for (const auto& column : columns.Data) columns.Pointers.push_back(column.data());
    return columns;
}

void ExpectTheMeasuresOwn(CpuLevel level, const Columns& columns, std::size_t length, std::size_t tickets,
                          bool ascending, const MeasureContext& context, const std::string& what) {
    for (MeasureFn measure : MeasuresWithColumns()) {
        const ColumnMeasure column(measure, context, level);
        if (!column.Valid()) continue;
        std::vector<ColumnValue> values(tickets, 12345);
        ASSERT_TRUE(column.Take(columns.Pointers.data(), length, tickets, values.data(), ascending));
        for (std::size_t t = 0; t < tickets; ++t) {
            const std::vector<int> ticket = columns.Ticket(t);
            const int expected = measure(Numbers(ticket), context);
            ASSERT_EQ(values[t], expected == NoMeasureValue ? NoColumnValue : expected)
                << what << ", length " << length << ", ticket " << t;
        }
    }
}

// Once per instruction-set level; a level this processor lacks is skipped.
using ColumnMeasuresAtLevel = CpuLevelTest;

TEST_P(ColumnMeasuresAtLevel, EveryTicketGetsTheMeasuresOwnValue) {
    std::mt19937 random(20261212);
    const std::vector<int> partner = {3, 11, 19, 26, 38, 45, 127, 0};
    for (const int highest : {49, 90, 127}) {
        const MeasureContext context{highest, Numbers(partner)};
        for (const std::size_t length : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 20u, 80u}) {
            for (const std::size_t tickets : {1u, 64u, 300u}) {
                const std::string what =
                    "highest " + std::to_string(highest) + ", " + std::to_string(tickets) + " tickets";
                ExpectTheMeasuresOwn(GetParam(), RandomColumns(random, length, tickets, highest), length, tickets,
                                     false, context, what);
                if (length <= static_cast<std::size_t>(highest) + 1)
                    ExpectTheMeasuresOwn(GetParam(), AscendingColumns(random, length, tickets, highest), length,
                                         tickets, true, context, "ascending, " + what);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ColumnMeasuresAtLevel, ::testing::ValuesIn(EveryCpuLevel), CpuLevelCaseName());

TEST(ColumnMeasures, EveryFamilyIsFoundForTheMeasuresThatHaveOne) {
    const MeasureContext context{49, {}};
    for (const int kind :
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 41, 42, 43, 44, 47, 49, 56, 68})
        EXPECT_TRUE(ColumnMeasure(MeasureOfKind(kind), context).Valid()) << "kind " << kind;
}

TEST(ColumnMeasures, TooManyNumbersForSixteenBitsAreLeftToTheCaller) {
    const MeasureContext context{49, {}};
    std::vector<uint8_t> column(10, 127);
    const std::vector<const uint8_t*> columns(300, column.data());  // 300 x 127 passes 16 bits
    for (MeasureFn measure : {MeasureNumberSum, MeasureOdd, MeasureAC}) {
        std::vector<ColumnValue> values(10, 7);
        const ColumnMeasure sum(measure, context);
        ASSERT_TRUE(sum.Valid());
        EXPECT_FALSE(sum.Take(columns.data(), columns.size(), column.size(), values.data()));
        EXPECT_EQ(values, std::vector<ColumnValue>(10, 7));
        EXPECT_TRUE(sum.Take(columns.data(), 200, column.size(), values.data()));
    }
}

}  // namespace
