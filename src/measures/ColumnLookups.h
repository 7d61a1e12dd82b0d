#pragma once
// Per-number byte tables looked up 64 numbers at a time (AVX-512 VBMI: one
// two-register byte permute reads a 128-entry table), for the column measures
// on processors that have it. Each call works on the tickets first to
// first + count of the columns, and writes RoundedCount(count) entries.
#include <cstddef>
#include <cstdint>

namespace column_lookups {

// Whether this processor has the instructions (and the program was built for
// x86-64 with them).
bool Available() noexcept;

constexpr std::size_t RoundedCount(std::size_t count) { return (count + 63) / 64 * 64; }

// sums[t] = the sum over the columns of table[number]. inBytes: every sum is
// below 256 (added up in bytes, four times as many to a vector).
void Sum(const uint8_t* table, const uint8_t* const* columns, std::size_t picked, std::size_t first,
         std::size_t count, bool inBytes, uint16_t* sums);

// sets[t] = the union over the columns of low[number] | high[number] << 8.
void Union(const uint8_t* low, const uint8_t* high, const uint8_t* const* columns, std::size_t picked,
           std::size_t first, std::size_t count, uint16_t* sets);

}  // namespace column_lookups
