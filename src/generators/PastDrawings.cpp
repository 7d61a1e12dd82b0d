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
    throw Exception("Line " + IntToStr(static_cast<int64_t>(index) + 1) + " of the drawings file (\"" +
                    QuoteForMessage(line) + "\") " + reason);
}

struct LineDrawing {
    std::size_t Line = 0;
    std::vector<int> Numbers;
};

// Up to n drawings (DrawingNumbers) met walking the lines from line `from` one
// by one towards the first line (step -1) or the last (step 1); the lines that
// hold no drawing are passed over. Only the lines walked are read.
std::vector<LineDrawing> WalkDrawings(const std::vector<std::string>& lines, int ballsPerDrawing, int64_t from,
                                      int step, int n) {
    std::vector<LineDrawing> drawings;
    const auto count = static_cast<int64_t>(lines.size());
    for (int64_t line = from; line >= 0 && line < count && static_cast<int>(drawings.size()) < n; line += step) {
        std::optional<std::vector<int>> numbers =
            DrawingNumbers(lines[static_cast<std::size_t>(line)], ballsPerDrawing);
        if (numbers) drawings.push_back({static_cast<std::size_t>(line), std::move(*numbers)});
    }
    return drawings;
}

}  // namespace

std::vector<int> LastDrawingsNumbers(const std::vector<std::string>& lines, int ballsPerDrawing, int chosen, int n) {
    if (n < 1) return {};
    if (chosen < 0)
        throw Exception("No drawing is chosen in \"Last Drawing:\": choose the drawing to count back from.");
    const auto count = static_cast<int64_t>(lines.size());
    if (chosen >= count)
        throw Exception("The drawing chosen in \"Last Drawing:\" (line " + IntToStr(chosen + 1) +
                        ") is past the end of the drawings file, which holds " + IntToStr(count) +
                        " lines. Choose the drawing again.");
    // Fewer than n found means the walk reached the first line: they are all
    // the drawings that lead up to the chosen line.
    const std::vector<LineDrawing> drawings = WalkDrawings(lines, ballsPerDrawing, chosen, -1, n);
    if (static_cast<int>(drawings.size()) < n)
        throw Exception("The last " + IntToStr(n) + " drawings cannot be taken: only " +
                        IntToStr(static_cast<int64_t>(drawings.size())) +
                        " drawings lead up to the one chosen in \"Last Drawing:\".");
    std::set<int> numbers;
    for (const LineDrawing& drawing : drawings) numbers.insert(drawing.Numbers.begin(), drawing.Numbers.end());
    return {numbers.begin(), numbers.end()};
}

std::vector<int> HotColdNumbers(const std::vector<std::string>& lines, HotCold kind, int n, int chosen,
                                const HotColdLottery& lottery) {
    const int counted = lottery.Name == "Wild Card 2" ? 5 : lottery.BallsPerDrawing;
    std::array<CountPair, 80> table{};
    for (int i = 0; i < 80; ++i) table[i] = CountPair{0, i + 1};

    // The n drawings that end with the last one at or before the chosen line;
    // the first n drawings when fewer lead up to it or no line is chosen.
    std::vector<LineDrawing> window;
    if (chosen >= 0) {
        const int64_t from = std::min<int64_t>(chosen, static_cast<int64_t>(lines.size()) - 1);
        window = WalkDrawings(lines, lottery.BallsPerDrawing, from, -1, n);
        std::reverse(window.begin(), window.end());  // oldest first, as the first n are
    }
    if (static_cast<int>(window.size()) < n) window = WalkDrawings(lines, lottery.BallsPerDrawing, 0, 1, n);
    if (window.empty()) return {};
    for (const LineDrawing& drawing : window) {
        if (static_cast<int>(drawing.Numbers.size()) < counted)
            RefuseLine(drawing.Line, lines[drawing.Line],
                       "holds " + IntToStr(static_cast<int64_t>(drawing.Numbers.size())) + " numbers; the first " +
                           IntToStr(counted) + " of every drawing are counted.");
    }
    for (const LineDrawing& drawing : window)
        for (int position = 0; position < counted; ++position) {
            const int number = drawing.Numbers[position];
            if (number >= 1 && number <= 80) ++table[number - 1].Count;
        }
    SortPairsByCountDesc(table.data(), 80);

    const int ranked = std::min(std::max(lottery.HighestNumber, 0), 80);
    const int cut = ranked / 3;
    std::vector<int> result;
    if (kind == HotCold::Hot)
        for (int i = 0; i < cut; ++i) result.push_back(table[i].Value);
    else if (kind == HotCold::Cold)
        for (int i = 0; i < cut; ++i) result.push_back(table[ranked - 1 - i].Value);
    return result;
}
