#pragma once
// Condition calculators of the sum parity, decade and digit measures (filter
// kinds 41 to 69) and of the last-digit count of the statistics window: one
// decimal text per drawing, in list order, by the frame of ConditionCalculator.h.
#include "measures/ConditionCalculator.h"

ValueTexts CalcSumValueEvenOdd(const DrawingTexts& drawings, const std::vector<int>& positions);       // 41
ValueTexts CalcUnitNumberGroupCount(const DrawingTexts& drawings, const std::vector<int>& positions);  // 42
ValueTexts CalcDecadeGroupCount(const DrawingTexts& drawings, const std::vector<int>& positions);      // 43
ValueTexts CalcDifferentDecadeCount(const DrawingTexts& drawings, const std::vector<int>& positions);  // 44
// Kind 45, a neighbour member: value j counts the unit digits that drawings j and
// j + 1 share; n - 1 values for n drawings.
ValueTexts CalcSameEndUnitsWithLastDrawn(const DrawingTexts& drawings, const std::vector<int>& positions);   // 45
ValueTexts CalcHighUnitsCount(const DrawingTexts& drawings, const std::vector<int>& positions);              // 46
ValueTexts CalcOddUnitsCount(const DrawingTexts& drawings, const std::vector<int>& positions);               // 47
ValueTexts CalcLowest4UnitsCount(const DrawingTexts& drawings, const std::vector<int>& positions);           // 48
ValueTexts CalcSuccessivePairedUnitsCount(const DrawingTexts& drawings, const std::vector<int>& positions);  // 49
ValueTexts CalcPairsCountOddAndEvenUnits(const DrawingTexts& drawings, const std::vector<int>& positions);   // 50
// Kind 51 reads HighestNumber once per call.
ValueTexts CalcInterChangeableUnitsCount(const DrawingTexts& drawings, const std::vector<int>& positions);  // 51
ValueTexts CalcCountFor123Units(const DrawingTexts& drawings, const std::vector<int>& positions);           // 52
ValueTexts CalcEvenUnitsCount(const DrawingTexts& drawings, const std::vector<int>& positions);             // 53
ValueTexts CalcPairsCountEvenUnitsOnly(const DrawingTexts& drawings, const std::vector<int>& positions);    // 54
ValueTexts CalcPairsCountFor123Units(const DrawingTexts& drawings, const std::vector<int>& positions);      // 55
ValueTexts CalcSuccessiveEndUnits(const DrawingTexts& drawings, const std::vector<int>& positions);         // 56
ValueTexts CalcPairsCountOddUnitsOnly(const DrawingTexts& drawings, const std::vector<int>& positions);     // 57
// Kinds 58 to 67 with digit = kind - 58: the digit among both digits of every
// picked number (a number below 10 reads as "0n"); 0 for a digit outside 0 to 9.
ValueTexts CalcUnitsNumberCount(const DrawingTexts& drawings, const std::vector<int>& positions, int digit);
// Statistics only: how many picked numbers end in the digit; 0 outside 0 to 9.
ValueTexts CalcLastDigitCount(const DrawingTexts& drawings, const std::vector<int>& positions, int digit);
ValueTexts CalcRootSum(const DrawingTexts& drawings, const std::vector<int>& positions);                // 68
ValueTexts CalcFirstAndSecondUnitSum(const DrawingTexts& drawings, const std::vector<int>& positions);  // 69
