#pragma once
// The logical condition of a filtering run (the main window's "Logical
// Condition:" box): how many of the checked filters a ticket must meet to pass.
// One reader serves both the start command's check and the run, so that the run
// accepts exactly the texts the check let through.
#include "platform/Exceptions.h"

#include <string>
#include <vector>

// The text of the box cannot be read: "[Logical Condition] formate error!".
class ELogicalConditionError : public Exception {
public:
    ELogicalConditionError() : Exception("[Logical Condition] formate error!") {}
};

// The run's match counts from the text of the box, read after trimming blanks
// and control characters at both ends: "" and "AND" give {LogicAnd}, "OR" gives
// {LogicOr}, any other text is a number list (ParseNumberList: "2", "1-2 4",
// "null" for the empty list). Letter case counts ("and" is refused). Raises
// ELogicalConditionError for a text that is none of these.
std::vector<int> ReadLogicalCondition(const std::string& text);
