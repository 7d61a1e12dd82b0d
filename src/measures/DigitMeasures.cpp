/*
 * Computes the digit, decade and parity measures of a pick, mostly by folding its numbers into
 * ten-bit digit or decade sets and counting bits, or by reading each number's first two decimal
 * digits through DigitsOf. The Measure functions share the MeasureFn shape, so DigitMeasureOfKind
 * can hand them out by filter kind, and UnitsNumberCount is wrapped in a template per digit to fit
 * that shape. Negative numbers yield NoDigit, which no digit test matches.
 */
#include "measures/DigitMeasures.h"

#include <bit>
#include <cstdint>

namespace {

constexpr int NoDigit = -100;  // the "digit" of a negative number: equals no digit, never one more than one

struct NumberDigits {
    int Tens;
    int Unit;
};

// The first two characters of the decimal text; a number below 10 reads as "0n".
constexpr NumberDigits DigitsOf(int n) {
    // For example, 7 gives {0, 7}, 123 is cut to 12 and gives {1, 2}, and -4 gives NoDigit in both
    // fields.
    if (n < 0) return {NoDigit, NoDigit};
    if (n < 10) return {0, n};
    while (n >= 100) n /= 10;
    return {n / 10, n % 10};
}

constexpr std::uint16_t DigitBit(int digit) {
    // A digit outside 0 to 9, NoDigit included, adds no bit, so callers can or the result in
    // without a check.
    return digit >= 0 && digit <= 9 ? static_cast<std::uint16_t>(1u << digit) : 0;
}

// Decade 0 for 0 to 9, 1 for 10 to 19 ... 9 for 90 to 99; other numbers lie in none.
constexpr std::uint16_t DecadeBit(int n) { return n >= 0 && n <= 99 ? DigitBit(n / 10) : 0; }

// The distinct digits of all the numbers, tens and units. A number below 10 adds
// itself only: its implied tens digit 0 counts in none of the set measures.
std::uint16_t DigitSet(Numbers picked) {
    std::uint16_t set = 0;
    for (int n : picked) {
        NumberDigits digits = DigitsOf(n);
        set |= DigitBit(digits.Unit);
        // For example, {5, 23} gives bits 2, 3 and 5, while {5} gives only bit 5.
        if (n >= 10) set |= DigitBit(digits.Tens);
    }
    return set;
}

std::uint16_t UnitDigitSet(Numbers picked) {
    std::uint16_t set = 0;
    for (int n : picked) set |= DigitBit(DigitsOf(n).Unit);
    return set;
}

std::uint16_t DecadeSet(Numbers picked) {
    std::uint16_t set = 0;
    for (int n : picked) set |= DecadeBit(n);
    return set;
}

// Runs of consecutive values in a set of digits: the members d without d - 1.
int GroupCount(std::uint16_t set) { return std::popcount(static_cast<std::uint16_t>(set & ~(set << 1))); }

// The longest run of consecutive digits in the set, or 0 when no run has two.
int LongestRun(std::uint16_t set) {
    // For example, {2, 3, 4, 8} gives 3, and {1, 5} gives 0 because no run reaches two.
    int longest = 0;
    int current = 0;
    for (int digit = 0; digit <= 9; ++digit) {
        current = (set & DigitBit(digit)) ? current + 1 : 0;
        if (current > longest) longest = current;
    }
    return longest >= 2 ? longest : 0;
}

template <std::size_t N>
constexpr std::array<bool, 100> MembershipOf(const std::array<int, N>& members) {
    std::array<bool, 100> table{};
    // Every member must lie in 0 to 99 to index the table; both tables are built at compile time.
    for (int member : members) table[static_cast<std::size_t>(member)] = true;
    return table;
}

constexpr std::array<bool, 100> IsEvenOnlyPair = MembershipOf(EvenOnlyPairNumbers);
constexpr std::array<bool, 100> IsOddOnlyPair = MembershipOf(OddOnlyPairNumbers);

int CountMembers(Numbers picked, const std::array<bool, 100>& table) {
    int count = 0;
    // The range check keeps negative or three-digit numbers from indexing the 100-entry table, so
    // they never count.
    for (int n : picked)
        if (n >= 0 && n <= 99 && table[static_cast<std::size_t>(n)]) ++count;
    return count;
}

int DigitSum(long long n) {
    if (n < 0) n = -n;
    int sum = 0;
    for (; n > 0; n /= 10) sum += static_cast<int>(n % 10);
    return sum;
}

bool IsOneTwoThree(int digit) { return digit >= 1 && digit <= 3; }

// Fixes the digit at compile time so a count with a digit argument fits the MeasureFn shape; the
// context is ignored.
template <int Digit>
int MeasureUnitsNumberCount(Numbers picked, const MeasureContext&) {
    return UnitsNumberCount(picked, Digit);
}

}  // namespace

std::uint16_t UnitDigitSetOf(Numbers picked) { return UnitDigitSet(picked); }
std::uint16_t DecadeSetOf(Numbers picked) { return DecadeSet(picked); }
std::uint16_t DigitSetOf(Numbers picked) { return DigitSet(picked); }

int MeasureSumValueEvenOdd(Numbers picked, const MeasureContext&) {
    int parity = 0;
    // The low bits xor to the parity of the sum, so {3, 8, 10} gives 1 and an empty pick gives 0.
    for (int n : picked) parity ^= n & 1;
    return parity;
}

// GroupCount keeps the digits whose predecessor is absent: the unit digits {1, 2, 3, 7} give 2
// runs.
int MeasureUnitNumberGroupCount(Numbers picked, const MeasureContext&) { return GroupCount(UnitDigitSet(picked)); }

int MeasureDecadeGroupCount(Numbers picked, const MeasureContext&) { return GroupCount(DecadeSet(picked)); }

int MeasureDifferentDecadeCount(Numbers picked, const MeasureContext&) { return std::popcount(DecadeSet(picked)); }

int MeasureSameEndUnitsWithLastDrawn(Numbers picked, const MeasureContext& context) {
    // Counts shared distinct unit digits, not numbers: {11, 21, 35} against {41, 5} share 1 and 5
    // and give 2.
    return std::popcount(static_cast<std::uint16_t>(UnitDigitSet(picked) & UnitDigitSet(context.Partner)));
}

int MeasureHighUnitsCount(Numbers picked, const MeasureContext&) {
    int count = 0;
    for (int n : picked)
        if (DigitsOf(n).Unit >= 6) ++count;
    return count;
}

int MeasureOddUnitsCount(Numbers picked, const MeasureContext&) {
    constexpr std::uint16_t OddDigits = DigitBit(1) | DigitBit(3) | DigitBit(5) | DigitBit(7) | DigitBit(9);
    // Counts distinct odd digits over tens and units, not numbers: {13, 31} gives 2.
    return std::popcount(static_cast<std::uint16_t>(DigitSet(picked) & OddDigits));
}

int MeasureLowest4UnitsCount(Numbers picked, const MeasureContext&) {
    constexpr std::uint16_t OneToFour = DigitBit(1) | DigitBit(2) | DigitBit(3) | DigitBit(4);
    return std::popcount(static_cast<std::uint16_t>(DigitSet(picked) & OneToFour));
}

int MeasureSuccessivePairedUnitsCount(Numbers picked, const MeasureContext&) {
    int count = 0;
    // Depends on pick order: {12, 23} counts one and {23, 12} none, and units 9 then 0 (as in 19,
    // 20) do not count.
    for (std::size_t i = 1; i < picked.size(); ++i)
        if (DigitsOf(picked[i]).Unit == DigitsOf(picked[i - 1]).Unit + 1) ++count;
    return count;
}

int MeasurePairsCountOddAndEvenUnits(Numbers picked, const MeasureContext&) {
    int count = 0;
    for (int n : picked) {
        NumberDigits digits = DigitsOf(n);
        // A number below 10 has tens 0, so each odd one counts: 7 and 23 count, 22 does not.
        if ((digits.Tens & 1) != (digits.Unit & 1)) ++count;
    }
    return count;
}

int MeasureInterChangeableUnitsCount(Numbers picked, const MeasureContext& context) {
    int count = 0;
    for (int n : picked) {
        if (n < 0) continue;
        if (n < 10) {
            // A one-digit n reversed reads n0: with HighestNumber 49, 4 counts as 40 but 5 (50)
            // does not.
            if (10 * n <= context.HighestNumber) ++count;
            continue;
        }
        NumberDigits digits = DigitsOf(n);
        // Equal digits (33) never count; 21 counts when 12 is in range, and 37 with HighestNumber
        // 49 does not, since 73 is above it.
        if (digits.Tens != digits.Unit && digits.Unit * 10 + digits.Tens <= context.HighestNumber) ++count;
    }
    return count;
}

int MeasureCountFor123Units(Numbers picked, const MeasureContext&) {
    int count = 0;
    for (int n : picked) {
        NumberDigits digits = DigitsOf(n);
        // Counts digit occurrences, so 13 and 31 add 2 each, while 3 adds 1 and its implied tens 0
        // adds nothing.
        count += IsOneTwoThree(digits.Tens) + IsOneTwoThree(digits.Unit);
    }
    return count;
}

int MeasureEvenUnitsCount(Numbers picked, const MeasureContext&) {
    constexpr std::uint16_t EvenNonZero = DigitBit(2) | DigitBit(4) | DigitBit(6) | DigitBit(8);
    return std::popcount(static_cast<std::uint16_t>(DigitSet(picked) & EvenNonZero));
}

int MeasurePairsCountEvenUnitsOnly(Numbers picked, const MeasureContext&) {
    return CountMembers(picked, IsEvenOnlyPair);
}

int MeasurePairsCountFor123Units(Numbers picked, const MeasureContext&) {
    int count = 0;
    for (int n : picked) {
        // Only two-digit numbers are checked; of these, 11 to 13, 21 to 23 and 31 to 33 count.
        if (n < 10 || n > 99) continue;
        NumberDigits digits = DigitsOf(n);
        if (IsOneTwoThree(digits.Tens) && IsOneTwoThree(digits.Unit)) ++count;
    }
    return count;
}

// The longest run of distinct unit digits, whatever their order in the pick: {14, 25, 33} gives 3.
int MeasureSuccessiveEndUnits(Numbers picked, const MeasureContext&) { return LongestRun(UnitDigitSet(picked)); }

int MeasurePairsCountOddUnitsOnly(Numbers picked, const MeasureContext&) { return CountMembers(picked, IsOddOnlyPair); }

int MeasureRootSum(Numbers picked, const MeasureContext&) {
    long long sum = 0;
    for (int n : picked) sum += n;
    return DigitSum(sum);
}

int MeasureFirstAndSecondUnitSum(Numbers picked, const MeasureContext&) {
    int sum = 0;
    for (int n : picked)
        if (n > 0) sum += DigitSum(n);
    return sum;
}

int UnitsNumberCount(Numbers picked, int digit) {
    if (digit < 0 || digit > 9) return 0;
    int count = 0;
    for (int n : picked) {
        NumberDigits digits = DigitsOf(n);
        count += (digits.Tens == digit) + (digits.Unit == digit);
    }
    return count;
}

int LastDigitCount(Numbers picked, int digit) {
    if (digit < 0 || digit > 9) return 0;
    int count = 0;
    for (int n : picked)
        if (DigitsOf(n).Unit == digit) ++count;
    return count;
}

// Maps filter kinds 41 to 69 to their measure, with kinds 58 to 67 getting the count for digit
// kind - 58; any other kind gets nullptr, which callers must check before calling.
MeasureFn DigitMeasureOfKind(int kind) {
    switch (kind) {
    case 41: return MeasureSumValueEvenOdd;
    case 42: return MeasureUnitNumberGroupCount;
    case 43: return MeasureDecadeGroupCount;
    case 44: return MeasureDifferentDecadeCount;
    case 45: return MeasureSameEndUnitsWithLastDrawn;
    case 46: return MeasureHighUnitsCount;
    case 47: return MeasureOddUnitsCount;
    case 48: return MeasureLowest4UnitsCount;
    case 49: return MeasureSuccessivePairedUnitsCount;
    case 50: return MeasurePairsCountOddAndEvenUnits;
    case 51: return MeasureInterChangeableUnitsCount;
    case 52: return MeasureCountFor123Units;
    case 53: return MeasureEvenUnitsCount;
    case 54: return MeasurePairsCountEvenUnitsOnly;
    case 55: return MeasurePairsCountFor123Units;
    case 56: return MeasureSuccessiveEndUnits;
    case 57: return MeasurePairsCountOddUnitsOnly;
    case 58: return MeasureUnitsNumberCount<0>;
    case 59: return MeasureUnitsNumberCount<1>;
    case 60: return MeasureUnitsNumberCount<2>;
    case 61: return MeasureUnitsNumberCount<3>;
    case 62: return MeasureUnitsNumberCount<4>;
    case 63: return MeasureUnitsNumberCount<5>;
    case 64: return MeasureUnitsNumberCount<6>;
    case 65: return MeasureUnitsNumberCount<7>;
    case 66: return MeasureUnitsNumberCount<8>;
    case 67: return MeasureUnitsNumberCount<9>;
    case 68: return MeasureRootSum;
    case 69: return MeasureFirstAndSecondUnitSum;
    default: return nullptr;
    }
}
