/*
 * Checks CountCombinations(n, k) two ways: against a table of chosen pairs, and against every pair
 * with n up to 80, taken from Pascal's triangle built in 128-bit arithmetic. The expected value is
 * the binomial coefficient. It is 0 when k is negative, when k exceeds n, or when n is negative.
 * It is the int64_t maximum when the coefficient is larger than 64 bits can hold.
 */
#include "wheels/U_buildtickets.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// The value CountCombinations must return for any coefficient above the int64_t range; the
// triangle check caps its 128-bit values at it.
constexpr int64_t Saturated = std::numeric_limits<int64_t>::max();

struct CombinationCase {
    int n;
    int k;
    int64_t count;
};

const CombinationCase Cases[] = {
    {80, 2, 3160},
    {80, 3, 82160},
    {49, 6, 13983816},
    {3, 5, 0},
    {5, 0, 1},
    {1, 1, 1},
    {6, 6, 1},
    {30, 14, 145422675},
    {44, 12, 21090682613},
    {59, 11, 279871768995},
    {24, 16, 735471},
    {25, 15, 3268760},
    {80, 15, 6635869816740560},
    {80, 16, 26958221130508525},
    {80, 20, 3535316142212174320},
    {66, 33, 7219428434016265740},  // the largest coefficient that fits
    {0, 0, 1},
    {5, -1, 0},
    {-1, -1, 0},
    {-3, 0, 0},
    {100000, 2, 4999950000},
    {2147483647, 2147483647, 1},
    {2147483647, 2147483646, 2147483647},
    // Coefficients beyond the 64-bit range saturate.
    {67, 33, Saturated},
    {80, 40, Saturated},
    {2147483647, 1000, Saturated},
};

class CountCombinationsCase : public ::testing::TestWithParam<CombinationCase> {};

TEST_P(CountCombinationsCase, GivesTheCoefficient) {
    const CombinationCase& c = GetParam();
    EXPECT_EQ(CountCombinations(c.n, c.k), c.count) << "C(" << c.n << ", " << c.k << ")";
}

INSTANTIATE_TEST_SUITE_P(Pairs, CountCombinationsCase, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<CombinationCase>& info) {
                             // Each table row becomes its own test case, named from n and k, so a
                             // failure names the pair.
                             return "N" + NumberCaseName(info.param.n) + "_K" + NumberCaseName(info.param.k);
                         });

// Every pair up to 80 against Pascal's triangle, built with a wider integer.
TEST(CountCombinations, MatchesPascalsTriangleUpTo80) {
    // Only row[0] starts at 1. After pass n, row[k] holds C(n, k). Since C(80, 40) is about
    // 1.1e23, every value fits in 128 bits and none wraps before the cap is applied.
    unsigned __int128 row[81] = {1};
    for (int n = 0; n <= 80; ++n) {
        // Updating from k = n down to 1 reads row[k - 1] before it changes. For n = 2, [1,1,0]
        // becomes [1,2,1].
        if (n > 0)
            for (int k = n; k >= 1; --k) row[k] += row[k - 1];
        for (int k = 0; k <= n; ++k) {
            const int64_t expected =
                row[k] > static_cast<unsigned __int128>(Saturated) ? Saturated : static_cast<int64_t>(row[k]);
            ASSERT_EQ(CountCombinations(n, k), expected) << "C(" << n << ", " << k << ")";
        }
        // A k just past n must give 0 for every n, including n = 0 with k = 1.
        ASSERT_EQ(CountCombinations(n, n + 1), 0);
    }
}

}  // namespace
