#pragma once
// Predicates of the simple filter kinds 41 to 69: true when the measure of the
// ticket's picked numbers is one of the filter's allowed values. Kind 45 compares
// with LastDrawnNumbers picked at the filter's positions, kind 51 reads
// HighestNumber; both at every call. No allocation per call.
#include "filters/engine/AllowedValues.h"
#include "measures/Measure.h"

#include <span>

bool CheckSumValueEvenOdd(Numbers picked, const AllowedValues& values);       // 41
bool CheckUnitNumberGroupCount(Numbers picked, const AllowedValues& values);  // 42
bool CheckDecadeGroupCount(Numbers picked, const AllowedValues& values);      // 43
bool CheckDifferentDecadeCount(Numbers picked, const AllowedValues& values);  // 44
bool CheckSameEndUnitsWithLastDrawn(Numbers picked, const AllowedValues& values,
                                    std::span<const int> positions);                // 45
bool CheckHighUnitsCount(Numbers picked, const AllowedValues& values);              // 46
bool CheckOddUnitsCount(Numbers picked, const AllowedValues& values);               // 47
bool CheckLowest4UnitsCount(Numbers picked, const AllowedValues& values);           // 48
bool CheckSuccessivePairedUnitsCount(Numbers picked, const AllowedValues& values);  // 49
bool CheckPairsCountOddAndEvenUnits(Numbers picked, const AllowedValues& values);   // 50
bool CheckInterChangeableUnitsCount(Numbers picked, const AllowedValues& values);   // 51
bool CheckCountFor123Units(Numbers picked, const AllowedValues& values);            // 52
bool CheckEvenUnitsCount(Numbers picked, const AllowedValues& values);              // 53
bool CheckPairsCountEvenUnitsOnly(Numbers picked, const AllowedValues& values);     // 54
bool CheckPairsCountFor123Units(Numbers picked, const AllowedValues& values);       // 55
bool CheckSuccessiveEndUnits(Numbers picked, const AllowedValues& values);          // 56
bool CheckPairsCountOddUnitsOnly(Numbers picked, const AllowedValues& values);      // 57
// Kinds 58 to 67, digit = kind - 58.
bool CheckUnitsNumberCount(Numbers picked, const AllowedValues& values, int digit);
bool CheckRootSum(Numbers picked, const AllowedValues& values);                // 68
bool CheckFirstAndSecondUnitSum(Numbers picked, const AllowedValues& values);  // 69
