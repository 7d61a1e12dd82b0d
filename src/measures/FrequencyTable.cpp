/*
 * Builds frequency outputs over past drawings: a ranking of the numbers 1 to 80 by how often they
 * stand at chosen positions, and the per-value table of one measure's values. WriteFrequencyRows
 * groups the texts through DistinctValues, posts one row per distinct value and then the summary
 * rows through AppendRow, and ends by proposing a condition from the smallest and largest value
 * with ProposedCondition.
 */
#include "measures/FrequencyTable.h"

#include "base/MainState.h"
#include "platform/db/Query.h"
#include "platform/text/Convert.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <map>
#include <utility>

// Example: drawings {3,7} and {7,1} at position 2 count 7 once and 1 once; the stable sort keeps 1
// before 7, so the ranking starts 1, 7, 2, 3.
std::vector<int> RankNumbersByFrequency(std::vector<std::vector<int>> drawings, std::vector<int> positions) {
    constexpr int TableSize = 80;
    // {count, number}, ascending by number before counting.
    std::array<std::pair<int, int>, TableSize> table{};
    for (int i = 0; i < TableSize; ++i) table[i] = {0, i + 1};
    for (const std::vector<int>& drawing : drawings) {
        for (int position : positions) {
            if (position < 1 || position > static_cast<int>(drawing.size())) continue;
            const int number = drawing[position - 1];
            if (number >= 1 && number <= TableSize) ++table[number - 1].first;
        }
    }
    // Larger counts first; equal counts keep their ascending number order.
    std::stable_sort(table.begin(), table.end(),
                     [](const auto& left, const auto& right) { return left.first > right.first; });
    const int wanted = std::clamp(HighestNumber, 0, TableSize);
    std::vector<int> ranking;
    ranking.reserve(wanted);
    for (int i = 0; i < wanted; ++i) ranking.push_back(table[i].second);
    return ranking;
}

// The map both tallies and orders the texts, so each text appears once, in byte order, which is
// the order the value rows and the chart points follow.
std::vector<DistinctValue> DistinctValues(const ValueTexts& values) {
    std::map<std::string, int> frequencies;  // std::string compares bytes
    for (const std::string& value : values) ++frequencies[value];
    std::vector<DistinctValue> distinct;
    distinct.reserve(frequencies.size());
    for (const auto& [text, frequency] : frequencies) distinct.push_back({text, frequency});
    return distinct;
}

// For 2 and 9 the result is "2-9"; for 3 and 3 it is "3".
std::string ProposedCondition(int smallest, int largest) {
    const std::string low = IntToStr(smallest);
    const std::string high = IntToStr(largest);
    return low == high ? low : low + "-" + high;
}

namespace {

// Each call appends, fills the first three fields by position and posts, leaving one committed
// row.
void AppendRow(TADOQuery& tmp, const std::string& first, const std::string& second, const std::string& third) {
    tmp.Append();
    tmp.Fields(0).SetAsString(first);
    tmp.Fields(1).SetAsString(second);
    tmp.Fields(2).SetAsString(third);
    tmp.Post();
}

// snprintf cuts any text longer than the 64-byte buffer to fit.
std::string Formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

// Example: values 2, 5, 2 give rows 2 | 2 | 66.67% and 5 | 1 | 33.33%, then Total 3, Max Frequency
// 2, Min Frequency 1, Max 5, Min 2, Average 3.50 (over the distinct 2 and 5) and the proposal
// "2-5".
void WriteFrequencyRows(TADOQuery& tmp, const ValueTexts& values, std::string& defaultValue) {
    const std::vector<DistinctValue> distinct = DistinctValues(values);
    const int n = static_cast<int>(values.size());

    std::vector<int> numbers;
    std::vector<int> counts;
    long long total = 0;
    long long sum = 0;
    for (const DistinctValue& entry : distinct) {
        // StrToInt raises here for a non-integer text, before any summary row; the count then
        // matches the values against the re-formatted text of v.
        const int v = StrToInt(entry.Text);
        const std::string text = IntToStr(v);
        const int count = static_cast<int>(std::count(values.begin(), values.end(), text));
        total += count;
        sum += v;
        // The share goes through single precision, as the table always showed it.
        const float fraction = static_cast<float>(count) / static_cast<float>(n);
        AppendRow(tmp, text, IntToStr(count), Formatted("%.2f", static_cast<double>(fraction) * 100.0) + "%");
        numbers.push_back(v);
        counts.push_back(count);
    }
    AppendRow(tmp, "Total", std::to_string(total), "100%");

    // The summary has nothing to say about no values; a failure inside it leaves
    // the rows written so far and the proposal as it was.
    if (numbers.empty()) return;
    try {
        const auto [minCount, maxCount] = std::minmax_element(counts.begin(), counts.end());
        const auto [minValue, maxValue] = std::minmax_element(numbers.begin(), numbers.end());
        AppendRow(tmp, "Max Frequency", IntToStr(*maxCount), "");
        AppendRow(tmp, "Min Frequency", IntToStr(*minCount), "");
        AppendRow(tmp, "Max", IntToStr(*maxValue), "");
        AppendRow(tmp, "Min", IntToStr(*minValue), "");
        const double average = static_cast<double>(sum) / static_cast<double>(numbers.size());
        AppendRow(tmp, "Average", Formatted("%.2f", average), "");
        tmp.First();
        defaultValue = ProposedCondition(*minValue, *maxValue);
    } catch (const std::exception&) {
    }
}
