/*
 * Builds, once per filter record, the drawing sets that the history filter counts with. Each
 * distinct chosen position becomes a Level, in ascending order of position, because the map is
 * ordered. A Level holds its distinct numbers, one bit set of drawings per number and a trailing
 * empty set. It can find a number's set by a direct table (span up to 2^16), by the byte table for
 * numbers below 128, or by binary search. Allowed counts are cut to those a ticket could reach,
 * and the planes are sized to the largest reachable count.
 */
#include "filters/engine/HistoryDrawingSets.h"

#include <algorithm>
#include <bit>
#include <map>

namespace {

using Word = HistoryDrawingSets::Word;
constexpr int WordBits = 64;
// A table of Starts is built only when a level's numbers span at most this many values; a wider
// span is searched instead.
constexpr int64_t MaxTableSpan = int64_t{1} << 16;

}  // namespace

HistoryDrawingSets::HistoryDrawingSets(const TFilters_Structure& record) {
    const std::vector<std::vector<int>>& drawings = record.ItemGroups;
    const int drawingCount = static_cast<int>(drawings.size());
    const int usedWords = (drawingCount + WordBits - 1) / WordBits;
    // Rounded up to whole blocks: 700 drawings need 11 words and get 16. The padding bits stay
    // clear in Present and in every set, so they never count.
    Words = (usedWords + BlockWords - 1) / BlockWords * BlockWords;
    Present.assign(Words, 0);
    Nothing.assign(Words, 0);
    for (int d = 0; d < drawingCount; ++d) Present[d / WordBits] |= Word{1} << (d % WordBits);

    // Positions below 1 are dropped. A repeated position becomes one level whose Times is the
    // number of repeats, and its set is added that many times.
    std::map<int, int> times;  // chosen position -> how often
    for (int position : record.Positions)
        if (position >= 1) ++times[position];

    int64_t largestCount = 0;
    for (const auto& [position, count] : times) {
        largestCount += count;
        if (count != 1) UnitTimes = false;
        Level at{position, count, {}, {}, 0, {}, {}, {}};
        for (const std::vector<int>& drawing : drawings)
            if (static_cast<std::size_t>(position) <= drawing.size()) at.Numbers.push_back(drawing[position - 1]);
        std::sort(at.Numbers.begin(), at.Numbers.end());
        at.Numbers.erase(std::unique(at.Numbers.begin(), at.Numbers.end()), at.Numbers.end());

        // Word offset of the trailing empty set, which ByteStarts points unheld numbers at.
        const int64_t emptySet = static_cast<int64_t>(at.Numbers.size()) * Words;
        at.Sets.assign(static_cast<std::size_t>(emptySet + Words), 0);
        at.DrawingBytes.assign(static_cast<std::size_t>(drawingCount), NoByte);
        for (int d = 0; d < drawingCount; ++d) {
            if (static_cast<std::size_t>(position) > drawings[d].size()) continue;
            const int number = drawings[d][position - 1];
            const auto row = std::lower_bound(at.Numbers.begin(), at.Numbers.end(), number) - at.Numbers.begin();
            at.Sets[row * Words + d / WordBits] |= Word{1} << (d % WordBits);
            if (number >= 0 && number < ByteNumbers) at.DrawingBytes[d] = static_cast<uint8_t>(number);
        }
        at.ByteStarts.fill(emptySet);
        for (std::size_t row = 0; row < at.Numbers.size(); ++row)
            if (at.Numbers[row] >= 0 && at.Numbers[row] < ByteNumbers)
                at.ByteStarts[at.Numbers[row]] = static_cast<int64_t>(row) * Words;
        if (!at.Numbers.empty()) {
            const int64_t span = static_cast<int64_t>(at.Numbers.back()) - at.Numbers.front() + 1;
            if (span <= MaxTableSpan) {
                at.Low = at.Numbers.front();
                at.Starts.assign(static_cast<std::size_t>(span), -1);
                for (std::size_t row = 0; row < at.Numbers.size(); ++row)
                    at.Starts[at.Numbers[row] - at.Low] = static_cast<int64_t>(row) * Words;
            }
        }
        Levels.push_back(std::move(at));
    }
    // No count exceeds the sum of all Times, so a sum of 5 gives 3 planes. There is at least 1
    // plane even with no positions.
    Planes = std::max(1, static_cast<int>(std::bit_width(static_cast<uint64_t>(largestCount))));

    // Counts outside 0..largestCount can never be met, so they are dropped. An empty list makes
    // the filter pass every ticket.
    if (!record.ItemValues.empty())
        for (int count : record.ItemValues.front())
            if (count >= 0 && count <= largestCount) Allowed.push_back(count);
    std::sort(Allowed.begin(), Allowed.end());
    Allowed.erase(std::unique(Allowed.begin(), Allowed.end()), Allowed.end());
}

const HistoryDrawingSets::Word* HistoryDrawingSets::SearchSetOf(const Level& at, int number) const {
    const auto found = std::lower_bound(at.Numbers.begin(), at.Numbers.end(), number);
    if (found == at.Numbers.end() || *found != number) return nullptr;
    return at.Sets.data() + static_cast<std::size_t>(found - at.Numbers.begin()) * Words;
}
