#include "generators/PositionLines.h"

#include "base/U_generalunit.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"

namespace {

std::string PositionName(int position) { return "Position " + IntToStr(position); }

}  // namespace

std::vector<std::vector<int>> ReadPositionLists(const std::vector<PositionText>& positions, const LotteryShape& lottery,
                                                const std::function<void(int)>& onEmpty) {
    std::vector<std::vector<int>> lists;
    for (const PositionText& position : positions) {
        const std::string text = Trim(position.Text);
        if (text.empty()) {
            if (onEmpty) onEmpty(position.Position);
            continue;
        }
        std::vector<int> numbers;
        try {
            numbers = ParseNumberList(text);
        } catch (const EConvertError& error) {
            throw EConvertError(PositionName(position.Position) + " cannot be read: " + error.what());
        }
        for (const int number : numbers)
            if (number < 0 || number > 99)
                throw EConvertError(PositionName(position.Position) + " holds " + IntToStr(number) +
                                    ", which a ticket cannot hold: numbers run from 00 to 99.");
        for (const int number : numbers) {
            const std::string problem =
                NumberRangeProblemAt(number, static_cast<std::size_t>(position.Position - 1), lottery);
            if (!problem.empty()) throw EConvertError(PositionName(position.Position) + ": " + problem + ".");
        }
        lists.push_back(std::move(numbers));
    }
    return lists;
}

int64_t PositionLineCount(const std::vector<std::vector<int>>& lists) {
    if (lists.size() < 2) return 0;
    int64_t count = 1;
    for (const std::vector<int>& list : lists) {
        if (list.empty()) return 0;
    }
    for (const std::vector<int>& list : lists) {
        count *= static_cast<int64_t>(list.size());
        if (count > MaxPositionLines) return MaxPositionLines + 1;
    }
    return count;
}

void CheckPositionLineCount(const std::vector<std::vector<int>>& lists) {
    if (PositionLineCount(lists) > MaxPositionLines)
        throw Exception("The positions give more than 2,147,483,647 lines, more than the ticket store can count. "
                        "Take fewer numbers at some positions.");
}

void WritePositionLines(const std::vector<std::vector<int>>& lists, const std::string& path) {
    AtomicFileWriter file(path);
    const std::size_t n = lists.size();
    if (PositionLineCount(lists) > 0) {
        // The line as bytes, kept between lines: only the positions that moved
        // are written anew.
        std::vector<std::size_t> index(n, 0);
        std::string line(3 * n + 2, ' ');
        line[3 * n] = '\r';
        line[3 * n + 1] = '\n';
        const auto put = [&](std::size_t list) {
            const int number = lists[list][index[list]];
            line[3 * list] = static_cast<char>('0' + number / 10);
            line[3 * list + 1] = static_cast<char>('0' + number % 10);
        };
        for (std::size_t list = 0; list < n; ++list) put(list);
        for (;;) {
            file.Write(line.data(), line.size());
            // Odometer step: the last list moves fastest.
            std::size_t list = n;
            while (list > 0) {
                --list;
                if (++index[list] < lists[list].size()) {
                    put(list);
                    break;
                }
                index[list] = 0;
                put(list);
                if (list == 0) {
                    file.Commit();
                    return;
                }
            }
        }
    }
    file.Commit();
}
