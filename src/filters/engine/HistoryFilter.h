#pragma once
// The delete-history-drawings filter (kind 38): for every listed past drawing,
// count the chosen positions at which the ticket holds the drawing's number there
// (a position named twice counts twice, a position either of them lacks is
// skipped); the test is true when no drawing's count is one of the allowed counts.
//
// The drawings are indexed once per run by (position, number): for each chosen
// position and each number, the set of drawings holding that number there, as a
// bit set. A ticket then adds one set per position into per-drawing counters
// kept bit-sliced (bit k of every drawing's count in one plane), and the allowed
// counts are looked for plane-wise: a few word operations per 64 drawings and
// position, whatever the drawings look like, and no allocation.
#include "filters/engine/U_filters.h"

#include <cstdint>
#include <vector>

class HistoryDrawingsIndex {
public:
    // From the record's ItemGroups (the drawings), Positions and the first list of
    // ItemValues (the allowed counts; none when ItemValues is empty).
    explicit HistoryDrawingsIndex(const TFilters_Structure& record);

    // Not for two threads at once: one index per run, whose scratch counters it uses.
    bool Evaluate(Numbers ticket);

private:
    using Word = uint64_t;
    struct PositionSets {
        int Position;              // 1-based
        int Times;                 // how often the position is chosen
        std::vector<int> Numbers;  // the numbers some drawing holds there, ascending
        std::vector<Word> Sets;    // per entry of Numbers, words_ words: its drawings
        // Row of number n in Numbers is Rows[n - Low] (-1: none), when the numbers
        // lie close enough together for a table; a binary search otherwise.
        int Low = 0;
        std::vector<int> Rows;
    };

    const Word* SetOf(const PositionSets& at, int number) const;
    void Add(const Word* set, int firstPlane);

    std::vector<PositionSets> positions_;
    std::vector<int> allowed_;  // the distinct allowed counts that a count can reach
    int words_ = 0;             // words per drawing set
    int planes_ = 0;            // bits of the largest count
    std::vector<Word> present_; // every listed drawing
    std::vector<Word> counts_;  // planes_ planes of words_ words: scratch of Evaluate
    std::vector<Word> carry_;   // words_ words: scratch of Evaluate and Add
};

bool EvalDeleteHistoryDrawings(Numbers ticket, HistoryDrawingsIndex& index);
