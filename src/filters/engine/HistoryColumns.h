#pragma once
// The history filter over a regular block, whose numbers lie below 128 in
// byte columns. The chosen positions the block's tickets reach are split into
// the base (all but the last two), the next-to-last and the last. For the
// counts the base gives, four sets of drawings are kept: those whose count is
// allowed as it stands, with the next-to-last position's weight added, with
// the last one's, and with both. From these and the next-to-last number, the
// tickets rejected are those whose last number is in one 128-bit mask, found
// in the work of a few drawing words (plus the drawings that can still reach
// an allowed count). A run of tickets sharing their numbers but the last (as
// tickets in store order have) is then decided by a look-up per ticket; the
// counts of the base are kept position by position, from ticket to ticket and
// block to block, and recounted from the first position that changes.
#include "filters/engine/HistoryDrawingSets.h"
#include "measures/CpuLevel.h"
#include "tickets/TicketBlock.h"

#include <array>
#include <cstdint>
#include <vector>

class HistoryColumns {
public:
    // out[t] = 1 ^ flip where ticket t meets the filter, else flip, for every
    // ticket of the regular block. sets: with some allowed count and drawing.
    void Evaluate(const HistoryDrawingSets& sets, const TicketBlock& block, uint8_t flip, uint8_t* out, CpuLevel level);

private:
    using Word = HistoryDrawingSets::Word;
    static constexpr std::size_t Capacity = TicketBlock::Capacity;

    // The last numbers that reject a ticket: bit n of the 128 for number n.
    using LastMask = Word __attribute__((vector_size(2 * sizeof(Word))));

    void Prepare(const HistoryDrawingSets& sets, int levels);
    template <bool Shuffle>
    [[gnu::always_inline]] void EvaluateBody(const HistoryDrawingSets& sets, const TicketBlock& block, uint8_t flip,
                                             uint8_t* out);
    // Takes ticket's numbers from level from on (all but the last) and finds its mask.
    [[gnu::always_inline]] void Update(const HistoryDrawingSets& sets, int from, std::size_t ticket);
    // What a recount from a level needs, the base sets from there taken from kept_.
    struct CountsQuery {
        int From;
        int Blocks;
        const Word* Present;
        const int* Allowed;
        int AllowedCount;
    };
    [[gnu::always_inline]] CountsQuery QueryFrom(const HistoryDrawingSets& sets, int from);
    [[gnu::always_inline]] void CountBase(const HistoryDrawingSets& sets, int from);
    // Takes ticket's numbers from level from on and counts it through.
    [[gnu::always_inline]] bool Rejected(const HistoryDrawingSets& sets, int from, std::size_t ticket);
    [[gnu::always_inline]] void FindMasks(const HistoryDrawingSets& sets);
    [[gnu::always_inline]] LastMask FindMask(const HistoryDrawingSets& sets, const Word* nextToLast);
#define TAVELIUM_DECLARE_LEVEL(Name, ...)                                                                              \
    __VA_ARGS__ void Evaluate##Name(const HistoryDrawingSets& sets, const TicketBlock& block, uint8_t flip,            \
                                    uint8_t* out);
    TAVELIUM_FOR_EACH_CPU_LEVEL(TAVELIUM_DECLARE_LEVEL)
#undef TAVELIUM_DECLARE_LEVEL

    int levels_ = -1;            // the chosen positions the scratch is sized for
    bool haveState_ = false;     // the counts and sets below are those of kept_
    int base_ = 0;               // levels_ - 2, at least 0
    int stride_ = 0;             // planes per level and block of counts
    bool quiet_ = false;         // the four sets are empty: no ticket is rejected
    bool outcomesKept_ = false;  // the four sets are those of the base's counts
    // The columns of the chosen positions, for the block at hand.
    std::array<const uint8_t*, MaxTicketNumbers> columns_{};
    std::array<uint8_t, MaxTicketNumbers> kept_{};  // the numbers the kept state is for, but the last
    std::vector<const Word*> baseSets_;             // per base level, the set its kept number picks
    std::vector<int> baseTimes_;
    std::vector<Word> counts_;                   // per level of the base, block of drawings and plane
    std::array<int, 4> shifts_{};                // 0, next-to-last weight, last weight, both
    std::array<std::vector<Word>, 4> outcomes_;  // per shift, the drawings whose count plus it is allowed
    std::vector<Word> misses_, hits_;            // scratch of FindMask
    // The mask of the next-to-last numbers that share one; per number whether
    // it has its own (found when a ticket asks), and those that have.
    LastMask sharedMask_{};
    std::array<uint8_t, HistoryDrawingSets::ByteNumbers> ownMask_{};
    std::array<uint8_t, HistoryDrawingSets::ByteNumbers> owners_{};
    int ownCount_ = 0;
    LastMask mask_{};  // of the ticket at hand
    // Per ticket of the block: 0 where it has the same numbers as the ticket
    // before but the last, else 1 + the first level that differs; and as
    // bits, where a run of tickets starts (but the first).
    std::array<uint8_t, Capacity> changes_{};
    std::array<uint64_t, Capacity / 64> runStarts_{};
};
