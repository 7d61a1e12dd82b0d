#pragma once
// The print layout of the ticket store: a plain text file with optional title
// and date lines, then the tickets numbered and arranged in columns, with an
// empty line after every block of rows when asked.
#include <string>

struct PrintLayoutOptions {
    int Columns = 1;         // tickets per printed row, at least 1
    bool BlankLines = true;  // an empty line after every RowsPerBlock rows
    int RowsPerBlock = 5;
    bool PrintTitle = true;
    std::string Title;
    bool PrintDateTime = true;
    std::string DateTimeText;  // the date and time as the desktop writes them
};

// One ticket as a row holds it: its number right-aligned to five, ". ", the
// ticket's line trimmed, three blanks ("    1. 01 05 12   ").
std::string PrintedTicket(long long number, const std::string& line);

// Writes the layout of the tickets in the line file at linesPath (one ticket
// per line, as ExportTicketsToText writes it) to outputPath, lines ended by
// CR LF, replacing the file only when the whole layout was written. The header:
// with PrintTitle an empty line, 11 blanks and the title, an empty line; with
// PrintDateTime 24 blanks, "Print datetime", the full-width colon (bytes A3 BA)
// and the date-time text; then always one empty line. Raises EFileError when
// the line file cannot be read or the layout cannot be written.
void WritePrintLayout(const PrintLayoutOptions& options, const std::string& linesPath, const std::string& outputPath);
