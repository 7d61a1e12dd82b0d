/*
 * Computes one measure for many tickets at once, where each ticket's numbers are spread over byte
 * columns, one column per picked position. MakePlan tests the measure function on chosen inputs to
 * sort it into a Family and fills the tables that family needs; the constructor keeps that plan
 * and picks a kernel for the processor. Take refuses column counts above the plan's MostPicked,
 * then the kernel cuts the tickets into stretches of at most Stretch and TakePart runs the
 * family's loop on each, writing one value per ticket. The plan is only read after construction.
 */
#include "measures/ColumnMeasures.h"

#include "measures/ColumnVectors.h"
#include "measures/DigitMeasures.h"
#include "measures/MeasureKinds.h"
#include "measures/SimpleMeasures.h"

#include <algorithm>
#include <bit>
#include <initializer_list>

namespace {

using Family = ColumnMeasure::Family;
using Link = ColumnMeasure::Link;
using Plan = ColumnMeasure::Plan;
using Columns = const uint8_t* const*;
using DigitSource = ColumnMeasure::DigitSource;
using SetValue = ColumnMeasure::SetValue;

// ---- The kernels -------------------------------------------------------------
// Written once as always-inline code and compiled for every instruction set.
// They work on the tickets a stretch at a time, with state per ticket on the
// stack in the narrowest lanes that hold it: bytes for numbers, counts and
// distances, 16 bits for sums and digit sets.

#define TAVELIUM_INLINE [[gnu::always_inline]] inline
// On the kernels: keeps the compiler from working two columns in one pass
// over the tickets (which it then leaves without vector code), and from
// turning the loops that set a stretch of state into memset calls.
#define TAVELIUM_KERNEL_OPTIONS [[gnu::optimize("no-loop-unroll-and-jam", "no-tree-loop-distribute-patterns")]]

// TakeBody cuts the tickets into parts no longer than this, so every per-ticket state array of
// Stretch entries holds a whole part.
constexpr std::size_t Stretch = 256;          // a multiple of 64
// Above this many pairs DistinctDistances switches to sets of seen distances; the pairs and
// distances arrays are sized by it (8 numbers give 8 * 7 / 2 = 28 pairs).
constexpr std::size_t MaxComparedPairs = 28;  // distances compared one with another (8 numbers)

// The tickets first to first + Count of the columns.
struct Part {
    Columns AllColumns;
    std::size_t Picked;
    std::size_t First;
    std::size_t Count;
    bool Vectors;    // the column_vectors loops may be used
    bool Ascending;  // each ticket's numbers strictly increase from column to column
    // Ticket t of the part is Column(j)[t]; the kernels only read indexes below Count.
    const uint8_t* Column(std::size_t j) const { return AllColumns[j] + First; }
};

// Sets a whole stretch of state: a fixed count of entries takes a few vector
// stores.
template <class T>
TAVELIUM_INLINE void Fill(T* __restrict values, T value) {
    // Always writes all Stretch entries, even when Count is smaller, so the loop has a fixed
    // length.
    for (std::size_t t = 0; t < Stretch; ++t) values[t] = value;
}

template <class T>
TAVELIUM_INLINE void Clear(T* __restrict values) {
    Fill(values, T{0});
}

template <class T>
TAVELIUM_INLINE void Store(const T* __restrict from, std::size_t count, ColumnValue* __restrict out) {
    for (std::size_t t = 0; t < count; ++t) out[t] = static_cast<ColumnValue>(from[t]);
}

TAVELIUM_INLINE void FillValues(ColumnValue* __restrict out, std::size_t count, ColumnValue value) {
    for (std::size_t t = 0; t < count; ++t) out[t] = value;
}

// The unit digit and the tens digit of a number below 128 as its decimal text
// gives them (a number below 10 has the unit digit itself).
TAVELIUM_INLINE uint16_t Div10(uint16_t n) { return static_cast<uint16_t>((n * 205u) >> 11); }  // n < 1029
// For 100 to 127 this returns the middle digit: 127 gives q = 12 and q2 = 1, so 12 - 10 = 2. For
// 47 it returns 47 - 40 = 7.
TAVELIUM_INLINE uint16_t UnitOf(uint16_t n) {
    const uint16_t q = Div10(n);
    const uint16_t q2 = Div10(q);
    return static_cast<uint16_t>(n < 10 ? n : n < 100 ? n - 10 * q : q - 10 * q2);
}
// 47 gives 4; every number from 100 up gives 1.
TAVELIUM_INLINE uint16_t TensOf(uint16_t n) { return n < 100 ? Div10(n) : 1; }

// One bit per digit: 47 as Digits sets bits 7 and 4, as Units only bit 7, and as Decades only bit
// 4. Decades gives no bit above 99.
TAVELIUM_INLINE uint16_t DigitBits(DigitSource source, uint16_t n) {
    const uint16_t one = 1;
    switch (source) {
    case DigitSource::Units: return static_cast<uint16_t>(one << UnitOf(n));
    case DigitSource::Decades: return static_cast<uint16_t>(n <= 99 ? one << Div10(n) : 0);
    case DigitSource::Digits: return static_cast<uint16_t>((one << UnitOf(n)) | (n >= 10 ? one << TensOf(n) : 0));
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

// Adds bit counts in pairs, then nibbles, then bytes, then the two bytes; the mask 0x1f keeps the
// total, at most 16.
TAVELIUM_INLINE uint16_t CountBits(uint16_t x) {
    x = static_cast<uint16_t>(x - ((x >> 1) & 0x5555));
    x = static_cast<uint16_t>((x & 0x3333) + ((x >> 2) & 0x3333));
    x = static_cast<uint16_t>((x + (x >> 4)) & 0x0f0f);
    return static_cast<uint16_t>((x + (x >> 8)) & 0x1f);
}

// The multiplication adds the four byte counts into the top byte.
TAVELIUM_INLINE uint32_t CountBits32(uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0fu;
    return (x * 0x01010101u) >> 24;
}

// The value of a set of digits (below 1024) by a rule.
TAVELIUM_INLINE uint16_t SetValueOf(SetValue value, uint16_t set) {
    switch (value) {
    case SetValue::Count: return CountBits(set);
    // set & ~(set << 1) keeps the lowest digit of each run of digits, so counting them counts the
    // runs: 0b0111011 has 2.
    case SetValue::Groups: return CountBits(static_cast<uint16_t>(set & ~(set << 1)));
    // Each step keeps only digits whose lower neighbour is also present, which shortens every run
    // by one; the number of steps while the set is non-empty is the longest run. 0b0111 lasts 3
    // steps. Ten steps cover any set below 1024.
    case SetValue::LongestRun: {
        uint16_t longest = 0;
        for (int k = 0; k < 10; ++k) {
            longest = static_cast<uint16_t>(longest + (set != 0));
            set = static_cast<uint16_t>(set & (set << 1));
        }
        return longest >= 2 ? longest : 0;
    }
    // Lookup values come from Plan::PerSet in DigitSets, never from here.
    case SetValue::Lookup: break;
    }
    return 0;
}

// Bit n of a set of numbers below 128 kept in four words.
TAVELIUM_INLINE uint32_t BitOf(const std::array<uint32_t, 4>& words, uint32_t n) {
    const uint32_t low = (n & 32) ? words[1] : words[0];
    const uint32_t high = (n & 32) ? words[3] : words[2];
    const uint32_t word = (n & 64) ? high : low;
    return (word >> (n & 31)) & 1;
}

TAVELIUM_INLINE uint8_t Distance(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a > b ? a - b : b - a); }

// The loops over the tickets take their arrays as restrict parameters: a
// store to a byte may alias anything else, which keeps the compiler from
// vector code.
TAVELIUM_INLINE void AddNumbers(const uint8_t* __restrict column, std::size_t count, uint16_t* __restrict sums) {
    for (std::size_t t = 0; t < count; ++t) sums[t] = static_cast<uint16_t>(sums[t] + column[t]);
}

// sums[t] = the sum of the numbers.
TAVELIUM_INLINE void SumOfNumbers(const Part& part, uint16_t* __restrict sums) {
    Clear(sums);
    for (std::size_t j = 0; j < part.Picked; ++j) AddNumbers(part.Column(j), part.Count, sums);
}

// A number is selected when its masked low bit equals parity and it lies in [low, high]; mask 0
// and parity 0 test the range alone.
TAVELIUM_INLINE void AddSelected(const Plan& plan, const uint8_t* __restrict column, std::size_t count,
                                 uint16_t* __restrict sums) {
    const uint8_t mask = plan.SelectMask, parity = plan.SelectParity, low = plan.SelectLow, high = plan.SelectHigh;
    const auto selected = [=](uint8_t n) { return static_cast<uint8_t>(n & mask) == parity && n >= low && n <= high; };
    if (plan.SelectedAddsNumber)
        for (std::size_t t = 0; t < count; ++t)
            sums[t] = static_cast<uint16_t>(sums[t] + (selected(column[t]) ? column[t] : 0));
    else
        for (std::size_t t = 0; t < count; ++t) sums[t] = static_cast<uint16_t>(sums[t] + selected(column[t]));
}

// sums[t] = the sum of the value of each number.
TAVELIUM_INLINE void SumPerNumber(const Plan& plan, const Part& part, uint16_t* __restrict sums) {
    if (part.Vectors) {
        // Byte sums cannot wrap when the largest total fits: 6 columns with a largest value of 42
        // give 252, below 256, so they may be added in bytes.
        const bool inBytes = part.Picked * static_cast<std::size_t>(plan.LargestPerNumber) < 256;
        return column_vectors::Sum(plan.PerNumber.data(), part.AllColumns, part.Picked, part.First, part.Count, inBytes,
                                   sums);
    }
    Clear(sums);
    if (plan.Selected) {
        for (std::size_t j = 0; j < part.Picked; ++j) AddSelected(plan, part.Column(j), part.Count, sums);
        return;
    }
    // Plane k holds bit k of every number's value, so adding BitOf << k over all planes rebuilds
    // the value: a value of 5 sets planes 0 and 2 and adds 1 + 4. With TimesNumber the single
    // plane says which numbers count, and the number itself is added.
    for (int k = 0; k < plan.PlaneCount; ++k) {
        const std::array<uint32_t, 4> plane = plan.Planes[k];
        for (std::size_t j = 0; j < part.Picked; ++j) {
            const uint8_t* __restrict column = part.Column(j);
            if (plan.TimesNumber)
                for (std::size_t t = 0; t < part.Count; ++t)
                    sums[t] = static_cast<uint16_t>(sums[t] + (BitOf(plane, column[t]) ? column[t] << k : 0));
            else
                for (std::size_t t = 0; t < part.Count; ++t)
                    sums[t] = static_cast<uint16_t>(sums[t] + (BitOf(plane, column[t]) << k));
        }
    }
}

TAVELIUM_INLINE void AddDigits(const uint16_t* __restrict digitsOf, const uint8_t* __restrict column, std::size_t count,
                               uint16_t* __restrict sets) {
    for (std::size_t t = 0; t < count; ++t) sets[t] = static_cast<uint16_t>(sets[t] | digitsOf[column[t]]);
}

// sets[t] = the union of the digits of the numbers.
TAVELIUM_INLINE void UnionOfDigits(const Plan& plan, const Part& part, uint16_t* __restrict sets) {
    Clear(sets);
    for (std::size_t j = 0; j < part.Picked; ++j) AddDigits(plan.DigitsOf.data(), part.Column(j), part.Count, sets);
}

TAVELIUM_INLINE void DigitSets(const Plan& plan, const Part& part, ColumnValue* __restrict out) {
    // Three routes: byte-wide values straight from the parts tables, or a vector union followed by
    // the value, or a scalar union followed by the value. All of them give the same result for
    // every set, as PlanSetParts checks.
    if (part.Vectors && plan.ByParts) {
        alignas(64) uint8_t values[Stretch];
        column_vectors::DigitSetValues(plan.DigitsLow.data(), plan.DigitsHigh.data(), plan.PartA.data(),
                                       plan.PartB.data(), plan.PartC.data(), plan.PartD.data(), plan.PartLeast,
                                       part.AllColumns, part.Picked, part.First, part.Count, values);
        return Store(values, part.Count, out);
    }
    alignas(64) uint16_t sets[Stretch];
    if (part.Vectors) {
        column_vectors::Union(plan.DigitsLow.data(), plan.DigitsHigh.data(), part.AllColumns, part.Picked, part.First,
                              part.Count, sets);
    } else {
        UnionOfDigits(plan, part, sets);
    }
    const uint16_t mask = plan.SetMask;
    const std::size_t count = part.Count;
    // Each case runs its own loop with the rule fixed, so the inlined SetValueOf drops its switch.
    switch (plan.Value) {
    case SetValue::Count:
        for (std::size_t t = 0; t < count; ++t)
            out[t] = static_cast<ColumnValue>(SetValueOf(SetValue::Count, sets[t] & mask));
        return;
    case SetValue::Groups:
        for (std::size_t t = 0; t < count; ++t)
            out[t] = static_cast<ColumnValue>(SetValueOf(SetValue::Groups, sets[t] & mask));
        return;
    case SetValue::LongestRun:
        for (std::size_t t = 0; t < count; ++t)
            out[t] = static_cast<ColumnValue>(SetValueOf(SetValue::LongestRun, sets[t] & mask));
        return;
    case SetValue::Lookup: {
        const ColumnValue* perSet = plan.PerSet.data();
        // PerSet is indexed by the whole set, without SetMask; it has 1024 entries and sets of ten
        // digits stay below that.
        for (std::size_t t = 0; t < count; ++t) out[t] = perSet[sets[t]];
        return;
    }
    }
}

TAVELIUM_INLINE uint8_t Linked(Link link, uint8_t a, uint8_t b) {
    switch (link) {
    // If b is below a the byte difference wraps to a large value, so only b = a + 1 links, and
    // column order matters.
    case Link::Successive: return static_cast<uint8_t>(b - a) == 1;  // in bytes: both are below 128
    case Link::BothOdd: return (a & b & 1) != 0;
    case Link::BothEven: return ((a | b) & 1) == 0;
    }
    return 0;
}

// One step over neighbouring columns j - 1 and j. length is the size of the current run in
// numbers; RunCount counts the links that start a run, RunsOfLength counts runs that end at
// exactly runLength when a link breaks, and LongestRun keeps the largest grown length. For 3, 4,
// 5, 9 the run grows to 3, then breaks at 9, which counts for runLength 3.
template <Link L, Family Kind>
TAVELIUM_INLINE void RunStep(const uint8_t* __restrict before, const uint8_t* __restrict column, std::size_t count,
                             uint8_t runLength, uint8_t* __restrict length, uint8_t* __restrict linkedBefore,
                             uint8_t* __restrict result) {
    for (std::size_t t = 0; t < count; ++t) {
        const uint8_t linked = Linked(L, before[t], column[t]);
        if constexpr (Kind == Family::RunCount)
            result[t] = static_cast<uint8_t>(result[t] + (linked & (linkedBefore[t] ^ 1)));
        if constexpr (Kind == Family::RunsOfLength)
            result[t] = static_cast<uint8_t>(result[t] + ((linked ^ 1) & (length[t] == runLength)));
        const uint8_t grown = static_cast<uint8_t>(length[t] + 1);
        length[t] = linked ? grown : 1;
        if constexpr (Kind == Family::LongestRun) {
            const uint8_t candidate = linked ? grown : 0;
            result[t] = candidate > result[t] ? candidate : result[t];
        }
        if constexpr (Kind == Family::RunCount) linkedBefore[t] = linked;
    }
}

// The runs of linked neighbours: the longest (0 when none has two), how
// many, or how many of exactly RunLength numbers.
template <Link L, Family Kind>
TAVELIUM_INLINE void Runs(const Plan& plan, const Part& part, ColumnValue* __restrict out) {
    const uint8_t runLength = static_cast<uint8_t>(plan.RunLength);
    const std::size_t count = part.Count;
    uint8_t length[Stretch];  // of the current run
    uint8_t linkedBefore[Stretch];
    uint8_t result[Stretch];
    // A single number is a run of length 1.
    Fill(length, uint8_t{1});
    Clear(linkedBefore);
    Clear(result);
    for (std::size_t j = 1; j < part.Picked; ++j)
        RunStep<L, Kind>(part.Column(j - 1), part.Column(j), count, runLength, length, linkedBefore, result);
    // The run still open after the last column has not been counted; with no columns there is no
    // run, even though length starts at 1.
    if (Kind == Family::RunsOfLength && part.Picked > 0)
        for (std::size_t t = 0; t < count; ++t) result[t] = static_cast<uint8_t>(result[t] + (length[t] == runLength));
    Store(result, count, out);
}

template <Link L>
TAVELIUM_INLINE void RunsOf(const Plan& plan, const Part& part, ColumnValue* out) {
    switch (plan.Kind) {
    case Family::LongestRun: return Runs<L, Family::LongestRun>(plan, part, out);
    case Family::RunCount: return Runs<L, Family::RunCount>(plan, part, out);
    // Callers only pass the three run families, so default stands for RunsOfLength.
    default: return Runs<L, Family::RunsOfLength>(plan, part, out);
    }
}

// d[t] = the distance of x[t] and y[t], 0 from count to 64.
TAVELIUM_INLINE void DistancesOf(const uint8_t* __restrict x, const uint8_t* __restrict y, std::size_t count,
                                 uint8_t* __restrict d) {
    // Clearing all 64 lanes lets CountIfNew compare defined bytes over the whole width; lanes from
    // count on are never stored.
    for (std::size_t t = 0; t < 64; ++t) d[t] = 0;
    for (std::size_t t = 0; t < count; ++t) d[t] = Distance(x[t], y[t]);
}

// distinct[t] += 1 where distances[k][t] differs from every distances[i][t], i < k.
TAVELIUM_INLINE void CountIfNew(const uint8_t (*__restrict distances)[64], std::size_t k,
                                uint8_t* __restrict distinct) {
    // A lane is marked when distance k equals any earlier one; for k = 0 nothing is earlier, so
    // every lane counts it.
    alignas(64) uint8_t seen[64] = {};
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t t = 0; t < 64; ++t) seen[t] |= distances[k][t] == distances[i][t];
    for (std::size_t t = 0; t < 64; ++t) distinct[t] = static_cast<uint8_t>(distinct[t] + (seen[t] ^ 1));
}

// The distinct distances between neighbours, or between any two: each
// distance is compared with the ones before it, 64 tickets at a time.
TAVELIUM_INLINE void DistinctByComparing(bool allPairs, const Part& part, ColumnValue* __restrict out) {
    // AC subtracts Picked - 1 from the distinct distances: 6 numbers whose 15 distances take 10
    // values give 10 - 5 = 5.
    const int less = allPairs ? static_cast<int>(part.Picked) - 1 : 0;
    uint8_t pairs[MaxComparedPairs][2];
    std::size_t pairCount = 0;
    for (std::size_t a = 0; a + 1 < part.Picked; ++a) {
        // Neighbours only (b = a + 1) or every pair; DistinctDistances calls here only when the
        // pairs fit MaxComparedPairs.
        for (std::size_t b = a + 1; b < (allPairs ? part.Picked : a + 2); ++b) {
            pairs[pairCount][0] = static_cast<uint8_t>(a);
            pairs[pairCount++][1] = static_cast<uint8_t>(b);
        }
    }
    if (part.Vectors) {
        alignas(64) uint8_t distinct[Stretch];
        // The ascending all-pairs route is tried first and returns false when it cannot serve,
        // which falls back to comparing the listed pairs.
        if (!allPairs || !part.Ascending ||
            !column_vectors::DistinctDistancesAscending(part.AllColumns, part.Picked, part.First, part.Count, distinct))
            column_vectors::DistinctDistances(part.AllColumns, pairs, pairCount, part.First, part.Count, distinct);
        for (std::size_t t = 0; t < part.Count; ++t) out[t] = static_cast<ColumnValue>(distinct[t] - less);
        return;
    }
    // Scalar route, 64 tickets at a time: pairCount rows of 64 distances, each compared with the
    // rows before it.
    for (std::size_t c = 0; c < part.Count; c += 64) {
        const std::size_t live = std::min<std::size_t>(64, part.Count - c);
        alignas(64) uint8_t distances[MaxComparedPairs][64];
        for (std::size_t k = 0; k < pairCount; ++k)
            DistancesOf(part.Column(pairs[k][0]) + c, part.Column(pairs[k][1]) + c, live, distances[k]);
        alignas(64) uint8_t distinct[64] = {};
        for (std::size_t k = 0; k < pairCount; ++k) CountIfNew(distances, k, distinct);
        for (std::size_t t = 0; t < live; ++t) out[c + t] = static_cast<ColumnValue>(distinct[t] - less);
    }
}

// The same for more distances: a set of the distances seen per ticket.
TAVELIUM_INLINE void DistinctBySets(bool allPairs, const Part& part, ColumnValue* __restrict out) {
    const int less = allPairs ? static_cast<int>(part.Picked) - 1 : 0;
    const std::size_t count = part.Count;
    // 128 bits of seen distances per ticket; distances are below 128, so d >> 5 picks one of four
    // words. Each word is updated by a select rather than an indexed store.
    uint32_t seen[4][Stretch];
    for (int w = 0; w < 4; ++w) Clear(seen[w]);
    for (std::size_t a = 0; a + 1 < part.Picked; ++a) {
        for (std::size_t b = a + 1; b < (allPairs ? part.Picked : a + 2); ++b) {
            const uint8_t* __restrict x = part.Column(a);
            const uint8_t* __restrict y = part.Column(b);
            for (std::size_t t = 0; t < count; ++t) {
                const uint32_t d = Distance(x[t], y[t]);
                const uint32_t bit = 1u << (d & 31);
                const uint32_t word = d >> 5;
                seen[0][t] |= word == 0 ? bit : 0;
                seen[1][t] |= word == 1 ? bit : 0;
                seen[2][t] |= word == 2 ? bit : 0;
                seen[3][t] |= word == 3 ? bit : 0;
            }
        }
    }
    for (std::size_t t = 0; t < count; ++t)
        out[t] = static_cast<ColumnValue>(static_cast<int>(CountBits32(seen[0][t]) + CountBits32(seen[1][t]) +
                                                           CountBits32(seen[2][t]) + CountBits32(seen[3][t])) -
                                          less);
}

TAVELIUM_INLINE void DistinctDistances(bool allPairs, const Part& part, ColumnValue* out) {
    // Eight numbers with all pairs give 28 and are compared; nine give 36 and take the sets.
    // Neighbours alone stay within the limit up to 29 numbers.
    const std::size_t pairs = part.Picked < 2 ? 0 : allPairs ? part.Picked * (part.Picked - 1) / 2 : part.Picked - 1;
    if (pairs <= MaxComparedPairs) return DistinctByComparing(allPairs, part, out);
    DistinctBySets(allPairs, part, out);
}

TAVELIUM_INLINE void LowAndHigh(const uint8_t* __restrict column, std::size_t count, uint8_t* __restrict low,
                                uint8_t* __restrict high) {
    for (std::size_t t = 0; t < count; ++t) {
        const uint8_t number = column[t];
        low[t] = number < low[t] ? number : low[t];
        high[t] = number > high[t] ? number : high[t];
    }
}

TAVELIUM_INLINE void Differences(const uint8_t* __restrict low, const uint8_t* __restrict high, std::size_t count,
                                 ColumnValue* __restrict out) {
    for (std::size_t t = 0; t < count; ++t) out[t] = static_cast<ColumnValue>(high[t] - low[t]);
}

// Smallest, largest, or their distance.
TAVELIUM_INLINE void Extremes(Family kind, const Part& part, ColumnValue* __restrict out) {
    const std::size_t count = part.Count;
    // The first column is each ticket's smallest number and the last its largest, so nothing is
    // scanned; TakePart has made sure there is at least one column.
    if (part.Ascending) {  // the first and the last column
        const uint8_t* first = part.Column(0);
        const uint8_t* last = part.Column(part.Picked - 1);
        if (kind == Family::Minimum) return Store(first, count, out);
        if (kind == Family::Maximum) return Store(last, count, out);
        return Differences(first, last, count, out);
    }
    uint8_t low[Stretch], high[Stretch];
    // 255 starts above any number, and 0 at or below every number.
    Fill(low, uint8_t{255});
    Clear(high);
    for (std::size_t j = 0; j < part.Picked; ++j) LowAndHigh(part.Column(j), count, low, high);
    if (kind == Family::Minimum) return Store(low, count, out);
    if (kind == Family::Maximum) return Store(high, count, out);
    Differences(low, high, count, out);
}

// sum / divisor, rounded down, by a multiplication. Exact for every sum below
// 2^16 and divisor below 256 (checked for all of them): (sum + 1/2) / divisor
// lies at least 1 / (2 divisor) from a whole number, and single precision
// comes within 2^-7 / divisor of it.
TAVELIUM_INLINE void Quotients(const uint16_t* __restrict sums, std::size_t count, std::size_t divisor,
                               ColumnValue* __restrict out) {
    // Truncation equals rounding down since every sum is non-negative: sum 7 and divisor 2 give
    // 7.5 * 0.5 = 3.75, so 3.
    const float reciprocal = 1.0f / static_cast<float>(divisor);
    for (std::size_t t = 0; t < count; ++t)
        out[t] = static_cast<ColumnValue>(static_cast<int32_t>((static_cast<float>(sums[t]) + 0.5f) * reciprocal));
}

// Distances between neighbouring columns, so the columns' order decides which gaps are measured.
TAVELIUM_INLINE void LargestGap(const uint8_t* __restrict before, const uint8_t* __restrict column, std::size_t count,
                                uint8_t* __restrict largest) {
    for (std::size_t t = 0; t < count; ++t) {
        const uint8_t gap = Distance(before[t], column[t]);
        largest[t] = gap > largest[t] ? gap : largest[t];
    }
}

TAVELIUM_INLINE void AddGaps(const uint8_t* __restrict before, const uint8_t* __restrict column, std::size_t count,
                             uint16_t* __restrict sums) {
    for (std::size_t t = 0; t < count; ++t) sums[t] = static_cast<uint16_t>(sums[t] + Distance(before[t], column[t]));
}

TAVELIUM_INLINE void Gaps(Family kind, const Part& part, ColumnValue* __restrict out) {
    const std::size_t count = part.Count;
    if (kind == Family::MaxGap) {
        uint8_t largest[Stretch];
        Clear(largest);
        for (std::size_t j = 1; j < part.Picked; ++j) LargestGap(part.Column(j - 1), part.Column(j), count, largest);
        return Store(largest, count, out);
    }
    uint16_t sums[Stretch];
    Clear(sums);
    for (std::size_t j = 1; j < part.Picked; ++j) AddGaps(part.Column(j - 1), part.Column(j), count, sums);
    // Average of the Picked - 1 neighbour distances; TakePart has made sure there are at least two
    // columns.
    Quotients(sums, count, part.Picked - 1, out);
}

// The sum of the decimal digits of sums below 10^Digits.
template <int Digits>
TAVELIUM_INLINE void DigitSums(const uint16_t* __restrict sums, std::size_t count, ColumnValue* __restrict out) {
    // A fixed count of digit steps keeps the loop length constant; steps past the leading digit
    // add 0. A sum of 347 gives 3 + 4 + 7 = 14.
    for (std::size_t t = 0; t < count; ++t) {
        uint16_t sum = sums[t], digits = 0;
        for (int d = 0; d < Digits; ++d) {
            const uint16_t tenth = static_cast<uint16_t>(sum / 10);
            digits = static_cast<uint16_t>(digits + (sum - 10 * tenth));
            sum = tenth;
        }
        out[t] = static_cast<ColumnValue>(digits);
    }
}

TAVELIUM_INLINE void XorInto(const uint8_t* __restrict column, std::size_t count, uint8_t* __restrict into) {
    for (std::size_t t = 0; t < count; ++t) into[t] ^= column[t];
}

// The low bit of the XOR of the numbers is the parity of their sum: 3, 4, 6 XOR to 1, and 13 is
// odd.
TAVELIUM_INLINE void Parities(const Part& part, ColumnValue* __restrict out) {
    uint8_t parity[Stretch];
    Clear(parity);
    for (std::size_t j = 0; j < part.Picked; ++j) XorInto(part.Column(j), part.Count, parity);
    for (std::size_t t = 0; t < part.Count; ++t) out[t] = static_cast<ColumnValue>(parity[t] & 1);
}

TAVELIUM_INLINE void MarkEqual(const uint8_t* __restrict column, std::size_t count, uint8_t entry,
                               uint8_t* __restrict found) {
    for (std::size_t t = 0; t < count; ++t) found[t] |= column[t] == entry;
}

// Per Partner entry, found marks the tickets that hold it in any column, and the marks are added
// up; an entry listed twice in Partner counts twice. MakePlan keeps Partner within INT16_MAX
// entries, which bounds shared.
TAVELIUM_INLINE void SharedWithPartner(const Plan& plan, const Part& part, ColumnValue* __restrict out) {
    const std::size_t count = part.Count;
    uint16_t shared[Stretch];
    Clear(shared);
    for (const uint8_t entry : plan.Partner) {
        uint8_t found[Stretch];
        Clear(found);
        for (std::size_t j = 0; j < part.Picked; ++j) MarkEqual(part.Column(j), count, entry, found);
        for (std::size_t t = 0; t < count; ++t) shared[t] = static_cast<uint16_t>(shared[t] + found[t]);
    }
    Store(shared, count, out);
}

// Counts neighbours whose UnitOf goes up by exactly one: 13 then 24 counts, 9 then 10 does not (9
// against 0).
TAVELIUM_INLINE void CountUnitSteps(const uint8_t* __restrict before, const uint8_t* __restrict column,
                                    std::size_t count, uint8_t* __restrict steps) {
    for (std::size_t t = 0; t < count; ++t)
        steps[t] = static_cast<uint8_t>(steps[t] + (UnitOf(column[t]) == UnitOf(before[t]) + 1));
}

TAVELIUM_INLINE void UnitSteps(const Part& part, ColumnValue* __restrict out) {
    const std::size_t count = part.Count;
    uint8_t steps[Stretch];
    Clear(steps);
    for (std::size_t j = 1; j < part.Picked; ++j) CountUnitSteps(part.Column(j - 1), part.Column(j), count, steps);
    Store(steps, count, out);
}

// Empty inputs give NoColumnValue for the families that need a number; Family::None returns
// without writing out.
TAVELIUM_INLINE void TakePart(const Plan& plan, const Part& part, ColumnValue* __restrict out) {
    alignas(64) uint16_t sums[Stretch];
    const std::size_t count = part.Count;
    switch (plan.Kind) {
    case Family::None: return;
    case Family::Table: SumPerNumber(plan, part, sums); return Store(sums, count, out);
    case Family::Set: return DigitSets(plan, part, out);
    case Family::Parity: return Parities(part, out);
    case Family::DigitSumOfSum: {
        SumOfNumbers(part, sums);
        // The largest possible sum decides how many digits are added; five digits cover any 16-bit
        // sum.
        const std::size_t most = (ColumnNumberLimit - 1) * part.Picked;
        if (most < 1000) return DigitSums<3>(sums, count, out);
        if (most < 10000) return DigitSums<4>(sums, count, out);
        return DigitSums<5>(sums, count, out);
    }
    case Family::Minimum:
    case Family::Maximum:
    case Family::Spread:
        if (part.Picked == 0) return FillValues(out, count, NoColumnValue);
        return Extremes(plan.Kind, part, out);
    case Family::Average:
        if (part.Picked == 0) return FillValues(out, count, NoColumnValue);
        SumOfNumbers(part, sums);
        return Quotients(sums, count, part.Picked, out);
    case Family::MaxGap:
    case Family::AverageGap:
        if (part.Picked < 2) return FillValues(out, count, NoColumnValue);
        return Gaps(plan.Kind, part, out);
    case Family::LongestRun:
    case Family::RunCount:
    case Family::RunsOfLength:
        switch (plan.Linked) {
        case Link::Successive: return RunsOf<Link::Successive>(plan, part, out);
        case Link::BothOdd: return RunsOf<Link::BothOdd>(plan, part, out);
        case Link::BothEven: return RunsOf<Link::BothEven>(plan, part, out);
        }
        return;
    case Family::GapKinds:
        if (part.Picked == 0) return FillValues(out, count, NoColumnValue);
        return DistinctDistances(false, part, out);
    // Here no empty check; DistinctDistances handles fewer than two numbers with no pairs.
    case Family::AC: return DistinctDistances(true, part, out);
    case Family::SharedWithPartner: return SharedWithPartner(plan, part, out);
    case Family::UnitSteps: return UnitSteps(part, out);
    }
}

// 600 tickets run as parts of 256, 256 and 88, each writing its values at values + first.
TAVELIUM_INLINE void TakeBody(const Plan& plan, Columns columns, std::size_t picked, std::size_t tickets,
                              ColumnValue* values, bool ascending, bool vectors) {
    for (std::size_t first = 0; first < tickets; first += Stretch)
        TakePart(plan, Part{columns, picked, first, std::min(Stretch, tickets - first), vectors, ascending},
                 values + first);
}

// Each CPU level gets its own Take function, with that level's attributes passed as the extra
// arguments, and each calls TakeBody without the vector loops, so the inlined kernels are compiled
// once per instruction set.
#define TAVELIUM_TAKE(Name, ...)                                                                                       \
    __VA_ARGS__ TAVELIUM_KERNEL_OPTIONS void Take##Name(const Plan& plan, Columns columns, std::size_t picked,         \
                                                        std::size_t tickets, ColumnValue* values, bool ascending) {    \
        TakeBody(plan, columns, picked, tickets, values, ascending, false);                                            \
    }
TAVELIUM_FOR_EACH_CPU_LEVEL(TAVELIUM_TAKE)
#undef TAVELIUM_TAKE

// AVX-512 with the column_vectors loops.
#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("avx512f,avx512bw,avx512vl,avx512dq,avx2,popcnt,bmi,bmi2,fma")]]
#endif
TAVELIUM_KERNEL_OPTIONS void
TakeAvx512Vectors(const Plan& plan, Columns columns, std::size_t picked, std::size_t tickets, ColumnValue* values,
                  bool ascending) {
    // The only kernel that turns the column_vectors loops on; the constructor picks it only when
    // column_vectors::Available reports them.
    TakeBody(plan, columns, picked, tickets, values, ascending, true);
}

// ---- Plans -------------------------------------------------------------------

bool IsOneOf(MeasureFn measure, std::initializer_list<MeasureFn> list) {
    // Compares function pointers, so only the very functions listed match.
    return std::find(list.begin(), list.end(), measure) != list.end();
}

bool IsDigitKind(MeasureFn measure, std::initializer_list<int> kinds) {
    for (int kind : kinds)
        if (measure == DigitMeasureOfKind(kind)) return true;
    return false;
}

// Measures that are the sum of their values for each number alone.
bool SumsPerNumber(MeasureFn measure) {
    if (IsOneOf(measure, {MeasureOdd, MeasureEven, MeasureHigh, MeasureLow, MeasurePrime, MeasureNumberSum,
                          MeasureUnitNumberSum, MeasurePrimeSum, MeasureOddNumbersSum, MeasureEvenNumbersSum,
                          MeasureHighNumbersSum, MeasureLowNumbersSum}))
        return true;
    return IsDigitKind(measure, {46, 50, 51, 52, 54, 55, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 69});
}

// The digits of one number as the column kernels work them out.
int32_t KernelDigitBits(DigitSource source, int n) { return DigitBits(source, static_cast<uint16_t>(n)); }
int32_t KernelSetValue(SetValue value, int set) { return SetValueOf(value, static_cast<uint16_t>(set)); }

// The bits of x from first on, up to the first clear one.
int OnesFrom(int x, int first) {
    // x = 0b01110 from bit 1 gives 3. The loop ends at the first clear bit, which lies just above
    // the highest set bit at the latest.
    int ones = 0;
    while ((x >> (first + ones)) & 1) ++ones;
    return ones;
}

// The bits of x from first down, up to the first clear one.
int OnesDownFrom(int x, int first) {
    // Also stops at bit 0: 0b1100000 from bit 6 gives 2.
    int ones = 0;
    while (first - ones >= 0 && ((x >> (first - ones)) & 1)) ++ones;
    return ones;
}

// The value of a set by its parts (see Plan::ByParts), checked for every set.
void PlanSetParts(Plan& plan) {
    // Splits a set into l, digits 0 to 6, and h = set >> 6, digits 6 to 9, and takes the value as
    // the largest of PartA[l], PartB[h] and PartC[l] + PartD[h], cut to 0 below PartLeast. Count
    // and Groups only need the sum; LongestRun takes runs inside l (PartA), inside digits 7 to 9
    // (PartB), or joined across 6 and 7 (PartC + PartD). Digits 5 to 8 give max(2, 2, 2 + 2) = 4.
    const int mask = plan.SetMask;
    for (int l = 0; l < 128; ++l) {
        switch (plan.Value) {
        case SetValue::Count:
            plan.PartC[l] = static_cast<uint8_t>(std::popcount(static_cast<unsigned>(l & mask)));
            break;
        case SetValue::Groups: plan.PartC[l] = static_cast<uint8_t>(KernelSetValue(SetValue::Groups, l)); break;
        case SetValue::LongestRun: {
            int longest = 0;
            for (int bit = 0; bit < 7; ++bit) longest = std::max(longest, OnesFrom(l, bit));
            plan.PartA[l] = static_cast<uint8_t>(longest);
            plan.PartC[l] = static_cast<uint8_t>(OnesDownFrom(l, 6));
            break;
        }
        case SetValue::Lookup: return;
        }
    }
    for (int h = 0; h < 16; ++h) {
        const int digits = h << 6;  // digits 6 to 9
        switch (plan.Value) {
        case SetValue::Count:
            // 0x380 keeps digits 7 to 9 only, since digit 6 is already counted through l.
            plan.PartD[h] = static_cast<uint8_t>(std::popcount(static_cast<unsigned>(digits & mask & 0x380)));
            break;
        case SetValue::Groups:
            // Digit 6 is in h, so a run that starts at digit 7 counts only when digit 6 is absent;
            // runs reaching into digit 6 were already counted in l.
            plan.PartD[h] = static_cast<uint8_t>(std::popcount(static_cast<unsigned>(digits & ~(digits << 1) & 0x380)));
            break;
        case SetValue::LongestRun: {
            int longest = 0;
            for (int bit = 7; bit < 10; ++bit) longest = std::max(longest, OnesFrom(digits, bit));
            plan.PartB[h] = static_cast<uint8_t>(longest);
            plan.PartD[h] = static_cast<uint8_t>(OnesFrom(digits, 7));
            break;
        }
        case SetValue::Lookup: return;
        }
    }
    plan.PartLeast = plan.Value == SetValue::LongestRun ? 2 : 0;
    // Tries every set against the kernels' own value, and ByParts is set only when all 1024 match;
    // otherwise DigitSets takes a union route.
    for (int set = 0; set < 1024; ++set) {
        const int l = set & 127, h = set >> 6;
        int value = std::max<int>({plan.PartA[l], plan.PartB[h], plan.PartC[l] + plan.PartD[h]});
        if (value < plan.PartLeast) value = 0;
        if (value != KernelSetValue(plan.Value, set & mask)) return;
    }
    plan.ByParts = true;
}

// The set measures: the digit set of the picked numbers and the value of each set.
bool PlanSet(MeasureFn measure, const MeasureContext& context, Plan& plan) {
    using Source = ColumnMeasure::DigitSource;
    using Value = ColumnMeasure::SetValue;
    std::uint16_t (*setOf)(Numbers) = nullptr;
    int spread = 1;  // the representative numbers of a set: digit * spread
    if (measure == MeasureUnitNumberDifferentNumbers || IsDigitKind(measure, {42, 45, 56})) {
        setOf = UnitDigitSetOf;
        plan.Source = Source::Units;
    } else if (IsDigitKind(measure, {43, 44})) {
        setOf = DecadeSetOf;
        plan.Source = Source::Decades;
        spread = 10;
    } else if (IsDigitKind(measure, {47, 48, 53})) {
        setOf = DigitSetOf;
        plan.Source = Source::Digits;
    }
    if (setOf == nullptr) return false;
    // The kernels' digits of each number must be the measure's own.
    for (int n = 0; n < ColumnNumberLimit; ++n)
        if (KernelDigitBits(plan.Source, n) != setOf(Numbers(&n, 1))) return false;
    // Every set of digits has numbers below 100 whose set it is: the measure of
    // those numbers is the value of the set.
    std::vector<int> perSet(1024);
    // The numbers digit * spread are all below 100, and each of them carries only its own digit;
    // Decades uses multiples of 10.
    for (int set = 0; set < 1024; ++set) {
        int numbers[10];
        int count = 0;
        for (int digit = 0; digit < 10; ++digit)
            if (set & (1 << digit)) numbers[count++] = digit * spread;
        perSet[set] = measure(Numbers(numbers, count), context);
    }
    for (int n = 0; n < ColumnNumberLimit; ++n) {
        // Low and high bytes feed the vector unions' byte tables; DigitsOf serves the scalar
        // union.
        plan.DigitsLow[n] = static_cast<uint8_t>(KernelDigitBits(plan.Source, n) & 0xff);
        plan.DigitsHigh[n] = static_cast<uint8_t>(KernelDigitBits(plan.Source, n) >> 8);
        plan.DigitsOf[n] = static_cast<uint16_t>(KernelDigitBits(plan.Source, n));
    }
    plan.Kind = Family::Set;
    // The value by arithmetic where one of the rules gives every set's value.
    int counted = 0;  // the digits that count on their own
    // A digit counts when the measure gives 1 for the set of that digit alone; the Count rule then
    // uses only those digits.
    for (int digit = 0; digit < 10; ++digit) counted |= perSet[1 << digit] == 1 ? 1 << digit : 0;
    // The rules are tried in this order and the first that matches the measure on all 1024 sets is
    // taken.
    for (const auto& [value, mask] :
         {std::pair{Value::Count, counted}, std::pair{Value::Groups, 0x3ff}, std::pair{Value::LongestRun, 0x3ff}}) {
        bool fits = true;
        for (int set = 0; set < 1024 && fits; ++set) fits = KernelSetValue(value, set & mask) == perSet[set];
        if (!fits) continue;
        plan.Value = value;
        plan.SetMask = static_cast<uint16_t>(mask);
        PlanSetParts(plan);
        return true;
    }
    // Else by look-up, where every value fits a column value.
    plan.Value = Value::Lookup;
    for (const int value : perSet) {
        // A value that cannot be stored as a column value leaves Kind None; returning true still
        // stops MakePlan, and TakePart then writes nothing.
        if (value != NoMeasureValue && (value <= NoColumnValue || value > INT16_MAX)) {
            plan.Kind = Family::None;
            return true;
        }
        plan.PerSet.push_back(value == NoMeasureValue ? NoColumnValue : static_cast<ColumnValue>(value));
    }
    return true;
}

// A table of values per number that is "1 (or the number) where the number is
// selected" is also worked out by comparisons, which vectorize in bytes.
void FindSelection(const std::array<int32_t, ColumnNumberLimit>& table, Plan& plan) {
    int low = ColumnNumberLimit, high = -1;
    for (int n = 0; n < ColumnNumberLimit; ++n) {
        if (table[n] != 0) {
            low = std::min(low, n);
            high = std::max(high, n);
        }
    }
    // No entry is non-zero: an empty range, so the first try (all zeros) fits.
    if (low > high) low = 1, high = 0;  // none
    for (const bool addsNumber : {false, true}) {
        for (const auto& [mask, parity] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{1, 0}}) {
            bool fits = true;
            for (int n = 0; n < ColumnNumberLimit && fits; ++n) {
                const bool selected = (n & mask) == parity && n >= low && n <= high;
                fits = table[n] == (selected ? (addsNumber ? n : 1) : 0);
            }
            if (!fits) continue;
            plan.Selected = true;
            plan.SelectedAddsNumber = addsNumber;
            plan.SelectMask = static_cast<uint8_t>(mask);
            plan.SelectParity = static_cast<uint8_t>(parity);
            plan.SelectLow = static_cast<uint8_t>(low);
            plan.SelectHigh = static_cast<uint8_t>(high);
            return;
        }
    }
}

// A sum of a value per number, by bit planes.
bool PlanTable(const std::array<int32_t, ColumnNumberLimit>& table, Plan& plan) {
    bool timesNumber = true;
    for (int n = 0; n < ColumnNumberLimit; ++n) timesNumber &= table[n] == 0 || table[n] == n;
    int32_t largest = 0;
    for (int n = 0; n < ColumnNumberLimit; ++n) {
        if (table[n] < 0) return false;
        largest = std::max(largest, timesNumber ? (table[n] != 0) : table[n]);
    }
    plan.Kind = Family::Table;
    plan.TimesNumber = timesNumber;
    for (int n = 0; n < ColumnNumberLimit; ++n) {
        if (table[n] > 255) return false;
        plan.PerNumber[n] = static_cast<uint8_t>(table[n]);
        plan.LargestPerNumber = std::max<int>(plan.LargestPerNumber, table[n]);
    }
    // Every sum within 16 bits.
    plan.MostPicked = std::min<std::size_t>(plan.MostPicked, INT16_MAX / std::max(1, plan.LargestPerNumber));
    plan.PlaneCount = std::bit_width(static_cast<uint32_t>(largest));
    if (plan.PlaneCount > static_cast<int>(plan.Planes.size())) return false;
    for (int n = 0; n < ColumnNumberLimit; ++n) {
        const int32_t bits = timesNumber ? (table[n] != 0) : table[n];
        for (int k = 0; k < plan.PlaneCount; ++k)
            if ((bits >> k) & 1) plan.Planes[k][n >> 5] |= 1u << (n & 31);
    }
    FindSelection(table, plan);
    return true;
}

// Tries the per-number tables first, then the set measures, the run measures, the plain families,
// the partner measure and the unit steps; a measure that fits none leaves the plan as constructed.
Plan MakePlan(MeasureFn measure, const MeasureContext& context) {
    Plan plan;
    if (measure == nullptr) return plan;
    if (SumsPerNumber(measure)) {
        std::array<int32_t, ColumnNumberLimit> table{};
        for (int n = 0; n < ColumnNumberLimit; ++n) table[n] = measure(Numbers(&n, 1), context);
        if (!PlanTable(table, plan)) plan = Plan{};
        return plan;
    }
    if (PlanSet(measure, context, plan)) return plan;
    // Returns a copy of plan with the run fields set.
    const auto run = [&](Family kind, Link link, int length = 0) {
        plan.Kind = kind;
        plan.Linked = link;
        plan.RunLength = length;
        return plan;
    };
    if (measure == MeasureSuccessive) return run(Family::LongestRun, Link::Successive);
    if (measure == MeasureOddSuccessive) return run(Family::LongestRun, Link::BothOdd);
    if (measure == MeasureEvenSuccessive) return run(Family::LongestRun, Link::BothEven);
    if (measure == MeasureSuccessiveGroups) return run(Family::RunCount, Link::Successive);
    if (measure == MeasureSuccessiveRuns2) return run(Family::RunsOfLength, Link::Successive, 2);
    if (measure == MeasureSuccessiveRuns3) return run(Family::RunsOfLength, Link::Successive, 3);
    if (measure == MeasureSuccessiveRuns4) return run(Family::RunsOfLength, Link::Successive, 4);
    if (measure == MeasureSuccessiveRuns5) return run(Family::RunsOfLength, Link::Successive, 5);
    const std::pair<MeasureFn, Family> plain[] = {
        {MeasureMinimumNumber, Family::Minimum},      {MeasureMaximumNumber, Family::Maximum},
        {MeasureFirstLastDistance, Family::Spread},   {MeasureAverageValue, Family::Average},
        {MeasureMaxDistance, Family::MaxGap},         {MeasureAverageDistance, Family::AverageGap},
        {MeasureDifferentDistance, Family::GapKinds}, {MeasureAC, Family::AC},
        {DigitMeasureOfKind(41), Family::Parity},     {DigitMeasureOfKind(68), Family::DigitSumOfSum},
    };
    for (const auto& [fn, kind] : plain) {
        if (measure != fn) continue;
        plan.Kind = kind;
        return plan;
    }
    if (measure == MeasureSameLastDrawn) {
        plan.Kind = Family::SharedWithPartner;
        // Entries outside 0 to ColumnNumberLimit - 1 are dropped, since no column number can equal
        // them.
        for (const int entry : context.Partner)
            if (entry >= 0 && entry < ColumnNumberLimit) plan.Partner.push_back(static_cast<uint8_t>(entry));
        if (plan.Partner.size() > static_cast<std::size_t>(INT16_MAX)) plan = Plan{};
        return plan;
    }
    // A measure whose unit digits differ from the kernels' keeps the plan as constructed, so it
    // gets no kernel.
    if (IsDigitKind(measure, {49})) {
        // Neighbours whose unit digits go up by one; the kernels' unit digits
        // must be the measure's own.
        for (int n = 0; n < ColumnNumberLimit; ++n)
            if (KernelDigitBits(DigitSource::Units, n) != UnitDigitSetOf(Numbers(&n, 1))) return plan;
        plan.Kind = Family::UnitSteps;
        return plan;
    }
    return plan;
}

}  // namespace

ColumnMeasure::ColumnMeasure(MeasureFn measure, const MeasureContext& context, CpuLevel level)
    : plan_(MakePlan(measure, context)) {
    family_ = plan_.Kind;
    // Indexed by the CpuLevel value, so this order must follow the enumeration's order.
    static constexpr Kernel Kernels[] = {TakeBaseline, TakePopcnt, TakeAvx2, TakeAvx512};
    static const bool vectors = column_vectors::Available();
    // Never above what the processor has; TakeAvx512Vectors additionally needs the column_vectors
    // instructions, checked once for the whole program.
    const CpuLevel used = std::min(level, CurrentCpuLevel());
    kernel_ = used == CpuLevel::Avx512 && vectors ? TakeAvx512Vectors : Kernels[static_cast<int>(used)];
}

bool ColumnMeasure::Take(const uint8_t* const* columns, std::size_t picked, std::size_t tickets, ColumnValue* values,
                         bool ascending) const {
    // Above MostPicked the sums could overflow, so nothing is written and the caller gets false;
    // otherwise values receives one entry per ticket.
    if (picked > plan_.MostPicked) return false;
    kernel_(plan_, columns, picked, tickets, values, ascending);
    return true;
}
