#pragma once
// Sets the lottery values that measures and filters read (HighestNumber,
// LastDrawnNumbers) for the life of a scope, and puts the old ones back.
#include "base/MainState.h"

#include <utility>
#include <vector>

class LotteryStateScope {
public:
    // Keeps the current values; restores them at the end.
    LotteryStateScope() : SavedHighest(HighestNumber), SavedLastDrawn(LastDrawnNumbers) {}
    explicit LotteryStateScope(int highest) : LotteryStateScope() { HighestNumber = highest; }
    LotteryStateScope(int highest, std::vector<int> lastDrawn) : LotteryStateScope(highest) {
        LastDrawnNumbers = std::move(lastDrawn);
    }
    ~LotteryStateScope() {
        HighestNumber = SavedHighest;
        LastDrawnNumbers = std::move(SavedLastDrawn);
    }
    LotteryStateScope(const LotteryStateScope&) = delete;
    LotteryStateScope& operator=(const LotteryStateScope&) = delete;

private:
    int SavedHighest;
    std::vector<int> SavedLastDrawn;
};
