#include "measures/ByteLookUp.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TAVELIUM_VBMI 1
#endif

namespace {

void LookUpPlain(const ByteTable& table, const uint8_t* in, std::size_t n, uint8_t* out) noexcept {
    for (std::size_t t = 0; t < n; ++t) out[t] = table[in[t]];
}

void SumPlain(const ByteTable& table, const uint8_t* const* columns, std::size_t picked, std::size_t n,
              uint8_t* out) noexcept {
    for (std::size_t t = 0; t < n; ++t) out[t] = 0;
    for (std::size_t j = 0; j < picked; ++j) {
        const uint8_t* __restrict column = columns[j];
        for (std::size_t t = 0; t < n; ++t) out[t] = static_cast<uint8_t>(out[t] + table[column[t]]);
    }
}

#if TAVELIUM_VBMI
#define TAVELIUM_VBMI_TARGET [[gnu::target("avx512f,avx512bw,avx512vbmi")]]

// The 64 lanes from t on, fewer at the end of a block.
TAVELIUM_VBMI_TARGET inline __mmask64 LanesFrom(std::size_t t, std::size_t n) {
    const std::size_t left = n - t;
    return left >= 64 ? ~__mmask64{0} : (__mmask64{1} << left) - 1;
}

TAVELIUM_VBMI_TARGET void LookUpVbmi(const ByteTable& table, const uint8_t* in, std::size_t n, uint8_t* out) noexcept {
    const __m512i low = _mm512_loadu_si512(table);
    const __m512i high = _mm512_loadu_si512(table + 64);
    for (std::size_t t = 0; t < n; t += 64) {
        const __mmask64 lanes = LanesFrom(t, n);
        const __m512i index = _mm512_maskz_loadu_epi8(lanes, in + t);
        _mm512_mask_storeu_epi8(out + t, lanes, _mm512_permutex2var_epi8(low, index, high));
    }
}

TAVELIUM_VBMI_TARGET void SumVbmi(const ByteTable& table, const uint8_t* const* columns, std::size_t picked,
                                  std::size_t n, uint8_t* out) noexcept {
    const __m512i low = _mm512_loadu_si512(table);
    const __m512i high = _mm512_loadu_si512(table + 64);
    for (std::size_t t = 0; t < n; t += 64) {
        const __mmask64 lanes = LanesFrom(t, n);
        __m512i sum = _mm512_setzero_si512();
        for (std::size_t j = 0; j < picked; ++j) {
            const __m512i index = _mm512_maskz_loadu_epi8(lanes, columns[j] + t);
            sum = _mm512_add_epi8(sum, _mm512_permutex2var_epi8(low, index, high));
        }
        _mm512_mask_storeu_epi8(out + t, lanes, sum);
    }
}

TAVELIUM_VBMI_TARGET void FindVbmi(const uint8_t* const* columns, std::size_t picked, std::size_t n, uint8_t number,
                                   uint8_t* out) noexcept {
    const __m512i wanted = _mm512_set1_epi8(static_cast<char>(number));
    const __m512i one = _mm512_set1_epi8(1);
    for (std::size_t t = 0; t < n; t += 64) {
        const __mmask64 lanes = LanesFrom(t, n);
        __mmask64 found = 0;
        for (std::size_t j = 0; j < picked; ++j)
            found |= _mm512_cmpeq_epi8_mask(_mm512_maskz_loadu_epi8(lanes, columns[j] + t), wanted);
        _mm512_mask_storeu_epi8(out + t, lanes, _mm512_maskz_mov_epi8(found, one));
    }
}
#endif

void FindPlain(const uint8_t* const* columns, std::size_t picked, std::size_t n, uint8_t number,
               uint8_t* out) noexcept {
    for (std::size_t t = 0; t < n; ++t) out[t] = 0;
    for (std::size_t j = 0; j < picked; ++j) {
        const uint8_t* __restrict column = columns[j];
        for (std::size_t t = 0; t < n; ++t) out[t] |= column[t] == number;
    }
}

bool Detect() noexcept {
#if TAVELIUM_VBMI
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vbmi");
#else
    return false;
#endif
}

}  // namespace

bool VectorByteLookUps() noexcept {
    static const bool vector = Detect();
    return vector;
}

void LookUpBytes(const ByteTable& table, const uint8_t* in, std::size_t n, uint8_t* out) noexcept {
#if TAVELIUM_VBMI
    if (VectorByteLookUps()) return LookUpVbmi(table, in, n, out);
#endif
    LookUpPlain(table, in, n, out);
}

void SumLookedUpBytes(const ByteTable& table, const uint8_t* const* columns, std::size_t picked, std::size_t n,
                      uint8_t* out) noexcept {
#if TAVELIUM_VBMI
    if (VectorByteLookUps()) return SumVbmi(table, columns, picked, n, out);
#endif
    SumPlain(table, columns, picked, n, out);
}

void FindNumber(const uint8_t* const* columns, std::size_t picked, std::size_t n, uint8_t number,
                uint8_t* out) noexcept {
#if TAVELIUM_VBMI
    if (VectorByteLookUps()) return FindVbmi(columns, picked, n, number, out);
#endif
    FindPlain(columns, picked, n, number, out);
}
