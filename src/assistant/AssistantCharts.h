#pragma once
// What the Filters Assistant charts: the range of drawings chosen by two labels,
// the positions text, and the values and title of a filter kind over the range.
// Kinds 22 to 37 measure what the open advanced filter editor shows, given here
// as an EditorReading; without an open editor they chart nothing.
#include "measures/ConditionCalculator.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// One drawing of the range: the line's label and numbers text (DrawingLabel,
// DrawingNumbersText).
struct RangeDrawing {
    std::string Label;
    std::string Numbers;
    bool operator==(const RangeDrawing&) const = default;
};

// The drawings from the first line labelled fromLabel up to and including the
// first later line labelled toLabel that differs from fromLabel; every line
// labelled fromLabel belongs to it. Without such a To line the range runs to the
// last line; without a From line it is empty. Labels are compared exactly.
std::vector<RangeDrawing> ScanDrawingRange(const std::vector<std::string>& lines, const std::string& fromLabel,
                                           const std::string& toLabel);

// How many drawings the range holds by default, and the From item that gives
// them over count lines (below 0 when there are fewer: no item).
constexpr int DefaultRangeDrawings = 20;
int DefaultFromIndex(int lineCount);

// "Position: " and the positions joined by "," ("Position: " alone for none).
std::string PositionsText(const std::vector<int>& positions);

// What the open advanced filter editor shows, read at each build.
struct EditorReading {
    int ChoiceIndex = -1;                                // "Select:" list of kinds 22 to 24
    std::string Interval1, Interval2;                    // "Range:" boxes of kind 25, as they stand
    std::string NumbersText;                             // "Numbers:" edit of kinds 26 and 29 to 37
    std::vector<std::pair<std::string, bool>> Residues;  // check group of kinds 29 to 37: text, ticked
};

// Kinds 22 to 24: the measure chosen in the editor's "Select:" list.
struct ChoiceMeasure {
    int Kind;
    int Index;
    const char* Title;
    PlainCalculator Measure;  // set unless K is
    int K;                    // run length for "Successive 2" to "Successive 5", otherwise 0
};
// The row of (kind, index), or nullptr when there is none.
const ChoiceMeasure* FindChoiceMeasure(int kind, int index);
ValueTexts RunChoiceMeasure(const ChoiceMeasure& row, const DrawingTexts& drawings, const std::vector<int>& positions);

bool IsChoiceKind(int kind);     // 22 to 24
bool IsSetFilterKind(int kind);  // 25, 26, 29 to 37
// The kinds that read an open editor.
inline bool ReadsOpenEditor(int kind) { return IsChoiceKind(kind) || IsSetFilterKind(kind); }

// The ticked residues joined by "," ("" when none is ticked).
std::string TickedText(const std::vector<std::pair<std::string, bool>>& items);
// The set text of a set filter kind: the two range boxes joined by "-" (kind 25)
// or the trimmed numbers edit.
std::string SetFilterText(int kind, const EditorReading& editor);
// "Range Filter (01-10)", "Divided by 3 (0,2)", "Multiple Filter  (7,3)" ...
std::string SetFilterTitle(int kind, const EditorReading& editor);

// The values of one build and the title they are charted under.
struct ConditionSeries {
    ValueTexts Values;
    std::string Title;
};

// The values and title of the kind over the drawings at the positions; nullopt
// when the kind has nothing to chart: a kind without a measure, kinds 22 to 37
// without an open editor, a choice without a measure. Raises what the measures
// raise; kind 109 without a position raises std::out_of_range; a set text that
// is no number list raises EConvertError.
std::optional<ConditionSeries> MeasureCondition(int kind, const DrawingTexts& drawings,
                                                const std::vector<int>& positions, const EditorReading* editor);

// A saved chart's file name: ".Bmp" appended unless the name ends in exactly
// ".Bmp" (so "result.bmp" becomes "result.bmp.Bmp").
std::string BitmapFileName(const std::string& chosen);

// Where a chart goes on a printed page of width by height printer pixels.
struct PrintRectangle {
    int Left, Top, Right, Bottom;
    bool operator==(const PrintRectangle&) const = default;
};
PrintRectangle ChartPrintRectangle(int width, int height);
