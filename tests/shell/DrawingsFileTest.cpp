/*
 * Tests the helpers around a lottery's drawings text file: the text shown in the list for a line,
 * a new line built from a date and numbers, the export and download file names, the check that
 * takes a whole text only when every line is a drawing, the save that goes through a temporary
 * file, and the count of local drawings a download would lose. CheckDrawingsText works on lines
 * already split by SplitTextLines and, in these cases, gives either its Lines or a Problem, not
 * both.
 */
#include "shell/DrawingsFile.h"

#include "base/TextFileLines.h"
#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(DrawingsFileTest, DisplayLinesPadTheLabelsOfEightAndNineCharacters) {
    // The first word is the label and the rest go in brackets; the blanks after the label shrink
    // as it grows, five after eight characters, three after nine, one after ten, and a line of one
    // word gets an empty label.
    const std::pair<std::string, std::string> cases[] = {
        {"1/2/2010 03 11 23 41 50 12", " 1/2/2010     ----  [03 11 23 41 50 12]"},
        {"11/2/2010 03 11", " 11/2/2010   ----  [03 11]"},
        {"11/12/2010 03 11", " 11/12/2010 ----  [03 11]"},
        {"03 11 23", " 03 ----  [11 23]"},
        {"0311", "  ----  [0311]"},
    };
    for (const auto& [line, shown] : cases) EXPECT_EQ(DrawingDisplayLine(line), shown) << line;
}

TEST(DrawingsFileTest, NewLinesCarryTheDateWithoutLeadingZerosAndTheTrimmedNumbers) {
    // Year, month and day turn into month/day/year without leading zeros, and the numbers text is
    // trimmed at both ends but kept as typed inside.
    EXPECT_EQ(ComposeDrawingLine(2014, 3, 3, "  01 05 11 23 45 53 "), "3/3/2014 01 05 11 23 45 53");
    EXPECT_EQ(ComposeDrawingLine(2010, 11, 12, "7"), "11/12/2010 7");
}

TEST(DrawingsFileTest, ExportTargetEndsInTxt) {
    // Only ".txt" written all lower case, all upper case or as ".Txt" is replaced; any other case
    // or extension keeps its text and gets ".Txt" appended.
    const std::pair<std::string, std::string> cases[] = {
        {"/tmp/out", "/tmp/out.Txt"},     {"/tmp/out.txt", "/tmp/out.Txt"},     {"/tmp/out.TXT", "/tmp/out.Txt"},
        {"/tmp/out.Txt", "/tmp/out.Txt"}, {"/tmp/out.tXt", "/tmp/out.tXt.Txt"}, {"/tmp/out.csv", "/tmp/out.csv.Txt"},
    };
    for (const auto& [chosen, target] : cases) EXPECT_EQ(DrawingsExportTarget(chosen), target) << chosen;
}

TEST(DrawingsFileTest, DownloadPathDropsBlanksAndDashes) {
    // The folder is replaced by the fixed download folder and the blanks and dashes of the file
    // name are dropped, so "Pick-3 Day" becomes "Pick3Day".
    EXPECT_EQ(DrawingsDownloadPath("/p/Drawings/Daily Pick539.Txt"), "/download2/drawingsdownload/DailyPick539.Txt");
    EXPECT_EQ(DrawingsDownloadPath("/p/Drawings/Pick-3 Day.Txt"), "/download2/drawingsdownload/Pick3Day.Txt");
}

TEST(DrawingsFileTest, AWholeFileIsTakenOnlyWhenEveryLineIsADrawing) {
    const LotteryShape fiveOf39{39, 5, 0, 0};
    const DrawingsText good =
        CheckDrawingsText(SplitTextLines("1/2/2014 01 02 03 04 05\n1/5/2014 04 05 06 07 70\r\n\r\n"), fiveOf39);
    EXPECT_EQ(good.Problem, "");
    EXPECT_EQ(good.Lines, (std::vector<std::string>{"1/2/2014 01 02 03 04 05", "1/5/2014 04 05 06 07 70"}));

    // The last row is built with an explicit length of 24 so its NUL byte stays in the string; the
    // problem shows that byte as \x00.
    const std::pair<std::string, std::string> refused[] = {
        {"", "it holds no drawings"},
        {"\r\n\r\n", "it holds no drawings"},
        {"<!DOCTYPE html>\n<html>\n",
         "line 1 \"<!DOCTYPE html>\": the line must begin with the date written month/day/year (for example "
         "3/18/2014), not \"<!DOCTYPE\""},
        {"1/2/2014 01 02 03 04 05\n2/1/2026 01 01 01 01 01\n",
         "line 2 \"2/1/2026 01 01 01 01 01\": the main number 01 is drawn twice"},
        {"1/2/2014 01 02 03 04 05\n\n1/5/2014 04 05 06 07 08", "line 2 \"\": the line is empty"},
        {std::string("1/2/2014 01 02\0 03 04 05", 24),
         "line 1 \"1/2/2014 01 02\\x00 03 04 05\": \"02\\x00\" is not a number"},
    };
    // A refused text leaves Lines empty: no part of the file is taken when one line fails.
    for (const auto& [text, problem] : refused) {
        const DrawingsText checked = CheckDrawingsText(SplitTextLines(text), fiveOf39);
        EXPECT_EQ(checked.Problem, problem) << text;
        EXPECT_TRUE(checked.Lines.empty()) << text;
    }
}

class DrawingsFileWriteTest : public ProgramFolderTest {};

TEST_F(DrawingsFileWriteTest, WritesCrLfLinesAndKeepsTheOldFileWhenTheWriteFails) {
    const std::string path = folder.File("Drawings/New/Test.Txt");
    EXPECT_TRUE(LoadDrawingsLines(path).empty());
    SaveDrawingsLines(path, {"1/2/2014 01 02", "1/5/2014 03 04"});
    EXPECT_EQ(ReadBytes(path), "1/2/2014 01 02\r\n1/5/2014 03 04\r\n");
    EXPECT_EQ(LoadDrawingsLines(path), (std::vector<std::string>{"1/2/2014 01 02", "1/5/2014 03 04"}));

    // A folder in the way of the temporary file makes the write fail.
    std::filesystem::create_directories(path + ".tmp");
    EXPECT_THROW(SaveDrawingsLines(path, {"1/9/2014 05 06"}), EFileError);
    EXPECT_EQ(ReadBytes(path), "1/2/2014 01 02\r\n1/5/2014 03 04\r\n");
}

}  // namespace

namespace {

// Local drawings are matched against downloaded ones by date and numbers read as values, each
// downloaded line matching one local line, so a drawing held twice locally but downloaded once
// counts one lost; empty lines count for nothing, and a token that is no number, like 5O, matches
// only the same text, never 50.
TEST(DrawingsFileTest, LostDrawingsAreTheLocalLinesNoDownloadedLineHolds) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        Lines local;
        Lines downloaded;
        int lost;
    };
    const Lines two{"1/2/2014 01 02 03 04 05", "1/5/2014 06 07 08 09 10"};
    const Case cases[] = {
        {"same lines", two, two, 0},
        {"none before", {}, two, 0},
        {"shorter", two, {"1/2/2014 01 02 03 04 05"}, 1},
        {"nothing downloaded", two, {}, 2},
        {"longer but without one",
         two,
         {"1/2/2014 01 02 03 04 05", "1/9/2014 06 07 08 09 10", "1/12/2014 1 2 3 4 5"},
         1},
        {"numbers and dates by value", two, {"01/02/2014 1 2 3 4 5", "1/05/2014  6 7 8 9 010"}, 0},
        {"a number of another value", two, {"1/2/2014 01 02 03 04 50", "1/5/2014 06 07 08 09 10"}, 1},
        {"another date", two, {"1/3/2014 01 02 03 04 05", "1/5/2014 06 07 08 09 10"}, 1},
        {"a drawing twice is two drawings", {"1/2/2014 01 02", "1/2/2014 01 02"}, {"1/2/2014 1 2"}, 1},
        {"empty lines are no drawings", {"1/2/2014 01 02", "", "  "}, {"1/2/2014 01 02"}, 0},
        {"a damaged line matches only itself", {"8/1/2026 06 17 27 48 5O 05"}, {"8/1/2026 06 17 27 48 5O 5"}, 0},
        {"a damaged line is not a number", {"8/1/2026 06 17 27 48 5O 05"}, {"8/1/2026 06 17 27 48 50 05"}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(LostDrawingsCount(c.local, c.downloaded), c.lost) << c.name;
}

}  // namespace
