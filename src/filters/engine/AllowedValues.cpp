/*
 * Turns a list of allowed values into a bit window that starts at the smallest value, plus a
 * sorted list of the values beyond that window, and can turn both back into merged ranges.
 * Contains reads the same two parts.
 */
#include "filters/engine/AllowedValues.h"

#include <algorithm>

namespace {

// The window covers the allowed values from the smallest on, up to this many bits
// (8 KB); a list that spreads wider keeps its far values in the sorted list.
constexpr int64_t MaxWindowBits = int64_t{1} << 16;

}  // namespace

AllowedValues::AllowedValues(std::span<const int> values) { Prepare(values); }

AllowedValues::AllowedValues(std::initializer_list<int> values) {
    Prepare(std::span<const int>(values.begin(), values.size()));
}

// An empty list leaves Width at 0 and both vectors empty, so nothing is found. Example: {3, 5,
// 70000} gives Low 3 and a 65536-bit window with bits 0 and 2 set; 70000 (offset 69997) goes to
// Outside.
void AllowedValues::Prepare(std::span<const int> values) {
    if (values.empty()) return;
    const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
    Low = *smallest;
    Width = static_cast<uint32_t>(std::min<int64_t>(static_cast<int64_t>(*largest) - Low + 1, MaxWindowBits));
    Bits.assign((Width + 63) / 64, 0);
    for (int value : values) {
        const int64_t offset = value - Low;
        if (offset < Width)
            Bits[offset >> 6] |= uint64_t{1} << (offset & 63);
        else
            Outside.push_back(value);
    }
    std::sort(Outside.begin(), Outside.end());
    Outside.erase(std::unique(Outside.begin(), Outside.end()), Outside.end());
}

bool AllowedValues::ContainsOutside(int value) const noexcept {
    return std::binary_search(Outside.begin(), Outside.end(), value);
}

std::vector<std::pair<int, int>> AllowedValues::Ranges() const {
    std::vector<int64_t> values;
    for (uint32_t offset = 0; offset < Width; ++offset)
        if ((Bits[offset >> 6] >> (offset & 63)) & 1) values.push_back(Low + offset);
    values.insert(values.end(), Outside.begin(), Outside.end());  // all above the window
    std::vector<std::pair<int, int>> ranges;
    for (const int64_t value : values) {
        // Joins neighbouring values into one range, so 1, 2, 3, 7 gives {1, 3} and {7, 7}. The + 1
        // is taken in 64 bits so that a range ending at INT_MAX does not overflow.
        if (!ranges.empty() && static_cast<int64_t>(ranges.back().second) + 1 == value)
            ranges.back().second = static_cast<int>(value);
        else
            ranges.push_back({static_cast<int>(value), static_cast<int>(value)});
    }
    return ranges;
}
