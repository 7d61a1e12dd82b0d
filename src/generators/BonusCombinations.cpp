/*
 * Counts combinations with a capped binomial and walks them with a cursor that keeps k ascending
 * pool positions and the values at those positions. Seek fixes one position at a time, skipping
 * whole blocks of ranks whose position starts lower; Next advances like an odometer and wraps back
 * to the first combination.
 */
#include "generators/BonusCombinations.h"

#include "base/U_generalunit.h"
#include "platform/text/Convert.h"

// Example: Binomial(5, 2) goes 1 x 5 / 1 = 5, then 5 x 4 / 2 = 10. Each step's value is C(n, i +
// 1), and 128 bits hold the product before the division. The loop stops once the count reaches the
// cap.
uint64_t Binomial(int64_t n, int k) {
    if (k < 0 || n < k) return 0;
    unsigned __int128 count = 1;
    // Each step's product of consecutive numbers divides exactly.
    for (int i = 0; i < k; ++i) {
        count = count * static_cast<unsigned __int128>(n - i) / static_cast<unsigned>(i + 1);
        if (count >= CombinationCountCap) return CombinationCountCap;
    }
    return static_cast<uint64_t>(count);
}

uint64_t Combinations::Count() const {
    if (K < 1 || K > MaxCombinationSize) return 0;
    return Binomial(static_cast<int64_t>(Pool.size()), K);
}

Combinations BuildBonusCombinations(const std::string& memoText, int bonusBallCount) {
    return {ParseNumberList(Trim(memoText)), bonusBallCount};
}

Combinations BuildAddedBonusCombinations(const std::string& numbersText, const std::string& countText) {
    Combinations combinations{ParseNumberList(Trim(numbersText)), 0};
    combinations.K = StrToInt(countText);
    return combinations;
}

CombinationCursor::CombinationCursor(const Combinations& combinations)
    : pool_(combinations.Pool.data()), n_(static_cast<int>(combinations.Pool.size())), k_(combinations.K) {
    First();
}

void CombinationCursor::First() {
    for (int j = 0; j < k_; ++j) positions_[j] = j;
    FillValues(0);
}

void CombinationCursor::FillValues(int from) {
    for (int j = from; j < k_; ++j) values_[j] = pool_[positions_[j]];
}

void CombinationCursor::Seek(uint64_t rank) {
    int candidate = 0;
    for (int j = 0; j < k_; ++j) {
        const int rest = k_ - j - 1;  // positions still to choose after this one
        // The combinations whose position j is candidate, the ones before fixed.
        for (;; ++candidate) {
            // Example: n 4, k 2, rank 4. Candidate 0 covers C(3, 1) = 3 ranks, leaving 1, and
            // candidate 1 covers 2, so position 0 is 1. Then candidate 2 covers 1 rank, leaving 0,
            // and position 1 is 3, giving (1, 3).
            const uint64_t here = Binomial(n_ - candidate - 1, rest);
            if (rank < here) break;
            rank -= here;
        }
        positions_[j] = candidate++;
    }
    FillValues(0);
}

bool CombinationCursor::Next() {
    int j = k_ - 1;
    while (j >= 0 && positions_[j] == n_ - k_ + j) --j;
    if (j < 0) {
        First();
        return false;
    }
    ++positions_[j];
    // The positions after j restart just above it; FillValues rewrites the values from j on.
    for (int i = j + 1; i < k_; ++i) positions_[i] = positions_[i - 1] + 1;
    FillValues(j);
    return true;
}
