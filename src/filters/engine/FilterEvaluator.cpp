#include "filters/engine/FilterEvaluator.h"

#include "filters/engine/FilterKinds.h"

namespace {

std::variant<std::monostate, SimpleFilter, AdvancedFilter> Prepare(const TFilters_Structure& record) {
    if (IsSimpleKind(record.FilterKind)) return SimpleFilter(record);
    if (FindFilterKind(record.FilterKind) != nullptr && AdvancedFilter::Serves(record.FilterKind))
        return AdvancedFilter(record);
    return std::monostate{};
}

}  // namespace

FilterEvaluator::FilterEvaluator(const TFilters_Structure& record) : evaluator_(Prepare(record)), hold_(record.Hold) {}
