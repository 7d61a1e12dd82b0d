/*
 * Lets tests call a predicate by kind number and run it under chosen lottery state. CheckDigitKind
 * dispatches to each kind's predicate. LotteryStateScope swaps the globals HighestNumber and
 * LastDrawnNumbers in for one scope, so predicates that read them see the test's values, and later
 * tests see the old ones again.
 */
#pragma once
// Test helpers for the predicates of kinds 41 to 69: each kind's predicate called
// with the arguments the filtering run gives it, and the lottery state they read.
#include "filters/engine/DigitPredicates.h"
#include "shell/MainState.h"

#include <gtest/gtest.h>

#include <span>
#include <utility>
#include <vector>

// Kinds 58 to 67 share one predicate, told which digit by kind - 58, so 58 passes 0 and 67 passes
// 9. Any other unlisted kind records a non-fatal test failure and returns false, so a loop over
// kinds keeps going. Only kind 45 is handed the positions.
inline bool CheckDigitKind(int kind, Numbers picked, const AllowedValues& values, std::span<const int> positions) {
    switch (kind) {
    case 41: return CheckSumValueEvenOdd(picked, values);
    case 42: return CheckUnitNumberGroupCount(picked, values);
    case 43: return CheckDecadeGroupCount(picked, values);
    case 44: return CheckDifferentDecadeCount(picked, values);
    case 45: return CheckSameEndUnitsWithLastDrawn(picked, values, positions);
    case 46: return CheckHighUnitsCount(picked, values);
    case 47: return CheckOddUnitsCount(picked, values);
    case 48: return CheckLowest4UnitsCount(picked, values);
    case 49: return CheckSuccessivePairedUnitsCount(picked, values);
    case 50: return CheckPairsCountOddAndEvenUnits(picked, values);
    case 51: return CheckInterChangeableUnitsCount(picked, values);
    case 52: return CheckCountFor123Units(picked, values);
    case 53: return CheckEvenUnitsCount(picked, values);
    case 54: return CheckPairsCountEvenUnitsOnly(picked, values);
    case 55: return CheckPairsCountFor123Units(picked, values);
    case 56: return CheckSuccessiveEndUnits(picked, values);
    case 57: return CheckPairsCountOddUnitsOnly(picked, values);
    case 68: return CheckRootSum(picked, values);
    case 69: return CheckFirstAndSecondUnitSum(picked, values);
    default:
        if (kind >= 58 && kind <= 67) return CheckUnitsNumberCount(picked, values, kind - 58);
        ADD_FAILURE() << "no predicate for kind " << kind;
        return false;
    }
}

// Sets HighestNumber and LastDrawnNumbers for one test and restores them after.
class LotteryStateScope {
public:
    // The old vector is moved out before the new one is moved in, and the destructor moves it
    // back. Scopes nested inside one another therefore restore in reverse order.
    LotteryStateScope(int highest, std::vector<int> lastDrawn)
        : SavedHighest(HighestNumber), SavedLastDrawn(std::move(LastDrawnNumbers)) {
        HighestNumber = highest;
        LastDrawnNumbers = std::move(lastDrawn);
    }
    ~LotteryStateScope() {
        HighestNumber = SavedHighest;
        LastDrawnNumbers = std::move(SavedLastDrawn);
    }
    // Copying is deleted so that no second object can restore the same saved state.
    LotteryStateScope(const LotteryStateScope&) = delete;
    LotteryStateScope& operator=(const LotteryStateScope&) = delete;

private:
    int SavedHighest;
    std::vector<int> SavedLastDrawn;
};
