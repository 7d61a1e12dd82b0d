#pragma once
// Test helpers for the advanced filters: a record read from a condition text the
// way the start command reads it, and its result for tickets the way the run asks.
#include "filters/engine/AdvancedFilter.h"
#include "support/LotteryState.h"
#include "filters/engine/FilterKinds.h"
#include "filters/engine/FilterRoute.h"
#include "base/MainState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The record of a checked row of the kind (named as the kind table names it).
inline TFilters_Structure AdvancedRecord(int kind, const std::string& memo) {
    const std::string caption = FindFilterKind(kind)->Name;
    const std::string type = kind <= 24 ? "2" : "3";
    TFilters_Structure record = NewFilterRecord(caption, kind <= 24 ? 2 : 3, kind, "1");
    ReadAdvancedCondition(ChooseFilterRoute(type, caption, kind), memo, record);
    return record;
}

// The evaluator's result for each ticket, from one prepared filter.
inline std::vector<bool> AdvancedResults(int kind, const std::string& memo,
                                         const std::vector<std::vector<int>>& tickets) {
    AdvancedFilter filter(AdvancedRecord(kind, memo));
    std::vector<bool> results;
    for (const std::vector<int>& ticket : tickets) results.push_back(filter.Evaluate(ticket));
    return results;
}

inline bool AdvancedResult(int kind, const std::string& memo, const std::vector<int>& ticket) {
    return AdvancedResults(kind, memo, {ticket}).front();
}

// Sets the lottery's highest number for a test and puts the old one back.
