/*
 * Three byte kernels over columns of n bytes: a table look-up, the wrapped sum of looked-up values
 * across picked columns, and a per-position flag for whether any picked column holds a number.
 * Each uses column_vectors when Available reports support, and a plain loop otherwise.
 */
#include "measures/ByteLookUp.h"

#include "measures/ColumnVectors.h"

bool VectorByteLookUps() noexcept {
    // The check runs once, at the first call, and its answer is reused by every later call.
    static const bool vector = column_vectors::Available();
    return vector;
}

void LookUpBytes(const ByteTable& table, const uint8_t* in, std::size_t n, uint8_t* out) noexcept {
    if (VectorByteLookUps()) return column_vectors::LookUp(table, in, n, out);
    for (std::size_t t = 0; t < n; ++t) out[t] = table[in[t]];
}

void SumLookedUpBytes(const ByteTable& table, const uint8_t* const* columns, std::size_t picked, std::size_t n,
                      uint8_t* out) noexcept {
    if (VectorByteLookUps()) return column_vectors::SumInBytes(table, columns, picked, n, out);
    for (std::size_t t = 0; t < n; ++t) out[t] = 0;
    for (std::size_t j = 0; j < picked; ++j) {
        const uint8_t* __restrict column = columns[j];
        // Sums wrap modulo 256: table values 200 and 100 give 44.
        for (std::size_t t = 0; t < n; ++t) out[t] = static_cast<uint8_t>(out[t] + table[column[t]]);
    }
}

void FindNumber(const uint8_t* const* columns, std::size_t picked, std::size_t n, uint8_t number,
                uint8_t* out) noexcept {
    if (VectorByteLookUps()) return column_vectors::Find(columns, picked, n, number, out);
    for (std::size_t t = 0; t < n; ++t) out[t] = 0;
    for (std::size_t j = 0; j < picked; ++j) {
        const uint8_t* __restrict column = columns[j];
        // out[t] becomes 1 when any picked column holds number at t, else 0. With picked 0, every
        // flag is 0.
        for (std::size_t t = 0; t < n; ++t) out[t] |= column[t] == number;
    }
}
