#pragma once
// The condition measure table: binds each simple filter kind (1 to 21, 41 to 69)
// and the position analysis (109) to its calculator, its digit, how many values it
// gives and its chart title, so that the assistant's chart and the default
// conditions measure a kind the same way.
#include "measures/ConditionCalculator.h"

#include <string>
#include <vector>

constexpr int PositionAnalysisTag = 109;

struct ConditionMeasure {
    int Kind;
    PlainCalculator Measure;       // set for every row without a digit
    DigitCalculator DigitMeasure;  // set for the rows with a digit (kinds 58 to 67)
    int Digit;                     // kind - 58 for kinds 58 to 67, otherwise -1
    bool Neighbour;                // n - 1 values for n drawings (kinds 21 and 45)
    const char* Title;             // the chart title; row 109 builds its own (ConditionMeasureTitle)
    bool Generator;                // the default conditions compute this kind
};

// The row of a kind, or nullptr for a kind without one.
const ConditionMeasure* FindConditionMeasure(int kind);

// The row's measure over the drawings at the positions, with the row's digit.
ValueTexts RunConditionMeasure(const ConditionMeasure& row, const DrawingTexts& drawings,
                               const std::vector<int>& positions);

// The row's title; for row 109 "Position " and the first position, which must be
// there (std::out_of_range "vector" otherwise).
std::string ConditionMeasureTitle(const ConditionMeasure& row, const std::vector<int>& positions);
