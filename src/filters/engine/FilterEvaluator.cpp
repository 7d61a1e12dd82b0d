/*
 * Sorts each filter record into one of four ways of being served and builds either a single
 * evaluator or a bank from that sorting. ServedAs is the one place the kind is classified, and
 * both Prepare and the FilterBank constructor switch on it, so a lone FilterEvaluator and a bank
 * agree on which filters are served. The bank gathers every distinct PickedMeasure into measures_,
 * and its simple and combined slots keep indices into it. This lets ForEachServed take each
 * measure once per ticket, before CombinedMet and the simple look-ups read values_.
 */
#include "filters/engine/FilterEvaluator.h"

#include "filters/engine/FilterKinds.h"

namespace {

// Combined: kinds 22 to 24, which AdvancedFilter prepares with
// PrepareCombinedFilter and a bank evaluates from the measures it takes.
enum class Served { Simple, Combined, Advanced, None };

Served ServedAs(const TFilters_Structure& record) {
    // Kinds 1 to 21 and 41 to 69 are decided by range alone, before the kinds table is searched.
    if (IsSimpleKind(record.FilterKind)) return Served::Simple;
    // A kind must be both listed in the table and accepted by AdvancedFilter; kind 40 or 70 fails
    // the look-up and falls to None.
    if (FindFilterKind(record.FilterKind) != nullptr && AdvancedFilter::Serves(record.FilterKind))
        return record.FilterKind >= 22 && record.FilterKind <= 24 ? Served::Combined : Served::Advanced;
    return Served::None;
}

std::variant<std::monostate, SimpleFilter, AdvancedFilter> Prepare(const TFilters_Structure& record) {
    switch (ServedAs(record)) {
    case Served::Simple: return SimpleFilter(record);
    case Served::Combined:
    case Served::Advanced: return AdvancedFilter(record);
    case Served::None: break;
    }
    // The monostate leaves Met on its default branch, so the ticket meets nothing whatever the
    // record's Hold.
    return std::monostate{};
}

}  // namespace

FilterEvaluator::FilterEvaluator(const TFilters_Structure& record) : evaluator_(Prepare(record)), hold_(record.Hold) {}

FilterBank::FilterBank(const std::vector<TFilters_Structure>& filters) {
    for (std::size_t i = 0; i < filters.size(); ++i) {
        const TFilters_Structure& record = filters[i];
        switch (ServedAs(record)) {
        case Served::Simple: {
            SimpleFilter filter(record);
            const std::size_t measure = MeasureIndex(filter.Measured());
            simple_.push_back({std::move(filter), measure, record.Hold, i});
            break;
        }
        case Served::Combined: {
            CombinedSlot combined{PrepareCombinedFilter(record), {}, record.Hold, i};
            // An item's measure is taken as EvalCombinedItems takes it.
            const int highest = TicketMeasureContext().HighestNumber;
            for (const CombinedItem& item : combined.Filter.Items)
                combined.Measures.push_back(MeasureIndex(PickedMeasure(item.Measure, item.Positions, highest, {})));
            combined_.push_back(std::move(combined));
            break;
        }
        case Served::Advanced: others_.push_back({FilterEvaluator(record), i}); break;
        case Served::None: break;
        }
    }
    // Sized only after the loop, because MeasureIndex grows measures_ while slots are added, and
    // ForEachServed writes values_[i] for every measure without resizing.
    values_.resize(measures_.size());
}

// A linear search by equality, so two filters on the same measure share one index and one Take per
// ticket; the cost is quadratic in distinct measures but paid once, at construction.
std::size_t FilterBank::MeasureIndex(PickedMeasure measure) {
    for (std::size_t i = 0; i < measures_.size(); ++i)
        if (measures_[i] == measure) return i;
    measures_.push_back(std::move(measure));
    return measures_.size() - 1;
}

bool FilterBank::CombinedMet(const CombinedSlot& combined) const {
    const std::vector<CombinedItem>& items = combined.Filter.Items;
    int itemsMet = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int value = values_[combined.Measures[i]];
        // An item whose measure gave NoMeasureValue never counts, whatever its Values hold. With
        // values 5, NoMeasureValue and 7 against sets holding 5 and 7, itemsMet is 2, and
        // ConnectorHolds then decides for 2 of 3.
        itemsMet += value != NoMeasureValue && items[i].Values.Contains(value);
    }
    const bool result = ConnectorHolds(combined.Filter.Connector, itemsMet, static_cast<int>(items.size()));
    return FilterMet(result, combined.Hold);
}
