#pragma once
// One advanced filter (kinds 22 to 39) made ready for a filtering run: its
// record's lists prepared once, then Evaluate gives the evaluator's result for
// each ticket (the met rule, Hits and the pass rule are the run's).
#include "filters/engine/CombinedFilters.h"
#include "filters/engine/GroupFilters.h"
#include "filters/engine/HistoryFilter.h"

#include <variant>

class AdvancedFilter {
public:
    // Kinds 22 to 39.
    static bool Serves(int kind);

    // Raises EFilterKindError naming the filter for a kind it does not serve, and
    // Exception when the record's item lists are not aligned.
    explicit AdvancedFilter(const TFilters_Structure& record);

    // The ticket's numbers in stored order. Allocates nothing. Not for two
    // threads at once (the history filter counts in scratch of its own).
    bool Evaluate(Numbers ticket);

private:
    int kind_;
    std::variant<CombinedFilter, GroupFilter, HistoryDrawingsIndex> prepared_;
};
