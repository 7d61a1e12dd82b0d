#pragma once
// Lines of the files the main window reads for the current lottery that do not
// read at all (binary data, an ini file without a section line), and the lines
// of the drawings file that hold no drawing. The settings files keep such
// lines as they are; the drawings list keeps one item per line, and every
// other reader passes over the lines that hold no drawing. The user is told
// at each start and change of lottery which file is damaged, and where.
#include <cstddef>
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

// Why Start Filtering stops when a ticked filter, caption, compares with the
// last drawing while the line chosen as the last drawing holds no drawing:
// the filter, then the line of the drawings file at path described as above.
std::string ChosenLineWithoutDrawingMessage(const std::string& caption, const std::string& path,
                                            const UnreadableFileLine& line);
