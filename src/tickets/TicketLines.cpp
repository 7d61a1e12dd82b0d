/*
 * Turns line files of blank-separated numbers into the ticket store, and writes the store back out
 * as such a file. ConvertLinesToTickets passes the source through ForEachLine, which splits the
 * bytes into lines and reports progress. It parses each line with ReadLineNumbers, optionally
 * checks the ranges, and hands the ticket to a TicketStoreWriter, which replaces the store only at
 * Commit. A refused line throws before Commit, so the store stays as it was. ExportTicketsToText
 * walks the store with ScanStore and writes each ticket through an AtomicFileWriter.
 */
#include "tickets/TicketLines.h"

#include "base/DrawingLine.h"
#include "base/PercentProgress.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "platform/AtomicFileWriter.h"
#include "platform/text/MessagePaths.h"
#include "tickets/StoreFile.h"
#include "tickets/StoreScan.h"
#include "tickets/TicketFormat.h"
#include "tickets/TicketStoreWriter.h"

#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace {

// Lines longer than this are no ticket lines; reading them whole would have
// no bound.
constexpr std::size_t MaxLineBytes = 1u << 20;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Builds `Line N "<quoted line>": reason` and throws it as EConvertError. Because it never
// returns, callers can use it as the end of a branch.
[[noreturn]] void RefuseLine(std::size_t lineNumber, std::string_view line, const std::string& reason) {
    std::string message = "Line ";
    message.append(IntToStr(static_cast<int64_t>(lineNumber)))
        .append(" \"")
        .append(QuoteForMessage(line))
        .append("\": ")
        .append(reason);
    throw EConvertError(message);
}

// The text without the blanks and control bytes that Trim takes off its ends,
// without a copy.
std::string_view Trimmed(std::string_view text) {
    // Every byte up to and including the blank counts as trimmable. The unsigned cast keeps bytes
    // above 127 from being taken as control bytes.
    const auto trimmed = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && trimmed(text.front())) text.remove_prefix(1);
    while (!text.empty() && trimmed(text.back())) text.remove_suffix(1);
    return text;
}

// The numbers of one line; returns how many were put in numbers.
int ReadLineNumbers(std::size_t lineNumber, std::string_view rawLine, int* numbers) {
    // Only the trimmed view is parsed; rawLine is what a refusal quotes.
    const std::string_view line = Trimmed(rawLine);
    int count = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        // Runs of blanks between tokens are skipped. Only the blank separates tokens, so a tab
        // inside the line becomes part of a token and is refused.
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t tokenEnd = line.find(' ', i);
        if (tokenEnd == std::string_view::npos) tokenEnd = line.size();
        const std::string_view token(line.data() + i, tokenEnd - i);
        bool digits = true;
        for (const char c : token) digits = digits && IsDigit(c);
        // One or two digits, or an even count of digits above two, pass. "123" is refused because
        // it cannot be split into pairs.
        if (!digits || (token.size() > 2 && token.size() % 2 != 0))
            RefuseLine(lineNumber, rawLine, "'" + QuoteForMessage(token) + "' is not a valid ticket number");
        // Only a one-digit token is read digit by digit, so "5" gives 5 and "05" gives 5 as well.
        const std::size_t step = token.size() == 1 ? 1 : 2;
        for (std::size_t at = 0; at < token.size(); at += step) {
            // The check comes before the store, so writes never pass the MaxTicketNumbers slots of
            // numbers.
            if (count == MaxTicketNumbers)
                RefuseLine(lineNumber, rawLine, "more than " + IntToStr(MaxTicketNumbers) + " numbers");
            // For token "0517": at 0 gives 0*10+5 = 5, and at 2 gives 1*10+7 = 17.
            numbers[count++] = step == 1 ? token[at] - '0' : (token[at] - '0') * 10 + (token[at + 1] - '0');
        }
        i = tokenEnd;
    }
    return count;
}

// Calls onLine for every line of the file; lines end at CR LF, LF or CR, and
// the end of the last line makes no further line. The bytes read up to each
// line end are reported to progress.
template <class OnLine>
void ForEachLine(const StoreFile& file, PercentProgress& progress, OnLine&& onLine) {
    std::string line;
    // Remembers that the previous byte was a CR, even across blocks, so the LF of a CR LF closes
    // no second, empty line.
    bool afterCR = false;
    std::size_t lineNumber = 0;
    uint64_t read = 0;
    ReadStoreBlocks(file, [&](const char* bytes, std::size_t size, uint64_t offset) {
        for (std::size_t i = 0; i < size; ++i) {
            const char c = bytes[i];
            if (c == '\n' && afterCR) {
                afterCR = false;
                progress.Reached(offset + i + 1);
                continue;
            }
            afterCR = c == '\r';
            if (c == '\r' || c == '\n') {
                onLine(++lineNumber, line);
                line.clear();
                progress.Reached(offset + i + 1);
            } else {
                // Checked before appending, so line never grows past MaxLineBytes. lineNumber + 1
                // is the number of the line still being read.
                if (line.size() == MaxLineBytes) RefuseLine(lineNumber + 1, line, "the line is too long");
                line += c;
            }
        }
        // The end of the last block seen, so EndPart gets the total byte count.
        read = offset + size;
    });
    // A last line without a line end is still delivered; a file that ends in a line end gives no
    // extra empty line.
    if (!line.empty()) onLine(++lineNumber, line);
    progress.EndPart(read);
}

}  // namespace

void ConvertLinesToTickets(const std::string& sourcePath, const std::string& storePath, const LotteryShape* lottery,
                           PercentProgress* progress) {
    // Takes the reports when no progress is given, so the code below needs no null checks.
    PercentProgress unwatched;
    PercentProgress& told = progress ? *progress : unwatched;
    const StoreFile source(sourcePath);
    if (source.GetState() == StoreFile::State::Missing || source.GetState() == StoreFile::State::Failed)
        throw EFileError("Cannot open file \"" + PathInMessage(sourcePath) + "\". " + std::strerror(source.Error()));

    TicketStoreWriter writer(storePath);
    if (source.IsOpen()) {
        // One buffer is reused for every line; the span handed to Write covers only its first
        // count entries.
        int numbers[MaxTicketNumbers];
        ForEachLine(source, told, [&](std::size_t lineNumber, const std::string& line) {
            const int count = ReadLineNumbers(lineNumber, line, numbers);
            if (lottery) {
                // A refusal throws out of ForEachLine before Commit, so the writer is destroyed
                // uncommitted and nothing is loaded.
                const std::string problem = NumberRangeProblem(numbers, static_cast<std::size_t>(count), *lottery);
                if (!problem.empty()) RefuseLine(lineNumber, line, problem);
            }
            writer.Write({numbers, static_cast<std::size_t>(count)}, TicketStatus::Passed);
        });
    }
    writer.Commit();
    // When the source was not opened, no line was read and the committed store holds no ticket;
    // the progress part is still closed, at 0 bytes.
    if (!source.IsOpen()) told.EndPart(0);
}

void ExportTicketsToText(const std::string& storePath, const std::string& outputPath) {
    const StoreFile store(storePath);
    if (!store.IsOpen()) {
        // The output file is created or emptied before the exception, so the caller finds an empty
        // file; a failure to open it is passed over.
        const int fd = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd >= 0) ::close(fd);
        throw Exception(ReadFileError(storePath));
    }
    AtomicFileWriter out(outputPath);
    ScanStore(store, [&](const Ticket& ticket) {
        for (const int number : ticket.Numbers) {
            // 16 bytes hold two digits and a blank, or any int in full plus a blank.
            char* at = out.Reserve(16);
            // A number below 100 is written as two digits: 7 gives "07 ". Larger numbers are
            // written in full: 123 gives "123 ".
            if (number < 100) {
                at[0] = static_cast<char>('0' + number / 10);
                at[1] = static_cast<char>('0' + number % 10);
                at[2] = ' ';
                out.Advance(3);
            } else {
                const std::string text = IntToStr(number) + " ";
                std::memcpy(at, text.data(), text.size());
                out.Advance(text.size());
            }
        }
        out.Put('\r');
        out.Put('\n');
        // Returning true keeps the scan going to the last ticket.
        return true;
    });
    out.Commit();
}
