#pragma once
// Measures of the filter kinds 41 to 69: the parity of the sum, decades, and the
// decimal digits of the picked numbers. The filter predicates (tickets) and the
// condition calculators (past drawings) both call these, so a range read off past
// drawings selects tickets by the very measure that was charted.
//
// Reading a number: a number of 10 or more has the first character of its decimal
// text as its tens digit and the second as its unit digit; a number below 10 is
// its own unit digit and reads as having the tens digit 0. A negative number,
// which no ticket or drawing holds, has no digits: it adds nothing to a digit
// count or a digit set. Every measure here has a value (0 or more) for every
// list, the empty one included.
#include "measures/Measure.h"

#include <array>
#include <cstdint>

// The numbers from 1 to 99 whose two digits (a number below 10 written with a
// leading 0) are both even (kind 54) or both odd (kind 57).
inline constexpr std::array<int, 24> EvenOnlyPairNumbers = {2,  4,  6,  8,  20, 22, 24, 26, 28, 40, 42, 44,
                                                            46, 48, 60, 62, 64, 66, 68, 80, 82, 84, 86, 88};
inline constexpr std::array<int, 25> OddOnlyPairNumbers = {11, 13, 15, 17, 19, 31, 33, 35, 37, 39, 51, 53, 55,
                                                           57, 59, 71, 73, 75, 77, 79, 91, 93, 95, 97, 99};

// One measure per kind. The context is read by kind 45 (Partner: the numbers of
// the drawing compared with, picked at the same positions) and kind 51
// (HighestNumber); the others read the picked numbers alone.
int MeasureSumValueEvenOdd(Numbers picked, const MeasureContext& context);             // 41
int MeasureUnitNumberGroupCount(Numbers picked, const MeasureContext& context);        // 42
int MeasureDecadeGroupCount(Numbers picked, const MeasureContext& context);            // 43
int MeasureDifferentDecadeCount(Numbers picked, const MeasureContext& context);        // 44
int MeasureSameEndUnitsWithLastDrawn(Numbers picked, const MeasureContext& context);   // 45
int MeasureHighUnitsCount(Numbers picked, const MeasureContext& context);              // 46
int MeasureOddUnitsCount(Numbers picked, const MeasureContext& context);               // 47
int MeasureLowest4UnitsCount(Numbers picked, const MeasureContext& context);           // 48
int MeasureSuccessivePairedUnitsCount(Numbers picked, const MeasureContext& context);  // 49
int MeasurePairsCountOddAndEvenUnits(Numbers picked, const MeasureContext& context);   // 50
int MeasureInterChangeableUnitsCount(Numbers picked, const MeasureContext& context);   // 51
int MeasureCountFor123Units(Numbers picked, const MeasureContext& context);            // 52
int MeasureEvenUnitsCount(Numbers picked, const MeasureContext& context);              // 53
int MeasurePairsCountEvenUnitsOnly(Numbers picked, const MeasureContext& context);     // 54
int MeasurePairsCountFor123Units(Numbers picked, const MeasureContext& context);       // 55
int MeasureSuccessiveEndUnits(Numbers picked, const MeasureContext& context);          // 56
int MeasurePairsCountOddUnitsOnly(Numbers picked, const MeasureContext& context);      // 57
int MeasureRootSum(Numbers picked, const MeasureContext& context);                     // 68
int MeasureFirstAndSecondUnitSum(Numbers picked, const MeasureContext& context);       // 69

// Kinds 58 to 67: how often the digit d occurs among the two digits of every
// picked number (a number below 10 gives itself and 0); 0 for a d outside 0 to 9.
int UnitsNumberCount(Numbers picked, int digit);
// How many picked numbers have the unit digit d; 0 for a d outside 0 to 9.
int LastDigitCount(Numbers picked, int digit);

// The digit sets the set measures look at, bit d for the digit d: the unit
// digits; the decades (0 to 9 for 0 to 99, none for other numbers); every
// digit, tens and units, a number below 10 adding its unit only. The set of
// several numbers is the union of theirs.
std::uint16_t UnitDigitSetOf(Numbers picked);
std::uint16_t DecadeSetOf(Numbers picked);
std::uint16_t DigitSetOf(Numbers picked);

// The measure of a filter kind in 41..69; nullptr for any other kind.
MeasureFn DigitMeasureOfKind(int kind);
