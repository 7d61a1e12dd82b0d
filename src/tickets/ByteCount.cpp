/*
 * Counts how many bytes of a buffer equal one value. On x86-64 builds with GCC-style builtins the
 * CPU is probed once, and when it supports AVX-512 byte compares every call takes that path.
 * Otherwise SSE2 builds count in vector rounds and finish the tail byte by byte, and other builds
 * use the plain loop alone.
 */
#include "tickets/ByteCount.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TAVELIUM_AVX512_COUNT 1
#endif

namespace {

#if TAVELIUM_AVX512_COUNT
// 64 bytes to a compare; the matches of each compare are one mask word.
[[gnu::target("avx512f,avx512bw,popcnt")]] uint64_t CountByteAvx512(const char* data, std::size_t size, char byte) {
    const __m512i wanted = _mm512_set1_epi8(byte);
    uint64_t total = 0;
    std::size_t i = 0;
    // Written as size - i so the test cannot overflow; i never passes size.
    for (; size - i >= 64; i += 64)
        total += static_cast<uint64_t>(_mm_popcnt_u64(_mm512_cmpeq_epi8_mask(_mm512_loadu_si512(data + i), wanted)));
    if (i < size) {
        // One mask bit per remaining byte: 10 bytes left give the low 10 bits. Fewer than 64
        // remain here, so the shift stays in range, and the masked load does not touch the bytes
        // outside the mask.
        const __mmask64 lanes = (__mmask64{1} << (size - i)) - 1;
        total += static_cast<uint64_t>(
            _mm_popcnt_u64(_mm512_mask_cmpeq_epi8_mask(lanes, _mm512_maskz_loadu_epi8(lanes, data + i), wanted)));
    }
    return total;
}

bool HasAvx512Count() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("popcnt");
}
#endif

}  // namespace

uint64_t CountByte(const char* data, std::size_t size, char byte) {
#if TAVELIUM_AVX512_COUNT
    // The CPU probe runs on the first call only.
    static const bool avx512 = HasAvx512Count();
    if (avx512) return CountByteAvx512(data, size, byte);
#endif
    uint64_t total = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(byte);
    const __m128i zero = _mm_setzero_si128();
    // A block adds at most 4 to each byte lane, so a lane stays below 256 for
    // 63 blocks; then the lanes are summed into the total.
    constexpr std::size_t BlockBytes = 64;
    constexpr std::size_t BlocksPerRound = 63;
    while (size - i >= BlockBytes) {
        __m128i lanes = _mm_setzero_si128();
        // Example: 10000 bytes hold 156 whole blocks, counted in rounds of 63, 63 and 30, which
        // leaves 16 bytes for the loop at the end.
        std::size_t blocks = (size - i) / BlockBytes;
        if (blocks > BlocksPerRound) blocks = BlocksPerRound;
        for (std::size_t b = 0; b < blocks; ++b, i += BlockBytes) {
            const char* p = data + i;
            const __m128i a = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), wanted);
            const __m128i c = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)), wanted);
            const __m128i d = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32)), wanted);
            const __m128i e = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48)), wanted);
            // A match is 0xFF (-1) in each compare; four compares give -4..0 per lane.
            const __m128i sum = _mm_add_epi8(_mm_add_epi8(a, c), _mm_add_epi8(d, e));
            // Subtracting the negative sums adds each lane's match count.
            lanes = _mm_sub_epi8(lanes, sum);
        }
        // Each 64-bit half of the sum of absolute differences holds the total of its eight lanes,
        // at most 8 × 252.
        const __m128i sums = _mm_sad_epu8(lanes, zero);
        total += static_cast<uint64_t>(_mm_cvtsi128_si32(sums)) +
                 static_cast<uint64_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
    }
#endif
    for (; i < size; ++i) total += data[i] == byte;
    return total;
}
