#pragma once
// The bit-sliced counting of the history filter: per drawing a count kept as
// bit planes (bit k of the counts of 512 drawings in one Block), so that a set
// of drawings is added to all their counts, or the drawings with a given count
// are found, in a few vector operations. Inline, for the loops compiled for
// each instruction set.
#include "filters/engine/HistoryDrawingSets.h"

#include <cstdint>
#include <cstring>

namespace history_counting {

using Word = HistoryDrawingSets::Word;
constexpr int BlockWords = HistoryDrawingSets::BlockWords;

// One word of each of BlockWords sets side by side: 512 drawings.
using Block = Word __attribute__((vector_size(BlockWords * sizeof(Word))));

[[gnu::always_inline]] inline void LoadBlock(Block& block, const Word* words) {
    std::memcpy(&block, words, sizeof block);
}

[[gnu::always_inline]] inline void StoreBlock(Word* words, const Block& block) {
    std::memcpy(words, &block, sizeof block);
}

// Adds times copies of the set to the counts.
template <int Planes, bool UnitTimes>
[[gnu::always_inline]] inline void AddWeighted(Block (&counts)[Planes], const Block& set, int times) {
    for (int k = 0; k < Planes; ++k) {
        if (!UnitTimes && !((times >> k) & 1)) continue;
        Block carry = set;
        for (int j = k; j + 1 < Planes; ++j) {
            const Block next = counts[j] & carry;
            counts[j] ^= carry;
            carry = next;
        }
        counts[Planes - 1] ^= carry;  // no count overflows the planes
        if (UnitTimes) break;
    }
}

// Adds to found the drawings (of present) whose count is value.
template <int Planes>
[[gnu::always_inline]] inline void AddCountIs(const Block (&counts)[Planes], const Block& present, int64_t value,
                                              Block& found) {
    if (value < 0 || (value >> Planes) != 0) return;
    Block equal = present;
    for (int k = 0; k < Planes; ++k) {
        // All ones where the value's bit k is 0: the plane is flipped there.
        const Word flip = Word{0} - static_cast<Word>(((value >> k) & 1) ^ 1);
        equal &= counts[k] ^ flip;
    }
    found |= equal;
}

}  // namespace history_counting
