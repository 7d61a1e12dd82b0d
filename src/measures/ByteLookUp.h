#pragma once
// Tables of one byte per number (0 to 127) looked up for a whole block of
// byte columns at once. Where the processor has the AVX-512 byte permutes
// (VBMI), one instruction looks up 64 tickets; elsewhere a plain loop does,
// and callers that care keep a faster route of their own for those
// processors (VectorByteLookUps() tells which).
#include <cstddef>
#include <cstdint>

using ByteTable = uint8_t[128];

// Whether the look-ups below run 64 tickets to an instruction here.
bool VectorByteLookUps() noexcept;

// out[t] = table[in[t]] for every t below n; every in[t] is below 128.
// out may be in.
void LookUpBytes(const ByteTable& table, const uint8_t* in, std::size_t n, uint8_t* out) noexcept;

// out[t] = the sum, modulo 256, of table[columns[j][t]] over j below picked;
// every number is below 128.
void SumLookedUpBytes(const ByteTable& table, const uint8_t* const* columns, std::size_t picked, std::size_t n,
                      uint8_t* out) noexcept;

// out[t] = 1 where some column holds number at t, else 0.
void FindNumber(const uint8_t* const* columns, std::size_t picked, std::size_t n, uint8_t number,
                uint8_t* out) noexcept;
