#pragma once
// Tests of the loops compiled once per instruction-set level run one case per
// level, named by it; a level this processor lacks is skipped, and the skip
// names it, so that a machine without AVX-512 reports it rather than passing.
#include "measures/CpuLevel.h"

#include <gtest/gtest.h>

#include <string>

inline constexpr CpuLevel EveryCpuLevel[] = {CpuLevel::Baseline, CpuLevel::Popcnt, CpuLevel::Avx2, CpuLevel::Avx512};

inline std::string CpuLevelName(CpuLevel level) {
    switch (level) {
    case CpuLevel::Baseline: return "Baseline";
    case CpuLevel::Popcnt: return "Popcnt";
    case CpuLevel::Avx2: return "Avx2";
    case CpuLevel::Avx512: return "Avx512";
    }
    return "Unknown";
}

// Ends the running test as skipped when this processor lacks the level.
#define SKIP_WITHOUT_CPU_LEVEL(level)                                                                                  \
    do {                                                                                                               \
        if ((level) > CurrentCpuLevel())                                                                               \
            GTEST_SKIP() << "This processor lacks instruction-set level " << CpuLevelName(level) << " (it has up to "  \
                         << CpuLevelName(CurrentCpuLevel()) << ")";                                                    \
    } while (false)

// A test parameterised by level alone; instantiate it with
// INSTANTIATE_TEST_SUITE_P(Levels, Suite, ::testing::ValuesIn(EveryCpuLevel), CpuLevelCaseName()).
class CpuLevelTest : public ::testing::TestWithParam<CpuLevel> {
protected:
    void SetUp() override { SKIP_WITHOUT_CPU_LEVEL(GetParam()); }
};

struct CpuLevelCaseName {
    std::string operator()(const ::testing::TestParamInfo<CpuLevel>& info) const { return CpuLevelName(info.param); }
};
