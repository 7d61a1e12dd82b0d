#pragma once
// The listed drawings of a history filter, indexed once per run by chosen
// position and number: for each chosen position and each number, the set of
// drawings holding that number there, as a bit set (bit d of word d / 64:
// drawing d). The sets are as many words long as 512 drawings at a time need,
// so that a set of 512 drawings is one vector register wide.
#include "filters/engine/U_filters.h"

#include <array>
#include <cstdint>
#include <vector>

struct HistoryDrawingSets {
    using Word = uint64_t;
    static constexpr int BlockWords = 8;     // 512 drawings
    static constexpr int ByteNumbers = 128;  // the numbers a regular block holds
    static constexpr uint8_t NoByte = 128;   // a drawing without a number below 128 there

    // A chosen position. The levels are kept in ascending order of position.
    struct Level {
        int Position;              // 1-based
        int Times;                 // how often the position is chosen
        std::vector<int> Numbers;  // the numbers some drawing holds there, ascending
        // Per entry of Numbers, Words words: its drawings; then one set of no drawing.
        std::vector<Word> Sets;
        // The set of number n starts at word Starts[n - Low] of Sets (-1: none),
        // when the numbers lie close enough together for a table; a binary
        // search finds it otherwise.
        int64_t Low = 0;
        std::vector<int64_t> Starts;
        // Where the set of each number below 128 starts (the empty set for a
        // number no drawing holds there).
        std::array<int64_t, ByteNumbers> ByteStarts{};
        // Per drawing, its number there when below 128, else (or when the
        // drawing is too short) NoByte.
        std::vector<uint8_t> DrawingBytes;
    };

    // From the record's ItemGroups (the drawings), Positions and the first list
    // of ItemValues (the allowed counts; none when ItemValues is empty).
    explicit HistoryDrawingSets(const TFilters_Structure& record);

    // The drawings holding number there; nullptr for none.
    const Word* SetOf(const Level& at, int number) const {
        if (!at.Starts.empty()) {
            // Below Low the offset wraps to a huge value: one test for both ends.
            const uint64_t offset = static_cast<uint64_t>(number - at.Low);
            if (offset >= at.Starts.size() || at.Starts[offset] < 0) return nullptr;
            return at.Sets.data() + at.Starts[offset];
        }
        return SearchSetOf(at, number);
    }
    // The same for a number below 128, with an empty set for none.
    static const Word* ByteSetOf(const Level& at, uint8_t number) { return at.Sets.data() + at.ByteStarts[number]; }

    std::vector<Level> Levels;
    std::vector<int> Allowed;   // the distinct allowed counts that a count can reach, ascending
    int Words = 0;              // words per drawing set, a multiple of BlockWords
    int Planes = 0;             // bits of the largest count
    bool UnitTimes = true;      // no position is chosen twice
    std::vector<Word> Present;  // every listed drawing
    std::vector<Word> Nothing;  // no drawing

private:
    const Word* SearchSetOf(const Level& at, int number) const;
};
