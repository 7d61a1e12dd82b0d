// A line of the lottery's files that does not read at all is named with its
// file, its number and its text, ten of them at most, and the warning says
// what becomes of it.
#include "base/MainState.h"
#include "shell/FileChecks.h"
#include "support/ProgramFolder.h"
#include "support/RandomBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using FileChecksTest = ProgramFolderTest;

// The lines every reader passes over, and those holding control bytes, are
// named by their index in the drawings list, each once.
TEST_F(FileChecksTest, DrawingsLinesWithoutDrawingOrWithControlBytesAreNamedByTheirListIndex) {
    const std::string path = folder.File("Drawings/Test.Txt");
    // One drawings file per row: its bytes, the report expected, and how many lines hold no
    // drawing of three numbers; both date forms read as drawings, and blank lines are neither
    // named nor counted.
    const struct Case {
        const char* what;
        std::string bytes;
        std::string named;
        std::size_t passedOver;
    } cases[] = {
        {"drawings", "1/2/2014 01 02 03\r\n2014-01-05 04 05 06 07\r\n\r\n   \r\n", "", 0},
        {"a letter", "1/2/2014 01 02 03\r\n1/5/2014 04 05 x\r\n",
         path + ": line 2 cannot be read: \"1/5/2014 04 05 x\"", 1},
        {"two numbers of three", "1/2/2014 01 02\r\n1/5/2014 04 05 06\r\n",
         path + ": line 1 cannot be read: \"1/2/2014 01 02\"", 1},
        // a control byte in the label or among the numbers: no drawing
        {"a control byte", "1/2/2014\x01 01 02 03\r\n1/5/2014 04\0 05 06\r\n"s,
         path + ": line 1 cannot be read: \"1/2/2014\\x01 01 02 03\"\n" + path +
             ": line 2 cannot be read: \"1/5/2014 04\\x00 05 06\"",
         2},
        {"text lines", "hello world\r\n1/2/2014 01\x01\r\nfoo bar baz\r\n1/5/2014 01 02 03\r\n",
         path + ": line 1 cannot be read: \"hello world\"\n" + path +
             ": line 2 cannot be read: \"1/2/2014 01\\x01\"\n" + path + ": line 3 cannot be read: \"foo bar baz\"",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.WriteFile("Drawings/Test.Txt", c.bytes);
        // The 3 is the count of numbers a line must hold to be a drawing, as the row of two
        // numbers shows.
        const LinesCheck check = CheckDrawingsFileLines(path, 3);
        EXPECT_EQ(check.Lines, c.named);
        EXPECT_EQ(check.PassedOverDrawings, c.passedOver);
    }
    // A file that does not exist gives an empty report, not an error.
    EXPECT_EQ(CheckDrawingsFileLines(folder.File("Drawings/None.Txt"), 3).Lines, "");

    folder.WriteFile("Drawings/Test.Txt", RandomBytes(3000));
    const std::string report = CheckDrawingsFileLines(path, 3).Lines;
    // Whatever the random bytes hold, the report begins with a named line of this path.
    EXPECT_EQ(report.rfind(path + ": line ", 0), 0u) << report;
    std::size_t lines = 0;
    // start may equal the size, so a last line with no newline after it still counts; lines is
    // raised by the loop's own step.
    for (std::size_t start = 0; start <= report.size(); ++lines) {
        const std::size_t end = std::min(report.find('\n', start), report.size());
        // The bound allows the path, 40 characters for the fixed words and line number, forty
        // quoted bytes at up to four characters each as \xNN, and the three dots.
        EXPECT_LE(end - start, path.size() + 40 + 40 * 4 + 3) << "the line is quoted short";
        start = end + 1;
    }
    // At most MaxNamedLines named lines, plus the one line that counts the rest.
    EXPECT_LE(lines, MaxNamedLines + 1);
}

TEST_F(FileChecksTest, IniFilesOfRandomBytesOrWithoutSectionsAreNamed) {
    const std::string path = folder.File("Test/Current_Set.ini");
    // Lines before any section header are named even when they read as key=value; the same line
    // after [LotteryParam] passes.
    folder.WriteFile("Test/Current_Set.ini", "Width=904\r\nHeight=641\r\n");
    EXPECT_EQ(CheckIniFileLines(path),
              path + ": line 1 cannot be read: \"Width=904\"\n" + path + ": line 2 cannot be read: \"Height=641\"");
    folder.WriteFile("Test/Current_Set.ini", RandomBytes(3000));
    EXPECT_EQ(CheckIniFileLines(path).rfind(path + ": line ", 0), 0u);
    folder.WriteFile("Test/Current_Set.ini", "[LotteryParam]\r\nWidth=904\r\n");
    EXPECT_EQ(CheckIniFileLines(path), "");
    EXPECT_EQ(CheckIniFileLines(folder.File("Test/None.ini")), "");
}

// Each report names every line that does not read, up to ten, then counts the
// others.
TEST_F(FileChecksTest, ReportsNameTenLinesThenCountTheRest) {
    // Each round writes, for every i, an ini pair of a key holding \x01 and a good key, and a
    // drawings pair of a text line and a two-number drawing, then builds the expected reports by
    // hand.
    const std::string ini = folder.File("Test/Current_Set.ini");
    const std::string drawings = folder.File("Drawings/Test.Txt");
    const struct {
        std::size_t lines;
        std::string more;  // the last line of the report, after the lines named
    } cases[] = {{1, ""}, {2, ""}, {10, ""}, {11, "... and 1 more line"}, {12, "... and 2 more lines"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        std::string iniBytes = "[LotteryParam]\r\n";
        std::string drawingBytes;
        std::vector<std::string> drawingLines;
        std::vector<std::size_t> passedOver;  // every text line
        std::string iniReport, drawingsReport, passedReport;
        for (std::size_t i = 0; i < c.lines; ++i) {
            const std::string n = std::to_string(i + 1);
            iniBytes += "Key" + n + "=\x01\r\nGood" + n + "=1\r\n";
            drawingLines.push_back("line " + n + " of text");
            drawingLines.push_back("1/2/2014 01 02");
            // The text line of round i sits at index 2i of the drawings list.
            passedOver.push_back(2 * i);
            // Past MaxNamedLines a line is still written to the files and counted, but left out of
            // the reports; with ten named, the rows of 11 and 12 expect one "... and N more" line,
            // singular for one.
            if (i >= MaxNamedLines) continue;
            const auto named = [&](const std::string& path, std::size_t index, const std::string& text) {
                // The newline goes between named lines only, never before the first.
                return (i == 0 ? "" : "\n") + path + ": line " + std::to_string(index + 1) + " cannot be read: \"" +
                       text + "\"";
            };
            iniReport += named(ini, 2 * i + 1, "Key" + n + "=\\x01");
            drawingsReport += named(drawings, 2 * i, "line " + n + " of text");
        }
        // The passed-over report names the same lines as the file check, so it is copied before
        // the "more" line is added to each.
        passedReport = drawingsReport;
        if (!c.more.empty()) {
            iniReport += "\n" + c.more;
            drawingsReport += "\n" + c.more;
            passedReport += "\n" + c.more;
        }
        for (const std::string& line : drawingLines) drawingBytes += line + "\r\n";
        folder.WriteFile("Test/Current_Set.ini", iniBytes);
        folder.WriteFile("Drawings/Test.Txt", drawingBytes);

        EXPECT_EQ(CheckIniFileLines(ini), iniReport);
        // With two numbers asked, "1/2/2014 01 02" is a drawing and only the text lines count,
        // c.lines of them.
        const LinesCheck check = CheckDrawingsFileLines(drawings, 2);
        EXPECT_EQ(check.Lines, drawingsReport);
        EXPECT_EQ(check.PassedOverDrawings, c.lines);
        // DescribePassedOverDrawings gets the lines and indexes directly rather than reading the
        // file, and must give the same text.
        EXPECT_EQ(DescribePassedOverDrawings(drawings, drawingLines, passedOver, true).Lines, passedReport);
    }
}

TEST_F(FileChecksTest, TheLotteryReportNamesEachBadFileOnce) {
    // CheckLotteryFiles reads these globals; they are cleared at the end so later tests do not see
    // them.
    AppPath = folder.Path();
    LotteryPath = folder.File("Test/");
    DrawingsFile = folder.File("Drawings/Test.Txt");
    BallsPerDrawing = 1;
    // The lottery named here keeps its settings in Test/, where LotteryPath points.
    folder.WriteFile("Lottery_Set.ini", "[PlayLottery]\r\nLotteryName=Test\r\n");
    folder.WriteFile("Test/Current_Set.ini", "\x01\x02\r\n\x03\r\n");
    // A line with control bytes that holds no drawing either is named once.
    folder.WriteFile("Drawings/Test.Txt", "1/2/2014 01\x7F\r\n\x05\r\n1/5/2014 x\r\n1/9/2014 07\r\n");
    const std::string ini = LotteryPath + "Current_Set.ini";
    const LinesCheck check = CheckLotteryFiles();
    EXPECT_EQ(check.Lines,
              ini + ": line 1 cannot be read: \"\\x01\\x02\"\n" + ini + ": line 2 cannot be read: \"\\x03\"\n" +
                  DrawingsFile + ": line 1 cannot be read: \"1/2/2014 01\\x7F\"\n" + DrawingsFile +
                  ": line 2 cannot be read: \"\\x05\"\n" + DrawingsFile + ": line 3 cannot be read: \"1/5/2014 x\"");
    EXPECT_EQ(check.PassedOverDrawings, 3u);
    // Lines of the ini were named, so SettingsLines is set.
    EXPECT_TRUE(check.SettingsLines);
    // What is a drawing follows the lottery's count of numbers.
    BallsPerDrawing = 2;
    // With two numbers asked, "1/9/2014 07" holds too few and is passed over as well.
    EXPECT_EQ(CheckLotteryFiles().PassedOverDrawings, 4u);
    folder.WriteFile("Test/Current_Set.ini", "[LotteryParam]\r\n");
    folder.WriteFile("Drawings/Test.Txt", "1/2/2014 01 02\r\n");
    EXPECT_EQ(CheckLotteryFiles().Lines, "");
    EXPECT_EQ(CheckLotteryFiles().PassedOverDrawings, 0u);
    // Damaged drawing lines alone are no settings lines.
    folder.WriteFile("Drawings/Test.Txt", "1/2/2014 x\r\n");
    // The drawings line is still named and counted, but the flag stays off since the ini reads.
    EXPECT_FALSE(CheckLotteryFiles().SettingsLines);
    EXPECT_EQ(CheckLotteryFiles().PassedOverDrawings, 1u);
    // Cleared with plain statements; a failed EXPECT above does not return, so these still run.
    AppPath.clear();
    LotteryPath.clear();
    DrawingsFile.clear();
    BallsPerDrawing = 0;
}

// The drawing lines the default conditions passed over join the one warning:
// each of them named as a damaged line is, and what was built.
TEST_F(FileChecksTest, PassedOverDrawingLinesJoinTheWarning) {
    const std::string path = "/p/Drawings/Test.Txt";
    const std::vector<std::string> lines = {"1/2/2014 01 02", "1/5/2014 04\x01", "1/9/2014 5O 06", "1/9/2014 x"};
    const std::string header = "Some files of this lottery hold lines that cannot be read:\n";
    const std::string built =
        "The default conditions were measured on the drawings that can be read, passing over 1 line of the drawings "
        "file.";
    const std::string none =
        "No line of the drawings file can be read as a drawing: the filter conditions stay as they were.";
    const std::string line2 = path + ": line 2 cannot be read: \"1/5/2014 04\\x01\"";
    const std::string line3 = path + ": line 3 cannot be read: \"1/9/2014 5O 06\"";
    const std::string line4 = path + ": line 4 cannot be read: \"1/9/2014 x\"";

    const PassedOverDrawings one = DescribePassedOverDrawings(path, lines, {2}, true);
    EXPECT_EQ(one.Lines, line3);
    EXPECT_EQ(one.Summary, built);
    // With false the summary says the conditions stay as they were; the three lines are named in
    // list order.
    const PassedOverDrawings three = DescribePassedOverDrawings(path, lines, {1, 2, 3}, false);
    EXPECT_EQ(three.Lines, line2 + "\n" + line3 + "\n" + line4);
    EXPECT_EQ(three.Summary, none);
    // Two lines take the plural "lines".
    EXPECT_EQ(DescribePassedOverDrawings(path, lines, {2, 3}, true).Summary,
              "The default conditions were measured on the drawings that can be read, passing over 2 lines of the "
              "drawings file.");

    EXPECT_TRUE(one.Built);
    EXPECT_FALSE(three.Built);

    // At start-up every line passed over is named, and the summary says that
    // every window passes them over.
    EXPECT_EQ(PassedOverDrawingsSummary(0), "");
    EXPECT_EQ(PassedOverDrawingsSummary(1),
              "Every window passes over the 1 line of the drawings file that holds no drawing; \"Edit Drawings\" "
              "lists it, to mend or delete it.");
    EXPECT_EQ(PassedOverDrawingsSummary(1393),
              "Every window passes over the 1393 lines of the drawings file that hold no drawing; \"Edit Drawings\" "
              "lists them, to mend or delete them.");

    // The warning says of each file what becomes of its lines.
    const std::string settings = "The settings files keep their lines named here as they are.";
    const std::string passedOne = PassedOverDrawingsSummary(1);
    // LinesCheckSummary puts the settings sentence first and the passed-over sentence after it on
    // a new line; each appears only when its flag or count calls for it, whatever Lines holds.
    const struct {
        bool settingsLines;
        std::size_t passedOver;
        std::string summary;
    } summaries[] = {
        {false, 0, ""}, {true, 0, settings}, {false, 1, passedOne}, {true, 1, settings + "\n" + passedOne}};
    for (const auto& c : summaries)
        EXPECT_EQ(
            LinesCheckSummary({.Lines = "named", .SettingsLines = c.settingsLines, .PassedOverDrawings = c.passedOver}),
            c.summary)
            << c.settingsLines << " " << c.passedOver;

    // Empty lines give an empty message; otherwise the header comes first, and a summary, when
    // given, follows after an empty line.
    EXPECT_EQ(UnreadableLinesMessage("", ""), "");
    EXPECT_EQ(UnreadableLinesMessage(line2, ""), header + line2);
    EXPECT_EQ(UnreadableLinesMessage(one.Lines, one.Summary), header + line3 + "\n\n" + built);
    EXPECT_EQ(UnreadableLinesMessage(three.Lines, three.Summary),
              header + line2 + "\n" + line3 + "\n" + line4 + "\n\n" + none);
}

}  // namespace
