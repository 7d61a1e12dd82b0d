#pragma once
// Line files: one ticket per line, numbers as two-digit texts separated by
// blanks ("03 07 11 19 24 "), lines ended by CR LF.
#include <string>

struct LotteryShape;
class PercentProgress;

// Replaces the store at storePath by one ticket (status passed) per line of the
// line file at sourcePath, in order; an empty line gives a ticket without
// numbers. A line is trimmed and read as blank-separated numbers: a token of
// one or two digits is one number ("5" is 05); a longer token of an even count
// of digits is read two digits at a time ("0517" is 05 17). Any other token, a
// line of more than MaxTicketNumbers numbers or of more than a mebibyte raises
// EConvertError naming the line, and a source that cannot be read raises EFileError; in both cases the
// store stays as it was. Write failures raise EFileError, store unchanged.
// With a lottery, a line whose numbers NumberRangeProblem refuses raises
// EConvertError naming the line as well, and nothing is loaded. The bytes of
// the line file read so far are one part of progress, when given.
void ConvertLinesToTickets(const std::string& sourcePath, const std::string& storePath,
                           const LotteryShape* lottery = nullptr, PercentProgress* progress = nullptr);

// Writes every ticket of the store at storePath as one line of the file at
// outputPath: each number as two digits and a blank, then CR LF. A missing,
// empty or unreadable store raises Exception "Read File Error: <path>" and leaves an
// empty output file. Write failures raise EFileError.
void ExportTicketsToText(const std::string& storePath, const std::string& outputPath);
