#include "generators/PastDrawings.h"

#include "base/TextFileLines.h"
#include "base/U_generalunit.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "tickets/NumberHits.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

// The drawing's label (before the first blank) and its numbers text (after it;
// the whole line when it holds no blank).
std::string NumbersText(const std::string& line) {
    const std::size_t blank = line.find(' ');
    return blank == std::string::npos ? line : line.substr(blank + 1);
}

[[noreturn]] void RefuseLine(std::size_t index, const std::string& line, const std::string& reason) {
    throw Exception("Line " + IntToStr(static_cast<int64_t>(index) + 1) + " of the drawings file (\"" +
                    QuoteForMessage(line) + "\") " + reason);
}

std::vector<int> LineNumbers(std::size_t index, const std::string& line, const std::string& text) {
    try {
        return ParseListedNumbers(text, "The drawing");
    } catch (const EConvertError& error) {
        RefuseLine(index, line, std::string("cannot be read: ") + error.what());
    }
}

}  // namespace

std::vector<int> LastDrawingsNumbers(const std::vector<std::string>& lines, int chosen, int n) {
    if (n < 1) return {};
    if (chosen < 0)
        throw Exception("No drawing is chosen in \"Last Drawing:\": choose the drawing to count back from.");
    const auto count = static_cast<int64_t>(lines.size());
    if (chosen >= count)
        throw Exception("The drawing chosen in \"Last Drawing:\" (line " + IntToStr(chosen + 1) +
                        ") is past the end of the drawings file, which holds " + IntToStr(count) +
                        " lines. Choose the drawing again.");
    if (n > chosen + 1)
        throw Exception("The last " + IntToStr(n) + " drawings cannot be taken: only " + IntToStr(chosen + 1) +
                        " drawings lead up to the one chosen in \"Last Drawing:\".");
    std::set<int> numbers;
    for (int i = 0; i < n; ++i) {
        const auto index = static_cast<std::size_t>(chosen - i);
        for (const int number : LineNumbers(index, lines[index], NumbersText(lines[index]))) numbers.insert(number);
    }
    return {numbers.begin(), numbers.end()};
}

LineWindow HotColdWindow(int64_t lineCount, int chosen, int n) {
    if (n < 1) return {};
    const int64_t upTo = static_cast<int64_t>(chosen) + 1;
    const int64_t first = upTo > n ? upTo - n : 0;
    return {std::min(first, lineCount), std::min(first + n, lineCount)};
}

std::vector<int> HotColdNumbers(const std::vector<std::string>& lines, HotCold kind, int n, int chosen,
                                const HotColdLottery& lottery) {
    if (lines.empty()) return {};
    const int counted = lottery.Name == "Wild Card 2" ? 5 : lottery.BallsPerDrawing;
    std::array<CountPair, 80> table{};
    for (int i = 0; i < 80; ++i) table[i] = CountPair{0, i + 1};

    const LineWindow window = HotColdWindow(static_cast<int64_t>(lines.size()), chosen, n);
    for (int64_t index = window.First; index < window.End; ++index) {
        const std::string& line = lines[static_cast<std::size_t>(index)];
        const std::vector<int> numbers = LineNumbers(static_cast<std::size_t>(index), line, Trim(NumbersText(line)));
        if (static_cast<int>(numbers.size()) < counted)
            RefuseLine(static_cast<std::size_t>(index), line,
                       "holds " + IntToStr(static_cast<int64_t>(numbers.size())) + " numbers; the first " +
                           IntToStr(counted) + " of every drawing are counted.");
        for (int position = 0; position < counted; ++position) {
            const int number = numbers[position];
            if (number >= 1 && number <= 80) ++table[number - 1].Count;
        }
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
