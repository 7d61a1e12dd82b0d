#pragma once
// The measure pages of the statistics window: each drawing of the range measured
// over its picked numbers (the numbers at the ticked positions, in their order),
// one row per drawing with the label and numbers text in fields 0 and 1. Every
// routine reads HighestNumber and raises the conversion error of a numbers text
// that is no number list; a drawing without picked numbers gets its empty values.
#include "statistics/AnalysisPage.h"

#include <string>
#include <vector>

// Odd-Even (table OddEven): 2 the odd numbers, each as two-digit text followed by
// a blank ("0" when none), 3 the even ones alike, 4-5 their counts, 6-7 their
// sums, 8 the pattern ("1" odd, "0" even per number).
AnalysisPage AnalyzeOddEven(const DrawingRange& range, const std::vector<int>& positions);
// Low-High (table BigSmall): the same with low (below HighestNumber / 2 + 1) in
// place of odd and high in place of even; the pattern has "0" low, "1" high.
AnalysisPage AnalyzeBigSmall(const DrawingRange& range, const std::vector<int>& positions);
// Successive (table BeJoined): 2-5 CalcSuccessive, CalcSuccessiveGroups,
// CalcOddSuccessive, CalcEvenSuccessive.
AnalysisPage AnalyzeBeJoined(const DrawingRange& range, const std::vector<int>& positions);
// Sum (table SumA): 2 total, 3 high, 4 low, 5 odd, 6 even, 7 prime, 8 unit sum,
// 9 digit sum of the total, 10 digit sum of all numbers.
AnalysisPage AnalyzeSum(const DrawingRange& range, const std::vector<int>& positions);
// Distance (table Apart): 2-5 CalcFirstLastDistance, CalcMaxDistance,
// CalcAverageDistance, CalcDifferentDistance ("0" where a drawing has too few
// numbers for the measure).
AnalysisPage AnalyzeApart(const DrawingRange& range, const std::vector<int>& positions);
// AC (table ACA): 2 CalcAC.
AnalysisPage AnalyzeAC(const DrawingRange& range, const std::vector<int>& positions);

// The Range page's count of ranges: the box's text when it is a number from 1 to
// 15, otherwise 3.
int RangeCountOption(const std::string& text);
// One range of numbers, both ends included; empty when High < Low.
struct NumberRange {
    int Low;
    int High;
};
// `count` consecutive ranges covering 1 to `highest`: q = highest / count numbers
// each, the last one taking the remainder too (49 and 5: 1-9 ... 37-49).
std::vector<NumberRange> SplitIntoRanges(int highest, int count);
// Range (table IntervalA): field i + 1 counts the picked numbers in range i, for
// the ranges of the box's count; those columns are titled "01-09". The columns of
// the ranges not in use, and of a range left empty when HighestNumber is below
// the count, keep their "Tmp" titles and are hidden.
AnalysisPage AnalyzeInterval(const DrawingRange& range, const std::vector<int>& positions,
                             const std::string& countText);
// Divided (table Residue): d from the box's text (EConvertError when it is not a
// number from 1 to 10); 2 the counts per remainder joined ("230"), 3 to d + 2 the
// count of each remainder 0 to d - 1; the columns past d + 2 hidden.
AnalysisPage AnalyzeResidue(const DrawingRange& range, const std::vector<int>& positions,
                            const std::string& divisorText);
// The class of a number on the Multiple page: 7 for multiples of 7, then 5, 3 and
// 2 for the remaining multiples of 5, 3 and 2, 1 for the rest of 1 to highest; 0
// outside 1 to highest.
int MultipleClass(int number, int highest);
// Multiple (table Multiple): 2 the class counts of 7, 5, 3, 2, 1 joined
// ("12200"), 3 to 7 the same counts.
AnalysisPage AnalyzeMultiple(const DrawingRange& range, const std::vector<int>& positions);
