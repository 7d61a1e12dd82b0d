#pragma once
// Small helpers the analysis routines share.
#include "measures/ConditionCalculator.h"
#include "statistics/AnalysisPage.h"

#include <string>
#include <vector>

// Whether a drawing range leaves out a line whose label repeats the label of
// the line just before it (a first line with an empty label counts as one).
enum class RepeatedLabels { Skip, Take };

// The drawings of the lines, each as its label and numbers text (DrawingLabel,
// DrawingNumbersText), from the first line labelled `from` to the first later
// line labelled `to`, both included, in file order. A later line labelled
// `from` is taken and never ends the range; with no later `to` line the range
// runs to the end. An empty `from` (none chosen) or one no line carries gives
// no drawings. Skipped repeats take no part at all.
DrawingRange DrawingsFromTo(const std::vector<std::string>& lines, const std::string& from, const std::string& to,
                            RepeatedLabels repeated);

// One row per drawing, `width` fields wide, with the label and the numbers text
// in fields 0 and 1 and the rest empty. A row one field wide holds the label
// alone; no row holds more than `width` fields.
std::vector<AnalysisRow> DrawingRows(const DrawingRange& range, int width);

// The numbers texts of the drawings, in range order, as the calculators take them.
DrawingTexts NumbersTexts(const DrawingRange& range);

// The picked numbers of every drawing (trimmed, read as a number list, reduced
// to the positions in their order); raises the conversion error of the first
// numbers text that is no number list.
std::vector<std::vector<int>> PickRange(const DrawingRange& range, const std::vector<int>& positions);

// The numbers as two-digit texts joined by single blanks ("03 10 24").
std::string JoinedNumbers(const std::vector<int>& numbers);

// Writes a calculator's values into one field of every row, value i into row
// i + offset; rows before the offset get "0". Raises std::out_of_range when the
// list does not hold one value for every row from the offset on.
void PutColumn(std::vector<AnalysisRow>& rows, int field, const ValueTexts& values, int offset = 0);
