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
// counts are looked for plane-wise. The drawings are taken 512 at a time, so
// that a plane of them is one vector register wide: a few dozen vector
// operations per 512 drawings and ticket, whatever the drawings look like, and
// no allocation.
#include "filters/engine/U_filters.h"
#include "tickets/TicketBlock.h"

#include <cstdint>
#include <vector>

class HistoryDrawingsIndex {
public:
    // From the record's ItemGroups (the drawings), Positions and the first list of
    // ItemValues (the allowed counts; none when ItemValues is empty).
    explicit HistoryDrawingsIndex(const TFilters_Structure& record);

    // Not for two threads at once: one index per run, whose scratch it uses.
    bool Evaluate(Numbers ticket);

    // out[t] = Evaluate(ticket t) ^ flip for every ticket of the block, in
    // order. The counts of the chosen positions are kept position by position
    // from one ticket to the next: a ticket that holds the same numbers as the
    // ticket before at its first chosen positions (as tickets in store order
    // mostly do) counts only from the first position that differs.
    void EvaluateBlock(const TicketBlock& block, uint8_t flip, uint8_t* out);

    using Word = uint64_t;
    static constexpr int BlockWords = 8;  // 512 drawings

private:
    struct PositionSets {
        int Position;              // 1-based
        int Times;                 // how often the position is chosen
        std::vector<int> Numbers;  // the numbers some drawing holds there, ascending
        std::vector<Word> Sets;    // per entry of Numbers, words_ words: its drawings
        // The set of number n starts at word Starts[n - Low] of Sets (-1: none),
        // when the numbers lie close enough together for a table; a binary
        // search finds it otherwise.
        int64_t Low = 0;
        std::vector<int64_t> Starts;
    };

    const Word* SetOf(const PositionSets& at, int number) const {
        if (!at.Starts.empty()) {
            // Below Low the offset wraps to a huge value: one test for both ends.
            const uint64_t offset = static_cast<uint64_t>(number - at.Low);
            if (offset >= at.Starts.size() || at.Starts[offset] < 0) return nullptr;
            return at.Sets.data() + at.Starts[offset];
        }
        return SearchSetOf(at, number);
    }
    const Word* SearchSetOf(const PositionSets& at, int number) const;

    std::vector<PositionSets> positions_;
    std::vector<int> allowed_;  // the distinct allowed counts that a count can reach, ascending
    int words_ = 0;             // words per drawing set, a multiple of BlockWords
    int planes_ = 0;            // bits of the largest count
    bool unitTimes_ = true;     // no position is chosen twice
    std::vector<Word> present_; // every listed drawing
    // Scratch of Evaluate: the sets the ticket's numbers pick, and their weights.
    std::vector<const Word*> pickedSets_;
    std::vector<int> pickedTimes_;
    // Scratch of EvaluateBlock: per chosen position, the set the last ticket
    // picked there (nullptr: none) and its weight; the counts after each
    // position (level 0: before the first), stride_ planes per block of
    // drawings; whether they hold the last ticket's counts.
    std::vector<const Word*> levelSets_;
    std::vector<const Word*> lastLevelSets_;
    std::vector<int> levelTimes_;
    std::vector<int64_t> levelNumbers_;  // the last ticket's number per chosen position
    std::vector<Word> levelCounts_;
    int stride_ = 0;
    bool levelsKept_ = false;
    // For the counts before the last chosen position as they stand: the
    // drawings whose count is allowed when the last position adds nothing
    // (lastMisses_) and when it adds its weight (lastHits_). A ticket that
    // differs from the one before only at the last position is decided from
    // these and the last position's set alone.
    std::vector<Word> lastMisses_;
    std::vector<Word> lastHits_;
    bool lastKept_ = false;
    bool AnyAllowedAtLast(const Word* set) const;
};

bool EvalDeleteHistoryDrawings(Numbers ticket, HistoryDrawingsIndex& index);
