#pragma once
// The store written as a text file of one line per ticket in one of four line
// formats: numbers joined by blanks or by dashes, with or without the ticket's
// running number in front.
#include <cstdint>
#include <span>
#include <string>

// The formats, valued by their index in the window's list; None (no format
// chosen) gives empty lines.
enum class TicketLineFormat { None = -1, Blanks = 0, Dashes = 1, NumberedBlanks = 2, NumberedDashes = 3 };

// The line of one ticket: "03 17 22", "03-17-22", "1. 03 17 22" or "1. 03-17-22"
// (n = 1), each number as two digits.
std::string FormattedTicketLine(std::span<const int> numbers, int64_t n, TicketLineFormat format);

// The file the export writes for the name chosen in the save dialog: ".txt" is
// added unless the name ends in ".Txt" or ".txt".
std::string FormattedExportTarget(const std::string& chosenPath);

// Writes every ticket of the store at storePath, kept or failed, in store
// order, as one line (CR LF after each) of the file at outputPath, replacing it
// only when the whole file was written. Reads the store itself, read-only. A
// missing or empty store gives an empty file; a store that cannot be opened
// raises Exception "Read File Error: <path>" and writes nothing; write failures
// raise EFileError with the old file left as it was. Returns the lines written.
int64_t ExportFormattedTickets(const std::string& storePath, const std::string& outputPath, TicketLineFormat format);
