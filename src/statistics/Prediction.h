#pragma once
// The prediction rule and its backtest: the numbers of a window of earlier
// drawings ranked by how often they were drawn, the most frequent ones less an
// exclusion list as the prediction, the least frequent ones beside them; and the
// rule applied to every drawing of a range, one Validation row each.
#include "statistics/AnalysisPage.h"

#include <string>
#include <vector>

// A window of drawings (each its main numbers), newest first.
using DrawingWindow = std::vector<std::vector<int>>;

// Numbers the ranking counts: 1 to 90; other values are skipped.
constexpr int RankedNumbers = 90;

// The numbers 1 to `highest` (at most 90) ranked by their count in the window,
// larger counts first, equal counts in ascending number order.
std::vector<int> CountNumbersInWindow(const DrawingWindow& window, int highest);

// [predicted, least frequent]: the first min(10, highest) numbers of the ranking
// that are not in the exclusion list, in ranking order (an excluded number is
// not replaced); and highest / 9 numbers from the end of the ranking, the last
// one first.
std::vector<std::vector<int>> BuildPrediction(const std::vector<int>& exclusion, const DrawingWindow& window,
                                              int highest);

// The window sizes of the "Formula:" entries "Formula-1" to "Formula-6".
const std::vector<std::string>& FormulaNames();
// The window size of the entry at `index` (10 for an index outside the list).
int FormulaWindowSize(int index);

// The message shown when the range starts before `windowSize` earlier drawings.
std::string TooFewDrawingsMessage(int windowSize);

// The drawings file as the backtest reads it: per line its label and the
// numbers, parsed when first needed.
class BacktestLines {
public:
    BacktestLines(const std::vector<std::string>& lines, int ballsPerDrawing);
    int Count() const { return static_cast<int>(lines_.size()); }
    // The label of the line, trimmed.
    std::string Label(int index) const;
    // Every number of the line (trimmed, read as a number list); raises the
    // conversion error of a line that is no number list.
    const std::vector<int>& All(int index);
    // The first ballsPerDrawing numbers of the line.
    const std::vector<int>& Main(int index);

private:
    struct Line {
        std::string Label;
        std::string Numbers;
        bool Parsed = false;
        std::vector<int> All;
        std::vector<int> Main;
    };
    Line& Parse(int index);
    std::vector<Line> lines_;
    std::vector<int> mainPositions_;
};

// What the backtest of a range does.
struct BacktestPlan {
    bool TooFew = false;  // the range starts before windowSize earlier drawings
    int First = 0;        // drawing indexes of the rows, First to Last
    int Last = -1;
};
// From and To are item indexes of the range lists (-1: none chosen). Without a
// To the range runs to the last line, as the range's total counts it. The range
// is empty when From lies after To; To is cut to the last line.
BacktestPlan PlanBacktest(int from, int to, int windowSize, int lineCount);

// The Validation row of drawing i (six fields: label, drawn main numbers,
// predicted numbers, their count, the drawn numbers among them in drawn order,
// and that count), predicted from the windowSize drawings before it with the
// numbers of drawing i - 1 excluded. Needs i >= windowSize.
AnalysisRow BacktestRow(BacktestLines& lines, int i, int windowSize, int highest);

// The prediction for the drawing after the newest line: the window of the last
// windowSize lines, the newest one's numbers excluded. Needs windowSize lines.
std::vector<std::vector<int>> PredictNextDrawing(BacktestLines& lines, int windowSize, int highest);
