#pragma once
// Helpers shared by every part of the program.
#include "platform/Exceptions.h"

#include <string>
#include <vector>

// Turns a number-list text ("4 7 13 16 20-26") into its numbers, in the order
// written, duplicates kept. Tokens are separated by single blanks (character 32
// only); a token holding "-" is an inclusive range split at its first "-", and a
// range whose low side is the larger gives nothing. "" and "null" give an empty
// list; tokens after the 1,000,000th are ignored. Each piece is read by StrToInt.
// Raises EConvertError "'<piece>' is not a valid integer value" for the first
// piece that is not an integer (an edge or doubled blank gives an empty piece),
// and "'<token>' is too large a range" for a range that would take the list
// beyond 1,000,000 numbers; the check comes before anything is allocated for it.
std::vector<int> ParseNumberList(const std::string& text);

// The most numbers a drawing, a ticket or a group of a lottery's numbers holds.
constexpr int MaxListedNumbers = 80;

// The numbers of a text that stands for a drawing, a ticket or a group of
// numbers: ParseNumberList, except that a text giving more than
// MaxListedNumbers numbers raises EConvertError
// "<what> holds more than 80 numbers: "<text>"" (a long text cut short) as soon
// as the list passes that count, before a range is expanded: the measures
// over such lists take time that grows with the square of their length.
std::vector<int> ParseListedNumbers(const std::string& text, const std::string& what);

// A positions text that cannot be: more than 80 positions, or a position above 80.
class EPositionsError : public EConvertError {
public:
    using EConvertError::EConvertError;
};

// The positions of a positions text ("1-3 5"): ParseNumberList (a piece that is
// no integer raises its EConvertError), except that a text giving more than 80
// positions or a position above 80 raises EPositionsError "Positions "<text>":
// ..." (the text quoted for a message), before a range is expanded.
std::vector<int> ParsePositionsText(const std::string& text);
