/*
 * Chooses, from a record's FilterKind, both the preparation done once at construction and the
 * evaluator run for each ticket, keeping the prepared data in one variant.
 */
#include "filters/engine/AdvancedFilter.h"

#include "filters/engine/FilterRoute.h"
#include "platform/text/Convert.h"

namespace {

std::variant<CombinedFilter, GroupFilter, HistoryDrawingsIndex> Prepare(const TFilters_Structure& record) {
    switch (record.FilterKind) {
    case 22:
    case 23:
    case 24: return PrepareCombinedFilter(record);
    case 27: return PrepareMustContainFilter(record);
    case 28: return PrepareLockedNumbersFilter(record);
    case 38: return HistoryDrawingsIndex(record);
    default:
        // Kinds 25, 26, 29 to 37 and 39 fall through to number groups; anything outside 22 to 39
        // throws here.
        if (AdvancedFilter::Serves(record.FilterKind)) return PrepareNumberGroupsFilter(record);
        throw EFilterKindError("Filter Name: [" + EscapeForMessage(record.Caption) + "] unknown filter kind!");
    }
}

}  // namespace

bool AdvancedFilter::Serves(int kind) { return kind >= 22 && kind <= 39; }

AdvancedFilter::AdvancedFilter(const TFilters_Structure& record)
    : kind_(record.FilterKind), prepared_(Prepare(record)) {}

// These cases must match Prepare's, because std::get throws bad_variant_access when the variant
// holds another alternative.
bool AdvancedFilter::Evaluate(Numbers ticket) {
    switch (kind_) {
    case 22: return EvalAdvNumberCount(ticket, std::get<CombinedFilter>(prepared_));
    case 23: return EvalAdvNumberSum(ticket, std::get<CombinedFilter>(prepared_));
    case 24: return EvalSuccessiveNumberFilter(ticket, std::get<CombinedFilter>(prepared_));
    case 27: return EvalMustContain(ticket, std::get<GroupFilter>(prepared_));
    case 28: return EvalLockedNumbers(ticket, std::get<GroupFilter>(prepared_));
    case 38: return EvalDeleteHistoryDrawings(ticket, std::get<HistoryDrawingsIndex>(prepared_));
    default: return EvalNumberGroups(ticket, std::get<GroupFilter>(prepared_));
    }
}
