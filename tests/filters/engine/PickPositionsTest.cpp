/*
 * Tests PickPositions, which takes a ticket's numbers at 1-based positions in the order the
 * positions are listed, skipping positions outside 1 to size and repeating a position as often as
 * it appears. It comes in a form that returns the picks and a form that fills a caller's span and
 * returns the count. IsPrimeNumber is checked against the primes up to 80 and chosen values
 * beyond.
 */
#include "filters/engine/U_filters.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

struct PickCase {
    std::vector<int> numbers;
    std::vector<int> positions;
    std::vector<int> picked;
};

// Tracing the first case: position 6 gives 41, 0 is skipped, 2 gives 12, 9 is past the six numbers
// and is skipped, and 2 gives 12 again.
const PickCase PickCases[] = {
    {{5, 12, 19, 30, 33, 41}, {6, 0, 2, 9, 2}, {41, 12, 12}},  // skips 0 and 9, repeats 2, keeps order
    {{4, 5, 6}, {3, 1, 2}, {6, 4, 5}},
    {{5, 12, 19}, {}, {}},
    {{5, 12, 19}, {0, -1, 4, INT_MAX, INT_MIN}, {}},
    {{}, {1, 2}, {}},
    {{7, 8}, {2, 2, 2, 1}, {8, 8, 8, 7}},
};

TEST(PickPositions, TakesTheNumbersAtThePositionsInPositionOrder) {
    for (const PickCase& c : PickCases) EXPECT_EQ(PickPositions(c.numbers, c.positions), c.picked);
}

// The span covers only two of the three ints, so picking stops after 30 (position 4) and 19
// (position 3). The count is 2 although all four positions are valid, and buffer[2] keeps -1.
TEST(PickPositions, IntoABufferWritesNoMoreThanItHolds) {
    const std::vector<int> numbers = {5, 12, 19, 30};
    const std::vector<int> positions = {4, 3, 2, 1};
    int buffer[3] = {-1, -1, -1};
    ASSERT_EQ(PickPositions(numbers, positions, std::span<int>(buffer, 2)), 2u);
    EXPECT_EQ(buffer[0], 30);
    EXPECT_EQ(buffer[1], 19);
    EXPECT_EQ(buffer[2], -1);
}

TEST(PickPositions, LeavesTheCallersListsUnchanged) {
    const std::vector<int> numbers = {5, 12, 19};
    const std::vector<int> positions = {3, 0, 1};
    PickPositions(numbers, positions);
    EXPECT_EQ(numbers, (std::vector<int>{5, 12, 19}));
    EXPECT_EQ(positions, (std::vector<int>{3, 0, 1}));
}

TEST(IsPrimeNumber, GivesTheTwentyTwoPrimesUpTo80) {
    const std::vector<int> primes = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31,
                                     37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79};
    std::vector<int> found;
    for (int n = 0; n <= 80; ++n)
        if (IsPrimeNumber(n)) found.push_back(n);
    EXPECT_EQ(found, primes);
}

// The squares 9, 25, 49 and 7921 (89 × 89) are not prime, so the divisor search must reach the
// square root. 2147483647 is INT_MAX and prime.
TEST(IsPrimeNumber, FollowsItsRuleBeyondTheTicketRange) {
    const struct {
        int n;
        bool prime;
    } cases[] = {{0, false},
                 {1, false},
                 {2, true},
                 {3, true},
                 {9, false},
                 {15, false},
                 {25, false},
                 {49, false},
                 {77, false},
                 {79, true},
                 {127, true},
                 {128, false},
                 {129, false},
                 {131, true},
                 {7919, true},
                 {7921, false},
                 {2147483647, true},
                 {-4, false},
                 // an odd number below 1 has no divisor between 2 and n - 1
                 {-3, true}};
    for (const auto& c : cases) EXPECT_EQ(IsPrimeNumber(c.n), c.prime) << c.n;
}

}  // namespace
