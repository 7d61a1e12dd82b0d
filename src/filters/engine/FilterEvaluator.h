#pragma once
// The kind dispatch of a filtering run: one checked filter made ready to be
// asked, for each ticket, whether the ticket meets it. The record's kind
// chooses the evaluator once, when the run starts.
#include "filters/engine/AdvancedFilter.h"
#include "filters/engine/CombinedFilters.h"
#include "filters/engine/SimpleFilter.h"
#include "filters/engine/U_filters.h"

#include <cstdint>
#include <variant>
#include <vector>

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

// The checked filters of a run, asked together about each ticket with the
// same results as their FilterEvaluators. Every distinct measure that a
// simple filter or an item of a combined filter (kinds 22 to 24) takes is
// taken once per ticket, all of them first (which keeps the processor busier
// than taking and looking up one by one); then the simple and combined
// filters look their values up, and the other filters are asked. A filter of
// a kind no evaluator serves is met by no ticket and not asked. One instance
// per thread, as for FilterEvaluator.
class FilterBank {
public:
    // Raises as FilterEvaluator does.
    explicit FilterBank(const std::vector<TFilters_Structure>& filters);

    // Adds 1 to hits[i] for every filter i (in the order given) that the
    // ticket meets, and returns how many it meets. Allocates nothing.
    int CountMet(Numbers ticket, int64_t* hits) {
        int met = 0;
        ForEachServed(ticket, [&](std::size_t index, bool filterMet) {
            hits[index] += filterMet;
            met += filterMet;
        });
        return met;
    }

    // Calls onFilter(i, met) for every filter i that some evaluator serves
    // (the others are met by no ticket). Allocates nothing.
    template <class OnFilter>
    void ForEachServed(Numbers ticket, OnFilter&& onFilter) {
        const std::size_t measureCount = measures_.size();
        for (std::size_t i = 0; i < measureCount; ++i) values_[i] = measures_[i].Take(ticket);
        for (const SimpleSlot& simple : simple_)
            onFilter(simple.Index, FilterMet(simple.Filter.Allows(values_[simple.Measure]), simple.Hold));
        for (const CombinedSlot& combined : combined_) onFilter(combined.Index, CombinedMet(combined));
        for (OtherSlot& other : others_) onFilter(other.Index, other.Evaluator.Met(ticket));
    }

private:
    struct SimpleSlot {
        SimpleFilter Filter;
        std::size_t Measure;  // in measures_
        bool Hold;
        std::size_t Index;
    };
    struct CombinedSlot {
        CombinedFilter Filter;
        std::vector<std::size_t> Measures;  // per item, in measures_
        bool Hold;
        std::size_t Index;
    };
    struct OtherSlot {
        FilterEvaluator Evaluator;
        std::size_t Index;
    };

    std::size_t MeasureIndex(PickedMeasure measure);
    bool CombinedMet(const CombinedSlot& combined) const;

    std::vector<PickedMeasure> measures_;  // distinct
    std::vector<int> values_;              // scratch: one per measure (NoMeasureValue: none)
    std::vector<SimpleSlot> simple_;
    std::vector<CombinedSlot> combined_;
    std::vector<OtherSlot> others_;
};
