#pragma once
// A group of numbers prepared once per filtering run for the question the group
// filters ask of every ticket: how many of its entries occur among the picked
// numbers. Each entry counts at most once, and an entry listed twice counts twice.
#include "measures/Measure.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class NumberGroup {
public:
    NumberGroup() = default;
    explicit NumberGroup(std::span<const int> entries);

    // Entries (repeats counted) that occur among the picked numbers; no allocation,
    // one look-up per picked number.
    int CountIn(Numbers picked) const noexcept;
    // Entries, repeats counted.
    int Size() const noexcept { return size_; }

private:
    static constexpr int TableSize = 128;  // every ticket and drawing number
    std::array<int32_t, TableSize> listed_{};  // how often each small number is listed
    std::vector<int> outside_;                 // the entries past the table, sorted
    int size_ = 0;
};
