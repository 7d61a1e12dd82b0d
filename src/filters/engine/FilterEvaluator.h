#pragma once
// The kind dispatch of a filtering run: one checked filter made ready to be
// asked, for each ticket, whether the ticket meets it. The record's kind
// chooses the evaluator once, when the run starts.
#include "filters/engine/AdvancedFilter.h"
#include "filters/engine/SimpleFilter.h"
#include "filters/engine/U_filters.h"

#include <variant>

class FilterEvaluator {
public:
    // Prepares the evaluator of the record's kind. A kind that no evaluator
    // serves (0, 40, 70 ...) is kept and met by no ticket. Raises Exception when
    // an advanced record's item lists do not fit together.
    explicit FilterEvaluator(const TFilters_Structure& record);

    // The met rule: the evaluator's result equals the record's Hold. The ticket's
    // numbers in stored order. Allocates nothing. One instance per thread: the
    // history filter counts in scratch of its own.
    bool Met(Numbers ticket) {
        switch (evaluator_.index()) {
        case 1: return FilterMet(std::get<1>(evaluator_).Evaluate(ticket), hold_);
        case 2: return FilterMet(std::get<2>(evaluator_).Evaluate(ticket), hold_);
        default: return false;
        }
    }

private:
    std::variant<std::monostate, SimpleFilter, AdvancedFilter> evaluator_;
    bool hold_;
};
