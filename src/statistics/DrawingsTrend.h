#pragma once
// The prediction window's drawing range and its trend table: one row per drawing
// of the range with a mark in the column of every number drawn at the ticked
// positions, and a last "Next Drawing" row holding the picks that the lottery's
// picks file keeps.
#include "statistics/AnalysisPage.h"

#include <string>
#include <vector>

// Number columns of the trend table ("01" to "90"), after the label in field 0.
constexpr int TrendNumberColumns = 90;
// The label of the trend table's last row, and the text of a cell not picked.
inline constexpr const char* NextDrawingLabel = "Next Drawing";
inline constexpr const char* NotPicked = "==";

// The drawings from the first line labelled `from` to the first later line
// labelled `to`, both included, in file order. Every line in between is taken,
// a repeated label too, and a later line labelled `from` never ends the range;
// with no later `to` line the range runs to the end. An empty `from` (no
// drawing chosen) or one no line carries gives no drawings.
DrawingRange SelectDrawingRange(const std::vector<std::string>& lines, const std::string& from, const std::string& to);

// The numbers at the 1-based positions, in the order of the positions; a
// position outside the numbers is skipped.
std::vector<int> PickTickedPositions(const std::vector<int>& numbers, const std::vector<int>& positions);

// How a hit is written: the number as two digits, or the sign text.
struct TrendMark {
    bool Digit = true;
    std::string Sign;
};

// The drawing rows of the trend (91 fields: the label, then numbers 1 to 90):
// cell n holds the mark when n was drawn at one of the positions (once, however
// often), and is empty otherwise; a number outside 1 to 90 marks nothing.
// Numbers texts are trimmed and read as number lists; the conversion error of
// the first one that is no number list goes to the caller.
std::vector<AnalysisRow> TrendRows(const DrawingRange& range, const std::vector<int>& positions, const TrendMark& mark);

// The Next Drawing row: its label, then cells 1 to `highest` from the picks,
// empty above.
AnalysisRow NextDrawingRow(const std::vector<std::string>& picks);

// The picks of numbers 1 to `highest` from the first line of the picks file:
// two characters per number in number order; a pair naming its own number
// ("07" for 7) is a pick, anything else, a missing pair included, is "==". So
// a short line or one written for another number range never moves a pick onto
// another number, and no line at all reads as no picks.
std::vector<std::string> ReadPicksLine(const std::string& line, int highest);

// The picks file's line for the cells 1 to `highest`: two characters per
// number, the number's own two digits for a pick and "==" for any other cell.
std::string PicksLine(const std::vector<std::string>& cells, int highest);

// The pick dialog's text: every pick followed by one blank ("02 05 ").
std::string PicksText(const std::vector<std::string>& cells);

// Reads the picks file (no file, or a file without a line: no picks).
std::vector<std::string> ReadPicksFile(const std::string& path, int highest);
// Replaces the picks file by its one line and CR LF.
void WritePicksFile(const std::string& path, const std::vector<std::string>& cells, int highest);
