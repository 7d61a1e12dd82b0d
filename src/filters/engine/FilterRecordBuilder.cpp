/*
 * Turns the seven text columns of one Filters row into one filter record. Type "1" rows take their
 * values from Condition and their positions from IncludePos. Types "2" and "3" take the kind from
 * Condition_Tag, let ChooseFilterRoute check that kind and pick a reader, and fill the record from
 * Condition_Memo. Read failures become EFilterRowError through RefuseRow, while a route refusal
 * passes through with its own text.
 */
#include "filters/engine/FilterRecordBuilder.h"

#include "platform/db/Query.h"
#include "platform/text/Convert.h"
#include "base/U_generalunit.h"

namespace {

std::string FieldText(TADOQuery& query, const char* name) { return query.FieldByName(name).AsString(); }

// Puts the escaped caption before every refusal so the message names its filter. Being
// [[noreturn]], it can end a catch block or a branch that would otherwise need a return value.
[[noreturn]] void RefuseRow(const std::string& caption, const std::string& what) {
    throw EFilterRowError("Filter Name: [" + EscapeForMessage(caption) + "] " + what);
}

// Only called after BuildFilterRecord has checked that the type is "1", "2" or "3", so the
// fallback 3 stands for "3".
int FilterTypeOf(const std::string& conditionType) {
    if (conditionType == "1") return 1;
    if (conditionType == "2") return 2;
    return 3;
}

}  // namespace

FilterRowTexts ReadFilterRow(TADOQuery& query) {
    return FilterRowTexts{FieldText(query, "Condition_Type"), FieldText(query, "Condition_Caption"),
                          FieldText(query, "Condition"),      FieldText(query, "Condition_Tag"),
                          FieldText(query, "IncludePos"),     FieldText(query, "HoldRemove"),
                          FieldText(query, "Condition_Memo")};
}

std::optional<TFilters_Structure> BuildFilterRecord(const FilterRowTexts& row, int ticketWidth) {
    const std::string& caption = row.ConditionCaption;
    // The type test comes before the empty test, so a row of an unknown type with an empty
    // Condition yields nullopt rather than a refusal.
    if (row.ConditionType != "1" && row.ConditionType != "2" && row.ConditionType != "3") return std::nullopt;
    if (row.Condition.empty()) RefuseRow(caption, "condition is empty!");

    if (row.ConditionType == "1") {
        std::vector<int> values;
        try {
            values = ParseNumberList(row.Condition);
        } catch (const std::exception&) {
            // Any parse failure of the value list becomes the format message, and the parser's own
            // text is dropped.
            RefuseRow(caption, "condition formate error!");
        }
        const int kind = StrToInt(row.ConditionTag);  // unguarded: reaches the error display
        // The route is discarded here. The call only refuses a kind the Simple route does not
        // serve, and it runs before a record exists, so such a row never produces one.
        ChooseFilterRoute(row.ConditionType, caption, kind);
        TFilters_Structure record = NewFilterRecord(caption, 1, kind, row.HoldRemove);
        record.Values = std::move(values);
        try {
            // EPositionsError carries its own wording, which RefuseRow appends after the caption.
            record.Positions = ParsePositionsText(row.IncludePos);
        } catch (const EPositionsError& e) {
            RefuseRow(caption, e.Message());
        }
        // Only the upper bound is tested: with ticketWidth 6, a position 7 refuses the row, while
        // positions 0 and 6 pass.
        for (const int position : record.Positions)
            if (position > ticketWidth) RefuseRow(caption, "positon formate error!");
        return record;
    }

    // Only the type "2" tag conversion is caught and reported as a format error here.
    int kind = 0;
    if (row.ConditionType == "2") {
        try {
            kind = StrToInt(row.ConditionTag);
        } catch (const std::exception&) {
            RefuseRow(caption, "condition formate error!");
        }
    } else {
        kind = StrToInt(row.ConditionTag);  // unguarded for type "3"
    }
    // Outside the guard: a kind the program cannot serve is its own error.
    const FilterRoute route = ChooseFilterRoute(row.ConditionType, caption, kind);
    TFilters_Structure record = NewFilterRecord(caption, FilterTypeOf(row.ConditionType), kind, row.HoldRemove);
    // EPositionsError is caught before the general clause so its own text, not the format message,
    // reaches the user.
    try {
        ReadAdvancedCondition(route, row.ConditionMemo, record);
    } catch (const EPositionsError& e) {
        RefuseRow(caption, e.Message());
    } catch (const std::exception&) {
        RefuseRow(caption, "condition formate error!");
    }
    return record;
}
