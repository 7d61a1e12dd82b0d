/*
 * Turns the box's text into match counts, trying the two keywords before a number list, and turns
 * a list conversion error into ELogicalConditionError so callers catch one type.
 */
#include "filters/engine/LogicalCondition.h"

#include "filters/engine/U_filters.h"
#include "platform/text/Convert.h"
#include "base/U_generalunit.h"

std::vector<int> ReadLogicalCondition(const std::string& text) {
    const std::string trimmed = Trim(text);
    if (trimmed.empty() || trimmed == "AND") return {LogicAnd};
    if (trimmed == "OR") return {LogicOr};
    try {
        return ParseNumberList(trimmed);
    } catch (const EConvertError&) {
        throw ELogicalConditionError();
    }
}
