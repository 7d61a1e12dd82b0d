/*
 * Turns a window of past drawings from the drawings file into lists of numbers. Both functions
 * pick the drawing lines with SelectDrawings, find the last drawing at or before the chosen line
 * and read the n drawings that end there through WindowDrawings. LastDrawingsNumbers returns that
 * window's numbers without repeats, in ascending order, and refuses a missing or too short choice.
 * HotColdNumbers counts how often each number from 1 to 80 appears and returns the most or least
 * frequent third of the lottery's range.
 */
#include "generators/PastDrawings.h"

#include "base/DrawingsInFile.h"
#include "base/U_generalunit.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "tickets/NumberHits.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

namespace {

[[noreturn]] void RefuseLine(std::size_t index, const std::string& line, const std::string& reason) {
    // index counts from 0; the message shows it counting from 1.
    throw Exception("Line " + IntToStr(static_cast<int64_t>(index) + 1) + " of the drawings file (\"" +
                    QuoteForMessage(line) + "\") " + reason);
}

struct LineDrawing {
    std::size_t Line = 0;
    std::vector<int> Numbers;
};

// The drawings first to last (indexes of drawings.Lines) with their numbers.
std::vector<LineDrawing> WindowDrawings(const std::vector<std::string>& lines, const DrawingsInFile& drawings,
                                        int ballsPerDrawing, int first, int last) {
    std::vector<LineDrawing> window;
    for (int k = first; k <= last; ++k) {
        const std::size_t line = drawings.Lines[static_cast<std::size_t>(k)];
        window.push_back({line, DrawingNumbers(lines[line], ballsPerDrawing).value()});
    }
    return window;
}

}  // namespace

std::vector<int> LastDrawingsNumbers(const std::vector<std::string>& lines, int ballsPerDrawing, int chosen, int n) {
    // n below 1 returns an empty list before chosen is checked.
    if (n < 1) return {};
    if (chosen < 0)
        throw Exception("No drawing is chosen in \"Last Drawing:\": choose the drawing to count back from.");
    const auto count = static_cast<int64_t>(lines.size());
    if (chosen >= count)
        throw Exception("The drawing chosen in \"Last Drawing:\" (line " + IntToStr(chosen + 1) +
                        ") is past the end of the drawings file, which holds " + IntToStr(count) +
                        " lines. Choose the drawing again.");
    const DrawingsInFile drawings = SelectDrawings(lines, ballsPerDrawing);
    // last is an index into drawings.Lines, so last + 1 drawings lead up to the chosen line.
    const int last = drawings.LastDrawingUpTo(static_cast<std::size_t>(chosen));
    // Example: last 4 means 5 drawings; n 6 is refused, and n 5 takes indexes 0 to 4.
    if (last + 1 < n)
        throw Exception("The last " + IntToStr(n) + " drawings cannot be taken: only " + IntToStr(last + 1) +
                        " drawings lead up to the one chosen in \"Last Drawing:\".");
    const std::vector<LineDrawing> window = WindowDrawings(lines, drawings, ballsPerDrawing, last - n + 1, last);
    // The set drops repeats and orders the numbers ascending.
    std::set<int> numbers;
    for (const LineDrawing& drawing : window) numbers.insert(drawing.Numbers.begin(), drawing.Numbers.end());
    return {numbers.begin(), numbers.end()};
}

std::vector<int> HotColdNumbers(const std::vector<std::string>& lines, HotCold kind, int n, int chosen,
                                const HotColdLottery& lottery) {
    const int counted = lottery.Name == "Wild Card 2" ? 5 : lottery.BallsPerDrawing;
    std::array<CountPair, 80> table{};
    for (int i = 0; i < 80; ++i) table[i] = CountPair{0, i + 1};

    // The n drawings that end with the last one at or before the chosen line;
    // the first n drawings when fewer lead up to it or no line is chosen.
    const DrawingsInFile drawings = SelectDrawings(lines, lottery.BallsPerDrawing);
    const int count = static_cast<int>(drawings.Lines.size());
    int last = -1;
    if (chosen >= 0 && !lines.empty())
        last = drawings.LastDrawingUpTo(std::min(static_cast<std::size_t>(chosen), lines.size() - 1));
    // Too few drawings before the choice, or no choice at all (last -1), fall back to the first n
    // drawings, or to all of them when fewer exist. Example: n 10 with 4 drawings gives last 3 and
    // a window of 0 to 3.
    if (last + 1 < n) last = std::min(n, count) - 1;
    const std::vector<LineDrawing> window =
        WindowDrawings(lines, drawings, lottery.BallsPerDrawing, std::max(last - n + 1, 0), last);
    if (window.empty()) return {};
    for (const LineDrawing& drawing : window) {
        // Every drawing is checked before any is counted, so a single short line refuses the whole
        // call.
        if (static_cast<int>(drawing.Numbers.size()) < counted)
            RefuseLine(drawing.Line, lines[drawing.Line],
                       "holds " + IntToStr(static_cast<int64_t>(drawing.Numbers.size())) + " numbers; the first " +
                           IntToStr(counted) + " of every drawing are counted.");
    }
    for (const LineDrawing& drawing : window)
        for (int position = 0; position < counted; ++position) {
            const int number = drawing.Numbers[position];
            // Numbers outside 1 to 80 are not counted.
            if (number >= 1 && number <= 80) ++table[number - 1].Count;
        }
    SortPairsByCountDesc(table.data(), 80);

    // Only the lottery's range, clamped to 0 to 80, is ranked, and a third of it, rounded down, is
    // returned. Example: HighestNumber 49 gives cut 16, so Hot takes sorted entries 0 to 15 and
    // Cold takes entries 48 down to 33.
    const int ranked = std::min(std::max(lottery.HighestNumber, 0), 80);
    const int cut = ranked / 3;
    std::vector<int> result;
    if (kind == HotCold::Hot)
        for (int i = 0; i < cut; ++i) result.push_back(table[i].Value);
    else if (kind == HotCold::Cold)
        for (int i = 0; i < cut; ++i) result.push_back(table[ranked - 1 - i].Value);
    return result;
}
