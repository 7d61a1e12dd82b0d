#pragma once
// Lines of the files the main window reads for the current lottery that do not
// read at all (binary data, an ini file without a section line). The files are
// still read as they are, every line in place (the drawings list keeps one item
// per line); the user is told once which file is damaged, and where.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// "<path>: line <n> cannot be read: \"<text>\"", n counted from 1 and the text
// quoted by QuoteForMessage.
std::string DescribeUnreadableLine(const std::string& path, std::size_t index, const std::string& text);

// The first line of the ini file at path that does not read at all
// (IniDocument::FirstUnreadableLine), described as above; "" when every line
// reads or there is no such file.
std::string CheckIniFileLines(const std::string& path);

// The first line of the drawings file at path that holds control bytes,
// described as above, its number that of the drawings list's item; "" when
// every line reads or there is no such file.
std::string CheckDrawingsFileLines(const std::string& path);

// For "Lottery_Set.ini", the current lottery's "Current_Set.ini" and its
// drawings file, in that order, the description of each one's first line that
// does not read, one per line; "" when every file reads.
std::string CheckLotteryFiles();

// What the default conditions tell of the drawing lines they passed over
// because their numbers cannot be read.
struct PassedOverDrawings {
    std::string Line;     // the first of them, as DescribeUnreadableLine gives it
    std::string Summary;  // how many were passed over, and whether anything was built
};
// passedOver: 0-based indices of lines, ascending, at least one; built: whether
// conditions were measured on the lines that can be read.
PassedOverDrawings DescribePassedOverDrawings(const std::string& path, const std::vector<std::string>& lines,
                                              const std::vector<std::size_t>& passedOver, bool built);

// The one warning about the lottery's lines that cannot be read: its header,
// the lines of report (CheckLotteryFiles), the default conditions' line unless
// report already names it, and their summary; "" when there is nothing to tell.
std::string UnreadableLinesMessage(const std::string& report, const std::optional<PassedOverDrawings>& passed);
