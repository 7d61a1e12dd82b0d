/*
 * Builds the series behind the assistant's charts and the texts around them. ScanDrawingRange cuts
 * the drawings between two labels, and MeasureCondition turns them into one value series per
 * drawing with a title: it tries the condition-measure table first, then the choice kinds 22 to 24
 * through this file's Choices table and the editor's ChoiceIndex, then the set-filter kinds, whose
 * number set is parsed from the editor's text. The remaining helpers form the position caption,
 * the bitmap file name and the print rectangle.
 */
#include "assistant/AssistantCharts.h"

#include "assistant/MeasureTable.h"
#include "base/DrawingsInFile.h"
#include "base/U_generalunit.h"
#include "platform/text/Convert.h"

#include <array>

// Collects the drawings from a line labelled fromLabel through the line labelled toLabel, both
// included. If fromLabel is absent, the result is empty. The stop test applies only to lines after
// a from match, so a missing toLabel runs the range to the last line.
std::vector<RangeDrawing> ScanDrawingRange(const std::vector<std::string>& lines, const std::string& fromLabel,
                                           const std::string& toLabel) {
    std::vector<RangeDrawing> range;
    bool started = false;
    for (const std::string& line : lines) {
        RangeDrawing drawing{DrawingLabel(line), DrawingNumbersText(line)};
        if (drawing.Label == fromLabel) {
            range.push_back(std::move(drawing));
            started = true;
        } else if (started) {
            const bool last = drawing.Label == toLabel;
            range.push_back(std::move(drawing));
            if (last) break;
        }
    }
    return range;
}

// With 500 lines and DefaultRangeDrawings of 100, the default start is index 400. The result is
// negative when there are fewer lines than that.
int DefaultFromIndex(int lineCount) { return lineCount - DefaultRangeDrawings; }

// {1, 3} gives "Position: 1,3".
std::string PositionsText(const std::vector<int>& positions) {
    std::string text = "Position: ";
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (i > 0) text += ',';
        text += IntToStr(positions[i]);
    }
    return text;
}

namespace {

constexpr ChoiceMeasure Choice(int kind, int index, const char* title, PlainCalculator measure) {
    return {kind, index, title, measure, 0};
}
// Rows for runs of k numbers have kind 24, no plain calculator and K set. Titles[k - 2] limits k
// to 2 through 5.
constexpr ChoiceMeasure Run(int index, int k) {
    constexpr std::array<const char*, 4> Titles = {"Successive 2", "Successive 3", "Successive 4", "Successive 5"};
    return {24, index, Titles[k - 2], nullptr, k};
}

// Kind 24 indices 0 to 3 use calculators, and indices 4 to 7 are the runs of 2 to 5.
constexpr std::array<ChoiceMeasure, 20> Choices = {{
    Choice(22, 0, "Odd", CalcOdd),
    Choice(22, 1, "Even", CalcEven),
    Choice(22, 2, "High", CalcHigh),
    Choice(22, 3, "Low", CalcLow),
    Choice(22, 4, "Prime", CalcPrime),
    Choice(23, 0, "Number Sum", CalcNumberSum),
    Choice(23, 1, "High Numbers Sum", CalcHighNumbersSum),
    Choice(23, 2, "Low Numbers Sum", CalcLowNumbersSum),
    Choice(23, 3, "Odd Numbers Sum", CalcOddNumbersSum),
    Choice(23, 4, "Even Numbers Sum", CalcEvenNumbersSum),
    Choice(23, 5, "Prime Sum", CalcPrimeSum),
    Choice(23, 6, "The Unit Number Sum", CalcUnitNumberSum),
    Choice(24, 0, "Successive", CalcSuccessive),
    Choice(24, 1, "Successive Groups", CalcSuccessiveGroups),
    Choice(24, 2, "Odd Successive", CalcOddSuccessive),
    Choice(24, 3, "Even Successive", CalcEvenSuccessive),
    Run(4, 2),
    Run(5, 3),
    Run(6, 4),
    Run(7, 5),
}};

}  // namespace

// Linear search on the kind and index pair. Returns a pointer into the static table, or null when
// no row matches.
const ChoiceMeasure* FindChoiceMeasure(int kind, int index) {
    for (const ChoiceMeasure& row : Choices)
        if (row.Kind == kind && row.Index == index) return &row;
    return nullptr;
}

ValueTexts RunChoiceMeasure(const ChoiceMeasure& row, const DrawingTexts& drawings, const std::vector<int>& positions) {
    // Rows with K > 0 carry no calculator, so they must be sent to CalcSuccessiveK before Measure
    // is called.
    if (row.K > 0) return CalcSuccessiveK(drawings, positions, row.K);
    return row.Measure(drawings, positions);
}

bool IsChoiceKind(int kind) { return kind >= 22 && kind <= 24; }
bool IsSetFilterKind(int kind) { return kind == 25 || kind == 26 || (kind >= 29 && kind <= 37); }

// {("1", ticked), ("2", not), ("3", ticked)} gives "1,3". The trailing comma is dropped, and
// nothing ticked gives "".
std::string TickedText(const std::vector<std::pair<std::string, bool>>& items) {
    std::string text;
    for (const auto& [item, ticked] : items) {
        if (ticked) text += item + ",";
    }
    if (!text.empty()) text.pop_back();
    return text;
}

std::string SetFilterText(int kind, const EditorReading& editor) {
    // Kind 25 joins the two interval texts as "a-b". The other kinds use the trimmed numbers text.
    if (kind == 25) return editor.Interval1 + "-" + editor.Interval2;
    return Trim(editor.NumbersText);
}

std::string SetFilterTitle(int kind, const EditorReading& editor) {
    if (kind == 25) return "Range Filter (" + SetFilterText(kind, editor) + ")";
    if (kind == 26) return "Number Groups Filter (" + SetFilterText(kind, editor) + ")";
    if (kind == 37) return "Multiple Filter  (" + TickedText(editor.Residues) + ")";
    // The remaining kinds name the divisor as kind - 26, so kind 30 gives "Divided by 4".
    return "Divided by " + IntToStr(kind - 26) + " (" + TickedText(editor.Residues) + ")";
}

std::optional<ConditionSeries> MeasureCondition(int kind, const DrawingTexts& drawings,
                                                const std::vector<int>& positions, const EditorReading* editor) {
    if (const ConditionMeasure* row = FindConditionMeasure(kind)) {
        ConditionSeries series;
        series.Values = RunConditionMeasure(*row, drawings, positions);
        series.Title = ConditionMeasureTitle(*row, positions);
        return series;
    }
    // Without an editor, only the table measures can be answered.
    if (!editor) return std::nullopt;
    if (IsChoiceKind(kind)) {
        const ChoiceMeasure* row = FindChoiceMeasure(kind, editor->ChoiceIndex);
        if (!row) return std::nullopt;
        return ConditionSeries{RunChoiceMeasure(*row, drawings, positions), row->Title};
    }
    if (IsSetFilterKind(kind)) {
        const std::vector<int> set = ParseNumberList(SetFilterText(kind, *editor));
        return ConditionSeries{CalcCountInSet(drawings, set, positions), SetFilterTitle(kind, *editor)};
    }
    return std::nullopt;
}

std::string BitmapFileName(const std::string& chosen) {
    const std::string extension = ".Bmp";
    // The match is case-sensitive, so "chart.bmp" becomes "chart.bmp.Bmp".
    if (chosen.size() >= extension.size() &&
        chosen.compare(chosen.size() - extension.size(), extension.size(), extension) == 0)
        return chosen;
    return chosen + extension;
}

PrintRectangle ChartPrintRectangle(int width, int height) {
    // Width 500 and height 300 give {100, 100, 400, 240}.
    return {width / 5, height / 3, width - width / 5, height - height / 5};
}
