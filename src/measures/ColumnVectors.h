#pragma once
// Column measure loops written with AVX-512 intrinsics, for processors that
// have AVX-512 BW and VBMI: per-number byte tables looked up 64 numbers at a
// time (one two-register byte permute reads a 128-entry table), and distinct
// distances counted with masked byte compares. Each call works on the tickets
// first to first + count of the columns, and writes RoundedCount(count) entries.
#include <cstddef>
#include <cstdint>

namespace column_vectors {

// Whether this processor has the instructions (and the program was built for
// x86-64 with them).
bool Available() noexcept;

constexpr std::size_t RoundedCount(std::size_t count) { return (count + 63) / 64 * 64; }

// sums[t] = the sum over the columns of table[number]. inBytes: every sum is
// below 256 (added up in bytes, four times as many to a vector).
void Sum(const uint8_t* table, const uint8_t* const* columns, std::size_t picked, std::size_t first, std::size_t count,
         bool inBytes, uint16_t* sums);

// sets[t] = the union over the columns of low[number] | high[number] << 8.
void Union(const uint8_t* low, const uint8_t* high, const uint8_t* const* columns, std::size_t picked,
           std::size_t first, std::size_t count, uint16_t* sets);

// values[t] = the value of the union of the digit sets of the numbers
// (low[number] | high[number] << 8): with l = its bits 0 to 6 and h = its bits
// 6 to 9, max(a[l], b[h], c[l] + d[h]), or 0 below least.
void DigitSetValues(const uint8_t* low, const uint8_t* high, const uint8_t* a, const uint8_t* b, const uint8_t* c,
                    const uint8_t* d, uint8_t least, const uint8_t* const* columns, std::size_t picked,
                    std::size_t first, std::size_t count, uint8_t* values);

// The same per-number tables over tickets 0 to n - 1, in bytes, writing only
// those n entries: out[t] = table[in[t]]; out[t] = the sum (modulo 256) over
// the columns of table[number]; out[t] = 1 where a column holds number, else 0.
void LookUp(const uint8_t* table, const uint8_t* in, std::size_t n, uint8_t* out);
void SumInBytes(const uint8_t* table, const uint8_t* const* columns, std::size_t picked, std::size_t n, uint8_t* out);
void Find(const uint8_t* const* columns, std::size_t picked, std::size_t n, uint8_t number, uint8_t* out);

// distinct[t] = how many distinct values the distances between the numbers of
// the column pairs (indexes a, b) take; at most 28 pairs.
void DistinctDistances(const uint8_t* const* columns, const uint8_t (*pairs)[2], std::size_t pairCount,
                       std::size_t first, std::size_t count, uint8_t* distinct);

// The same for every pair of the columns, where each ticket's numbers
// strictly increase from column to column; 2 to 8 columns (else false).
bool DistinctDistancesAscending(const uint8_t* const* columns, std::size_t picked, std::size_t first, std::size_t count,
                                uint8_t* distinct);

}  // namespace column_vectors
