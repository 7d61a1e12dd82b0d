/*
 * Counts how often each number from 1 to 80 appears in the picked lists and ranks the numbers with
 * SortPairsByCountDesc. It then writes the first `highest` places as aligned lines, followed by
 * the same numbers on one hot-to-cold line. NumberHitsText only joins those lines with line
 * breaks.
 */
#include "statistics/NumberHitsReport.h"

#include "platform/text/Convert.h"
#include "tickets/NumberHits.h"

#include <algorithm>
#include <array>

std::vector<std::string> NumberHitsLines(const std::vector<std::vector<int>>& picked, int highest) {
    constexpr int Counted = 80;
    std::array<CountPair, Counted> table{};
    // Each entry starts at count 0 and holds its own number, so entry n - 1 belongs to number n
    // and the sort carries the number along with its count.
    for (int i = 0; i < Counted; ++i) table[static_cast<size_t>(i)] = {0, i + 1};
    for (const std::vector<int>& numbers : picked)
        for (int n : numbers)
            if (n >= 1 && n <= Counted) ++table[static_cast<size_t>(n - 1)].Count;
    SortPairsByCountDesc(table.data(), Counted);

    std::vector<std::string> lines{"Numbers  Hits"};
    std::string hotToCold;
    // The clamp keeps a highest above 80 from reading past the table and a negative one from
    // adding any number lines; with highest 49 the first 49 ranked numbers are listed.
    for (int k = 0; k < std::clamp(highest, 0, Counted); ++k) {
        const CountPair& entry = table[static_cast<size_t>(k)];
        lines.push_back(" " + NumberText(entry.Value) + std::string(11, ' ') + IntToStr(entry.Count));
        hotToCold += NumberText(entry.Value) + " ";
    }
    lines.push_back("");
    lines.push_back("Numbers from hot to cold Sort:");
    lines.push_back(hotToCold);
    return lines;
}

std::string NumberHitsText(const std::vector<std::vector<int>>& picked, int highest) {
    std::string text;
    const std::vector<std::string> lines = NumberHitsLines(picked, highest);
    // No break goes before the first line, so the text has no trailing line break.
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}
