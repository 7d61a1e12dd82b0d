/*
 * Ranks the numbers of a window of earlier drawings by count, turns that ranking into a
 * prediction, and runs the rule over the drawings file. BacktestLines splits each line into a
 * label and its numbers up front, then parses the numbers only when first asked and keeps both the
 * full list and the main numbers. BacktestRow and PredictNextDrawing both build a newest-first
 * window of main numbers with WindowBefore and pass the previous line's full numbers to
 * BuildPrediction as the exclusion. PlanBacktest decides before any row is built whether a range
 * can be tested.
 */
#include "statistics/Prediction.h"

#include "base/DrawingsInFile.h"
#include "base/U_generalunit.h"
#include "platform/text/Convert.h"
#include "statistics/AnalysisRows.h"
#include "statistics/DrawingsTrend.h"
#include "tickets/NumberHits.h"

#include <algorithm>
#include <array>

std::vector<int> CountNumbersInWindow(const DrawingWindow& window, int highest) {
    std::array<CountPair, RankedNumbers> pairs{};
    for (int i = 0; i < RankedNumbers; ++i) pairs[static_cast<size_t>(i)] = {0, i + 1};
    for (const std::vector<int>& drawing : window)
        for (int x : drawing)
            if (x >= 1 && x <= RankedNumbers) ++pairs[static_cast<size_t>(x - 1)].Count;
    SortPairsByCountDesc(pairs.data(), RankedNumbers);
    // Clamping keeps highest within the 90 counted entries; a highest of 0 or below yields an
    // empty ranking.
    const int size = std::clamp(highest, 0, RankedNumbers);
    std::vector<int> ranking;
    ranking.reserve(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) ranking.push_back(pairs[static_cast<size_t>(i)].Value);
    return ranking;
}

std::vector<std::vector<int>> BuildPrediction(const std::vector<int>& exclusion, const DrawingWindow& window,
                                              int highest) {
    const std::vector<int> ranking = CountNumbersInWindow(window, highest);
    const int size = static_cast<int>(ranking.size());
    std::vector<int> predicted;
    // Only the top ten places are looked at. An excluded number leaves a gap rather than pulling
    // in place 11, so the prediction can hold fewer than ten numbers.
    for (int place = 0; place < std::min(10, size); ++place) {
        const int n = ranking[static_cast<size_t>(place)];
        if (std::find(exclusion.begin(), exclusion.end(), n) == exclusion.end()) predicted.push_back(n);
    }
    std::vector<int> least;
    // Takes size / 9 places from the bottom, lowest first: with highest 49 that is 5 numbers,
    // ranking places 49 down to 45.
    for (int j = 0; j < size / 9; ++j) least.push_back(ranking[static_cast<size_t>(size - 1 - j)]);
    return {predicted, least};
}

const std::vector<std::string>& FormulaNames() {
    static const std::vector<std::string> names = {"Formula-1", "Formula-2", "Formula-3",
                                                   "Formula-4", "Formula-5", "Formula-6"};
    return names;
}

int FormulaWindowSize(int index) {
    static constexpr int sizes[] = {10, 20, 25, 30, 40, 50};
    return index >= 0 && index < 6 ? sizes[index] : 10;
}

std::string TooFewDrawingsMessage(int windowSize) { return "Drawings data must >=" + IntToStr(windowSize) + "."; }

BacktestLines::BacktestLines(const std::vector<std::string>& lines, int ballsPerDrawing) {
    lines_.reserve(lines.size());
    for (const std::string& text : lines) {
        Line line;
        line.Label = DrawingLabel(text);
        line.Numbers = DrawingNumbersText(text);
        lines_.push_back(std::move(line));
    }
    for (int p = 1; p <= ballsPerDrawing; ++p) mainPositions_.push_back(p);
}

std::string BacktestLines::Label(int index) const { return Trim(lines_.at(static_cast<size_t>(index)).Label); }

BacktestLines::Line& BacktestLines::Parse(int index) {
    Line& line = lines_.at(static_cast<size_t>(index));
    // A line is parsed once and then served from the cache; if ParseNumberList raises, Parsed
    // stays false and the next call tries again.
    if (!line.Parsed) {
        line.All = ParseNumberList(Trim(line.Numbers));
        line.Main = PickTickedPositions(line.All, mainPositions_);
        line.Parsed = true;
    }
    return line;
}

const std::vector<int>& BacktestLines::All(int index) { return Parse(index).All; }
const std::vector<int>& BacktestLines::Main(int index) { return Parse(index).Main; }

BacktestPlan PlanBacktest(int from, int to, int windowSize, int lineCount) {
    BacktestPlan plan;
    // Any negative To stands for the last line.
    if (to < 0) to = lineCount - 1;
    // A non-empty range that starts before windowSize earlier drawings exist is refused as a
    // whole. An empty range (From after To) passes and yields Last < First, so no rows.
    if (from <= to && from < windowSize) {
        plan.TooFew = true;
        return plan;
    }
    plan.First = from;
    plan.Last = std::min(to, lineCount - 1);
    return plan;
}

namespace {

DrawingWindow WindowBefore(BacktestLines& lines, int i, int windowSize) {
    DrawingWindow window;
    window.reserve(static_cast<size_t>(windowSize));
    for (int k = i - 1; k >= i - windowSize && k >= 0; --k) window.push_back(lines.Main(k));
    return window;
}

}  // namespace

AnalysisRow BacktestRow(BacktestLines& lines, int i, int windowSize, int highest) {
    AnalysisRow row(6);
    row[0] = lines.Label(i);
    const std::vector<int> drawn = lines.Main(i);
    row[1] = JoinedNumbers(drawn);
    // The previous drawing's numbers, including those past the main positions, are excluded; the
    // first line has nothing to exclude.
    const std::vector<int> exclusion = i > 0 ? lines.All(i - 1) : std::vector<int>();
    const std::vector<int> predicted = BuildPrediction(exclusion, WindowBefore(lines, i, windowSize), highest)[0];
    row[2] = JoinedNumbers(predicted);
    row[3] = IntToStr(static_cast<int64_t>(predicted.size()));
    std::vector<int> correct;
    // Walking the drawn numbers keeps the hits in drawn order, not in prediction order.
    for (int n : drawn)
        if (std::find(predicted.begin(), predicted.end(), n) != predicted.end()) correct.push_back(n);
    row[4] = JoinedNumbers(correct);
    row[5] = IntToStr(static_cast<int64_t>(correct.size()));
    return row;
}

std::vector<std::vector<int>> PredictNextDrawing(BacktestLines& lines, int windowSize, int highest) {
    // Count() is one past the newest line, so the window is the last windowSize lines and the
    // exclusion is the newest line's numbers.
    const int next = lines.Count();
    const std::vector<int> exclusion = next > 0 ? lines.All(next - 1) : std::vector<int>();
    return BuildPrediction(exclusion, WindowBefore(lines, next, windowSize), highest);
}
