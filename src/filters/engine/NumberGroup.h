#pragma once
// A group of numbers prepared once per filtering run for the question the group
// filters ask of every ticket: how many of its entries occur among the picked
// numbers. Each entry counts at most once, and an entry listed twice counts twice.
#include "measures/Measure.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

class NumberGroup {
public:
    NumberGroup() = default;
    explicit NumberGroup(std::span<const int> entries);

    // Entries (repeats counted) that occur among the picked numbers; no allocation.
    int CountIn(Numbers picked) const noexcept {
        // Numbers in ascending order (as most tickets hold them) are distinct:
        // each one's count is looked up.
        if (AscendingInTable(picked)) {
            int count = 0;
            for (const int n : picked) {
                count += listed_[n];
#if defined(__GNUC__)
                // A handful of look-ups: keeps the compiler from making vector
                // code of the loop, which costs more than it saves here.
                __asm__("" : "+r"(count));
#endif
            }
            return count;
        }
        // The picked numbers below TableSize as a bit set: a number picked twice
        // is one bit, and the group's entries among them one AND away.
        uint64_t low = 0;
        uint64_t high = 0;
        bool small = true;
        for (const int n : picked) {
            const uint64_t bit = uint64_t{1} << (n & 63);
            low |= n >= 0 && n < 64 ? bit : 0;
            high |= n >= 64 && n < TableSize ? bit : 0;
            small &= n >= 0 && n < TableSize;
        }
        if (!small) return CountAnyIn(picked);
        low &= members_[0];
        high &= members_[1];
        if (!repeats_) return CountBits(low) + CountBits(high);
        return ListedAmong(low, 0) + ListedAmong(high, 64);
    }
    // CountIn for picked numbers all below 128, given as the set of them: bit
    // n of low for n below 64, bit n - 64 of high for the others.
    [[gnu::always_inline]] int CountInSet(uint64_t low, uint64_t high) const noexcept {
        low &= members_[0];
        high &= members_[1];
        if (!repeats_) return std::popcount(low) + std::popcount(high);
        return ListedAmong(low, 0) + ListedAmong(high, 64);
    }
    // Entries, repeats counted.
    int Size() const noexcept { return size_; }
    // How often n (0 to 127) is listed.
    int Listed(int n) const noexcept { return listed_[n]; }

private:
    static constexpr int TableSize = 128;  // every ticket and drawing number

    static int CountBits(uint64_t x) noexcept {
#if defined(__POPCNT__)
        return __builtin_popcountll(x);
#else
        x = x - ((x >> 1) & 0x5555555555555555u);
        x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
        x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
        return static_cast<int>((x * 0x0101010101010101u) >> 56);
#endif
    }
    static bool AscendingInTable(Numbers picked) noexcept {
        if (picked.empty()) return true;
        if (picked.front() < 0 || picked.back() >= TableSize) return false;
        for (std::size_t i = 1; i < picked.size(); ++i)
            if (picked[i - 1] >= picked[i]) return false;
        return true;
    }
    // How often the numbers of the set bits (number base + bit) are listed.
    int ListedAmong(uint64_t bits, int base) const noexcept;
    // CountIn for picked numbers of any size.
    int CountAnyIn(Numbers picked) const noexcept;

    std::array<int32_t, TableSize> listed_{};  // how often each small number is listed
    std::array<uint64_t, 2> members_{};        // the small numbers listed
    bool repeats_ = false;                     // a small number is listed more than once
    std::vector<int> outside_;                 // the entries past the table, sorted
    int size_ = 0;
};
