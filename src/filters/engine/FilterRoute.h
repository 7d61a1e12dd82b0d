#pragma once
// How the start command turns a checked row of table Filters into a record: the
// row's Condition_Type, and for type "3" its Condition_Caption, choose the route,
// and the route's reader fills the record's lists from Condition_Memo.
#include "filters/engine/U_filters.h"
#include "platform/Exceptions.h"

#include <string>

// A row that no filter kind of the program can serve. Its text names the filter:
// "Filter Name: [<caption>] unknown filter kind!", the caption whole and escaped
// by EscapeForMessage.
class EFilterKindError : public Exception {
public:
    using Exception::Exception;
};

enum class FilterRoute {
    Skip,         // a type other than "1", "2", "3": the row adds no record
    Simple,       // "1": Values from Condition, Positions from IncludePos
    Combined,     // "2": ParseAdvConditionMemo
    Group,        // "3" "Range Filter", "Number Groups Filter", "Div...", "Multiple Filter", "Hot-Cold Filter"
    MustContain,  // "3" "Must Contain the Numbers"
    Locked,       // "3" "Locked Numbers"
    History,      // "3" "Delete History Drawings"
};

// The route of a row; texts compared exactly. Raises EFilterKindError when a type
// "3" caption names none of the routes, or when the kind (the row's Condition_Tag)
// is not a kind the route's evaluators serve (kind 40 or 70 anywhere, a combined
// kind under type "1", a simple kind under "Range Filter" ...): such a filter
// would silently fail every ticket.
FilterRoute ChooseFilterRoute(const std::string& conditionType, const std::string& caption, int kind);

// Reads the memo into the record (whose FilterKind is set) with the reader of the
// route; does nothing for Simple and Skip. Raises what the reader raises.
void ReadAdvancedCondition(FilterRoute route, const std::string& memo, TFilters_Structure& record);
