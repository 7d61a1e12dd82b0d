// The lottery's files are read as they are; a line that does not read at all
// is named once, with its file, its number and its text.
#include "base/MainState.h"
#include "shell/FileChecks.h"
#include "support/ProgramFolder.h"
#include "support/RandomBytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using FileChecksTest = ProgramFolderTest;

TEST_F(FileChecksTest, DrawingsLinesWithControlBytesAreNamedByTheirListIndex) {
    const std::string path = folder.File("Drawings/Test.Txt");
    folder.WriteFile("Drawings/Test.Txt", "1/2/2014 01 02 03\r\n1/5/2014 04 05 x\r\n");
    EXPECT_EQ(CheckDrawingsFileLines(path), "");  // a line that is no drawing still reads as text
    folder.WriteFile("Drawings/Test.Txt", "1/2/2014 01 02 03\r\n1/5/2014 04\0 05\r\n"s);
    EXPECT_EQ(CheckDrawingsFileLines(path), path + ": line 2 cannot be read: \"1/5/2014 04\\x00 05\"");
    EXPECT_EQ(CheckDrawingsFileLines(folder.File("Drawings/None.Txt")), "");

    folder.WriteFile("Drawings/Test.Txt", RandomBytes(3000));
    const std::string report = CheckDrawingsFileLines(path);
    EXPECT_EQ(report.rfind(path + ": line ", 0), 0u) << report;
    EXPECT_LE(report.size(), path.size() + 40 + 40 * 4 + 3) << "the line is quoted short";
}

TEST_F(FileChecksTest, IniFilesOfRandomBytesOrWithoutSectionsAreNamed) {
    const std::string path = folder.File("Test/Current_Set.ini");
    folder.WriteFile("Test/Current_Set.ini", "Width=904\r\nHeight=641\r\n");
    EXPECT_EQ(CheckIniFileLines(path), path + ": line 1 cannot be read: \"Width=904\"");
    folder.WriteFile("Test/Current_Set.ini", RandomBytes(3000));
    EXPECT_EQ(CheckIniFileLines(path).rfind(path + ": line ", 0), 0u);
    folder.WriteFile("Test/Current_Set.ini", "[LotteryParam]\r\nWidth=904\r\n");
    EXPECT_EQ(CheckIniFileLines(path), "");
    EXPECT_EQ(CheckIniFileLines(folder.File("Test/None.ini")), "");
}

TEST_F(FileChecksTest, TheLotteryReportNamesEachBadFileOnce) {
    AppPath = folder.Path();
    LotteryPath = folder.File("Test/");
    DrawingsFile = folder.File("Drawings/Test.Txt");
    folder.WriteFile("Lottery_Set.ini", "[PlayLottery]\r\nLotteryName=Test\r\n");
    folder.WriteFile("Test/Current_Set.ini", "\x01\x02\r\n\x03\r\n");
    folder.WriteFile("Drawings/Test.Txt", "1/2/2014 01\x7F\r\n\x05\r\n");
    EXPECT_EQ(CheckLotteryFiles(), LotteryPath + "Current_Set.ini: line 1 cannot be read: \"\\x01\\x02\"\n" +
                                       DrawingsFile + ": line 1 cannot be read: \"1/2/2014 01\\x7F\"");
    folder.WriteFile("Test/Current_Set.ini", "[LotteryParam]\r\n");
    folder.WriteFile("Drawings/Test.Txt", "1/2/2014 01 02\r\n");
    EXPECT_EQ(CheckLotteryFiles(), "");
    AppPath.clear();
    LotteryPath.clear();
    DrawingsFile.clear();
}

// The drawing lines the default conditions passed over join the one warning:
// the first of them named as a damaged line is, once, and what was built.
TEST_F(FileChecksTest, PassedOverDrawingLinesJoinTheWarningOnce) {
    const std::string path = "/p/Drawings/Test.Txt";
    const std::vector<std::string> lines = {"1/2/2014 01 02", "1/5/2014 04\x01", "1/9/2014 5O 06", "1/9/2014 x"};
    const std::string header =
        "Some files of this lottery hold lines that cannot be read; they are read as they are:\n";
    const std::string built =
        "The default conditions were measured on the drawings that can be read, passing over 1 line of the drawings "
        "file.";
    const std::string none =
        "No line of the drawings file can be read as a drawing: the filter conditions stay as they were.";
    const std::string line2 = path + ": line 2 cannot be read: \"1/5/2014 04\\x01\"";
    const std::string line3 = path + ": line 3 cannot be read: \"1/9/2014 5O 06\"";

    const PassedOverDrawings one = DescribePassedOverDrawings(path, lines, {2}, true);
    EXPECT_EQ(one.Line, line3);
    EXPECT_EQ(one.Summary, built);
    const PassedOverDrawings two = DescribePassedOverDrawings(path, lines, {1, 2, 3}, false);
    EXPECT_EQ(two.Line, line2);
    EXPECT_EQ(two.Summary, none);
    EXPECT_EQ(DescribePassedOverDrawings(path, lines, {2, 3}, true).Summary,
              "The default conditions were measured on the drawings that can be read, passing over 2 lines of the "
              "drawings file.");

    const struct {
        const char* what;
        std::string report;
        std::optional<PassedOverDrawings> passed;
        std::string message;
    } cases[] = {
        {"nothing to tell", "", std::nullopt, ""},
        {"a damaged file only", line2, std::nullopt, header + line2},
        {"a passed-over line only", "", one, header + line3 + "\n\n" + built},
        {"both, each line once", "/p/a.ini: line 1 cannot be read: \"x\"", one,
         header + "/p/a.ini: line 1 cannot be read: \"x\"\n" + line3 + "\n\n" + built},
        {"the same line already named", "/p/a.ini: line 1 cannot be read: \"x\"\n" + line2, two,
         header + "/p/a.ini: line 1 cannot be read: \"x\"\n" + line2 + "\n\n" + none},
    };
    for (const auto& c : cases) EXPECT_EQ(UnreadableLinesMessage(c.report, c.passed), c.message) << c.what;
}

}  // namespace
