#pragma once
// Picking the numbers at a filter's positions, and the prime test: shared by the
// measures, the condition calculators and the filter predicates.
#include "measures/Measure.h"

#include <cstddef>
#include <span>
#include <vector>

// The numbers at the 1-based positions, in the order of the positions; a position
// below 1 or past the last number is skipped, a position named twice gives its
// number twice. Writes at most out.size() numbers (give it room for
// positions.size()) and returns how many it wrote. No allocation.
std::size_t PickPositions(Numbers numbers, std::span<const int> positions, std::span<int> out) noexcept;
std::vector<int> PickPositions(Numbers numbers, std::span<const int> positions);

// 1 is not prime, 2 is; other even numbers (0 included) are not; any other number
// is prime when no d with 2 <= d <= n - 1 divides it.
bool IsPrimeNumber(int n) noexcept;
