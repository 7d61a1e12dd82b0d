#pragma once
// Condition calculators: the value of one filter measure for each past drawing.
// Every member runs the same frame: each drawing text is trimmed, read with
// ParseListedNumbers (its conversion error, or "Drawing <j> holds more than 80
// numbers", j counted from 1 in the list, ends the whole call before any value
// is computed) and reduced with PickPositions to the numbers at the positions; then
// each pick is measured and its value written as a decimal text, one per drawing.
// A pick on which the measure has no value (too few numbers) gets the value 0.
// Neighbour members compare drawing j with drawing j + 1 and give one value per
// pair: n - 1 values for n drawings, none for fewer than two.
#include "measures/Measure.h"

#include <string>
#include <vector>

using DrawingTexts = std::vector<std::string>;  // one numbers text per drawing
using ValueTexts = std::vector<std::string>;    // one decimal text per value

// The calculator shapes: plain, and with a digit (or k) as last argument.
using PlainCalculator = ValueTexts (*)(const DrawingTexts& drawings, const std::vector<int>& positions);
using DigitCalculator = ValueTexts (*)(const DrawingTexts& drawings, const std::vector<int>& positions, int digit);

// The steps of the frame, for every member of the family.
// The picks of all drawings, in list order; raises the parse error of the first
// drawing that is no number list or holds more than 80 numbers.
std::vector<std::vector<int>> PickEachDrawing(const DrawingTexts& drawings, const std::vector<int>& positions);
// One value per drawing: measure(pick, {HighestNumber}), 0 where it has none.
ValueTexts MeasureEachDrawing(const DrawingTexts& drawings, const std::vector<int>& positions, MeasureFn measure);
// One value per neighbouring pair j, j + 1: measure(pick j + 1, {HighestNumber,
// Partner = pick j}), 0 where it has none. The earlier drawing takes the part that
// the last drawing has in the ticket predicate.
ValueTexts MeasureNeighbourDrawings(const DrawingTexts& drawings, const std::vector<int>& positions, MeasureFn measure);

// Kinds 1 to 9.
ValueTexts CalcOdd(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcEven(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcHigh(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcLow(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcPrime(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcNumberSum(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcAverageValue(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcUnitNumberSum(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcUnitNumberDifferentNumbers(const DrawingTexts& drawings, const std::vector<int>& positions);

// Kinds 10 to 21 (kind 21 is a neighbour member).
ValueTexts CalcSuccessive(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcSuccessiveGroups(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcOddSuccessive(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcEvenSuccessive(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcMinimumNumber(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcMaximumNumber(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcFirstLastDistance(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcMaxDistance(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcAverageDistance(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcDifferentDistance(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcAC(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcSameLastDrawn(const DrawingTexts& drawings, const std::vector<int>& positions);

// Measures of the advanced filters' items and of the position analysis.
// How many entries of the set (in set order, repeats counted) equal a picked number.
ValueTexts CalcCountInSet(const DrawingTexts& drawings, const std::vector<int>& set, const std::vector<int>& positions);
// The number of runs of successive numbers of exactly k numbers.
ValueTexts CalcSuccessiveK(const DrawingTexts& drawings, const std::vector<int>& positions, int k);
ValueTexts CalcPrimeSum(const DrawingTexts& drawings, const std::vector<int>& positions);
// The first picked number; raises std::out_of_range "vector" when a drawing has
// none (after every drawing was read, so a parse error comes first).
ValueTexts CalcNumberAtPosition(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcOddNumbersSum(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcEvenNumbersSum(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcHighNumbersSum(const DrawingTexts& drawings, const std::vector<int>& positions);
ValueTexts CalcLowNumbersSum(const DrawingTexts& drawings, const std::vector<int>& positions);
