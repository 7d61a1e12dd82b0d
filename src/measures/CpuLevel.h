#pragma once
// The instruction sets a loop may be compiled for, chosen once at run time by
// what the processor has: the program runs on any x86-64 processor, and uses
// popcnt, AVX2 or AVX-512 where they are there.
//
// A loop body written as an always-inline function (or template) is compiled
// once per level by TAVELIUM_FOR_EACH_CPU_LEVEL(MACRO), which expands
// MACRO(Name, attributes) for every level; the caller picks the function of
// CurrentCpuLevel().

enum class CpuLevel { Baseline, Popcnt, Avx2, Avx512 };

// What this processor runs, found once.
CpuLevel CurrentCpuLevel() noexcept;

#if defined(__x86_64__) && defined(__GNUC__)
#define TAVELIUM_FOR_EACH_CPU_LEVEL(MACRO)                                                                             \
    MACRO(Baseline, )                                                                                                  \
    MACRO(Popcnt, [[gnu::target("popcnt,sse4.2")]])                                                                    \
    MACRO(Avx2, [[gnu::target("avx2,popcnt,bmi,bmi2,fma")]])                                                           \
    MACRO(Avx512, [[gnu::target("avx512f,avx512bw,avx512vl,avx512dq,avx2,popcnt,bmi,bmi2,fma")]])
#else
#define TAVELIUM_FOR_EACH_CPU_LEVEL(MACRO)                                                                             \
    MACRO(Baseline, )                                                                                                  \
    MACRO(Popcnt, )                                                                                                    \
    MACRO(Avx2, )                                                                                                      \
    MACRO(Avx512, )
#endif
