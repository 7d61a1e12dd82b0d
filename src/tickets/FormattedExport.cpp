/*
 * Formats tickets as text lines and writes the whole store as a text file. PutLine writes one line
 * into a buffer the caller sized and returns its end. FormattedTicketLine wraps PutLine to produce
 * a single string. ExportFormattedTickets calls it straight into space reserved in the output
 * writer, adds CR LF after each line and commits the file once the scan ends.
 */
#include "tickets/FormattedExport.h"

#include "platform/AtomicFileWriter.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "tickets/StoreFile.h"
#include "tickets/StoreScan.h"

#include <cstring>

namespace {

// Writes the line of one ticket at out; returns its end. out must hold
// MaxLineBytes bytes.
constexpr std::size_t MaxLineBytes = 24 + MaxTicketNumbers * 12;

char* PutLine(char* out, std::span<const int> numbers, int64_t n, TicketLineFormat format) {
    if (format == TicketLineFormat::None) return out;
    char* const start = out;
    if (format == TicketLineFormat::NumberedBlanks || format == TicketLineFormat::NumberedDashes) {
        out = PutDecimal(out, n, false);
        *out++ = '.';
        *out++ = ' ';
    }
    // Blanks for the two blank formats, a dash for the other two.
    const char separator = format == TicketLineFormat::Blanks || format == TicketLineFormat::NumberedBlanks ? ' ' : '-';
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) *out++ = separator;
        out = PutDecimal(out, numbers[i], true);
    }
    // The line is trimmed: a ticket without numbers leaves "1." alone.
    while (out > start && static_cast<unsigned char>(out[-1]) <= ' ') --out;
    return out;
}

}  // namespace

std::string FormattedTicketLine(std::span<const int> numbers, int64_t n, TicketLineFormat format) {
    // Sized for the longest possible line, then cut to what PutLine wrote.
    std::string line(MaxLineBytes, '\0');
    line.resize(static_cast<std::size_t>(PutLine(line.data(), numbers, n, format) - line.data()));
    return line;
}

std::string FormattedExportTarget(const std::string& chosenPath) {
    const std::size_t size = chosenPath.size();
    if (size >= 4) {
        const std::string last = chosenPath.substr(size - 4);
        // Only these two spellings count, so "a.TXT" becomes "a.TXT.txt".
        if (last == ".Txt" || last == ".txt") return chosenPath;
    }
    return chosenPath + ".txt";
}

int64_t ExportFormattedTickets(const std::string& storePath, const std::string& outputPath, TicketLineFormat format) {
    const StoreFile store(storePath);
    if (store.GetState() == StoreFile::State::Failed) throw Exception(ReadFileError(storePath));
    AtomicFileWriter out(outputPath);
    int64_t n = 0;
    if (store.IsOpen()) {
        ScanStore(store, [&](const Ticket& ticket) {
            // n is the 1-based running number put in front of numbered lines.
            ++n;
            // Two bytes more than a line can take leave room for CR LF; Advance then keeps only
            // the bytes actually used.
            char* at = out.Reserve(MaxLineBytes + 2);
            char* end = PutLine(at, ticket.Numbers, n, format);
            end[0] = '\r';
            end[1] = '\n';
            out.Advance(static_cast<std::size_t>(end + 2 - at));
            return true;
        });
    }
    out.Commit();
    return n;
}
