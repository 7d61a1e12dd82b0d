#pragma once
// Whether a file reads as a ticket store, checked before it takes the store's
// place (a tickets file or a project's "Tickets.Txt"). The file is read once
// by the store's own reading rules, through a bounded buffer; every number
// text must read as a number from 1 to 80 (NUL and LF are passed over, blanks
// and CR end a number, tickets without numbers are allowed), and a file with
// any byte but line ends must hold at least one whole ticket (numbers ended by
// "w"). Not checked against the current lottery: the store is shared by every
// lottery.
#include <string>

// "" when the file at path reads as a store (an empty file, or one of line ends
// only, is an empty store); otherwise its first problem, for a message that
// names the file:
// "ticket 3: '\x01A' is not a valid integer value",
// "ticket 5 holds the number 81; ticket numbers are 1 to 80",
// "the file holds no ticket; it is not a ticket store",
// "the file does not exist". Bytes after the last ticket end make no ticket,
// but they are read by the same rules, as the ticket that follows the last.
// A problem ends without a full stop.
std::string FindStoreProblem(const std::string& path);

// The line of a message that tells the problem of the file at path:
// "<path>: <problem>.", the path through PathInMessage.
std::string StoreProblemMessage(const std::string& path, const std::string& problem);
