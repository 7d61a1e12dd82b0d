#pragma once
// Lines of the files the main window reads for the current lottery that do not
// read at all (binary data, an ini file without a section line), and the lines
// of the drawings file that hold no drawing. The settings files keep such
// lines as they are; the drawings list keeps one item per line, and every
// other reader passes over the lines that hold no drawing. The user is told
// at each start and change of lottery which file is damaged, and where.
//
// Also what Start Filtering checks of the last drawing before a filter that
// compares with it runs.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class IniDocument;

// "<path>: line <n> cannot be read: \"<text>\"", n counted from 1 and the text
// quoted by QuoteForMessage.
std::string DescribeUnreadableLine(const std::string& path, std::size_t index, const std::string& text);

// A line of a file that does not read: its 0-based index and its text.
struct UnreadableFileLine {
    std::size_t Index = 0;
    std::string Text;
};
// How many lines a report names; the others are counted.
constexpr std::size_t MaxNamedLines = 10;
// The lines (in file order) described as above, one per line, the first
// MaxNamedLines of them; when there are more, a last line "... and <n> more
// lines" ("... and 1 more line"). "" for no line.
std::string DescribeUnreadableLines(const std::string& path, const std::vector<UnreadableFileLine>& lines);

// The lines of document, the ini file at path, that do not read at all
// (IniDocument::UnreadableLines), described as above; "" when every line reads.
std::string DescribeUnreadableIniLines(const std::string& path, const IniDocument& document);
// The same for the ini file at path as it is on disk; "" also when there is no
// such file.
std::string CheckIniFileLines(const std::string& path);

// What a check of a lottery's files finds.
struct LinesCheck {
    std::string Lines;                   // the lines named, described as above; "" for none
    bool SettingsLines = false;          // whether lines of the ini files are among them
    std::size_t PassedOverDrawings = 0;  // lines of the drawings file that hold no drawing
};

// The lines of the drawings file at path that hold control bytes or no
// drawing of a lottery of ballsPerDrawing numbers (SelectDrawings), described
// as above in file order, their numbers those of the drawings list's items,
// each named once; nothing when there is no such file. A file that cannot be
// read is told by the file error's text.
LinesCheck CheckDrawingsFileLines(const std::string& path, int ballsPerDrawing);

// For "Lottery_Set.ini", the current lottery's "Current_Set.ini" and its
// drawings file (read with BallsPerDrawing), in that order, the description of
// each one's lines that do not read, and how many lines of the drawings file
// hold no drawing; nothing when every file reads.
LinesCheck CheckLotteryFiles();

// What the warning says of the count lines of the drawings file that hold no
// drawing: every window passes over them, and where they can be mended; "" for
// none.
std::string PassedOverDrawingsSummary(std::size_t count);
// What becomes of the lines check names, file by file: the settings files keep
// theirs as they are (when it names any), and the drawings file's lines that
// hold no drawing are passed over (PassedOverDrawingsSummary); "" for none.
std::string LinesCheckSummary(const LinesCheck& check);

// What the default conditions tell of the drawing lines they passed over
// because their numbers cannot be read.
struct PassedOverDrawings {
    std::string Lines;    // the lines passed over, described as DescribeUnreadableLines gives them
    std::string Summary;  // how many were passed over, and whether anything was built
    bool Built = false;   // whether conditions were measured
};
// passedOver: 0-based indices of lines, ascending, at least one; built: whether
// conditions were measured on the lines that can be read.
PassedOverDrawings DescribePassedOverDrawings(const std::string& path, const std::vector<std::string>& lines,
                                              const std::vector<std::size_t>& passedOver, bool built);

// The one warning about the lottery's lines that cannot be read: its header,
// the described lines, then the summary of what becomes of them when there is
// one; "" when there is no line to tell.
std::string UnreadableLinesMessage(const std::string& lines, const std::string& summary);

// The line chosen in the main window's "Last Drawing:" list as it was read
// into the last drawing: its 0-based index and its whole text, label and
// numbers; no text when the drawings file held no line there.
struct ChosenDrawingsLine {
    std::size_t Index = 0;
    std::optional<std::string> Text;
};

// What Start Filtering finds of the last drawing that a ticked filter compares
// with.
struct LastDrawingCheck {
    std::string Stop;           // why the command stops; "" when the filter can run
    bool ListOutdated = false;  // the drawings list no longer shows the file: it is filled again
};
// The check for the filter caption over the drawings file at path, whose lines
// are lines now (none for a missing file), for a lottery of ballsPerDrawing
// numbers; chosen is the line chosen in "Last Drawing:" as it was read
// (nullopt: none was). In this order: a file that holds no drawing stops the
// command (the chosen line named when it is still there); a chosen line the
// file no longer holds as it was read, or no chosen line, stops it with the
// list outdated; a chosen line that holds no drawing stops it; a chosen
// drawing still in place lets the filter run.
LastDrawingCheck CheckLastDrawing(const std::string& caption, const std::string& path,
                                  const std::vector<std::string>& lines, int ballsPerDrawing,
                                  const std::optional<ChosenDrawingsLine>& chosen);
