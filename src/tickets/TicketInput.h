#pragma once
// Checks on what a user types and chooses for the ticket store: the numbers of
// one ticket, a file name's extension, the lines of a wheel file made from the
// store and the tickets made from drawings.
#include "base/DrawingLine.h"

#include <string>
#include <vector>

// The lottery a typed ticket must fit.
using TicketShape = LotteryShape;

// "" when numbers form one ticket of the lottery: BallsPerDrawing distinct
// numbers from 1 to HighestNumber, optionally followed by BonusBallCount
// distinct bonus numbers from 1 to HighestBonusNumber. Otherwise a message
// that tells the user what a ticket must hold.
std::string TicketNumbersProblem(const std::vector<int>& numbers, const TicketShape& shape);

// The name a save command writes to: kept when its last four characters are
// the extension as given (".Tck") or in lower case (".tck"), otherwise the
// extension as given is appended ("backup.TCK" gives "backup.TCK.Tck").
std::string WithFileExtension(const std::string& name, const std::string& extension);

// One line of a wheel file made from a ticket line of the store ("02 09 11 "):
// for each of the ticket's numbers, in order, the 1-based positions (two
// digits) of the arranged numbers of the same value, at most maxMatches of
// them, joined by blanks. Numbers compare by value ("9" is "09"); a token or
// arranged entry that is no number matches only its exact text.
std::string WheelPositionsLine(const std::string& ticketLine, const std::vector<std::string>& arranged, int maxMatches);

// The drawings (ReadDrawings) that "the last count drawings" names, oldest
// first: every one when count is AllDrawingsCount or not below their number.
constexpr int AllDrawingsCount = 9999;
std::vector<std::string> LastDrawingLines(std::vector<std::string> lines, int count);

// The ticket line of one drawings file line ("5/17/2014 5 17 23" gives
// "05 17 23"): the text after the date, read number by number by value with
// ParseListedNumbers, each number written with two digits. Raises EConvertError
// for a number text that cannot be read or gives more than 80 numbers, and for
// a number out of the lottery's ranges (NumberRangeProblem), naming the line.
std::string DrawingTicketLine(const std::string& drawingLine, const LotteryShape& lottery);
