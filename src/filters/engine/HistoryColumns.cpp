#include "filters/engine/HistoryColumns.h"

#include "filters/engine/HistoryCounting.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

using namespace history_counting;

// The recount of the base from a kept level, and the four sets of drawings
// whose count plus each shift is allowed.
struct BaseQuery {
    const Word* const* Sets;  // per base level (an empty set where no drawing holds the number)
    const int* Times;
    int From;                 // the counts after From levels are kept
    int Levels;               // of the base
    Word* Counts;             // per level, block and plane: BlockWords words
    int Stride;               // planes per level and block
    int Blocks;
    const Word* Present;
    const int* Allowed;
    int AllowedCount;
    const int* Shifts;        // four
    Word* const* Outcomes;    // four
};

template <int Planes, bool UnitTimes>
[[gnu::always_inline]] inline void CountFrom(const BaseQuery& q) {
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
        for (int s = 0; s < 4; ++s) {
            Block found = {};
            for (int a = 0; a < q.AllowedCount; ++a)
                AddCountIs<Planes>(counts, present, static_cast<int64_t>(q.Allowed[a]) - q.Shifts[s], found);
            StoreBlock(q.Outcomes[s] + at, found);
        }
    }
}

template <int Planes>
[[gnu::always_inline]] inline void CountFromOf(const BaseQuery& q, bool unitTimes) {
    if (unitTimes)
        CountFrom<Planes, true>(q);
    else
        CountFrom<Planes, false>(q);
}

// Counts of up to six bits keep their planes in registers; the stride is 6
// for them, else 31.
[[gnu::always_inline]] inline void CountBaseFrom(const BaseQuery& q, int planes, bool unitTimes) {
    switch (planes) {
    case 1: CountFromOf<1>(q, unitTimes); break;
    case 2: CountFromOf<2>(q, unitTimes); break;
    case 3: CountFromOf<3>(q, unitTimes); break;
    case 4: CountFromOf<4>(q, unitTimes); break;
    case 5: CountFromOf<5>(q, unitTimes); break;
    case 6: CountFromOf<6>(q, unitTimes); break;
    default: CountFrom<31, false>(q); break;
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

[[gnu::always_inline]] inline void HistoryColumns::CountBase(const HistoryDrawingSets& sets, int from) {
    for (int level = from; level < base_; ++level)
        baseSets_[level] = HistoryDrawingSets::ByteSetOf(sets.Levels[level], kept_[level]);
    Word* const outcomes[4] = {outcomes_[0].data(), outcomes_[1].data(), outcomes_[2].data(), outcomes_[3].data()};
    const BaseQuery query{baseSets_.data(),    baseTimes_.data(),   from,
                          base_,               counts_.data(),      stride_,
                          sets.Words / BlockWords, sets.Present.data(), sets.Allowed.data(),
                          static_cast<int>(sets.Allowed.size()), shifts_.data(), outcomes};
    CountBaseFrom(query, sets.Planes, sets.UnitTimes);
    Word any = 0;
    for (const std::vector<Word>& outcome : outcomes_)
        for (int w = 0; w < sets.Words; ++w) any |= outcome[w];
    quiet_ = any == 0;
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
    Word anyHit = 0;
    for (int w = 0; w < BlockWords; ++w) {
        anyMiss |= anyMisses[w];
        anyHit |= anyHits[w];
    }
    const HistoryDrawingSets::Level& last = sets.Levels[levels_ - 1];
    LastMask mask{0, 0};
    const auto add = [&mask](uint8_t number) { mask.Words[number / 64] |= Word{1} << (number % 64); };
    if (anyMiss != 0) {
        int first = 0;
        while (misses_[first / 64] == 0) first += 64;
        first += std::countr_zero(misses_[first / 64]);
        const uint8_t number = last.DrawingBytes[first];
        mask = {AllWords, AllWords};
        if (number != HistoryDrawingSets::NoByte) {
            const Word* same = HistoryDrawingSets::ByteSetOf(last, number);
            Word others = 0;
            Word hit = 0;
            for (int w = 0; w < words; ++w) {
                others |= misses_[w] & ~same[w];
                hit |= hits_[w] & same[w];
            }
            if (others == 0 && hit == 0) mask.Words[number / 64] &= ~(Word{1} << (number % 64));
        }
    } else if (anyHit != 0) {
        for (int w = 0; w < words; ++w)
            for (Word bits = hits_[w]; bits != 0; bits &= bits - 1) {
                const uint8_t number = last.DrawingBytes[w * 64 + std::countr_zero(bits)];
                if (number != HistoryDrawingSets::NoByte) add(number);
            }
    }
    return mask;
}

// A next-to-last number changes the mask only where some drawing whose
// outcome its weight changes holds it there; the others share one mask.
[[gnu::always_inline]] inline void HistoryColumns::FindMasks(const HistoryDrawingSets& sets) {
    for (int i = 0; i < ownCount_; ++i) ownMask_[owners_[i]] = 0;
    ownCount_ = 0;
    sharedMask_ = quiet_ ? LastMask{0, 0} : FindMask(sets, sets.Nothing.data());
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
    if (from < base_ || !haveState_) {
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
                                            std::size_t tickets, const Bytes& mask, uint8_t met) {
    std::size_t t = from;
    if constexpr (Shuffle) {
        constexpr Bytes bitOf = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
        const Bytes mets = Bytes{} + met;
        for (; t < end && t + sizeof(Bytes) <= tickets; t += sizeof(Bytes)) {
            Bytes numbers;
            std::memcpy(&numbers, last + t, sizeof numbers);
            const Bytes bytes = __builtin_shuffle(mask, static_cast<Bytes>(numbers >> 3));
            const Bytes bits = __builtin_shuffle(bitOf, static_cast<Bytes>(numbers & 7));
            const Bytes rejected = reinterpret_cast<Bytes>((bytes & bits) != 0) & 1;
            const Bytes result = mets ^ rejected;
            std::memcpy(out + t, &result, sizeof result);
        }
    }
    for (; t < end; ++t) out[t] = met ^ ((mask[last[t] / 8] >> (last[t] % 8)) & 1);
}

}  // namespace

template <bool Shuffle>
[[gnu::always_inline]] inline void HistoryColumns::EvaluateBody(const HistoryDrawingSets& sets,
                                                                const TicketBlock& block, uint8_t flip,
                                                                uint8_t* out) {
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
    std::memset(changes, 0, tickets);
    for (int level = prefix - 1; level >= 0; --level) {
        const uint8_t* column = columns_[level];
        const uint8_t mark = static_cast<uint8_t>(level + 1);
        for (std::size_t t = 1; t < tickets; ++t) changes[t] = column[t] != column[t - 1] ? mark : changes[t];
    }
    changes[tickets] = 1;  // stops the scan below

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
    std::size_t t = 0;
    for (;;) {
        // The run of tickets from t with the same numbers but the last.
        std::size_t end = t + 1;
        for (;;) {
            uint64_t word;
            std::memcpy(&word, changes + end, sizeof word);
            if (word != 0) {
                end += static_cast<std::size_t>(std::countr_zero(word)) / 8;
                break;
            }
            end += sizeof word;
        }
        Bytes mask;
        std::memcpy(&mask, mask_.Words, sizeof mask);
        WriteRun<Shuffle>(out, last, t, end, tickets, mask, met);
        if (end >= tickets) break;
        Update(sets, changes[end] - 1, end);
        t = end;
    }
}

#define TAVELIUM_HISTORY_COLUMNS(Name, ...)                                                                  \
    __VA_ARGS__ void HistoryColumns::Evaluate##Name(const HistoryDrawingSets& sets, const TicketBlock& block, \
                                                    uint8_t flip, uint8_t* out) {                            \
        EvaluateBody<CpuLevel::Name != CpuLevel::Baseline>(sets, block, flip, out);                          \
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
