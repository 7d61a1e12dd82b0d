/*
 * Finds the highest CpuLevel whose whole feature group the processor reports, testing groups in
 * rising order so each level also holds those below, and caches it in a function-local static;
 * builds that are not GCC-style x86-64 always get Baseline.
 */
#include "measures/CpuLevel.h"

namespace {

CpuLevel Detect() noexcept {
#if defined(__x86_64__) && defined(__GNUC__)
    __builtin_cpu_init();
    if (!__builtin_cpu_supports("popcnt") || !__builtin_cpu_supports("sse4.2")) return CpuLevel::Baseline;
    if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("bmi2") || !__builtin_cpu_supports("fma"))
        return CpuLevel::Popcnt;
    if (!__builtin_cpu_supports("avx512f") || !__builtin_cpu_supports("avx512bw") ||
        !__builtin_cpu_supports("avx512vl") || !__builtin_cpu_supports("avx512dq"))
        return CpuLevel::Avx2;
    return CpuLevel::Avx512;
#else
    return CpuLevel::Baseline;
#endif
}

}  // namespace

CpuLevel CurrentCpuLevel() noexcept {
    static const CpuLevel level = Detect();
    return level;
}
