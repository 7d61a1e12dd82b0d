/*
 * Turns the Position page's texts into number lists, checks a build of every combination of them,
 * and writes those combinations as fixed-width lines. ReadPositionLists gives the lists.
 * PositionLineCount and PositionBuildSizeOf work out the line count and byte sizes from the list
 * sizes alone, and CheckPositionBuild weighs those sizes against free disk space before anything
 * is written. WritePositionLines then streams the lines through an AtomicFileWriter and reports
 * bytes to a PercentProgress whose parts PositionBuildProgress lays out from the same sizes.
 */
#include "generators/PositionLines.h"

#include "base/U_generalunit.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Exceptions.h"
#include "platform/FileSync.h"
#include "platform/text/Convert.h"
#include "platform/text/MessagePaths.h"
#include "platform/text/Quantities.h"
#include "tickets/TicketFormat.h"

#include <utility>

namespace {

std::string PositionName(int position) { return "Position " + IntToStr(position); }

const char* const FewerNumbers = "Take fewer numbers at some positions.";

// One of the two files a build writes, and the room where it goes.
struct BuildFile {
    std::string Named;  // "the lines file <path>"
    uint64_t Bytes = 0;
    // The free space reported for the file's folder: an unknown space is never checked, and Device
    // tells whether the two files share one disk.
    FolderSpace Room;
};

// One file's shortfall, as a clause of the message; two such clauses are joined by "; " when both
// files lack room.
std::string Needs(const BuildFile& file) {
    return file.Named + " needs " + DiskSizeText(file.Bytes) + ", and its disk has " +
           DiskSizeText(file.Room.Available) + " free";
}

}  // namespace

std::vector<std::vector<int>> ReadPositionLists(const std::vector<PositionText>& positions, const LotteryShape& lottery,
                                                const std::function<void(int)>& onEmpty) {
    std::vector<std::vector<int>> lists;
    for (const PositionText& position : positions) {
        const std::string text = Trim(position.Text);
        // An empty position is reported and skipped rather than refused, so the returned lists
        // hold only the filled positions and their indexes need not match position numbers.
        if (text.empty()) {
            if (onEmpty) onEmpty(position.Position);
            continue;
        }
        std::vector<int> numbers;
        try {
            numbers = ParseNumberList(text);
        } catch (const EConvertError& error) {
            throw EConvertError(PositionName(position.Position) + " cannot be read: " + error.what());
        }
        // Every number is checked for two digits before any lottery range check, because
        // WritePositionLines writes each number as exactly two characters.
        for (const int number : numbers)
            if (number < 0 || number > 99)
                throw EConvertError(PositionName(position.Position) + " holds " + IntToStr(number) +
                                    ", which a ticket cannot hold: numbers run from 00 to 99.");
        for (const int number : numbers) {
            // Positions count from 1 but the range check takes a 0-based slot: position 3 is
            // checked as slot 2.
            const std::string problem =
                NumberRangeProblemAt(number, static_cast<std::size_t>(position.Position - 1), lottery);
            if (!problem.empty()) throw EConvertError(PositionName(position.Position) + ": " + problem + ".");
        }
        lists.push_back(std::move(numbers));
    }
    return lists;
}

int64_t PositionLineCount(const std::vector<std::vector<int>>& lists) {
    // A single list gives no lines: one list of 5 numbers counts 0, not 5.
    if (lists.size() < 2) return 0;
    int64_t count = 1;
    // Empty lists are looked for first, so that a product already over the cap cannot hide a later
    // empty list that makes the true count 0.
    for (const std::vector<int>& list : lists) {
        if (list.empty()) return 0;
    }
    for (const std::vector<int>& list : lists) {
        count *= static_cast<int64_t>(list.size());
        // Capping after each multiplication keeps the product small: eight lists of 20 reach 20^7
        // = 1,280,000,000, then stop at the eighth factor with MaxPositionLines + 1.
        if (count > MaxPositionLines) return MaxPositionLines + 1;
    }
    return count;
}

void CheckPositionLineCount(const std::vector<std::vector<int>>& lists) {
    if (PositionLineCount(lists) > MaxPositionLines)
        throw Exception("The positions give more than " + GroupedInt(MaxPositionLines) +
                        " lines, more than the ticket store can count. " + FewerNumbers);
}

PositionBuildSize PositionBuildSizeOf(const std::vector<std::vector<int>>& lists) {
    PositionBuildSize size;
    size.Lines = PositionLineCount(lists);
    const uint64_t lines = static_cast<uint64_t>(size.Lines);
    // Each number takes three bytes (two digits and a blank) and the line ends in CR LF: three
    // lists give 3*3 + 2 = 11 bytes per line.
    const uint64_t lineBytes = 3 * static_cast<uint64_t>(lists.size()) + 2;
    size.LinesFileBytes = lines * lineBytes;
    // One page mark per TicketsPerPage tickets, rounded up so a last partial page gets its own: at
    // 100 per page, 250 lines give 3 marks.
    const uint64_t pageMarks = (lines + TicketsPerPage - 1) / TicketsPerPage;
    size.StoreBytes = lines * lineBytes + pageMarks;
    return size;
}

std::string CheckPositionBuild(const std::vector<std::vector<int>>& lists, const std::string& linesPath,
                               const std::string& storePath,
                               const std::function<FolderSpace(const std::string& folder)>& space) {
    // The count is refused first; past the cap, PositionLineCount gives MaxPositionLines + 1, so
    // the sizes below would not be the real ones.
    CheckPositionLineCount(lists);
    const PositionBuildSize size = PositionBuildSizeOf(lists);
    const uint64_t total = size.LinesFileBytes + size.StoreBytes;
    const std::string count = GroupedInt(size.Lines);
    const BuildFile linesFile{"the lines file " + PathInMessage(linesPath), size.LinesFileBytes,
                              space(FolderOf(linesPath))};
    const BuildFile store{"the ticket store " + PathInMessage(storePath), size.StoreBytes, space(FolderOf(storePath))};

    const std::string lacking = "Not enough disk space for " + count + " lines: ";
    // Both folders known and on one device: the two files draw on the same free space, so their
    // sum is compared once. Otherwise each file is set against its own folder, and an unknown
    // space passes.
    if (linesFile.Room.Known && store.Room.Known && linesFile.Room.Device == store.Room.Device) {
        if (total > linesFile.Room.Available)
            throw Exception(lacking + linesFile.Named + " (" + DiskSizeText(size.LinesFileBytes) + ") and " +
                            store.Named + " (" + DiskSizeText(size.StoreBytes) + ") need " + DiskSizeText(total) +
                            ", and the disk has " + DiskSizeText(linesFile.Room.Available) + " free. " + FewerNumbers);
    } else {
        std::string lacks;
        // Both files are checked before the throw, so one message names every file that lacks
        // room.
        for (const BuildFile* file : {&linesFile, &store}) {
            if (!file->Room.Known || file->Bytes <= file->Room.Available) continue;
            if (!lacks.empty()) lacks += "; ";
            lacks += Needs(*file);
        }
        if (!lacks.empty()) throw Exception(lacking + lacks + ". " + FewerNumbers);
    }

    // Only a build of more than PositionLinesToAsk lines, already past the space checks, gets the
    // question.
    if (size.Lines <= PositionLinesToAsk) return "";
    return "The positions give " + count + " lines, which take " + DiskSizeText(total) +
           " of disk space: " + DiskSizeText(size.LinesFileBytes) + " for " + linesFile.Named + " and " +
           DiskSizeText(size.StoreBytes) + " for " + store.Named + ".\n\nGenerate them?";
}

void WritePositionLines(const std::vector<std::vector<int>>& lists, const std::string& path,
                        PercentProgress* progress) {
    // A local PercentProgress takes the reports when none is given, so the loop below can report
    // without checking for null.
    PercentProgress unwatched;
    PercentProgress& told = progress ? *progress : unwatched;
    // The bytes go to the writer's temporary file; until Commit the old file at path stays as it
    // was.
    AtomicFileWriter file(path);
    const std::size_t n = lists.size();
    uint64_t written = 0;
    // Zero lines (fewer than two lists, or an empty one) skip the loop; the empty file is still
    // committed below.
    if (PositionLineCount(lists) > 0) {
        // The line as bytes, kept between lines: only the positions that moved
        // are written anew.
        std::vector<std::size_t> index(n, 0);
        // Layout: list i's digits sit at bytes 3i and 3i+1, the blank at 3i+2 stays from the fill,
        // then CR LF. Two lists give "05 17 " plus CR LF, 8 bytes.
        std::string line(3 * n + 2, ' ');
        line[3 * n] = '\r';
        line[3 * n + 1] = '\n';
        const auto put = [&](std::size_t list) {
            const int number = lists[list][index[list]];
            // Two digits with a leading zero: 7 becomes "07" and 42 becomes "42".
            line[3 * list] = static_cast<char>('0' + number / 10);
            line[3 * list + 1] = static_cast<char>('0' + number % 10);
        };
        // The first line is built whole; after it, only the slots whose index moved are rewritten.
        for (std::size_t list = 0; list < n; ++list) put(list);
        for (;;) {
            file.Write(line.data(), line.size());
            written += line.size();
            told.Reached(written);
            // Odometer step: the last list moves fastest.
            std::size_t list = n;
            // Steps the last index. When a list wraps, its index goes back to 0, its digits are
            // rewritten, and the carry passes to the list before it. Lists {1,2} and {3,4} give 01
            // 03, 01 04, 02 03, 02 04. When list 0 wraps, every combination has been written.
            while (list > 0) {
                --list;
                if (++index[list] < lists[list].size()) {
                    put(list);
                    break;
                }
                index[list] = 0;
                put(list);
                if (list == 0) {
                    file.Commit();
                    told.EndPart(written);
                    return;
                }
            }
        }
    }
    file.Commit();
    told.EndPart(written);
}

PercentProgress PositionBuildProgress(const std::vector<std::vector<int>>& lists,
                                      PercentProgress::OnPercent onPercent) {
    // The parts are counted in bytes, not lines, because WritePositionLines reports the bytes
    // written.
    const uint64_t lines = PositionBuildSizeOf(lists).LinesFileBytes;
    return PercentProgress({{lines, 1}, {lines, 2}}, std::move(onPercent));
}

bool RemovePositionLinesLeftover(const std::string& folder) {
    // The folder is joined to the file name as it is, so it must end with its separator.
    return AtomicFileWriter::RemoveLeftover(folder + PositionLinesFileName);
}
