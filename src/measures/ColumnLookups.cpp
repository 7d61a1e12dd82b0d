/*
 * Looks up per-number byte tables for 64 tickets per instruction, using the AVX-512 VBMI
 * two-register byte permute, in x86-64 builds made with a GNU-compatible compiler. Available tells
 * callers at run time whether the processor has the instructions; Sum and Union may only be called
 * after it returns true, because their bodies are compiled for those instructions. Both walk the
 * tickets in blocks of 64, load each 128-entry table into two registers once, and store 64 16-bit
 * results per block. Other builds get versions that report no support and do nothing.
 */
#include "measures/ColumnLookups.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

// Lets single functions use these instructions while the rest of the program is built for a
// plainer processor; functions marked with it may only run after Available has returned true.
#define TAVELIUM_VBMI \
    [[gnu::target("avx512f,avx512bw,avx512vl,avx512dq,avx512vbmi,avx2,popcnt,bmi,bmi2,fma")]]

namespace column_lookups {

namespace {

// Mask of the lanes that hold tickets: left = 5 gives 0x1f. The case of 64 or more is handled
// apart because shifting a 64-bit value by 64 is undefined.
TAVELIUM_VBMI inline __mmask64 LiveLanes(std::size_t left) {
    return left >= 64 ? ~__mmask64{0} : (__mmask64{1} << left) - 1;
}

// The table's entries for 64 numbers (each below 128: bit 6 picks the register).
TAVELIUM_VBMI inline __m512i Look(__m512i low, __m512i high, const uint8_t* numbers, __mmask64 live) {
    // Masked-off lanes load the number 0 and so read table[0]; their results only land in the tail
    // past count.
    return _mm512_permutex2var_epi8(low, _mm512_maskz_loadu_epi8(live, numbers), high);
}

// Zero-extends the lower 32 bytes (mask 0xf keeps all four 64-bit pieces) to 32 words; HighWords
// does the same for the upper 32 bytes.
TAVELIUM_VBMI inline __m512i LowWords(__m512i bytes) { return _mm512_cvtepu8_epi16(_mm512_maskz_extracti64x4_epi64(0xf, bytes, 0)); }
TAVELIUM_VBMI inline __m512i HighWords(__m512i bytes) {
    return _mm512_cvtepu8_epi16(_mm512_maskz_extracti64x4_epi64(0xf, bytes, 1));
}

}  // namespace

bool Available() noexcept {
    // Runs the processor detection before the feature checks below rely on it.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq") &&
           __builtin_cpu_supports("avx512vbmi");
}

TAVELIUM_VBMI void Sum(const uint8_t* table, const uint8_t* const* columns, std::size_t picked, std::size_t first,
                       std::size_t count, bool inBytes, uint16_t* sums) {
    const __m512i low = _mm512_loadu_si512(table);
    const __m512i high = _mm512_loadu_si512(table + 64);
    for (std::size_t c = 0; c < count; c += 64) {
        const __mmask64 live = LiveLanes(count - c);
        __m512i words0 = _mm512_setzero_si512(), words1 = _mm512_setzero_si512();
        // Byte adds wrap at 256, so this route relies on the caller's promise that every sum is
        // below 256; it then widens once per block instead of once per column.
        if (inBytes) {
            __m512i bytes = _mm512_setzero_si512();
            for (std::size_t j = 0; j < picked; ++j)
                bytes = _mm512_add_epi8(bytes, Look(low, high, columns[j] + first + c, live));
            words0 = LowWords(bytes);
            words1 = HighWords(bytes);
        } else {
            for (std::size_t j = 0; j < picked; ++j) {
                const __m512i bytes = Look(low, high, columns[j] + first + c, live);
                words0 = _mm512_add_epi16(words0, LowWords(bytes));
                words1 = _mm512_add_epi16(words1, HighWords(bytes));
            }
        }
        // Each block stores 64 words even when fewer tickets are live, so sums needs
        // RoundedCount(count) entries.
        _mm512_storeu_si512(sums + c, words0);
        _mm512_storeu_si512(sums + c + 32, words1);
    }
}

TAVELIUM_VBMI void Union(const uint8_t* low, const uint8_t* high, const uint8_t* const* columns, std::size_t picked,
                         std::size_t first, std::size_t count, uint16_t* sets) {
    const __m512i low0 = _mm512_loadu_si512(low), low1 = _mm512_loadu_si512(low + 64);
    const __m512i high0 = _mm512_loadu_si512(high), high1 = _mm512_loadu_si512(high + 64);
    for (std::size_t c = 0; c < count; c += 64) {
        const __mmask64 live = LiveLanes(count - c);
        __m512i lows = _mm512_setzero_si512(), highs = _mm512_setzero_si512();
        for (std::size_t j = 0; j < picked; ++j) {
            const __m512i numbers = _mm512_maskz_loadu_epi8(live, columns[j] + first + c);
            lows = _mm512_or_si512(lows, _mm512_permutex2var_epi8(low0, numbers, low1));
            highs = _mm512_or_si512(highs, _mm512_permutex2var_epi8(high0, numbers, high1));
        }
        // Byte lane i of lows and highs holds ticket c + i; widening each half and shifting the
        // highs up by 8 gives the 16-bit set low | high << 8.
        _mm512_storeu_si512(sets + c, _mm512_or_si512(LowWords(lows), _mm512_slli_epi16(LowWords(highs), 8)));
        _mm512_storeu_si512(sets + c + 32, _mm512_or_si512(HighWords(lows), _mm512_slli_epi16(HighWords(highs), 8)));
    }
}

}  // namespace column_lookups

#else

namespace column_lookups {

// Reports no support, so callers that check Available never reach the empty Sum and Union below.
bool Available() noexcept { return false; }
void Sum(const uint8_t*, const uint8_t* const*, std::size_t, std::size_t, std::size_t, bool, uint16_t*) {}
void Union(const uint8_t*, const uint8_t*, const uint8_t* const*, std::size_t, std::size_t, std::size_t, uint16_t*) {}

}  // namespace column_lookups

#endif
