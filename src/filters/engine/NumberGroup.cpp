/*
 * Builds a NumberGroup's tables and answers the slow paths of CountIn. Entries below 128 go into a
 * per-number count table and a two-word membership mask, and larger or negative entries go into a
 * sorted list searched by range.
 */
#include "filters/engine/NumberGroup.h"

#include <algorithm>

namespace {

bool InTable(int n, int size) { return n >= 0 && n < size; }

}  // namespace

NumberGroup::NumberGroup(std::span<const int> entries) : size_(static_cast<int>(entries.size())) {
    for (int entry : entries) {
        if (InTable(entry, TableSize)) {
            // A second listing of one number sets repeats_, so the bit-set paths must weigh each
            // bit by listed_ instead of a bare popcount.
            if (++listed_[entry] > 1) repeats_ = true;
            members_[entry >> 6] |= uint64_t{1} << (entry & 63);
        } else {
            outside_.push_back(entry);
        }
    }
    std::sort(outside_.begin(), outside_.end());
}

int NumberGroup::ListedAmong(uint64_t bits, int base) const noexcept {
    int count = 0;
    // Clears the lowest set bit each round; bits 0b101 with base 64 add listed_[64] and
    // listed_[66].
    for (; bits != 0; bits &= bits - 1) count += listed_[base + __builtin_ctzll(bits)];
    return count;
}

int NumberGroup::CountAnyIn(Numbers picked) const noexcept {
    uint64_t seen[TableSize / 64] = {};
    int count = 0;
    for (std::size_t i = 0; i < picked.size(); ++i) {
        const int n = picked[i];
        if (InTable(n, TableSize)) {
            uint64_t& word = seen[n >> 6];
            const uint64_t bit = uint64_t{1} << (n & 63);
            if (!(word & bit)) {
                word |= bit;
                count += listed_[n];
            }
        } else if (!outside_.empty() && std::find(picked.begin(), picked.begin() + i, n) == picked.begin() + i) {
            const auto [first, last] = std::equal_range(outside_.begin(), outside_.end(), n);
            count += static_cast<int>(last - first);
        }
    }
    return count;
}
