#pragma once
// The simple measures of kinds 1 to 21 and the sums, counts and runs that the
// advanced filters' items and the position analysis use. Each works on the picked
// numbers in their order (never sorting them), allocates nothing for numbers of
// the usual range, and has no value (nullopt) where the numbers allow none.
#include "measures/Measure.h"

// A number below 10 is its own unit digit; otherwise the second character of its
// decimal text (the last digit for 10 to 99).
int UnitDigit(int n) noexcept;

// Kinds 1 to 21, in kind order. Kinds 3 and 4 read context.HighestNumber; kind 21
// counts the entries of context.Partner that occur among the picked numbers.
std::optional<int> MeasureOdd(Numbers picked, const MeasureContext& context);
std::optional<int> MeasureEven(Numbers picked, const MeasureContext& context);
std::optional<int> MeasureHigh(Numbers picked, const MeasureContext& context);
std::optional<int> MeasureLow(Numbers picked, const MeasureContext& context);
std::optional<int> MeasurePrime(Numbers picked, const MeasureContext& context);
std::optional<int> MeasureNumberSum(Numbers picked, const MeasureContext& context);
std::optional<int> MeasureAverageValue(Numbers picked, const MeasureContext& context);       // none when empty
std::optional<int> MeasureUnitNumberSum(Numbers picked, const MeasureContext& context);
std::optional<int> MeasureUnitNumberDifferentNumbers(Numbers picked, const MeasureContext& context);
std::optional<int> MeasureSuccessive(Numbers picked, const MeasureContext& context);
std::optional<int> MeasureSuccessiveGroups(Numbers picked, const MeasureContext& context);
std::optional<int> MeasureOddSuccessive(Numbers picked, const MeasureContext& context);
std::optional<int> MeasureEvenSuccessive(Numbers picked, const MeasureContext& context);
std::optional<int> MeasureMinimumNumber(Numbers picked, const MeasureContext& context);      // none when empty
std::optional<int> MeasureMaximumNumber(Numbers picked, const MeasureContext& context);      // none when empty
std::optional<int> MeasureFirstLastDistance(Numbers picked, const MeasureContext& context);  // none when empty
std::optional<int> MeasureMaxDistance(Numbers picked, const MeasureContext& context);        // none below two
std::optional<int> MeasureAverageDistance(Numbers picked, const MeasureContext& context);    // none below two
std::optional<int> MeasureDifferentDistance(Numbers picked, const MeasureContext& context);  // none when empty
std::optional<int> MeasureAC(Numbers picked, const MeasureContext& context);
std::optional<int> MeasureSameLastDrawn(Numbers picked, const MeasureContext& context);

// Sums of the prime, odd, even, high (>= HighestNumber / 2 + 1) and low
// (<= HighestNumber / 2) picked numbers.
std::optional<int> MeasurePrimeSum(Numbers picked, const MeasureContext& context);
std::optional<int> MeasureOddNumbersSum(Numbers picked, const MeasureContext& context);
std::optional<int> MeasureEvenNumbersSum(Numbers picked, const MeasureContext& context);
std::optional<int> MeasureHighNumbersSum(Numbers picked, const MeasureContext& context);
std::optional<int> MeasureLowNumbersSum(Numbers picked, const MeasureContext& context);
// The first picked number; none when empty.
std::optional<int> MeasureNumberAtPosition(Numbers picked, const MeasureContext& context);

// How many entries of set (in set order, repeats counted) equal a picked number.
int CountInSet(Numbers picked, Numbers set) noexcept;
// The number of runs of successive numbers (each one more than the one before)
// of exactly k numbers; a k below 2 gives 0.
int CountSuccessiveRunsOfLength(Numbers picked, int k) noexcept;
