/*
 * Writes the tickets of a line file, one per line, as a numbered text layout through an
 * AtomicFileWriter that is committed only after the last row. PutLine ends every line with CR LF,
 * and PrintedTicket formats one ticket. WritePrintLayout writes the header lines, then joins
 * tickets into rows of Columns and adds an empty line after each RowsPerBlock rows.
 */
#include "tickets/PrintLayout.h"

#include "platform/AtomicFileWriter.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "platform/text/MessagePaths.h"

#include <cstdio>
#include <fstream>

namespace {

void PutLine(AtomicFileWriter& out, const std::string& line) {
    out.Write(line.data(), line.size());
    out.Write("\r\n", 2);
}

}  // namespace

std::string PrintedTicket(long long number, const std::string& line) {
    char head[32];
    // %5lld pads the number to five columns; a longer number widens the field, and 32 bytes hold
    // any long long with ". ".
    std::snprintf(head, sizeof head, "%5lld. ", number);
    return head + Trim(line) + "   ";
}

void WritePrintLayout(const PrintLayoutOptions& options, const std::string& linesPath, const std::string& outputPath) {
    std::ifstream lines(linesPath, std::ios::binary);
    if (!lines) throw EFileError("Cannot read " + PathInMessage(linesPath));

    AtomicFileWriter out(outputPath);
    if (options.PrintTitle) {
        PutLine(out, "");
        PutLine(out, std::string(11, ' ') + options.Title);
        PutLine(out, "");
    }
    if (options.PrintDateTime) PutLine(out, std::string(24, ' ') + "Print datetime\xA3\xBA" + options.DateTimeText);
    PutLine(out, "");

    const int columns = options.Columns < 1 ? 1 : options.Columns;
    std::string line;
    std::string row;
    int inRow = 0;
    int rowsInBlock = 0;
    long long number = 0;
    // One line read ahead tells the last ticket, which closes its row.
    bool have = static_cast<bool>(std::getline(lines, line));
    while (have) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++number;
        ++inRow;
        row += PrintedTicket(number, line);
        have = static_cast<bool>(std::getline(lines, line));
        // With 3 columns and 7 tickets the rows hold 3, 3 and 1 tickets; the last row is written
        // because no line follows it.
        if (inRow == columns || !have) {
            PutLine(out, row);
            ++rowsInBlock;
            // rowsInBlock is at least 1 here, so a RowsPerBlock below 1 never matches and no empty
            // lines are added.
            if (options.BlankLines && rowsInBlock == options.RowsPerBlock) {
                PutLine(out, "");
                rowsInBlock = 0;
            }
            inRow = 0;
            row.clear();
        }
    }
    // A read error, unlike the end of the file, throws before Commit is reached.
    if (lines.bad()) throw EFileError("Cannot read " + PathInMessage(linesPath));
    out.Commit();
}
