/*
 * Vector kernels for the column measures, built on the AVX-512 VBMI byte permute: each number
 * below 128 indexes a 128-byte table held in two registers, and 64 tickets are handled per pass.
 * Available() reports at run time whether the processor has the needed features. The kernels cover
 * table sums, membership, digit-set unions and the values of those unions, and counts of distinct
 * distances. Masks cover the last partial block. LookUp, SumInBytes and Find store only the live
 * lanes, while the other kernels store whole 64-lane blocks. Away from x86-64 with GCC, every
 * function is a stub.
 */
#include "measures/ColumnVectors.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

#include <array>
#include <utility>

// Functions with this attribute contain AVX-512 instructions that processors without those
// features cannot run, even though the rest of the program is built for a plain baseline.
#define TAVELIUM_VBMI [[gnu::target("avx512f,avx512bw,avx512vl,avx512dq,avx512vbmi,avx2,popcnt,bmi,bmi2,fma")]]

namespace column_vectors {

namespace {

// One bit per ticket still to do in this block: left = 5 gives 0b11111. The branch avoids shifting
// a 64-bit one by 64, which is undefined.
TAVELIUM_VBMI inline __mmask64 LiveLanes(std::size_t left) {
    return left >= 64 ? ~__mmask64{0} : (__mmask64{1} << left) - 1;
}

// The table's entries for 64 numbers (each below 128: bit 6 picks the register).
TAVELIUM_VBMI inline __m512i Look(__m512i low, __m512i high, const uint8_t* numbers, __mmask64 live) {
    return _mm512_permutex2var_epi8(low, _mm512_maskz_loadu_epi8(live, numbers), high);
}

// Zero-extends bytes 0 to 31 (the block's first 32 tickets) to 16-bit words; HighWords does bytes
// 32 to 63.
TAVELIUM_VBMI inline __m512i LowWords(__m512i bytes) {
    return _mm512_cvtepu8_epi16(_mm512_maskz_extracti64x4_epi64(0xf, bytes, 0));
}
TAVELIUM_VBMI inline __m512i HighWords(__m512i bytes) {
    return _mm512_cvtepu8_epi16(_mm512_maskz_extracti64x4_epi64(0xf, bytes, 1));
}

}  // namespace

// __builtin_cpu_init readies the data that __builtin_cpu_supports reads; all five AVX-512 features
// must be present.
bool Available() noexcept {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq") &&
           __builtin_cpu_supports("avx512vbmi");
}

// sums[c] is the sum over the columns of table[number] for ticket first + c. With inBytes the adds
// run in 8-bit lanes and wrap mod 256 before widening, so that form gives exact sums only when
// each sum stays below 256; otherwise each lookup is widened and added in 16 bits. Every block
// stores 64 words, so sums needs count rounded up to 64 entries: count = 70 writes 128, and the
// dead lanes hold picked * table[0].
TAVELIUM_VBMI void Sum(const uint8_t* table, const uint8_t* const* columns, std::size_t picked, std::size_t first,
                       std::size_t count, bool inBytes, uint16_t* sums) {
    const __m512i low = _mm512_loadu_si512(table);
    const __m512i high = _mm512_loadu_si512(table + 64);
    for (std::size_t c = 0; c < count; c += 64) {
        const __mmask64 live = LiveLanes(count - c);
        __m512i words0 = _mm512_setzero_si512(), words1 = _mm512_setzero_si512();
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
        _mm512_storeu_si512(sums + c, words0);
        _mm512_storeu_si512(sums + c + 32, words1);
    }
}

// out[t] = table[in[t]]; the masked store writes exactly n bytes.
TAVELIUM_VBMI void LookUp(const uint8_t* table, const uint8_t* in, std::size_t n, uint8_t* out) {
    const __m512i low = _mm512_loadu_si512(table);
    const __m512i high = _mm512_loadu_si512(table + 64);
    for (std::size_t t = 0; t < n; t += 64) {
        const __mmask64 live = LiveLanes(n - t);
        _mm512_mask_storeu_epi8(out + t, live, Look(low, high, in + t, live));
    }
}

// Per ticket, the byte sum of table[number] over the columns, wrapping mod 256. It starts at
// ticket 0 with no first offset, and the masked store writes exactly n bytes.
TAVELIUM_VBMI void SumInBytes(const uint8_t* table, const uint8_t* const* columns, std::size_t picked, std::size_t n,
                              uint8_t* out) {
    const __m512i low = _mm512_loadu_si512(table);
    const __m512i high = _mm512_loadu_si512(table + 64);
    for (std::size_t t = 0; t < n; t += 64) {
        const __mmask64 live = LiveLanes(n - t);
        __m512i sum = _mm512_setzero_si512();
        for (std::size_t j = 0; j < picked; ++j) sum = _mm512_add_epi8(sum, Look(low, high, columns[j] + t, live));
        _mm512_mask_storeu_epi8(out + t, live, sum);
    }
}

// out[t] is 1 when any column holds number at ticket t, else 0. The masked store keeps dead lanes,
// which load as 0 and would match number 0, out of out.
TAVELIUM_VBMI void Find(const uint8_t* const* columns, std::size_t picked, std::size_t n, uint8_t number,
                        uint8_t* out) {
    const __m512i wanted = _mm512_set1_epi8(static_cast<char>(number));
    const __m512i one = _mm512_set1_epi8(1);
    for (std::size_t t = 0; t < n; t += 64) {
        const __mmask64 live = LiveLanes(n - t);
        __mmask64 found = 0;
        for (std::size_t j = 0; j < picked; ++j)
            found |= _mm512_cmpeq_epi8_mask(_mm512_maskz_loadu_epi8(live, columns[j] + t), wanted);
        _mm512_mask_storeu_epi8(out + t, live, _mm512_maskz_mov_epi8(found, one));
    }
}

// low and high give the low and high byte of each number's digit set. Both are ORed over the
// columns and joined as low | high << 8. Like Sum, each block stores 64 words, so sets needs count
// rounded up to 64.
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
        _mm512_storeu_si512(sets + c, _mm512_or_si512(LowWords(lows), _mm512_slli_epi16(LowWords(highs), 8)));
        _mm512_storeu_si512(sets + c + 32, _mm512_or_si512(HighWords(lows), _mm512_slli_epi16(HighWords(highs), 8)));
    }
}

// Takes the digit-set union as in Union but keeps it as two bytes, then gives its value by parts:
// max(a[l], b[h], c[l] + d[h]), or 0 below least. values gets a full 64 bytes per block.
TAVELIUM_VBMI void DigitSetValues(const uint8_t* low, const uint8_t* high, const uint8_t* a, const uint8_t* b,
                                  const uint8_t* c, const uint8_t* d, uint8_t least, const uint8_t* const* columns,
                                  std::size_t picked, std::size_t first, std::size_t count, uint8_t* values) {
    const __m512i low0 = _mm512_loadu_si512(low), low1 = _mm512_loadu_si512(low + 64);
    const __m512i high0 = _mm512_loadu_si512(high), high1 = _mm512_loadu_si512(high + 64);
    const __m512i a0 = _mm512_loadu_si512(a), a1 = _mm512_loadu_si512(a + 64);
    const __m512i c0 = _mm512_loadu_si512(c), c1 = _mm512_loadu_si512(c + 64);
    const __m512i bs = _mm512_maskz_broadcast_i32x4(0xffff, _mm_loadu_si128(reinterpret_cast<const __m128i*>(b)));
    const __m512i ds = _mm512_maskz_broadcast_i32x4(0xffff, _mm_loadu_si128(reinterpret_cast<const __m128i*>(d)));
    const __m512i low7 = _mm512_set1_epi8(0x7f), three = _mm512_set1_epi8(3);
    const __m512i leastBytes = _mm512_set1_epi8(static_cast<char>(least));
    for (std::size_t k = 0; k < count; k += 64) {
        const __mmask64 live = LiveLanes(count - k);
        __m512i lows = _mm512_setzero_si512(), highs = _mm512_setzero_si512();
        for (std::size_t j = 0; j < picked; ++j) {
            const __m512i numbers = _mm512_maskz_loadu_epi8(live, columns[j] + first + k);
            lows = _mm512_or_si512(lows, _mm512_permutex2var_epi8(low0, numbers, low1));
            highs = _mm512_or_si512(highs, _mm512_permutex2var_epi8(high0, numbers, high1));
        }
        // Bits 0 to 6, and bits 6 to 9 (highs holds bits 8 and 9 only).
        const __m512i l = _mm512_and_si512(lows, low7);
        // Example: digits {1, 6, 9} give lows = 0x42 and highs = 0x02, so l = 0x42 and h = 1 | 8 =
        // 9 (digits 6 and 9). The 16-bit shifts do not mix bytes: & 3 drops the bits shifted in
        // from the neighbour byte, and highs is below 4, so << 2 never reaches it.
        const __m512i h =
            _mm512_or_si512(_mm512_and_si512(_mm512_srli_epi16(lows, 6), three), _mm512_slli_epi16(highs, 2));
        // The add wraps mod 256. shuffle_epi8 indexes only within each 128-bit lane, hence b and d
        // are broadcast to all four lanes; h below 16 keeps bit 7 clear, a bit that would zero the
        // byte.
        const __m512i joined = _mm512_add_epi8(_mm512_permutex2var_epi8(c0, l, c1), _mm512_shuffle_epi8(ds, h));
        const __m512i apart = _mm512_max_epu8(_mm512_permutex2var_epi8(a0, l, a1), _mm512_shuffle_epi8(bs, h));
        const __m512i value = _mm512_max_epu8(joined, apart);
        // Unsigned compare: values below least become 0.
        _mm512_storeu_si512(values + k, _mm512_maskz_mov_epi8(_mm512_cmpge_epu8_mask(value, leastBytes), value));
    }
}

namespace {

// For a count of pairs known here, so that the compares unroll into
// independent chains with no branch between them.
template <std::size_t Pairs>
TAVELIUM_VBMI void DistinctOfPairs(const uint8_t* const* columns, const uint8_t (*pairs)[2], std::size_t first,
                                   std::size_t count, uint8_t* distinct) {
    // Per ticket, counts the pairs whose distance equals no earlier pair's distance, which is the
    // number of distinct distances; at most Pairs, so it fits a byte.
    const __m512i one = _mm512_set1_epi8(1);
    for (std::size_t c = 0; c < count; c += 64) {
        const __mmask64 live = LiveLanes(count - c);
        // Pairs + 1 keeps the array non-empty when Pairs is 0; that kernel stores 0 for every
        // ticket.
        __m512i distances[Pairs + 1];
#pragma GCC unroll 32
        for (std::size_t k = 0; k < Pairs; ++k) {
            const __m512i x = _mm512_maskz_loadu_epi8(live, columns[pairs[k][0]] + first + c);
            const __m512i y = _mm512_maskz_loadu_epi8(live, columns[pairs[k][1]] + first + c);
            // Max minus min gives |x - y| in unsigned bytes with no wrap.
            distances[k] = _mm512_sub_epi8(_mm512_max_epu8(x, y), _mm512_min_epu8(x, y));
        }
        __m512i found = _mm512_setzero_si512();
#pragma GCC unroll 32
        for (std::size_t k = 0; k < Pairs; ++k) {
            // Lanes where distance k equals one before it.
            __mmask64 seen = 0;
#pragma GCC unroll 32
            for (std::size_t i = 0; i < k; ++i) seen |= _mm512_cmpeq_epi8_mask(distances[k], distances[i]);
            found = _mm512_mask_add_epi8(found, static_cast<__mmask64>(~seen), found, one);
        }
        _mm512_storeu_si512(distinct + c, found);
    }
}

using DistinctFn = void (*)(const uint8_t* const*, const uint8_t (*)[2], std::size_t, std::size_t, uint8_t*);

// Fills, at compile time, one pointer per pair count from 0 to MostPairs.
template <std::size_t... Pairs>
constexpr std::array<DistinctFn, sizeof...(Pairs)> DistinctTable(std::index_sequence<Pairs...>) {
    return {&DistinctOfPairs<Pairs>...};
}

constexpr std::size_t MostPairs = 28;
constexpr std::array<DistinctFn, MostPairs + 1> DistinctByPairs =
    DistinctTable(std::make_index_sequence<MostPairs + 1>{});

// The pairs of N numbers in the order a < b, and which two of them can have
// the same distance when the numbers strictly increase: a pair within the
// other's span is strictly shorter.
template <std::size_t N>
struct AscendingPairs {
    // For N = 3: pairs (0,1), (0,2), (1,2). (0,2) spans both others, so only (0,1) and (1,2) may
    // share a distance.
    static constexpr std::size_t Count = N * (N - 1) / 2;
    std::array<std::array<uint8_t, 2>, Count + 1> Pair{};
    std::array<std::array<bool, Count + 1>, Count + 1> MayEqual{};

    constexpr AscendingPairs() {
        std::size_t k = 0;
        for (std::size_t a = 0; a < N; ++a)
            for (std::size_t b = a + 1; b < N; ++b) Pair[k++] = {static_cast<uint8_t>(a), static_cast<uint8_t>(b)};
        for (std::size_t k1 = 0; k1 < Count; ++k1) {
            for (std::size_t k2 = 0; k2 < Count; ++k2) {
                const auto [a, b] = Pair[k1];
                const auto [c, d] = Pair[k2];
                // With strictly increasing numbers, a span inside another but different from it is
                // strictly shorter. A pair is nested in itself, which is never compared since i <
                // k.
                const bool nested = (c <= a && b <= d) || (a <= c && d <= b);
                MayEqual[k1][k2] = !nested;
            }
        }
    }
};

template <std::size_t N>
TAVELIUM_VBMI void DistinctOfAscending(const uint8_t* const* columns, std::size_t first, std::size_t count,
                                       uint8_t* distinct) {
    // Built at compile time, so each MayEqual test is a constant once the loops unroll.
    static constexpr AscendingPairs<N> Pairs;
    const __m512i one = _mm512_set1_epi8(1);
    for (std::size_t c = 0; c < count; c += 64) {
        const __mmask64 live = LiveLanes(count - c);
        __m512i numbers[N];
#pragma GCC unroll 8
        for (std::size_t j = 0; j < N; ++j) numbers[j] = _mm512_maskz_loadu_epi8(live, columns[j] + first + c);
        __m512i distances[Pairs.Count + 1];
        __m512i found = _mm512_setzero_si512();
#pragma GCC unroll 32
        for (std::size_t k = 0; k < Pairs.Count; ++k) {
            // No absolute value is needed: ascending input makes numbers[b] larger than
            // numbers[a].
            distances[k] = _mm512_sub_epi8(numbers[Pairs.Pair[k][1]], numbers[Pairs.Pair[k][0]]);
            __mmask64 seen = 0;
#pragma GCC unroll 32
            for (std::size_t i = 0; i < k; ++i)
                if (Pairs.MayEqual[k][i]) seen |= _mm512_cmpeq_epi8_mask(distances[k], distances[i]);
            found = _mm512_mask_add_epi8(found, static_cast<__mmask64>(~seen), found, one);
        }
        _mm512_storeu_si512(distinct + c, found);
    }
}

using AscendingFn = void (*)(const uint8_t* const*, std::size_t, std::size_t, uint8_t*);

constexpr std::size_t MostAscending = 8;
// Indexed by picked - 2 for 2 to 8 numbers; 8 numbers give 28 pairs, the same as MostPairs.
constexpr std::array<AscendingFn, MostAscending - 1> AscendingByNumbers = {
    &DistinctOfAscending<2>, &DistinctOfAscending<3>, &DistinctOfAscending<4>, &DistinctOfAscending<5>,
    &DistinctOfAscending<6>, &DistinctOfAscending<7>, &DistinctOfAscending<8>};

}  // namespace

void DistinctDistances(const uint8_t* const* columns, const uint8_t (*pairs)[2], std::size_t pairCount,
                       std::size_t first, std::size_t count, uint8_t* distinct) {
    // Counts above MostPairs use the 28-pair kernel, which reads only pairs[0] to pairs[27].
    DistinctByPairs[pairCount < MostPairs ? pairCount : MostPairs](columns, pairs, first, count, distinct);
}

bool DistinctDistancesAscending(const uint8_t* const* columns, std::size_t picked, std::size_t first, std::size_t count,
                                uint8_t* distinct) {
    // Outside 2 to 8 numbers it returns false with distinct untouched.
    if (picked < 2 || picked > MostAscending) return false;
    AscendingByNumbers[picked - 2](columns, first, count, distinct);
    return true;
}

}  // namespace column_vectors

#else

namespace column_vectors {

// Here Available() is false, every other function writes nothing, and DistinctDistancesAscending
// reports false.
bool Available() noexcept { return false; }
void LookUp(const uint8_t*, const uint8_t*, std::size_t, uint8_t*) {}
void SumInBytes(const uint8_t*, const uint8_t* const*, std::size_t, std::size_t, uint8_t*) {}
void Find(const uint8_t* const*, std::size_t, std::size_t, uint8_t, uint8_t*) {}
void Sum(const uint8_t*, const uint8_t* const*, std::size_t, std::size_t, std::size_t, bool, uint16_t*) {}
void Union(const uint8_t*, const uint8_t*, const uint8_t* const*, std::size_t, std::size_t, std::size_t, uint16_t*) {}
void DistinctDistances(const uint8_t* const*, const uint8_t (*)[2], std::size_t, std::size_t, std::size_t, uint8_t*) {}
bool DistinctDistancesAscending(const uint8_t* const*, std::size_t, std::size_t, std::size_t, uint8_t*) {
    return false;
}
void DigitSetValues(const uint8_t*, const uint8_t*, const uint8_t*, const uint8_t*, const uint8_t*, const uint8_t*,
                    uint8_t, const uint8_t* const*, std::size_t, std::size_t, std::size_t, uint8_t*) {}

}  // namespace column_vectors

#endif
