/*
 * Decides whether a ticket meets the history filter. A ticket fails when some listed drawing
 * reaches an allowed count; that count sums the Times of each chosen position where the drawing
 * holds the ticket's number. Counts are bit-sliced over 512 drawings per vector block, by kernels
 * compiled per instruction set and picked by the index's CPU level. Single tickets are counted
 * from scratch. Irregular blocks keep the counts after each level, and the last level's misses and
 * hits, so a ticket sharing earlier numbers with the one before recounts only from the first
 * changed level. Regular blocks go to HistoryColumns.
 */
#include "filters/engine/HistoryFilter.h"

#include "filters/engine/HistoryCounting.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace {

using namespace history_counting;

// What the counting looks at for one ticket.
struct CountQuery {
    const Word* const* Sets;  // the picked sets
    const int* Times;         // the weight of each
    int Picked;
    int Reach;  // the sum of the weights: the largest count
    const Word* Present;
    int Blocks;  // of BlockWords words
    int Planes;
    bool UnitTimes;      // every weight is 1
    const int* Allowed;  // ascending
    int AllowedCount;
};

// True when some drawing's count is one of the allowed counts.
template <int Planes, bool UnitTimes>
[[gnu::always_inline]] inline bool AnyAllowedCountIn(const CountQuery& q) {
    // Each 512-drawing block is counted from zero on its own, since counts of different drawings
    // never mix. The first block with a hit answers.
    for (int b = 0; b < q.Blocks; ++b) {
        const std::size_t at = static_cast<std::size_t>(b) * BlockWords;
        Block counts[Planes] = {};
        for (int i = 0; i < q.Picked; ++i) {
            Block set;
            LoadBlock(set, q.Sets[i] + at);
            AddWeighted<Planes, UnitTimes>(counts, set, q.Times[i]);
        }
        // The drawings whose count equals an allowed count: those whose bits
        // agree with the count's in every plane.
        Block hit = {};
        // Allowed is ascending, and no drawing counts above Reach, so the loop stops there: Reach
        // 3 with Allowed {1, 4, 7} tests only 1.
        for (int a = 0; a < q.AllowedCount && q.Allowed[a] <= q.Reach; ++a) {
            Block equal;
            LoadBlock(equal, q.Present + at);
            // Starting from Present keeps padding bits out; their count is 0 and would otherwise
            // match an allowed 0.
            for (int k = 0; k < Planes; ++k) equal &= ((q.Allowed[a] >> k) & 1) ? counts[k] : ~counts[k];
            hit |= equal;
        }
        Word any = 0;
        for (int w = 0; w < BlockWords; ++w) any |= hit[w];
        if (any != 0) return true;
    }
    return false;
}

// What the counting from a position on looks at.
struct LevelQuery {
    const Word* const* Sets;  // per chosen position (nullptr: adds nothing)
    const int* Times;
    int From;      // the counts after From positions are kept
    int Levels;    // chosen positions
    Word* Counts;  // per level, block and plane: BlockWords words
    int Stride;    // planes per level and block
    int Reach;
    const Word* Present;
    int Blocks;
    const int* Allowed;
    int AllowedCount;
    // Set on the way past the last position, before its set is added: the
    // drawings whose count is allowed as it stands, and once the last
    // position's weight is added.
    Word* LastMisses;
    Word* LastHits;
};

template <int Planes, bool UnitTimes>
[[gnu::always_inline]] inline bool AnyAllowedFromLevel(const LevelQuery& q) {
    // Never stops early, because every block's per-level counts and last misses and hits must be
    // written for the tickets that follow.
    bool any = false;
    for (int b = 0; b < q.Blocks; ++b) {
        const std::size_t at = static_cast<std::size_t>(b) * BlockWords;
        // Slot L of a block holds the counts after the first L levels. Slot 0 is never written and
        // stays zero from its assign in EvaluateTickets.
        const auto stateOf = [&](int level) {
            return q.Counts + (static_cast<std::size_t>(level) * q.Blocks + b) * q.Stride * BlockWords;
        };
        Block counts[Planes];
        // Resumes from the counts after From levels; the caller has found this ticket's first From
        // sets equal to those they were built from.
        for (int k = 0; k < Planes; ++k) LoadBlock(counts[k], stateOf(q.From) + k * BlockWords);
        for (int level = q.From; level < q.Levels; ++level) {
            // Before the last set is added, misses are the drawings already at an allowed count,
            // and hits those at an allowed count minus the last Times. Allowed {3} with Times 2
            // puts count-1 drawings in hits; a negative difference is ignored by AddCountIs.
            if (level == q.Levels - 1) {
                Block present, misses = {}, hits = {};
                LoadBlock(present, q.Present + at);
                for (int a = 0; a < q.AllowedCount; ++a) {
                    AddCountIs<Planes>(counts, present, q.Allowed[a], misses);
                    AddCountIs<Planes>(counts, present, static_cast<int64_t>(q.Allowed[a]) - q.Times[level], hits);
                }
                std::memcpy(q.LastMisses + at, &misses, sizeof(Block));
                std::memcpy(q.LastHits + at, &hits, sizeof(Block));
            }
            if (q.Sets[level] != nullptr) {
                Block set;
                LoadBlock(set, q.Sets[level] + at);
                AddWeighted<Planes, UnitTimes>(counts, set, q.Times[level]);
            }
            // Stores the counts after level + 1 levels, where a later ticket whose sets first
            // differ at level + 1 resumes.
            Word* next = stateOf(level + 1);
            for (int k = 0; k < Planes; ++k) std::memcpy(next + k * BlockWords, &counts[k], sizeof(Block));
        }
        Block hit = {};
        for (int a = 0; a < q.AllowedCount && q.Allowed[a] <= q.Reach; ++a) {
            Block equal;
            LoadBlock(equal, q.Present + at);
            for (int k = 0; k < Planes; ++k) {
                // All ones where the count's bit k is 0: the plane is flipped there.
                const Word flip = Word{0} - static_cast<Word>(((q.Allowed[a] >> k) & 1) ^ 1);
                equal &= counts[k] ^ flip;
            }
            hit |= equal;
        }
        Word word = 0;
        for (int w = 0; w < BlockWords; ++w) word |= hit[w];
        any |= word != 0;
    }
    return any;
}

template <int Planes>
[[gnu::always_inline]] inline bool AnyAllowedFromLevelOf(const LevelQuery& q, bool unitTimes) {
    // The UnitTimes instantiation adds each set once without testing the weight's bits.
    return unitTimes ? AnyAllowedFromLevel<Planes, true>(q) : AnyAllowedFromLevel<Planes, false>(q);
}

template <int Planes>
[[gnu::always_inline]] inline bool AnyAllowedCountOf(const CountQuery& q) {
    return q.UnitTimes ? AnyAllowedCountIn<Planes, true>(q) : AnyAllowedCountIn<Planes, false>(q);
}

// The counting compiled for each instruction set it may run on; counts of up to
// six bits keep their planes in registers.
#define TAVELIUM_HISTORY_KERNEL(Name, ...)                                                                             \
    __VA_ARGS__ bool Name(const CountQuery& q) {                                                                       \
        switch (q.Planes) {                                                                                            \
        case 1: return AnyAllowedCountOf<1>(q);                                                                        \
        case 2: return AnyAllowedCountOf<2>(q);                                                                        \
        case 3: return AnyAllowedCountOf<3>(q);                                                                        \
        case 4: return AnyAllowedCountOf<4>(q);                                                                        \
        case 5: return AnyAllowedCountOf<5>(q);                                                                        \
        case 6: return AnyAllowedCountOf<6>(q);                                                                        \
        default: return AnyAllowedCountIn<31, false>(q);                                                               \
        }                                                                                                              \
    }

// The same from a kept level, for a block of tickets; stride is 6 for counts
// of up to six bits, else 31.
#define TAVELIUM_HISTORY_LEVEL_KERNEL(Name, ...)                                                                       \
    __VA_ARGS__ bool Name(const LevelQuery& q, int planes, bool unitTimes) {                                           \
        switch (planes) {                                                                                              \
        case 1: return AnyAllowedFromLevelOf<1>(q, unitTimes);                                                         \
        case 2: return AnyAllowedFromLevelOf<2>(q, unitTimes);                                                         \
        case 3: return AnyAllowedFromLevelOf<3>(q, unitTimes);                                                         \
        case 4: return AnyAllowedFromLevelOf<4>(q, unitTimes);                                                         \
        case 5: return AnyAllowedFromLevelOf<5>(q, unitTimes);                                                         \
        case 6: return AnyAllowedFromLevelOf<6>(q, unitTimes);                                                         \
        default: return AnyAllowedFromLevel<31, false>(q);                                                             \
        }                                                                                                              \
    }

// The plain kernels serve any CPU. The AVX2 and AVX-512 variants are built only for x86-64 under a
// GCC-compatible compiler.
TAVELIUM_HISTORY_KERNEL(AnyAllowedCountPlain)
TAVELIUM_HISTORY_LEVEL_KERNEL(AnyAllowedFromLevelPlain)
#if defined(__x86_64__) && defined(__GNUC__)
TAVELIUM_HISTORY_KERNEL(AnyAllowedCountAvx2, [[gnu::target("avx2")]])
TAVELIUM_HISTORY_KERNEL(AnyAllowedCountAvx512, [[gnu::target("avx512f")]])
TAVELIUM_HISTORY_LEVEL_KERNEL(AnyAllowedFromLevelAvx2, [[gnu::target("avx2")]])
TAVELIUM_HISTORY_LEVEL_KERNEL(AnyAllowedFromLevelAvx512, [[gnu::target("avx512f")]])
#endif
#undef TAVELIUM_HISTORY_LEVEL_KERNEL
#undef TAVELIUM_HISTORY_KERNEL

using CountKernel = bool (*)(const CountQuery&);
using LevelKernel = bool (*)(const LevelQuery&, int, bool);

CountKernel CountKernelFor(CpuLevel level) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (level == CpuLevel::Avx512) return AnyAllowedCountAvx512;
    if (level == CpuLevel::Avx2) return AnyAllowedCountAvx2;
#endif
    (void)level;
    return AnyAllowedCountPlain;
}

LevelKernel LevelKernelFor(CpuLevel level) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (level == CpuLevel::Avx512) return AnyAllowedFromLevelAvx512;
    if (level == CpuLevel::Avx2) return AnyAllowedFromLevelAvx2;
#endif
    (void)level;
    return AnyAllowedFromLevelPlain;
}

}  // namespace

HistoryDrawingsIndex::HistoryDrawingsIndex(const TFilters_Structure& record, CpuLevel level)
    : sets_(record), level_(std::min(level, CurrentCpuLevel())) {
    // One slot per level: a ticket picks at most one set per level, so picked never exceeds these
    // sizes.
    pickedSets_.resize(sets_.Levels.size());
    pickedTimes_.resize(sets_.Levels.size());
}

bool HistoryDrawingsIndex::Evaluate(Numbers ticket) {
    // With no allowed count or no drawing, no count can be allowed, so the ticket meets the
    // filter.
    if (sets_.Allowed.empty() || sets_.Words == 0) return true;
    // A position the ticket lacks, or whose number no drawing holds there, adds
    // to no count.
    int picked = 0;
    int reach = 0;
    for (const HistoryDrawingSets::Level& at : sets_.Levels) {
        // With levels at positions 2 (Times 2) and 5 (Times 1), a four-number ticket can pick only
        // position 2: picked 1, reach 2.
        if (static_cast<std::size_t>(at.Position) > ticket.size()) continue;
        const Word* set = sets_.SetOf(at, ticket[at.Position - 1]);
        if (set == nullptr) continue;
        pickedSets_[picked] = set;
        pickedTimes_[picked] = at.Times;
        reach += at.Times;
        ++picked;
    }
    const CountQuery query{pickedSets_.data(),
                           pickedTimes_.data(),
                           picked,
                           reach,
                           sets_.Present.data(),
                           sets_.Words / BlockWords,
                           sets_.Planes,
                           sets_.UnitTimes,
                           sets_.Allowed.data(),
                           static_cast<int>(sets_.Allowed.size())};
    // The kernel reports an allowed count found, which fails the ticket, hence the negation.
    return !CountKernelFor(level_)(query);
}

void HistoryDrawingsIndex::EvaluateBlock(const TicketBlock& block, uint8_t flip, uint8_t* out) {
    // The same early pass as Evaluate, written for every ticket of the block.
    if (sets_.Allowed.empty() || sets_.Words == 0) {
        for (std::size_t t = 0; t < block.Size(); ++t) out[t] = 1 ^ flip;
        return;
    }
    if (block.Regular())
        columns_.Evaluate(sets_, block, flip, out, level_);
    else
        EvaluateTickets(block, flip, out);
}

void HistoryDrawingsIndex::EvaluateTickets(const TicketBlock& block, uint8_t flip, uint8_t* out) {
    const std::size_t tickets = block.Size();
    const LevelKernel kernel = LevelKernelFor(level_);
    const int levels = static_cast<int>(sets_.Levels.size());
    const int blocks = sets_.Words / BlockWords;
    // Scratch is sized on the first call and kept, with the counts, across blocks. Planes is at
    // least 1, so stride_ is never 0 again.
    if (stride_ == 0) {
        // The stride matches the kernel's planes: 1 to 6 as they are, else the 31-plane default
        // case.
        stride_ = sets_.Planes <= 6 ? sets_.Planes : 31;
        // This makes levels + 1 slots, slot 0 being the zero start: 3 levels, 2 blocks and stride
        // 3 give 4 * 2 * 3 * 8 = 192 words.
        levelCounts_.assign(static_cast<std::size_t>(levels + 1) * blocks * stride_ * BlockWords, 0);
        levelSets_.assign(sets_.Levels.size(), nullptr);
        lastLevelSets_.assign(sets_.Levels.size(), nullptr);
        levelTimes_.resize(sets_.Levels.size());
        levelNumbers_.assign(sets_.Levels.size(), 0);
        for (int level = 0; level < levels; ++level) levelTimes_[level] = sets_.Levels[level].Times;
        lastMisses_.assign(sets_.Words, 0);
        lastHits_.assign(sets_.Words, 0);
    }
    // Below every int, so it never equals a real number.
    constexpr int64_t None = std::numeric_limits<int64_t>::min();
    for (std::size_t t = 0; t < tickets; ++t) {
        const Numbers ticket = block.NumbersOf(t);
        // The number at a level (none past the ticket's end).
        const auto numberAt = [&](int level) {
            const std::size_t position = static_cast<std::size_t>(sets_.Levels[level].Position);
            return position <= ticket.size() ? int64_t{ticket[position - 1]} : None;
        };
        // When lastKept_ is set, lastMisses_ and lastHits_ belong to the ticket before, and
        // lastLevelSets_ holds its sets.
        if (lastKept_) {
            // The same numbers as the ticket before up to the last level: only
            // the last level's set is looked up.
            bool samePrefix = true;
            // Compares numbers, so no look-up is needed; None on both sides counts as equal.
            for (int level = 0; level + 1 < levels; ++level) samePrefix &= numberAt(level) == levelNumbers_[level];
            if (samePrefix) {
                const int last = levels - 1;
                const int64_t number = numberAt(last);
                // Looks up only a changed number; an unchanged one already has its set from the
                // ticket before.
                if (number != levelNumbers_[last]) {
                    lastLevelSets_[last] =
                        number == None ? nullptr : sets_.SetOf(sets_.Levels[last], static_cast<int>(number));
                    levelNumbers_[last] = number;
                }
                // No kernel call and no swap: the kept counts, misses and hits still hold for this
                // shared prefix.
                out[t] = !AnyAllowedAtLast(lastLevelSets_[last]) ^ flip;
                continue;
            }
        }
        int reach = 0;
        // Kept state starts from at levels, lowered to the first level whose set changed. Without
        // state it is 0, counting from the zero slot.
        int from = levelsKept_ ? levels : 0;
        for (int level = 0; level < levels; ++level) {
            const HistoryDrawingSets::Level& at = sets_.Levels[level];
            // The number there (none past the ticket's end); the same number
            // as the ticket before picks the same set.
            const int64_t number = numberAt(level);
            // Two distinct numbers held by no drawing both give nullptr. They count as unchanged,
            // since neither adds anything.
            const Word* set = levelsKept_ && number == levelNumbers_[level] ? lastLevelSets_[level]
                              : number == None                              ? nullptr
                                                                            : sets_.SetOf(at, static_cast<int>(number));
            levelNumbers_[level] = number;
            levelSets_[level] = set;
            reach += set != nullptr ? at.Times : 0;
            // Each number has its own rows in Sets, so equal pointers mean the same drawings.
            if (set != lastLevelSets_[level] && level < from) from = level;
        }
        // At most the last set changed, so the misses and hits kept for the prefix answer without
        // a recount.
        if (lastKept_ && from >= levels - 1) {
            out[t] = !AnyAllowedAtLast(levelSets_[levels - 1]) ^ flip;
        } else {
            const LevelQuery query{levelSets_.data(),
                                   levelTimes_.data(),
                                   from,
                                   levels,
                                   levelCounts_.data(),
                                   stride_,
                                   reach,
                                   sets_.Present.data(),
                                   blocks,
                                   sets_.Allowed.data(),
                                   static_cast<int>(sets_.Allowed.size()),
                                   lastMisses_.data(),
                                   lastHits_.data()};
            // The kernel resumes at slot from and rewrites slots from + 1 to levels, along with
            // the last misses and hits.
            out[t] = !kernel(query, sets_.Planes, sets_.UnitTimes) ^ flip;
            // The kernel has passed the last position: what it kept there is this ticket's.
            lastKept_ = levels > 0;
        }
        // lastLevelSets_ now holds this ticket's sets for the next comparison, and levelSets_
        // becomes scratch.
        std::swap(levelSets_, lastLevelSets_);
        levelsKept_ = true;
    }
}

bool HistoryDrawingsIndex::AnyAllowedAtLast(const Word* set) const {
    const Word* misses = lastMisses_.data();
    const Word* hits = lastHits_.data();
    Word any = 0;
    // A null last set adds nothing, so only drawings already at an allowed count matter.
    if (set == nullptr) {
        for (int w = 0; w < sets_.Words; ++w) any |= misses[w];
    } else {
        // Drawings in the last set gain its Times and count through hits; the others keep their
        // count and count through misses.
        for (int w = 0; w < sets_.Words; ++w) any |= (misses[w] & ~set[w]) | (hits[w] & set[w]);
    }
    return any != 0;
}

// Free-function form of Evaluate: true when the ticket meets the filter.
bool EvalDeleteHistoryDrawings(Numbers ticket, HistoryDrawingsIndex& index) { return index.Evaluate(ticket); }
