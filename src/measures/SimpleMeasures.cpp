/*
 * Computes the simple measures of a picked list, each a plain function over the numbers in their
 * given order. Shared helpers do the arithmetic in 64 bits and fold it back to 32 bits with Wrap,
 * count distinct values in a two-word bitset with a fallback list, and cut the list into runs of
 * linked neighbours; the run, sum and count measures are thin wrappers over these. Values that
 * could meet the no-value marker pass through MeasureValue before returning.
 */
#include "measures/SimpleMeasures.h"

#include "measures/PickedNumbers.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace {

// Sums and differences follow 32-bit arithmetic without overflowing in C++. A
// measure hands a wrapped value (or a picked number) back through MeasureValue:
// one that wraps to NoMeasureValue is given as NoMeasureValue + 1.
int Wrap(int64_t value) { return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

// Absolute difference taken in 64 bits, so the gap between extreme ints cannot overflow.
int64_t Distance(int a, int b) {
    const int64_t d = static_cast<int64_t>(a) - b;
    return d < 0 ? -d : d;
}

bool IsOdd(int n) { return n % 2 != 0; }

// A set of integers that counts its distinct members. Values 0 to 127 (every
// digit, and every distance between numbers 1 to 80) take one bit each; any other
// value goes to a list, which allocates only when such a value is met.
class DistinctValues {
public:
    // Values 0 to 63 set a bit of the first word, 64 to 127 of the second; a repeated value sets
    // the same bit again.
    void Add(int64_t value) {
        if (value >= 0 && value < 128)
            Bits[value >> 6] |= uint64_t{1} << (value & 63);
        else
            Others.push_back(value);
    }
    // Sorts and de-duplicates the fallback list on each call, so Count is not const; the result is
    // the set bits plus the distinct fallback values.
    int Count() {
        std::sort(Others.begin(), Others.end());
        const auto others = std::unique(Others.begin(), Others.end()) - Others.begin();
        return std::popcount(Bits[0]) + std::popcount(Bits[1]) + static_cast<int>(others);
    }

private:
    uint64_t Bits[2] = {0, 0};
    std::vector<int64_t> Others;
};

// Cuts the picked numbers, in their order, into maximal stretches in which every
// two neighbours are linked; calls onRun(length) for each stretch of two or more.
template <class Linked, class OnRun>
void ForEachRun(Numbers picked, Linked linked, OnRun onRun) {
    // Example with Successive on 4 5 6 9 10: the run 4 5 6 reports 3 and the scan restarts at 9,
    // then 9 10 reports 2. A number linked to nothing advances the start by one; fewer than two
    // numbers report nothing.
    const size_t n = picked.size();
    size_t start = 0;
    while (start + 1 < n) {
        size_t length = 1;
        while (start + length < n && linked(picked[start + length - 1], picked[start + length])) ++length;
        if (length >= 2) {
            onRun(static_cast<int>(length));
            start += length;
        } else {
            ++start;
        }
    }
}

template <class Linked>
int LongestRun(Numbers picked, Linked linked) {
    int longest = 0;
    ForEachRun(picked, linked, [&](int length) { longest = std::max(longest, length); });
    return longest;
}

// Compared in 64 bits so that adding one to INT_MAX cannot overflow.
bool Successive(int a, int b) { return static_cast<int64_t>(b) == static_cast<int64_t>(a) + 1; }
bool BothOdd(int a, int b) { return IsOdd(a) && IsOdd(b); }
bool BothEven(int a, int b) { return !IsOdd(a) && !IsOdd(b); }

template <class Test>
int CountWhere(Numbers picked, Test test) {
    int count = 0;
    for (int n : picked)
        if (test(n)) ++count;
    return count;
}

// Sums in 64 bits and wraps once at the end, which equals wrapping 32-bit addition.
template <class Test>
int SumWhere(Numbers picked, Test test) {
    int64_t sum = 0;
    for (int n : picked)
        if (test(n)) sum += n;
    return Wrap(sum);
}

// With HighestNumber 49 the half is 24: low numbers are 24 and below, high ones 25 and up.
int Half(const MeasureContext& context) { return context.HighestNumber / 2; }

}  // namespace

// For 3 the result is 3, for 47 it is 7; for 123 the loop stops at 12, giving 2.
int UnitDigit(int n) noexcept {
    if (n < 10) return n;
    while (n >= 100) n /= 10;
    return n % 10;
}

int MeasureOdd(Numbers picked, const MeasureContext&) { return CountWhere(picked, IsOdd); }

int MeasureEven(Numbers picked, const MeasureContext&) {
    return CountWhere(picked, [](int n) { return !IsOdd(n); });
}

int MeasureHigh(Numbers picked, const MeasureContext& context) {
    const int64_t threshold = static_cast<int64_t>(Half(context)) + 1;
    return CountWhere(picked, [threshold](int n) { return n >= threshold; });
}

int MeasureLow(Numbers picked, const MeasureContext& context) {
    const int half = Half(context);
    return CountWhere(picked, [half](int n) { return n <= half; });
}

int MeasurePrime(Numbers picked, const MeasureContext&) { return CountWhere(picked, IsPrimeNumber); }

int MeasureNumberSum(Numbers picked, const MeasureContext&) {
    return MeasureValue(SumWhere(picked, [](int) { return true; }));
}

// Integer division truncates: 3, 4, 6 sum to 13, giving 4.
int MeasureAverageValue(Numbers picked, const MeasureContext&) {
    if (picked.empty()) return NoMeasureValue;
    return MeasureValue(Wrap(SumWhere(picked, [](int) { return true; }) / static_cast<int64_t>(picked.size())));
}

int MeasureUnitNumberSum(Numbers picked, const MeasureContext&) {
    int64_t sum = 0;
    for (int n : picked) sum += UnitDigit(n);
    return MeasureValue(Wrap(sum));
}

int MeasureUnitNumberDifferentNumbers(Numbers picked, const MeasureContext&) {
    DistinctValues digits;
    for (int n : picked) digits.Add(UnitDigit(n));
    return digits.Count();
}

int MeasureSuccessive(Numbers picked, const MeasureContext&) { return LongestRun(picked, Successive); }

// Counts runs of two or more successive numbers; 1 2 3 7 8 gives 2.
int MeasureSuccessiveGroups(Numbers picked, const MeasureContext&) {
    int runs = 0;
    ForEachRun(picked, Successive, [&](int) { ++runs; });
    return runs;
}

// Longest stretch of neighbours that are both odd; 3 5 8 9 11 gives 2.
int MeasureOddSuccessive(Numbers picked, const MeasureContext&) { return LongestRun(picked, BothOdd); }

int MeasureEvenSuccessive(Numbers picked, const MeasureContext&) { return LongestRun(picked, BothEven); }

int MeasureMinimumNumber(Numbers picked, const MeasureContext&) {
    if (picked.empty()) return NoMeasureValue;
    return MeasureValue(*std::min_element(picked.begin(), picked.end()));
}

int MeasureMaximumNumber(Numbers picked, const MeasureContext&) {
    if (picked.empty()) return NoMeasureValue;
    return MeasureValue(*std::max_element(picked.begin(), picked.end()));
}

int MeasureFirstLastDistance(Numbers picked, const MeasureContext&) {
    if (picked.empty()) return NoMeasureValue;
    const auto [smallest, largest] = std::minmax_element(picked.begin(), picked.end());
    return MeasureValue(Wrap(static_cast<int64_t>(*largest) - *smallest));
}

// Only neighbours in list order are compared, so 1 20 5 gives 19, not a gap of the sorted list.
int MeasureMaxDistance(Numbers picked, const MeasureContext&) {
    if (picked.size() < 2) return NoMeasureValue;
    int64_t largest = 0;
    for (size_t i = 0; i + 1 < picked.size(); ++i) largest = std::max(largest, Distance(picked[i], picked[i + 1]));
    return MeasureValue(Wrap(largest));
}

// Divides the summed neighbour gaps by their count, truncating: 1 4 10 has gaps 3 and 6, giving 4.
int MeasureAverageDistance(Numbers picked, const MeasureContext&) {
    if (picked.size() < 2) return NoMeasureValue;
    int64_t sum = 0;
    for (size_t i = 0; i + 1 < picked.size(); ++i) sum += Distance(picked[i], picked[i + 1]);
    return MeasureValue(Wrap(sum / static_cast<int64_t>(picked.size() - 1)));
}

// One number has no gaps and gives 0; only empty input has no value.
int MeasureDifferentDistance(Numbers picked, const MeasureContext&) {
    if (picked.empty()) return NoMeasureValue;
    DistinctValues gaps;
    for (size_t i = 0; i + 1 < picked.size(); ++i) gaps.Add(Distance(picked[i], picked[i + 1]));
    return gaps.Count();
}

// Counts the distinct differences over every pair and subtracts the count minus one: 1 2 4 has
// differences 1, 3, 2, so 3 - 2 = 1.
int MeasureAC(Numbers picked, const MeasureContext&) {
    DistinctValues differences;
    for (size_t a = 0; a < picked.size(); ++a)
        for (size_t b = a + 1; b < picked.size(); ++b) differences.Add(Distance(picked[a], picked[b]));
    return MeasureValue(Wrap(static_cast<int64_t>(differences.Count()) - (static_cast<int64_t>(picked.size()) - 1)));
}

// Each Partner entry counts once per occurrence in Partner, however often it is picked; the linear
// search runs only when some picked number lay outside 0 to 127.
int MeasureSameLastDrawn(Numbers picked, const MeasureContext& context) {
    // Which of the values 0 to 127 were picked; others are looked up one by one.
    uint64_t seen[2] = {0, 0};
    bool pickedOthers = false;
    for (int n : picked) {
        if (n >= 0 && n < 128)
            seen[n >> 6] |= uint64_t{1} << (n & 63);
        else
            pickedOthers = true;
    }
    int shared = 0;
    for (int x : context.Partner) {
        if (x >= 0 && x < 128) {
            if (seen[x >> 6] & (uint64_t{1} << (x & 63))) ++shared;
        } else if (pickedOthers && std::find(picked.begin(), picked.end(), x) != picked.end()) {
            ++shared;
        }
    }
    return shared;
}

int MeasurePrimeSum(Numbers picked, const MeasureContext&) { return MeasureValue(SumWhere(picked, IsPrimeNumber)); }

int MeasureOddNumbersSum(Numbers picked, const MeasureContext&) { return MeasureValue(SumWhere(picked, IsOdd)); }

int MeasureEvenNumbersSum(Numbers picked, const MeasureContext&) {
    return MeasureValue(SumWhere(picked, [](int n) { return !IsOdd(n); }));
}

int MeasureHighNumbersSum(Numbers picked, const MeasureContext& context) {
    const int64_t threshold = static_cast<int64_t>(Half(context)) + 1;
    return MeasureValue(SumWhere(picked, [threshold](int n) { return n >= threshold; }));
}

int MeasureLowNumbersSum(Numbers picked, const MeasureContext& context) {
    const int half = Half(context);
    return MeasureValue(SumWhere(picked, [half](int n) { return n <= half; }));
}

int MeasureNumberAtPosition(Numbers picked, const MeasureContext&) {
    if (picked.empty()) return NoMeasureValue;
    return MeasureValue(picked.front());
}

// Each set entry is searched linearly in picked, so the cost is set size times picked size.
int CountInSet(Numbers picked, Numbers set) noexcept {
    int count = 0;
    for (int entry : set)
        if (std::find(picked.begin(), picked.end(), entry) != picked.end()) ++count;
    return count;
}

// Example: 1 2 3 7 8 with k 2 counts only 7 8, since 1 2 3 is one run of three.
int CountSuccessiveRunsOfLength(Numbers picked, int k) noexcept {
    int count = 0;
    ForEachRun(picked, Successive, [&](int length) {
        if (length == k) ++count;
    });
    return count;
}

// Each fixes k so the run counter fits the measure signature, which carries no run length.
int MeasureSuccessiveRuns2(Numbers picked, const MeasureContext&) { return CountSuccessiveRunsOfLength(picked, 2); }
int MeasureSuccessiveRuns3(Numbers picked, const MeasureContext&) { return CountSuccessiveRunsOfLength(picked, 3); }
int MeasureSuccessiveRuns4(Numbers picked, const MeasureContext&) { return CountSuccessiveRunsOfLength(picked, 4); }
int MeasureSuccessiveRuns5(Numbers picked, const MeasureContext&) { return CountSuccessiveRunsOfLength(picked, 5); }
