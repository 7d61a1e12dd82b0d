#pragma once
// The Position page's lines: one number from each position's list, every
// combination, written to "poslinesfile.txt" one line each.
#include "base/DrawingLine.h"
#include "base/PercentProgress.h"
#include "platform/DiskSpace.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A position on show on the Position page: its number (1 to 8) and its text.
struct PositionText {
    int Position = 0;
    std::string Text;
};

// The most lines a build may give: the ticket counters are 32-bit.
constexpr int64_t MaxPositionLines = 2147483647;

// The lists of the positions, in position order. A position whose trimmed
// text is empty is passed to onEmpty and gives no list; the others are read
// with ParseNumberList. Raises EConvertError, naming the position, for a text
// that cannot be read, for a number that two digits cannot hold (100 or more)
// and for a number out of the lottery's range at that position (positions 1
// to BallsPerDrawing from 1 to HighestNumber, the later ones, the bonus
// positions, from 1 to HighestBonusNumber: NumberRangeProblemAt), so that
// nothing is written from such a list.
std::vector<std::vector<int>> ReadPositionLists(const std::vector<PositionText>& positions, const LotteryShape& lottery,
                                                const std::function<void(int position)>& onEmpty);

// How many lines the lists give: the product of their sizes, 0 for fewer
// than two lists; a product beyond MaxPositionLines is returned as
// MaxPositionLines + 1.
int64_t PositionLineCount(const std::vector<std::vector<int>>& lists);

// Refuses (Exception) lists that give more than MaxPositionLines lines.
void CheckPositionLineCount(const std::vector<std::vector<int>>& lists);

// The name of the lines file in the program folder.
inline constexpr const char* PositionLinesFileName = "poslinesfile.txt";

// A build of more lines than this asks first: more than a full wheel of 49
// numbers taken 6 (13,983,816 tickets).
constexpr int64_t PositionLinesToAsk = 20000000;

// What a build of the lists writes: the count of lines (PositionLineCount)
// and the bytes of the new lines file (each number as two digits and a blank,
// then CR LF) and of the new ticket store converted from it (each number as
// two digits and "k", then "tw"; a page mark after every 100th ticket and
// after a last partial page).
struct PositionBuildSize {
    int64_t Lines = 0;
    uint64_t LinesFileBytes = 0;
    uint64_t StoreBytes = 0;
};
PositionBuildSize PositionBuildSizeOf(const std::vector<std::vector<int>>& lists);

// The check before a build writes anything. The new lines file (linesPath)
// and the new store (storePath) are each written beside the old file, which
// stays until the new one is complete, so the disk must hold both new files
// besides what it holds now; on two file systems each holds its own. Raises
// Exception for more lines than the store can count (CheckPositionLineCount),
// then for a file system whose free space (as space tells it for a folder;
// an unknown space is not checked) cannot hold its part, naming the space
// needed and the space free. Returns the question to ask before a build of
// more than PositionLinesToAsk lines, naming the count and the space the files
// take; "" when the build goes ahead unasked.
std::string CheckPositionBuild(const std::vector<std::vector<int>>& lists, const std::string& linesPath,
                               const std::string& storePath,
                               const std::function<FolderSpace(const std::string& folder)>& space);

// Writes the lines of the lists to path, replacing the file: the first list
// varies slowest, the last fastest; each number as two digits and a blank,
// each line ended by CR LF. Fewer than two lists, or an empty list, give an
// empty file. Streams the lines through a buffer; the file takes the place of
// the old one only when all of it was written, and a failure raises EFileError
// with the old file as it was. While it writes, the temporary file beside path
// is held (see AtomicFileWriter), so that a start-up clean-up leaves it alone.
// The bytes written are one part of progress, when given.
void WritePositionLines(const std::vector<std::vector<int>>& lists, const std::string& path,
                        PercentProgress* progress = nullptr);

// The progress of a build of the lists, told to onPercent: the lines file's
// bytes written (WritePositionLines), then the same bytes read into the store
// (ConvertLinesToTickets), which weigh double, as the store writes about as
// many bytes again.
PercentProgress PositionBuildProgress(const std::vector<std::vector<int>>& lists, PercentProgress::OnPercent onPercent);

// Removes the temporary copy of the lines file that a killed build left in the
// folder (folder + "poslinesfile.txt.tmp"), unless a build holds it now.
// Never throws; true when it was removed.
bool RemovePositionLinesLeftover(const std::string& folder);
