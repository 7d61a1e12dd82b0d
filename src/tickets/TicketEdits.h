#pragma once
// Edits of single tickets. Each reads the whole store and writes a complete new
// one beside it, paged by its own count, which replaces the store only when it
// was written whole; a failure leaves the store byte for byte as it was. The
// bytes after the last ticket end (text, a ticket cut short; see StoreTail)
// are no ticket: each edit writes them as they stood after the last ticket
// and its page mark, so a store without any ticket end stays as it is. Each
// holds the store's lock throughout: while another rewrite holds it, an edit
// waits a moment and then raises EFileError (StoreBusyText), changing nothing.
#include <cstdint>
#include <string>
#include <vector>

// Appends one ticket (numbers in the order given, status passed). A missing or
// empty store becomes a store of this one ticket. A number outside 0 to 99
// (two digits cannot hold it) or more than MaxTicketNumbers numbers raise
// EConvertError and change nothing. An unreadable store raises
// "Read File Error: " and the path.
void AddTicketToFile(const std::string& path, const std::vector<int>& numbers);

// Removes the index-th ticket (1-based, over the whole store); an index of 0 or
// beyond the last ticket removes nothing and only renews the paging.
// A missing, empty or unreadable store raises "Read File Error: " and the path.
void DeleteTicketFromFile(const std::string& path, int64_t index);

// Sorts the main numbers of every ticket ascending: with bonus balls, the first
// ballsPerDrawing numbers (all of them when the ticket has fewer), while the
// numbers after them, the bonus numbers that Add Bonus writes and Check
// Winning reads from a ticket's end, stay where they stand; without bonus
// balls, every number. Statuses stay.
// A missing, empty or unreadable store raises "Read File Error: " and the path.
void SortTicketNumbers(const std::string& path, int ballsPerDrawing, int bonusBallCount);

// Removes the failed tickets ("x"). Raises "Read File Error: " and the path as above.
void DeleteXTaggedTickets(const std::string& path);

// Removes the passed tickets (" ") and writes the failed ones as passed.
// Raises "Read FileError!" for a missing, empty or unreadable store.
void DeleteBlankTaggedTickets(const std::string& path);
