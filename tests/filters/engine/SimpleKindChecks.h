#pragma once
// Test helpers for the simple kinds: a kind's production predicate called with
// the arguments the filtering run gives it, and the lottery state it reads.
#include "filters/engine/SimpleFilter.h"
#include "support/LotteryState.h"
#include "base/MainState.h"

#include <gtest/gtest.h>

#include <span>
#include <utility>
#include <vector>

inline bool CheckSimpleKind(int kind, Numbers picked, const AllowedValues& values, std::span<const int> positions) {
    const SimpleKindPredicate* predicate = FindSimplePredicate(kind);
    if (predicate == nullptr) {
        ADD_FAILURE() << "no predicate for kind " << kind;
        return false;
    }
    return predicate->Check(picked, values, positions);
}

// Sets HighestNumber and LastDrawnNumbers for one test and restores them after.
