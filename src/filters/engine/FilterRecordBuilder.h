#pragma once
// The start command's routine that turns one checked row of table Filters into
// the record of one filter. The command walks the checked rows in the order its
// query gives them and appends each record it gets back; this routine takes the
// rows one at a time and never reorders anything.
#include "filters/engine/FilterRoute.h"
#include "filters/engine/U_filters.h"
#include "platform/Exceptions.h"

#include <optional>
#include <string>

class TADOQuery;

// The columns of one row of table Filters that the record is built from, as the
// table holds them (texts, compared exactly, never trimmed).
struct FilterRowTexts {
    std::string ConditionType;     // Condition_Type: "1", "2", "3"
    std::string ConditionCaption;  // Condition_Caption
    std::string Condition;         // Condition
    std::string ConditionTag;      // Condition_Tag: the kind as a decimal text
    std::string IncludePos;        // IncludePos
    std::string HoldRemove;        // HoldRemove
    std::string ConditionMemo;     // Condition_Memo
};

// The current row of a query over table Filters (fields by name; a null reads "").
FilterRowTexts ReadFilterRow(TADOQuery& query);

// A row the start command refuses with a message of its own (caption "Tip"):
//   "Filter Name: [<caption>] condition is empty!"
//   "Filter Name: [<caption>] condition formate error!"
//   "Filter Name: [<caption>] positon formate error!"
// where <caption> is the row's whole caption, its bytes that do not print
// escaped (EscapeForMessage).
class EFilterRowError : public Exception {
public:
    using Exception::Exception;
};

// The record of one checked row, or nothing for a row whose Condition_Type is
// none of "1", "2", "3" (the row adds no record and no message).
//
// ticketWidth is the number of numbers of a ticket on show: a simple filter
// (type "1") naming a position above it is refused.
//
// Raises:
//  - EFilterRowError "condition is empty!" when Condition is the empty text
//    (looked at first, for every type);
//  - EFilterRowError "condition formate error!" when Condition (type "1") or the
//    condition memo (types "2", "3") cannot be read, and for type "2" when
//    Condition_Tag is no integer;
//  - EFilterKindError "Filter Name: [<caption>] unknown filter kind!" (from the
//    route choice) when no evaluator of the program serves the row's kind under
//    its type and caption; it is never turned into a format error;
//  - EConvertError (not the command's own message) for a type "1" or "3" row
//    whose Condition_Tag is no integer and for a type "1" row whose IncludePos
//    is no number list: these reach the application's error display;
//  - EFilterRowError "positon formate error!" for a type "1" position above
//    ticketWidth (0 and negative positions pass; the picker skips them).
std::optional<TFilters_Structure> BuildFilterRecord(const FilterRowTexts& row, int ticketWidth);
