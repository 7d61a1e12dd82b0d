#pragma once
// The simple measures of kinds 1 to 21 and the sums, counts and runs that the
// advanced filters' items and the position analysis use. Each works on the picked
// numbers in their order (never sorting them), allocates nothing for numbers of
// the usual range, and has no value (NoMeasureValue) where the numbers allow none.
#include "measures/Measure.h"

// A number below 10 is its own unit digit; otherwise the second character of its
// decimal text (the last digit for 10 to 99).
int UnitDigit(int n) noexcept;

// Kinds 1 to 21, in kind order. Kinds 3 and 4 read context.HighestNumber; kind 21
// counts the entries of context.Partner that occur among the picked numbers.
int MeasureOdd(Numbers picked, const MeasureContext& context);
int MeasureEven(Numbers picked, const MeasureContext& context);
int MeasureHigh(Numbers picked, const MeasureContext& context);
int MeasureLow(Numbers picked, const MeasureContext& context);
int MeasurePrime(Numbers picked, const MeasureContext& context);
int MeasureNumberSum(Numbers picked, const MeasureContext& context);
int MeasureAverageValue(Numbers picked, const MeasureContext& context);  // none when empty
int MeasureUnitNumberSum(Numbers picked, const MeasureContext& context);
int MeasureUnitNumberDifferentNumbers(Numbers picked, const MeasureContext& context);
int MeasureSuccessive(Numbers picked, const MeasureContext& context);
int MeasureSuccessiveGroups(Numbers picked, const MeasureContext& context);
int MeasureOddSuccessive(Numbers picked, const MeasureContext& context);
int MeasureEvenSuccessive(Numbers picked, const MeasureContext& context);
int MeasureMinimumNumber(Numbers picked, const MeasureContext& context);      // none when empty
int MeasureMaximumNumber(Numbers picked, const MeasureContext& context);      // none when empty
int MeasureFirstLastDistance(Numbers picked, const MeasureContext& context);  // none when empty
int MeasureMaxDistance(Numbers picked, const MeasureContext& context);        // none below two
int MeasureAverageDistance(Numbers picked, const MeasureContext& context);    // none below two
int MeasureDifferentDistance(Numbers picked, const MeasureContext& context);  // none when empty
int MeasureAC(Numbers picked, const MeasureContext& context);
int MeasureSameLastDrawn(Numbers picked, const MeasureContext& context);

// Sums of the prime, odd, even, high (>= HighestNumber / 2 + 1) and low
// (<= HighestNumber / 2) picked numbers.
int MeasurePrimeSum(Numbers picked, const MeasureContext& context);
int MeasureOddNumbersSum(Numbers picked, const MeasureContext& context);
int MeasureEvenNumbersSum(Numbers picked, const MeasureContext& context);
int MeasureHighNumbersSum(Numbers picked, const MeasureContext& context);
int MeasureLowNumbersSum(Numbers picked, const MeasureContext& context);
// The first picked number; none when empty.
int MeasureNumberAtPosition(Numbers picked, const MeasureContext& context);

// How many runs of successive numbers have exactly 2, 3, 4, 5 numbers.
int MeasureSuccessiveRuns2(Numbers picked, const MeasureContext& context);
int MeasureSuccessiveRuns3(Numbers picked, const MeasureContext& context);
int MeasureSuccessiveRuns4(Numbers picked, const MeasureContext& context);
int MeasureSuccessiveRuns5(Numbers picked, const MeasureContext& context);

// How many entries of set (in set order, repeats counted) equal a picked number.
int CountInSet(Numbers picked, Numbers set) noexcept;
// The number of runs of successive numbers (each one more than the one before)
// of exactly k numbers; a k below 2 gives 0.
int CountSuccessiveRunsOfLength(Numbers picked, int k) noexcept;
