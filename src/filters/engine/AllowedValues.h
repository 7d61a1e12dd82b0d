#pragma once
// The allowed values of one filter, prepared once before a filtering run so that
// testing a measure is a bit look-up: no allocation and no search for the values
// that lie in the prepared window, a binary search for the rare ones outside it.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

class AllowedValues {
public:
    // Allows nothing.
    AllowedValues() = default;
    // Allows every entry of values; order and repeats do not matter.
    explicit AllowedValues(std::span<const int> values);
    AllowedValues(std::initializer_list<int> values);

    bool Contains(int value) const noexcept {
        // Below Low the offset wraps to a huge value: one test for both ends.
        const uint64_t offset = static_cast<uint64_t>(static_cast<int64_t>(value) - Low);
        if (offset < Width) return (Bits[offset >> 6] >> (offset & 63)) & 1;
        return !Outside.empty() && ContainsOutside(value);
    }
    bool Empty() const noexcept { return Width == 0 && Outside.empty(); }
    // The allowed values as ranges {first, last}, ascending, none touching.
    std::vector<std::pair<int, int>> Ranges() const;

private:
    void Prepare(std::span<const int> values);
    bool ContainsOutside(int value) const noexcept;

    int64_t Low = 0;     // the value of bit 0
    uint32_t Width = 0;  // bits in the window
    std::vector<uint64_t> Bits;
    std::vector<int> Outside;  // allowed values past the window, sorted, no repeats
};
