#pragma once
// The drawings file as the drawings editor and the download change it: lines
// read whole, checked, shown and written back whole with CR LF line ends.
#include "base/DrawingLine.h"

#include <cstddef>
#include <string>
#include <vector>

// The lines of a drawings file; a missing file has none. Raises EFileError for
// a file that exists but cannot be read.
std::vector<std::string> LoadDrawingsLines(const std::string& path);

// Writes lines as the whole file, each followed by CR LF, in place of the old
// file only once every byte is written (a missing folder is created). Raises
// EFileError naming the file when it cannot be written; the old file is then
// untouched.
void SaveDrawingsLines(const std::string& path, const std::vector<std::string>& lines);

// The editor's display line: a blank, the label (the text before the first
// blank; 8 characters get 4 blanks, 9 characters 2 blanks), " ----  [", the
// rest of the line (the whole line when it holds no blank) and "]".
std::string DrawingDisplayLine(const std::string& line);

// A new drawing line: month/day/year without leading zeros, a blank and the
// numbers text without its edge blanks (3 March 2014: "3/3/2014 01 05 11").
std::string ComposeDrawingLine(int year, int month, int day, const std::string& numbersText);

// The drawings editor's message for a line CheckDrawingLine refuses.
std::string RefusedDrawingMessage(const std::string& problem);

// The file an export writes: the chosen name without a last ".txt", ".Txt" or
// ".TXT", then ".Txt".
std::string DrawingsExportTarget(const std::string& chosen);

// The path of a drawings download: "/download2/drawingsdownload/" and the file
// name part of the drawings file's name without its blanks and "-" characters.
// The name is the stored Windows-1252 text (LotteryFile), not the name on disk.
std::string DrawingsDownloadPath(const std::string& drawingsFile);

// The most a drawings file may hold (an import, a download's answer), and
// what is said of a file or an answer past it.
constexpr std::size_t MaxDrawingsFileBytes = std::size_t(64) << 20;
extern const char* const TooLargeDrawingsProblem;  // "it is larger than 64 MiB, ..."

// A whole drawings file (an import or a download) checked line by line with
// CheckDrawingLine's history rules: its lines (empty lines at the end dropped)
// when every one is a drawing of the lottery, otherwise Problem names the
// first line that is not (line N "<the line>": what is wrong) or says that
// the text holds no drawings.
struct DrawingsText {
    std::vector<std::string> Lines;
    std::string Problem;
};
DrawingsText CheckDrawingsText(std::vector<std::string> lines, const LotteryShape& lottery);

// How many drawings of the local file a downloaded file lacks: the lines of
// local (empty lines passed over) that no line of downloaded matches, each
// downloaded line matching one local line at most. Two lines match when their
// label and numbers are the same read as numbers: every run of digits between
// blanks or "/" counts by its value, so "8/1/2026 05" matches "08/01/2026 5";
// any other text must be the same.
int LostDrawingsCount(const std::vector<std::string>& local, const std::vector<std::string>& downloaded);
