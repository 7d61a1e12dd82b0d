#include "filters/engine/HistoryFilter.h"

#include <algorithm>
#include <bit>
#include <map>

namespace {

constexpr int WordBits = 64;
constexpr int64_t MaxRowTable = int64_t{1} << 16;

}  // namespace

HistoryDrawingsIndex::HistoryDrawingsIndex(const TFilters_Structure& record) {
    const std::vector<std::vector<int>>& drawings = record.ItemGroups;
    const int drawingCount = static_cast<int>(drawings.size());
    words_ = (drawingCount + WordBits - 1) / WordBits;
    present_.assign(words_, 0);
    for (int d = 0; d < drawingCount; ++d) present_[d / WordBits] |= Word{1} << (d % WordBits);

    std::map<int, int> times;  // chosen position -> how often
    for (int position : record.Positions)
        if (position >= 1) ++times[position];

    int64_t largestCount = 0;
    for (const auto& [position, count] : times) {
        largestCount += count;
        PositionSets at{position, count, {}, {}, 0, {}};
        for (const std::vector<int>& drawing : drawings)
            if (static_cast<std::size_t>(position) <= drawing.size()) at.Numbers.push_back(drawing[position - 1]);
        std::sort(at.Numbers.begin(), at.Numbers.end());
        at.Numbers.erase(std::unique(at.Numbers.begin(), at.Numbers.end()), at.Numbers.end());

        at.Sets.assign(at.Numbers.size() * words_, 0);
        for (int d = 0; d < drawingCount; ++d) {
            if (static_cast<std::size_t>(position) > drawings[d].size()) continue;
            const auto row = std::lower_bound(at.Numbers.begin(), at.Numbers.end(), drawings[d][position - 1]) -
                             at.Numbers.begin();
            at.Sets[row * words_ + d / WordBits] |= Word{1} << (d % WordBits);
        }
        if (!at.Numbers.empty()) {
            const int64_t span = static_cast<int64_t>(at.Numbers.back()) - at.Numbers.front() + 1;
            if (span <= MaxRowTable) {
                at.Low = at.Numbers.front();
                at.Rows.assign(static_cast<std::size_t>(span), -1);
                for (std::size_t row = 0; row < at.Numbers.size(); ++row)
                    at.Rows[static_cast<int64_t>(at.Numbers[row]) - at.Low] = static_cast<int>(row);
            }
        }
        positions_.push_back(std::move(at));
    }
    planes_ = std::max(1, static_cast<int>(std::bit_width(static_cast<uint64_t>(largestCount))));
    counts_.assign(static_cast<std::size_t>(planes_) * words_, 0);
    carry_.assign(words_, 0);

    if (!record.ItemValues.empty())
        for (int count : record.ItemValues.front())
            if (count >= 0 && count <= largestCount) allowed_.push_back(count);
    std::sort(allowed_.begin(), allowed_.end());
    allowed_.erase(std::unique(allowed_.begin(), allowed_.end()), allowed_.end());
}

const HistoryDrawingsIndex::Word* HistoryDrawingsIndex::SetOf(const PositionSets& at, int number) const {
    std::size_t row;
    if (!at.Rows.empty()) {
        const int64_t offset = static_cast<int64_t>(number) - at.Low;
        if (offset < 0 || offset >= static_cast<int64_t>(at.Rows.size()) || at.Rows[offset] < 0) return nullptr;
        row = static_cast<std::size_t>(at.Rows[offset]);
    } else {
        const auto found = std::lower_bound(at.Numbers.begin(), at.Numbers.end(), number);
        if (found == at.Numbers.end() || *found != number) return nullptr;
        row = static_cast<std::size_t>(found - at.Numbers.begin());
    }
    return at.Sets.data() + row * words_;
}

// Adds 2^firstPlane to the count of every drawing in the set. Plane by plane over
// all words, so that the compiler can work on several words at once.
void HistoryDrawingsIndex::Add(const Word* set, int firstPlane) {
    Word* carry = carry_.data();
    std::copy(set, set + words_, carry);
    for (int k = firstPlane; k < planes_; ++k) {
        Word* plane = counts_.data() + static_cast<std::size_t>(k) * words_;
        for (int w = 0; w < words_; ++w) {
            const Word next = plane[w] & carry[w];
            plane[w] ^= carry[w];
            carry[w] = next;
        }
    }
}

bool HistoryDrawingsIndex::Evaluate(Numbers ticket) {
    if (allowed_.empty() || words_ == 0) return true;
    std::fill(counts_.begin(), counts_.end(), 0);
    for (const PositionSets& at : positions_) {
        if (static_cast<std::size_t>(at.Position) > ticket.size()) continue;
        const Word* set = SetOf(at, ticket[at.Position - 1]);
        if (set == nullptr) continue;
        for (int k = 0; k < planes_; ++k)
            if ((at.Times >> k) & 1) Add(set, k);
    }
    // The drawings whose count equals an allowed count: those whose bits agree
    // with the count's in every plane.
    Word* equal = carry_.data();
    for (int count : allowed_) {
        std::copy(present_.begin(), present_.end(), equal);
        for (int k = 0; k < planes_; ++k) {
            const Word* plane = counts_.data() + static_cast<std::size_t>(k) * words_;
            const Word want = ((count >> k) & 1) ? ~Word{0} : Word{0};
            for (int w = 0; w < words_; ++w) equal[w] &= ~(plane[w] ^ want);
        }
        Word found = 0;
        for (int w = 0; w < words_; ++w) found |= equal[w];
        if (found != 0) return false;
    }
    return true;
}

bool EvalDeleteHistoryDrawings(Numbers ticket, HistoryDrawingsIndex& index) { return index.Evaluate(ticket); }
