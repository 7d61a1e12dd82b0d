#include "measures/ColumnMeasures.h"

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

// ---- The kernels -------------------------------------------------------------
// Written once as always-inline code and compiled for every instruction set.

#define TAVELIUM_INLINE [[gnu::always_inline]] inline
#define TAVELIUM_INLINE_LAMBDA __attribute__((always_inline))

template <class PerNumber>
TAVELIUM_INLINE void SumOver(Columns columns, std::size_t picked, std::size_t tickets, int32_t* __restrict values,
                             PerNumber perNumber) {
    for (std::size_t t = 0; t < tickets; ++t) values[t] = 0;
    for (std::size_t j = 0; j < picked; ++j) {
        const uint8_t* __restrict column = columns[j];
        for (std::size_t t = 0; t < tickets; ++t) values[t] += perNumber(column[t]);
    }
}

TAVELIUM_INLINE void Fill(int32_t* __restrict values, std::size_t tickets, int32_t value) {
    for (std::size_t t = 0; t < tickets; ++t) values[t] = value;
}

// Work on the tickets a stretch at a time, with state per ticket on the stack.
constexpr std::size_t Stretch = 256;

template <class Body>
TAVELIUM_INLINE void ByStretches(std::size_t tickets, Body body) {
    for (std::size_t first = 0; first < tickets; first += Stretch) body(first, std::min(Stretch, tickets - first));
}

TAVELIUM_INLINE int32_t Div10(int32_t n) { return (n * 205) >> 11; }  // for 0 <= n < 1029

// The unit digit and the tens digit of a number below 128 as its decimal text
// gives them (a number below 10 has the unit digit itself).
TAVELIUM_INLINE int32_t UnitOf(int32_t n) {
    const int32_t q = Div10(n);
    const int32_t q2 = Div10(q);
    return n < 10 ? n : n < 100 ? n - 10 * q : q - 10 * q2;
}
TAVELIUM_INLINE int32_t TensOf(int32_t n) { return n < 100 ? Div10(n) : 1; }

TAVELIUM_INLINE int32_t DigitBits(ColumnMeasure::DigitSource source, int32_t n) {
    switch (source) {
    case ColumnMeasure::DigitSource::Units: return 1 << UnitOf(n);
    case ColumnMeasure::DigitSource::Decades: return n <= 99 ? 1 << Div10(n) : 0;
    case ColumnMeasure::DigitSource::Digits: return (1 << UnitOf(n)) | (n >= 10 ? 1 << TensOf(n) : 0);
    }
    return 0;
}

template <ColumnMeasure::DigitSource Source>
TAVELIUM_INLINE void UnionOfDigits(Columns columns, std::size_t picked, std::size_t tickets, int32_t* __restrict values) {
    for (std::size_t j = 0; j < picked; ++j) {
        const uint8_t* __restrict column = columns[j];
        for (std::size_t t = 0; t < tickets; ++t) values[t] |= DigitBits(Source, column[t]);
    }
}

TAVELIUM_INLINE int32_t CountBits(uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0fu;
    return static_cast<int32_t>((x * 0x01010101u) >> 24);
}

// The value of a set of digits (below 1024).
TAVELIUM_INLINE int32_t SetValueOf(ColumnMeasure::SetValue value, int32_t set) {
    switch (value) {
    case ColumnMeasure::SetValue::Count: return CountBits(static_cast<uint32_t>(set));
    case ColumnMeasure::SetValue::Groups: return CountBits(static_cast<uint32_t>(set & ~(set << 1)));
    case ColumnMeasure::SetValue::LongestRun: {
        int32_t longest = 0;
        for (int k = 0; k < 10; ++k) {
            longest += set != 0;
            set &= set << 1;
        }
        return longest >= 2 ? longest : 0;
    }
    case ColumnMeasure::SetValue::Lookup: break;
    }
    return 0;
}

// Bit n of a set of numbers below 128 kept in four words.
TAVELIUM_INLINE int32_t BitOf(const std::array<uint32_t, 4>& words, int32_t n) {
    const uint32_t low = (n & 32) ? words[1] : words[0];
    const uint32_t high = (n & 32) ? words[3] : words[2];
    const uint32_t word = (n & 64) ? high : low;
    return static_cast<int32_t>((word >> (n & 31)) & 1);
}

TAVELIUM_INLINE bool Linked(Link link, int32_t a, int32_t b) {
    switch (link) {
    case Link::Successive: return b == a + 1;
    case Link::BothOdd: return (a & b & 1) != 0;
    case Link::BothEven: return ((a | b) & 1) == 0;
    }
    return false;
}

// The runs of linked neighbours: the longest (0 when none has two), how
// many, or how many of exactly RunLength numbers.
template <Link L, Family Kind>
TAVELIUM_INLINE void Runs(const Plan& plan, Columns columns, std::size_t picked, std::size_t tickets,
                          int32_t* __restrict values) {
    const int32_t runLength = plan.RunLength;
    ByStretches(tickets, [&](std::size_t first, std::size_t count) TAVELIUM_INLINE_LAMBDA {
        int32_t length[Stretch];  // of the current run
        int32_t linkedBefore[Stretch];
        int32_t* __restrict result = values + first;
        for (std::size_t t = 0; t < count; ++t) {
            length[t] = 1;
            linkedBefore[t] = 0;
            result[t] = 0;
        }
        for (std::size_t j = 1; j < picked; ++j) {
            const uint8_t* __restrict before = columns[j - 1] + first;
            const uint8_t* __restrict column = columns[j] + first;
            for (std::size_t t = 0; t < count; ++t) {
                const int32_t linked = Linked(L, before[t], column[t]);
                if constexpr (Kind == Family::RunCount) result[t] += linked & (linkedBefore[t] ^ 1);
                if constexpr (Kind == Family::RunsOfLength) result[t] += (linked ^ 1) & (length[t] == runLength);
                const int32_t grown = length[t] + 1;
                length[t] = linked ? grown : 1;
                if constexpr (Kind == Family::LongestRun) {
                    const int32_t candidate = linked ? grown : 0;
                    result[t] = candidate > result[t] ? candidate : result[t];
                }
                linkedBefore[t] = linked;
            }
        }
        if (Kind == Family::RunsOfLength && picked > 0)
            for (std::size_t t = 0; t < count; ++t) result[t] += length[t] == runLength;
    });
}

template <Link L>
TAVELIUM_INLINE void RunsOf(const Plan& plan, Columns columns, std::size_t picked, std::size_t tickets,
                            int32_t* __restrict values) {
    switch (plan.Kind) {
    case Family::LongestRun: return Runs<L, Family::LongestRun>(plan, columns, picked, tickets, values);
    case Family::RunCount: return Runs<L, Family::RunCount>(plan, columns, picked, tickets, values);
    default: return Runs<L, Family::RunsOfLength>(plan, columns, picked, tickets, values);
    }
}

TAVELIUM_INLINE int32_t Distance(int32_t a, int32_t b) { return a > b ? a - b : b - a; }

// The largest number in the columns.
TAVELIUM_INLINE int32_t Largest(Columns columns, std::size_t picked, std::size_t tickets) {
    int32_t largest = 0;
    for (std::size_t j = 0; j < picked; ++j) {
        const uint8_t* __restrict column = columns[j];
        for (std::size_t t = 0; t < tickets; ++t) largest = column[t] > largest ? column[t] : largest;
    }
    return largest;
}

// The distinct distances (below 128) between neighbours, or between any two.
TAVELIUM_INLINE void DistinctDistances(bool allPairs, Columns columns, std::size_t picked, std::size_t tickets,
                                       int32_t* __restrict values) {
    const int32_t less = allPairs ? static_cast<int32_t>(picked) - 1 : 0;
    if (Largest(columns, picked, tickets) < 64) {
        // Every distance is below 64: two 32-bit words per ticket, which fill
        // twice as many vector lanes as one 64-bit word.
        ByStretches(tickets, [&](std::size_t first, std::size_t count) TAVELIUM_INLINE_LAMBDA {
            uint32_t low[Stretch], high[Stretch];
            for (std::size_t t = 0; t < count; ++t) low[t] = high[t] = 0;
            for (std::size_t a = 0; a + 1 < picked; ++a) {
                for (std::size_t b = a + 1; b < (allPairs ? picked : a + 2); ++b) {
                    const uint8_t* __restrict x = columns[a] + first;
                    const uint8_t* __restrict y = columns[b] + first;
                    for (std::size_t t = 0; t < count; ++t) {
                        const int32_t d = Distance(x[t], y[t]);
                        const uint32_t bit = 1u << (d & 31);
                        low[t] |= d < 32 ? bit : 0;
                        high[t] |= d >= 32 ? bit : 0;
                    }
                }
            }
            for (std::size_t t = 0; t < count; ++t) values[first + t] = CountBits(low[t]) + CountBits(high[t]) - less;
        });
        return;
    }
    ByStretches(tickets, [&](std::size_t first, std::size_t count) TAVELIUM_INLINE_LAMBDA {
        uint32_t seen[4][Stretch];
        for (int w = 0; w < 4; ++w)
            for (std::size_t t = 0; t < count; ++t) seen[w][t] = 0;
        for (std::size_t a = 0; a + 1 < picked; ++a) {
            for (std::size_t b = a + 1; b < (allPairs ? picked : a + 2); ++b) {
                const uint8_t* __restrict x = columns[a] + first;
                const uint8_t* __restrict y = columns[b] + first;
                for (std::size_t t = 0; t < count; ++t) {
                    const int32_t d = Distance(x[t], y[t]);
                    const uint32_t bit = 1u << (d & 31);
                    const int32_t word = d >> 5;
                    seen[0][t] |= word == 0 ? bit : 0;
                    seen[1][t] |= word == 1 ? bit : 0;
                    seen[2][t] |= word == 2 ? bit : 0;
                    seen[3][t] |= word == 3 ? bit : 0;
                }
            }
        }
        for (std::size_t t = 0; t < count; ++t)
            values[first + t] = CountBits(seen[0][t]) + CountBits(seen[1][t]) + CountBits(seen[2][t]) +
                                CountBits(seen[3][t]) - less;
    });
}

TAVELIUM_INLINE void TakeBody(const Plan& plan, Columns columns, std::size_t picked, std::size_t tickets,
                              int32_t* __restrict values) {
    switch (plan.Kind) {
    case Family::None: return;
    case Family::Selected: {
        const int32_t mask = plan.ParityMask, parity = plan.Parity, low = plan.Low, high = plan.High;
        if (plan.AddsNumber)
            SumOver(columns, picked, tickets, values, [=](int32_t n) TAVELIUM_INLINE_LAMBDA {
                return ((n & mask) == parity && n >= low && n <= high) ? n : 0;
            });
        else
            SumOver(columns, picked, tickets, values, [=](int32_t n) TAVELIUM_INLINE_LAMBDA {
                return static_cast<int32_t>((n & mask) == parity && n >= low && n <= high);
            });
        return;
    }
    case Family::Table: {
        Fill(values, tickets, 0);
        for (int k = 0; k < plan.PlaneCount; ++k) {
            const std::array<uint32_t, 4> plane = plan.Planes[k];
            for (std::size_t j = 0; j < picked; ++j) {
                const uint8_t* __restrict column = columns[j];
                if (plan.TimesNumber)
                    for (std::size_t t = 0; t < tickets; ++t) values[t] += BitOf(plane, column[t]) ? column[t] << k : 0;
                else
                    for (std::size_t t = 0; t < tickets; ++t) values[t] += BitOf(plane, column[t]) << k;
            }
        }
        return;
    }
    case Family::Set: {
        Fill(values, tickets, 0);
        switch (plan.Source) {
        case ColumnMeasure::DigitSource::Units: UnionOfDigits<ColumnMeasure::DigitSource::Units>(columns, picked, tickets, values); break;
        case ColumnMeasure::DigitSource::Decades: UnionOfDigits<ColumnMeasure::DigitSource::Decades>(columns, picked, tickets, values); break;
        case ColumnMeasure::DigitSource::Digits: UnionOfDigits<ColumnMeasure::DigitSource::Digits>(columns, picked, tickets, values); break;
        }
        const int32_t mask = plan.SetMask;
        switch (plan.Value) {
        case ColumnMeasure::SetValue::Count:
            for (std::size_t t = 0; t < tickets; ++t) values[t] = SetValueOf(ColumnMeasure::SetValue::Count, values[t] & mask);
            return;
        case ColumnMeasure::SetValue::Groups:
            for (std::size_t t = 0; t < tickets; ++t) values[t] = SetValueOf(ColumnMeasure::SetValue::Groups, values[t] & mask);
            return;
        case ColumnMeasure::SetValue::LongestRun:
            for (std::size_t t = 0; t < tickets; ++t)
                values[t] = SetValueOf(ColumnMeasure::SetValue::LongestRun, values[t] & mask);
            return;
        case ColumnMeasure::SetValue::Lookup: {
            const int32_t* perSet = plan.PerSet.data();
            for (std::size_t t = 0; t < tickets; ++t) values[t] = perSet[values[t]];
            return;
        }
        }
        return;
    }
    case Family::Parity:
        SumOver(columns, picked, tickets, values, [](int32_t n) TAVELIUM_INLINE_LAMBDA { return n; });
        for (std::size_t t = 0; t < tickets; ++t) values[t] &= 1;
        return;
    case Family::DigitSumOfSum:
        SumOver(columns, picked, tickets, values, [](int32_t n) TAVELIUM_INLINE_LAMBDA { return n; });
        for (std::size_t t = 0; t < tickets; ++t) {
            int32_t sum = values[t], digits = 0;
            for (int d = 0; d < 5; ++d) {  // a sum stays below 128 * 80
                const int32_t tenth = static_cast<int32_t>((static_cast<int64_t>(sum) * 52429) >> 19);  // sum / 10
                digits += sum - 10 * tenth;
                sum = tenth;
            }
            values[t] = digits;
        }
        return;
    case Family::Minimum:
    case Family::Maximum:
    case Family::Spread:
    case Family::Average: {
        if (picked == 0) return Fill(values, tickets, NoMeasureValue);
        if (plan.Kind == Family::Average) {
            SumOver(columns, picked, tickets, values, [](int32_t n) TAVELIUM_INLINE_LAMBDA { return n; });
            // Exact in single precision: the sum is below 2^24 and a quotient
            // of whole numbers that is not whole lies at least 1 / picked from
            // the next, far more than its rounding.
            const float count = static_cast<float>(picked);
            for (std::size_t t = 0; t < tickets; ++t)
                values[t] = static_cast<int32_t>(static_cast<float>(values[t]) / count);
            return;
        }
        const Family kind = plan.Kind;
        ByStretches(tickets, [&](std::size_t first, std::size_t count) TAVELIUM_INLINE_LAMBDA {
            int32_t low[Stretch], high[Stretch];
            const uint8_t* __restrict column0 = columns[0] + first;
            for (std::size_t t = 0; t < count; ++t) {
                low[t] = column0[t];
                high[t] = column0[t];
            }
            for (std::size_t j = 1; j < picked; ++j) {
                const uint8_t* __restrict column = columns[j] + first;
                for (std::size_t t = 0; t < count; ++t) {
                    const int32_t number = column[t];
                    low[t] = number < low[t] ? number : low[t];
                    high[t] = number > high[t] ? number : high[t];
                }
            }
            int32_t* __restrict out = values + first;
            for (std::size_t t = 0; t < count; ++t)
                out[t] = kind == Family::Spread ? high[t] - low[t] : kind == Family::Minimum ? low[t] : high[t];
        });
        return;
    }
    case Family::MaxGap:
    case Family::AverageGap: {
        if (picked < 2) return Fill(values, tickets, NoMeasureValue);
        Fill(values, tickets, 0);
        for (std::size_t j = 1; j < picked; ++j) {
            const uint8_t* __restrict before = columns[j - 1];
            const uint8_t* __restrict column = columns[j];
            if (plan.Kind == Family::MaxGap)
                for (std::size_t t = 0; t < tickets; ++t) values[t] = std::max(values[t], Distance(before[t], column[t]));
            else
                for (std::size_t t = 0; t < tickets; ++t) values[t] += Distance(before[t], column[t]);
        }
        if (plan.Kind == Family::AverageGap) {
            const float count = static_cast<float>(picked - 1);  // exact, as for Average
            for (std::size_t t = 0; t < tickets; ++t)
                values[t] = static_cast<int32_t>(static_cast<float>(values[t]) / count);
        }
        return;
    }
    case Family::LongestRun:
    case Family::RunCount:
    case Family::RunsOfLength:
        switch (plan.Linked) {
        case Link::Successive: return RunsOf<Link::Successive>(plan, columns, picked, tickets, values);
        case Link::BothOdd: return RunsOf<Link::BothOdd>(plan, columns, picked, tickets, values);
        case Link::BothEven: return RunsOf<Link::BothEven>(plan, columns, picked, tickets, values);
        }
        return;
    case Family::GapKinds:
        if (picked == 0) return Fill(values, tickets, NoMeasureValue);
        return DistinctDistances(false, columns, picked, tickets, values);
    case Family::AC: return DistinctDistances(true, columns, picked, tickets, values);
    case Family::SharedWithPartner:
        Fill(values, tickets, 0);
        for (const int32_t entry : plan.Partner) {
            ByStretches(tickets, [&](std::size_t first, std::size_t count) TAVELIUM_INLINE_LAMBDA {
                int32_t found[Stretch] = {};
                for (std::size_t j = 0; j < picked; ++j) {
                    const uint8_t* __restrict column = columns[j] + first;
                    for (std::size_t t = 0; t < count; ++t) found[t] |= column[t] == entry;
                }
                for (std::size_t t = 0; t < count; ++t) values[first + t] += found[t];
            });
        }
        return;
    case Family::UnitSteps:
        Fill(values, tickets, 0);
        for (std::size_t j = 1; j < picked; ++j) {
            const uint8_t* __restrict before = columns[j - 1];
            const uint8_t* __restrict column = columns[j];
            for (std::size_t t = 0; t < tickets; ++t) values[t] += UnitOf(column[t]) == UnitOf(before[t]) + 1;
        }
        return;
    }
}

#define TAVELIUM_TAKE(Name, ...)                                                                          \
    __VA_ARGS__ void Take##Name(const Plan& plan, Columns columns, std::size_t picked, std::size_t tickets, \
                                int32_t* values) {                                                        \
        TakeBody(plan, columns, picked, tickets, values);                                                 \
    }
TAVELIUM_FOR_EACH_CPU_LEVEL(TAVELIUM_TAKE)
#undef TAVELIUM_TAKE

// ---- Plans -------------------------------------------------------------------

bool IsOneOf(MeasureFn measure, std::initializer_list<MeasureFn> list) {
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

// A table of values per number that is "1 (or the number) where the number is
// selected" becomes arithmetic instead of look-ups.
bool FindSelection(const std::array<int32_t, ColumnNumberLimit>& table, Plan& plan) {
    for (const bool addsNumber : {false, true}) {
        for (const auto& [mask, parity] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{1, 0}}) {
            int32_t low = ColumnNumberLimit, high = -1;
            for (int32_t n = 0; n < ColumnNumberLimit; ++n) {
                if (table[n] != 0) {
                    low = std::min(low, n);
                    high = std::max(high, n);
                }
            }
            if (addsNumber && low > high) continue;
            bool fits = true;
            for (int32_t n = 0; n < ColumnNumberLimit && fits; ++n) {
                const bool selected = (n & mask) == parity && n >= low && n <= high;
                fits = table[n] == (selected ? (addsNumber ? n : 1) : 0);
            }
            if (!fits) continue;
            plan.Kind = Family::Selected;
            plan.AddsNumber = addsNumber;
            plan.ParityMask = mask;
            plan.Parity = parity;
            plan.Low = low;
            plan.High = high;
            return true;
        }
    }
    return false;
}

// The digits of one number as the column kernels work them out.
int32_t KernelDigitBits(ColumnMeasure::DigitSource source, int32_t n) { return DigitBits(source, n); }
int32_t KernelSetValue(ColumnMeasure::SetValue value, int32_t set) { return SetValueOf(value, set); }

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
    plan.PerSet.assign(1024, 0);
    for (int set = 0; set < 1024; ++set) {
        int numbers[10];
        int count = 0;
        for (int digit = 0; digit < 10; ++digit)
            if (set & (1 << digit)) numbers[count++] = digit * spread;
        plan.PerSet[set] = measure(Numbers(numbers, count), context);
    }
    plan.Kind = Family::Set;
    // The value by arithmetic where one of the rules gives every set's value.
    int counted = 0;  // the digits that count on their own
    for (int digit = 0; digit < 10; ++digit) counted |= plan.PerSet[1 << digit] == 1 ? 1 << digit : 0;
    for (const auto& [value, mask] : {std::pair{Value::Count, counted}, std::pair{Value::Groups, 0x3ff},
                                      std::pair{Value::LongestRun, 0x3ff}}) {
        bool fits = true;
        for (int set = 0; set < 1024 && fits; ++set) fits = KernelSetValue(value, set & mask) == plan.PerSet[set];
        if (!fits) continue;
        plan.Value = value;
        plan.SetMask = mask;
        return true;
    }
    plan.Value = Value::Lookup;
    return true;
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
    plan.PlaneCount = std::bit_width(static_cast<uint32_t>(largest));
    if (plan.PlaneCount > static_cast<int>(plan.Planes.size())) return false;
    for (int n = 0; n < ColumnNumberLimit; ++n) {
        const int32_t bits = timesNumber ? (table[n] != 0) : table[n];
        for (int k = 0; k < plan.PlaneCount; ++k)
            if ((bits >> k) & 1) plan.Planes[k][n >> 5] |= 1u << (n & 31);
    }
    return true;
}

Plan MakePlan(MeasureFn measure, const MeasureContext& context) {
    Plan plan;
    if (measure == nullptr) return plan;
    if (SumsPerNumber(measure)) {
        std::array<int32_t, ColumnNumberLimit> table{};
        for (int n = 0; n < ColumnNumberLimit; ++n) table[n] = measure(Numbers(&n, 1), context);
        // Bit planes make faster vector code than the selection's comparisons.
        if (!PlanTable(table, plan) && !FindSelection(table, plan)) plan.Kind = Family::None;
        return plan;
    }
    if (PlanSet(measure, context, plan)) return plan;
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
        {MeasureMinimumNumber, Family::Minimum},     {MeasureMaximumNumber, Family::Maximum},
        {MeasureFirstLastDistance, Family::Spread},  {MeasureAverageValue, Family::Average},
        {MeasureMaxDistance, Family::MaxGap},        {MeasureAverageDistance, Family::AverageGap},
        {MeasureDifferentDistance, Family::GapKinds}, {MeasureAC, Family::AC},
        {DigitMeasureOfKind(41), Family::Parity},    {DigitMeasureOfKind(68), Family::DigitSumOfSum},
    };
    for (const auto& [fn, kind] : plain) {
        if (measure != fn) continue;
        plan.Kind = kind;
        return plan;
    }
    if (measure == MeasureSameLastDrawn) {
        plan.Kind = Family::SharedWithPartner;
        for (const int entry : context.Partner)
            if (entry >= 0 && entry < ColumnNumberLimit) plan.Partner.push_back(entry);
        return plan;
    }
    if (IsDigitKind(measure, {49})) {
        // Neighbours whose unit digits go up by one; the kernels' unit digits
        // must be the measure's own.
        for (int n = 0; n < ColumnNumberLimit; ++n)
            if (KernelDigitBits(ColumnMeasure::DigitSource::Units, n) != UnitDigitSetOf(Numbers(&n, 1))) return plan;
        plan.Kind = Family::UnitSteps;
        return plan;
    }
    return plan;
}

}  // namespace

ColumnMeasure::ColumnMeasure(MeasureFn measure, const MeasureContext& context, CpuLevel level)
    : plan_(MakePlan(measure, context)) {
    family_ = plan_.Kind;
    static constexpr Kernel Kernels[] = {TakeBaseline, TakePopcnt, TakeAvx2, TakeAvx512};
    kernel_ = Kernels[static_cast<int>(std::min(level, CurrentCpuLevel()))];
}

void ColumnMeasure::Take(const uint8_t* const* columns, std::size_t picked, std::size_t tickets,
                         int32_t* values) const {
    kernel_(plan_, columns, picked, tickets, values);
}
