#include "filters/engine/HistoryColumns.h"

#include "filters/engine/HistoryCounting.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using namespace history_counting;

// The recount of the base from a kept level; then either the four sets of
// drawings whose count plus each shift is allowed, or whether a ticket that
// adds the tail sets gives some drawing an allowed count.
struct BaseQuery {
    const Word* const* Sets;  // per base level (an empty set where no drawing holds the number)
    const int* Times;
    int From;      // the counts after From levels are kept
    int Levels;    // of the base
    Word* Counts;  // per level, block and plane: BlockWords words
    int Stride;    // planes per level and block
    int Blocks;
    const Word* Present;
    const int* Allowed;
    int AllowedCount;
    const int* Shifts;      // four
    Word* const* Outcomes;  // four
    const Word* Tail[2];    // the next-to-last and last sets of a ticket
    int TailTimes[2];
};

template <int Planes, bool UnitTimes, bool OneTicket>
[[gnu::always_inline]] inline bool CountFrom(const BaseQuery& q) {
    bool any = false;
    for (int b = 0; b < q.Blocks; ++b) {
        const std::size_t at = static_cast<std::size_t>(b) * BlockWords;
        const auto stateOf = [&](int level) {
            return q.Counts + (static_cast<std::size_t>(level) * q.Blocks + b) * q.Stride * BlockWords;
        };
        Block counts[Planes];
        for (int k = 0; k < Planes; ++k) LoadBlock(counts[k], stateOf(q.From) + k * BlockWords);
        for (int level = q.From; level < q.Levels; ++level) {
            Block set;
            LoadBlock(set, q.Sets[level] + at);
            AddWeighted<Planes, UnitTimes>(counts, set, q.Times[level]);
            Word* next = stateOf(level + 1);
            for (int k = 0; k < Planes; ++k) StoreBlock(next + k * BlockWords, counts[k]);
        }
        Block present;
        LoadBlock(present, q.Present + at);
        if constexpr (OneTicket) {
            for (int i = 0; i < 2; ++i) {
                Block set;
                LoadBlock(set, q.Tail[i] + at);
                AddWeighted<Planes, UnitTimes>(counts, set, q.TailTimes[i]);
            }
            Block found = {};
            for (int a = 0; a < q.AllowedCount; ++a) AddCountIs<Planes>(counts, present, q.Allowed[a], found);
            Word word = 0;
            for (int w = 0; w < BlockWords; ++w) word |= found[w];
            any |= word != 0;
        } else {
            for (int s = 0; s < 4; ++s) {
                Block found = {};
                for (int a = 0; a < q.AllowedCount; ++a)
                    AddCountIs<Planes>(counts, present, static_cast<int64_t>(q.Allowed[a]) - q.Shifts[s], found);
                StoreBlock(q.Outcomes[s] + at, found);
            }
        }
    }
    return any;
}

template <int Planes, bool OneTicket>
[[gnu::always_inline]] inline bool CountFromOf(const BaseQuery& q, bool unitTimes) {
    return unitTimes ? CountFrom<Planes, true, OneTicket>(q) : CountFrom<Planes, false, OneTicket>(q);
}

// Counts of up to six bits keep their planes in registers; the stride is 6
// for them, else 31.
template <bool OneTicket>
[[gnu::always_inline]] inline bool CountBaseFrom(const BaseQuery& q, int planes, bool unitTimes) {
    switch (planes) {
    case 1: return CountFromOf<1, OneTicket>(q, unitTimes);
    case 2: return CountFromOf<2, OneTicket>(q, unitTimes);
    case 3: return CountFromOf<3, OneTicket>(q, unitTimes);
    case 4: return CountFromOf<4, OneTicket>(q, unitTimes);
    case 5: return CountFromOf<5, OneTicket>(q, unitTimes);
    case 6: return CountFromOf<6, OneTicket>(q, unitTimes);
    default: return CountFrom<31, false, OneTicket>(q);
    }
}

constexpr Word AllWords = ~Word{0};

}  // namespace

void HistoryColumns::Prepare(const HistoryDrawingSets& sets, int levels) {
    if (levels == levels_) return;
    levels_ = levels;
    base_ = std::max(levels - 2, 0);
    stride_ = sets.Planes <= 6 ? sets.Planes : 31;
    const int blocks = sets.Words / BlockWords;
    counts_.assign(static_cast<std::size_t>(base_ + 1) * blocks * stride_ * BlockWords, 0);
    baseSets_.assign(static_cast<std::size_t>(base_), nullptr);
    baseTimes_.clear();
    for (int level = 0; level < base_; ++level) baseTimes_.push_back(sets.Levels[level].Times);
    const int nextToLast = levels >= 2 ? sets.Levels[levels - 2].Times : 0;
    const int last = sets.Levels[levels - 1].Times;
    shifts_ = {0, nextToLast, last, nextToLast + last};
    for (std::vector<Word>& outcome : outcomes_) outcome.assign(sets.Words, 0);
    misses_.assign(sets.Words, 0);
    hits_.assign(sets.Words, 0);
    ownMask_.fill(0);
    ownCount_ = 0;
    haveState_ = false;
}

[[gnu::always_inline]] inline HistoryColumns::CountsQuery HistoryColumns::QueryFrom(const HistoryDrawingSets& sets,
                                                                                    int from) {
    for (int level = from; level < base_; ++level)
        baseSets_[level] = HistoryDrawingSets::ByteSetOf(sets.Levels[level], kept_[level]);
    return CountsQuery{from, sets.Words / BlockWords, sets.Present.data(), sets.Allowed.data(),
                       static_cast<int>(sets.Allowed.size())};
}

[[gnu::always_inline]] inline void HistoryColumns::CountBase(const HistoryDrawingSets& sets, int from) {
    const CountsQuery c = QueryFrom(sets, from);
    Word* const outcomes[4] = {outcomes_[0].data(), outcomes_[1].data(), outcomes_[2].data(), outcomes_[3].data()};
    const BaseQuery query{
        baseSets_.data(), baseTimes_.data(), c.From,         base_,    counts_.data(),     stride_, c.Blocks, c.Present,
        c.Allowed,        c.AllowedCount,    shifts_.data(), outcomes, {nullptr, nullptr}, {0, 0}};
    CountBaseFrom<false>(query, sets.Planes, sets.UnitTimes);
    Word any = 0;
    for (const std::vector<Word>& outcome : outcomes_)
        for (int w = 0; w < sets.Words; ++w) any |= outcome[w];
    quiet_ = any == 0;
    outcomesKept_ = true;
}

// One ticket counted through, from level from: the base counts are kept on
// the way, the four sets are left as they were (and are no longer the base's
// where the base changed).
[[gnu::always_inline]] inline bool HistoryColumns::Rejected(const HistoryDrawingSets& sets, int from,
                                                            std::size_t ticket) {
    const int prefix = levels_ - 1;
    for (int level = from; level < prefix; ++level) kept_[level] = columns_[level][ticket];
    if (from < base_) outcomesKept_ = false;
    const CountsQuery c = QueryFrom(sets, from);
    const Word* nextToLast =
        levels_ >= 2 ? HistoryDrawingSets::ByteSetOf(sets.Levels[prefix - 1], kept_[prefix - 1]) : sets.Nothing.data();
    const Word* last = HistoryDrawingSets::ByteSetOf(sets.Levels[prefix], columns_[prefix][ticket]);
    const BaseQuery query{baseSets_.data(),
                          baseTimes_.data(),
                          c.From,
                          base_,
                          counts_.data(),
                          stride_,
                          c.Blocks,
                          c.Present,
                          c.Allowed,
                          c.AllowedCount,
                          shifts_.data(),
                          nullptr,
                          {nextToLast, last},
                          {shifts_[1], shifts_[2]}};
    return CountBaseFrom<true>(query, sets.Planes, sets.UnitTimes);
}

// A ticket is rejected when some drawing's count is allowed: one the last
// number misses with an allowed count as it stands (misses), or one it hits
// with an allowed count once the last weight is added (hits). A drawing of
// misses holding a number m there rejects every last number but m; one
// lacking the position, or holding no number below 128, rejects them all.
[[gnu::always_inline]] inline HistoryColumns::LastMask HistoryColumns::FindMask(const HistoryDrawingSets& sets,
                                                                                const Word* nextToLast) {
    const int words = sets.Words;
    Block anyMisses = {};
    Block anyHits = {};
    for (int at = 0; at < words; at += BlockWords) {
        Block a0, a1, b0, b1, set;
        LoadBlock(a0, outcomes_[0].data() + at);
        LoadBlock(a1, outcomes_[1].data() + at);
        LoadBlock(b0, outcomes_[2].data() + at);
        LoadBlock(b1, outcomes_[3].data() + at);
        LoadBlock(set, nextToLast + at);
        const Block misses = a0 ^ ((a0 ^ a1) & set);
        const Block hits = b0 ^ ((b0 ^ b1) & set);
        StoreBlock(misses_.data() + at, misses);
        StoreBlock(hits_.data() + at, hits);
        anyMisses |= misses;
        anyHits |= hits;
    }
    Word anyMiss = 0;
    unsigned hitWords = 0;  // bit w: word w of some block of hits is not empty
    for (int w = 0; w < BlockWords; ++w) {
        anyMiss |= anyMisses[w];
        hitWords |= (anyHits[w] != 0 ? 1u : 0u) << w;
    }
    const HistoryDrawingSets::Level& last = sets.Levels[levels_ - 1];
    Word low = 0;
    Word high = 0;
    if (anyMiss != 0) {
        int first = 0;
        while (misses_[first / 64] == 0) first += 64;
        first += std::countr_zero(misses_[first / 64]);
        const uint8_t number = last.DrawingBytes[first];
        low = high = AllWords;
        if (number != HistoryDrawingSets::NoByte) {
            const Word* same = HistoryDrawingSets::ByteSetOf(last, number);
            Word others = 0;
            Word hit = 0;
            for (int w = 0; w < words; ++w) {
                others |= misses_[w] & ~same[w];
                hit |= hits_[w] & same[w];
            }
            if (others == 0 && hit == 0) {
                const Word bit = Word{1} << (number % 64);
                low &= number < 64 ? ~bit : AllWords;
                high &= number < 64 ? AllWords : ~bit;
            }
        }
    } else {
        for (int at = 0; at < words; at += BlockWords)
            for (unsigned nonEmpty = hitWords; nonEmpty != 0; nonEmpty &= nonEmpty - 1) {
                const int w = at + std::countr_zero(nonEmpty);
                for (Word bits = hits_[w]; bits != 0; bits &= bits - 1) {
                    const uint8_t number = last.DrawingBytes[w * 64 + std::countr_zero(bits)];
                    if (number == HistoryDrawingSets::NoByte) continue;
                    const Word bit = Word{1} << (number % 64);
                    low |= number < 64 ? bit : 0;
                    high |= number < 64 ? 0 : bit;
                }
            }
    }
    return LastMask{low, high};
}

// A next-to-last number changes the mask only where some drawing whose
// outcome its weight changes holds it there; the others share one mask.
[[gnu::always_inline]] inline void HistoryColumns::FindMasks(const HistoryDrawingSets& sets) {
    for (int i = 0; i < ownCount_; ++i) ownMask_[owners_[i]] = 0;
    ownCount_ = 0;
    sharedMask_ = quiet_ ? LastMask{} : FindMask(sets, sets.Nothing.data());
    if (quiet_ || levels_ < 2) return;
    const HistoryDrawingSets::Level& nextToLast = sets.Levels[levels_ - 2];
    for (int w = 0; w < sets.Words; ++w) {
        Word changed = (outcomes_[0][w] ^ outcomes_[1][w]) | (outcomes_[2][w] ^ outcomes_[3][w]);
        for (; changed != 0; changed &= changed - 1) {
            const uint8_t number = nextToLast.DrawingBytes[w * 64 + std::countr_zero(changed)];
            if (number == HistoryDrawingSets::NoByte || ownMask_[number] != 0) continue;
            ownMask_[number] = 1;
            owners_[ownCount_++] = number;
        }
    }
}

[[gnu::always_inline]] inline void HistoryColumns::Update(const HistoryDrawingSets& sets, int from,
                                                          std::size_t ticket) {
    const int prefix = levels_ - 1;
    for (int level = from; level < prefix; ++level) kept_[level] = columns_[level][ticket];
    if (from < base_ || !haveState_ || !outcomesKept_) {
        CountBase(sets, haveState_ ? from : 0);
        FindMasks(sets);
        haveState_ = true;
    }
    if (levels_ < 2) {
        mask_ = sharedMask_;
        return;
    }
    const uint8_t number = kept_[prefix - 1];
    mask_ = ownMask_[number] == 0 ? sharedMask_
                                  : FindMask(sets, HistoryDrawingSets::ByteSetOf(sets.Levels[prefix - 1], number));
}

namespace {

using Bytes = uint8_t __attribute__((vector_size(16)));

// out[t] = met, or 1 ^ met where the mask holds last[t], for t in [from, end).
// With a byte shuffle, sixteen tickets at a time: the mask's 16 bytes are a
// table picked by number / 8. Whole vectors are written while the block goes
// on (the bytes past end are those of later tickets).
template <bool Shuffle>
[[gnu::always_inline]] inline void WriteRun(uint8_t* out, const uint8_t* last, std::size_t from, std::size_t end,
                                            [[maybe_unused]] std::size_t tickets, const Bytes& mask, uint8_t met) {
    std::size_t t = from;
#if defined(__GNUC__) && !defined(__clang__)  // a shuffle by a vector of indices
    if constexpr (Shuffle) {
        constexpr Bytes bitOf = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
        const Bytes mets = Bytes{} + met;
        const auto sixteen = [&](std::size_t at) {
            Bytes numbers;
            std::memcpy(&numbers, last + at, sizeof numbers);
            const Bytes bytes = __builtin_shuffle(mask, static_cast<Bytes>(numbers >> 3));
            const Bytes bits = __builtin_shuffle(bitOf, static_cast<Bytes>(numbers & 7));
            const Bytes result = mets ^ (reinterpret_cast<Bytes>((bytes & bits) != 0) & 1);
            std::memcpy(out + at, &result, sizeof result);
        };
        // Most runs take one turn of the first loop.
        for (; t < end && t + 2 * sizeof(Bytes) <= tickets; t += 2 * sizeof(Bytes)) {
            sixteen(t);
            sixteen(t + sizeof(Bytes));
        }
        for (; t < end && t + sizeof(Bytes) <= tickets; t += sizeof(Bytes)) sixteen(t);
    }
#endif
    for (; t < end; ++t) out[t] = met ^ ((mask[last[t] / 8] >> (last[t] % 8)) & 1);
}

// Bit i: whether bytes[i] is not 0.
[[gnu::always_inline]] inline uint64_t NonZeroBits(const uint8_t* bytes) {
#if defined(__SSE2__)
    uint64_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * i));
        const auto zero = static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_setzero_si128())));
        bits |= static_cast<uint64_t>(static_cast<uint16_t>(~zero)) << (16 * i);
    }
    return bits;
#else
    uint64_t bits = 0;
    for (int i = 0; i < 64; ++i) bits |= static_cast<uint64_t>(bytes[i] != 0) << i;
    return bits;
#endif
}

}  // namespace

template <bool Shuffle>
[[gnu::always_inline]] inline void HistoryColumns::EvaluateBody(const HistoryDrawingSets& sets,
                                                                const TicketBlock& block, uint8_t flip, uint8_t* out) {
    const std::size_t tickets = block.Size();
    if (tickets == 0) return;
    // The chosen positions past the tickets' end add nothing: the levels are
    // those before them.
    int levels = 0;
    while (levels < static_cast<int>(sets.Levels.size()) &&
           static_cast<std::size_t>(sets.Levels[levels].Position) <= block.Length())
        ++levels;
    if (levels == 0) {
        // Every count is 0.
        std::memset(out, (sets.Allowed.front() == 0 ? 0 : 1) ^ flip, tickets);
        return;
    }
    Prepare(sets, levels);
    for (int level = 0; level < levels; ++level)
        columns_[level] = block.Column(static_cast<std::size_t>(sets.Levels[level].Position - 1));

    const int prefix = levels - 1;
    uint8_t* changes = changes_.data();
    const std::size_t chunks = (tickets + 63) / 64;
    std::memset(changes, 0, chunks * 64);
    for (int level = prefix - 1; level >= 0; --level) {
        const uint8_t* column = columns_[level];
        const uint8_t mark = static_cast<uint8_t>(level + 1);
        for (std::size_t t = 1; t < tickets; ++t) changes[t] = column[t] != column[t - 1] ? mark : changes[t];
    }
    for (std::size_t chunk = 0; chunk < chunks; ++chunk) runStarts_[chunk] = NonZeroBits(changes + 64 * chunk);

    int from = 0;
    if (haveState_) {
        from = prefix;
        for (int level = 0; level < prefix; ++level)
            if (columns_[level][0] != kept_[level]) {
                from = level;
                break;
            }
    }
    if (from < prefix || !haveState_) Update(sets, from, 0);

    const uint8_t* last = columns_[prefix];
    const uint8_t met = 1 ^ flip;
    std::size_t t = 0;  // where the run at hand starts
    for (std::size_t chunk = 0; chunk < chunks; ++chunk)
        for (uint64_t starts = runStarts_[chunk]; starts != 0; starts &= starts - 1) {
            const std::size_t end = 64 * chunk + static_cast<std::size_t>(std::countr_zero(starts));
            WriteRun<Shuffle>(out, last, t, end, tickets, reinterpret_cast<Bytes>(mask_), met);
            t = end;
            // A run of one ticket (as tickets in no order mostly are) is
            // counted through rather than given a mask.
            if (end + 1 < tickets && changes[end + 1] != 0) {
                out[end] = met ^ static_cast<uint8_t>(Rejected(sets, changes[end] - 1, end));
                t = end + 1;
                continue;
            }
            Update(sets, changes[end] - 1, end);
        }
    WriteRun<Shuffle>(out, last, t, tickets, tickets, reinterpret_cast<Bytes>(mask_), met);
}

#define TAVELIUM_HISTORY_COLUMNS(Name, ...)                                                                            \
    __VA_ARGS__ void HistoryColumns::Evaluate##Name(const HistoryDrawingSets& sets, const TicketBlock& block,          \
                                                    uint8_t flip, uint8_t* out) {                                      \
        EvaluateBody<CpuLevel::Name != CpuLevel::Baseline>(sets, block, flip, out);                                    \
    }
TAVELIUM_FOR_EACH_CPU_LEVEL(TAVELIUM_HISTORY_COLUMNS)
#undef TAVELIUM_HISTORY_COLUMNS

void HistoryColumns::Evaluate(const HistoryDrawingSets& sets, const TicketBlock& block, uint8_t flip, uint8_t* out,
                              CpuLevel level) {
    switch (level) {
    case CpuLevel::Baseline: EvaluateBaseline(sets, block, flip, out); break;
    case CpuLevel::Popcnt: EvaluatePopcnt(sets, block, flip, out); break;
    case CpuLevel::Avx2: EvaluateAvx2(sets, block, flip, out); break;
    case CpuLevel::Avx512: EvaluateAvx512(sets, block, flip, out); break;
    }
}
