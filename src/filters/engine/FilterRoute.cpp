/*
 * Chooses how a Filters row is read from its Condition_Type and, for type "3", from an exact match
 * on its caption. It then confirms through FindFilterKind that the kind's shape is one the chosen
 * route serves. ReadAdvancedCondition later dispatches on that route to one memo reader. Every
 * refusal raises the same EFilterKindError text built from the escaped caption.
 */
#include "filters/engine/FilterRoute.h"

#include "filters/engine/AdvancedMemoReaders.h"
#include "filters/engine/FilterKinds.h"
#include "platform/text/Convert.h"

namespace {

[[noreturn]] void Refuse(const std::string& caption) {
    throw EFilterKindError("Filter Name: [" + EscapeForMessage(caption) + "] unknown filter kind!");
}

// Captions must match exactly except for "Div", where any caption with that prefix goes to Group.
// Any other caption is refused before the kind is looked up.
FilterRoute TypeThreeRoute(const std::string& caption) {
    if (caption == "Range Filter" || caption == "Number Groups Filter" || caption == "Multiple Filter" ||
        caption == "Hot-Cold Filter" || caption.starts_with("Div"))
        return FilterRoute::Group;
    if (caption == "Must Contain the Numbers") return FilterRoute::MustContain;
    if (caption == "Locked Numbers") return FilterRoute::Locked;
    if (caption == "Delete History Drawings") return FilterRoute::History;
    Refuse(caption);
}

// Simple accepts three shapes, and Skip accepts any shape. The trailing false covers a route value
// outside the listed enumerators.
bool RouteServes(FilterRoute route, FilterShape shape) {
    switch (route) {
    case FilterRoute::Simple:
        return shape == FilterShape::Simple || shape == FilterShape::SimpleWithPositions ||
               shape == FilterShape::SimpleWithDigit;
    case FilterRoute::Combined: return shape == FilterShape::Combined;
    case FilterRoute::Group: return shape == FilterShape::Group;
    case FilterRoute::MustContain: return shape == FilterShape::MustContain;
    case FilterRoute::Locked: return shape == FilterShape::Locked;
    case FilterRoute::History: return shape == FilterShape::History;
    case FilterRoute::Skip: return true;
    }
    return false;
}

}  // namespace

FilterRoute ChooseFilterRoute(const std::string& conditionType, const std::string& caption, int kind) {
    FilterRoute route;
    // A type other than "1", "2" or "3" returns Skip without looking up the kind at all.
    if (conditionType == "1")
        route = FilterRoute::Simple;
    else if (conditionType == "2")
        route = FilterRoute::Combined;
    else if (conditionType == "3")
        route = TypeThreeRoute(caption);
    else
        return FilterRoute::Skip;
    // A null result means the kind is unknown. For example, a type "2" row whose kind has a Simple
    // shape gets the Combined route, which does not serve Simple, so the row is refused.
    const FilterKindInfo* info = FindFilterKind(kind);
    if (info == nullptr || !RouteServes(route, info->Shape)) Refuse(caption);
    return route;
}

void ReadAdvancedCondition(FilterRoute route, const std::string& memo, TFilters_Structure& record) {
    switch (route) {
    // Only this reader takes record.FilterKind, so the caller must have set the kind before the
    // call.
    case FilterRoute::Combined: ParseAdvConditionMemo(record.FilterKind, memo, record); break;
    case FilterRoute::Group: ParseGroupConditionMemo(memo, record); break;
    case FilterRoute::MustContain: ParseMustContainMemo(memo, record); break;
    case FilterRoute::Locked: ParseLockedNumbersMemo(memo, record); break;
    case FilterRoute::History: ParseHistoryDrawingsMemo(memo, record); break;
    // Simple rows get their lists from Condition and IncludePos in the builder, so no memo is read
    // for them.
    case FilterRoute::Simple:
    case FilterRoute::Skip: break;
    }
}
