#pragma once
// The delete-history-drawings filter (kind 38): for every listed past drawing,
// count the chosen positions at which the ticket holds the drawing's number there
// (a position named twice counts twice, a position either of them lacks is
// skipped); the test is true when no drawing's count is one of the allowed counts.
//
// The drawings are indexed once per run by (position, number) (HistoryDrawingSets).
// A ticket then adds one set per position into per-drawing counters kept
// bit-sliced (bit k of every drawing's count in one plane), and the allowed
// counts are looked for plane-wise. The drawings are taken 512 at a time, so
// that a plane of them is one vector register wide: a few dozen vector
// operations per 512 drawings and ticket, whatever the drawings look like, and
// no allocation. A regular block is worked by HistoryColumns instead.
#include "filters/engine/HistoryColumns.h"
#include "filters/engine/HistoryDrawingSets.h"
#include "filters/engine/U_filters.h"
#include "measures/CpuLevel.h"
#include "tickets/TicketBlock.h"

#include <cstdint>
#include <vector>

class HistoryDrawingsIndex {
public:
    // level: the instruction set to use; one the processor lacks gives way to its own.
    explicit HistoryDrawingsIndex(const TFilters_Structure& record, CpuLevel level = CurrentCpuLevel());

    // Not for two threads at once: one index per run, whose scratch it uses.
    bool Evaluate(Numbers ticket);

    // out[t] = Evaluate(ticket t) ^ flip for every ticket of the block, in
    // order. The counts of the chosen positions are kept position by position
    // from one ticket to the next: a ticket that holds the same numbers as the
    // ticket before at its first chosen positions (as tickets in store order
    // mostly do) counts only from the first position that differs.
    void EvaluateBlock(const TicketBlock& block, uint8_t flip, uint8_t* out);

    using Word = HistoryDrawingSets::Word;
    static constexpr int BlockWords = HistoryDrawingSets::BlockWords;

private:
    void EvaluateTickets(const TicketBlock& block, uint8_t flip, uint8_t* out);

    HistoryDrawingSets sets_;
    CpuLevel level_;
    HistoryColumns columns_;
    // Scratch of Evaluate: the sets the ticket's numbers pick, and their weights.
    std::vector<const Word*> pickedSets_;
    std::vector<int> pickedTimes_;
    // Scratch of EvaluateTickets: per chosen position, the set the last ticket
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
