// The lottery's files are read as they are; a line that does not read at all
// is named once, with its file, its number and its text.
#include "base/MainState.h"
#include "shell/FileChecks.h"
#include "support/ProgramFolder.h"
#include "support/RandomBytes.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
