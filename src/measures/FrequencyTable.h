#pragma once
// Frequency routines over past drawings: the ranking of the numbers by how often
// they were drawn at chosen positions, and the value distribution of one
// condition measure written into the scratch table tmp:
//
//   value rows   value | count | share ("%.2f" and "%")   ascending by text
//   summary      "Total" | sum of counts | "100%"
//                "Max Frequency", "Min Frequency", "Max", "Min" | value | ""
//                "Average" | mean of the distinct values ("%.2f") | ""
//
// Every field is a text, addressed by position; the statistics windows write
// the same layout.
#include "measures/ConditionCalculator.h"

#include <string>
#include <vector>

class TADOQuery;

// The numbers 1 to 80 ordered by how often they stand at the positions of the
// drawings (1-based; a position a drawing lacks and a value outside 1 to 80 are
// skipped), most drawn first, equal counts in ascending number order; the first
// HighestNumber of them (at most 80; none when HighestNumber is 0 or less).
std::vector<int> RankNumbersByFrequency(std::vector<std::vector<int>> drawings, std::vector<int> positions);

// A distinct value text and how many values have exactly that text.
struct DistinctValue {
    std::string Text;
    int Frequency = 0;
};
// The distinct texts of the values in ascending byte order (so 1, 10, 2).
std::vector<DistinctValue> DistinctValues(const ValueTexts& values);

// Appends the value rows and the summary rows of the values to tmp, which is open
// on the empty table tmp, posting each row. A value text that is not an integer
// raises EConvertError; the rows posted before it stay. With at least one value,
// defaultValue becomes "min-max" (or the single value) and tmp is left on its
// first row; with none, only the "Total" row is written and defaultValue keeps
// its text.
void WriteFrequencyRows(TADOQuery& tmp, const ValueTexts& values, std::string& defaultValue);

// The proposed condition of a set of values: "min-max", or the single value when
// both are equal.
std::string ProposedCondition(int smallest, int largest);
