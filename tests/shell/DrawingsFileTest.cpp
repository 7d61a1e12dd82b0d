#include "shell/DrawingsFile.h"

#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(DrawingsFileTest, DisplayLinesPadTheLabelsOfEightAndNineCharacters) {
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
    EXPECT_EQ(ComposeDrawingLine(2014, 3, 3, "  01 05 11 23 45 53 "), "3/3/2014 01 05 11 23 45 53");
    EXPECT_EQ(ComposeDrawingLine(2010, 11, 12, "7"), "11/12/2010 7");
}

TEST(DrawingsFileTest, OnlyReadableNumbersAreStored) {
    const std::pair<std::string, bool> numbers[] = {
        {"01 05 11 23 45 53", true},
        {" 01 05 ", true},
        {"4 7 13-16", true},
        {"", false},
        {"   ", false},
        {"null", false},
        {"01  05", false},
        {"01 y5", false},
        {"01,05", false},
    };
    for (const auto& [text, accepted] : numbers)
        EXPECT_EQ(CheckDrawingNumbers(text).empty(), accepted) << "[" << text << "]";
    EXPECT_NE(CheckDrawingNumbers("01 y5").find("'y5' is not a valid integer value"), std::string::npos);

    const std::pair<std::string, bool> lines[] = {
        {"1/2/2010 03 11 23", true}, {" 1/2/2010 03 11 23 ", true}, {"03", true}, {"", false}, {"  ", false},
        {"1/2/2010", false},         {"1/2/2010 03 1l", false},
    };
    for (const auto& [line, accepted] : lines)
        EXPECT_EQ(CheckDrawingLine(line).empty(), accepted) << "[" << line << "]";
}

TEST(DrawingsFileTest, ADrawingOfMoreNumbersThanATicketHoldsIsNeitherStoredNorDownloaded) {
    EXPECT_TRUE(CheckDrawingNumbers("1-80").empty());
    for (const std::string text : {"1-81", "1-1000000", "1-2147483647"})
        EXPECT_NE(CheckDrawingNumbers(text).find("The drawing holds more than 80 numbers"), std::string::npos) << text;
    EXPECT_FALSE(ReadDownloadedDrawings("1/2/2014 01 02 03\n1/5/2014 1-1000000\n"));
}

TEST(DrawingsFileTest, ExportTargetEndsInTxt) {
    const std::pair<std::string, std::string> cases[] = {
        {"/tmp/out", "/tmp/out.Txt"},     {"/tmp/out.txt", "/tmp/out.Txt"},     {"/tmp/out.TXT", "/tmp/out.Txt"},
        {"/tmp/out.Txt", "/tmp/out.Txt"}, {"/tmp/out.tXt", "/tmp/out.tXt.Txt"}, {"/tmp/out.csv", "/tmp/out.csv.Txt"},
    };
    for (const auto& [chosen, target] : cases) EXPECT_EQ(DrawingsExportTarget(chosen), target) << chosen;
}

TEST(DrawingsFileTest, DownloadPathDropsBlanksAndDashes) {
    EXPECT_EQ(DrawingsDownloadPath("/p/Drawings/Daily Pick539.Txt"), "/download2/drawingsdownload/DailyPick539.Txt");
    EXPECT_EQ(DrawingsDownloadPath("/p/Drawings/Pick-3 Day.Txt"), "/download2/drawingsdownload/Pick3Day.Txt");
}

TEST(DrawingsFileTest, OnlyABodyOfDrawingLinesIsADrawingsFile) {
    const auto good = ReadDownloadedDrawings("1/2/2014 01 02 03\n1/5/2014 04 05 06\r\n\r\n");
    ASSERT_TRUE(good);
    EXPECT_EQ(*good, (std::vector<std::string>{"1/2/2014 01 02 03", "1/5/2014 04 05 06"}));
    const std::string refused[] = {
        "",
        "\r\n\r\n",
        "<html><body>Not Found</body></html>",
        "<!DOCTYPE html>\n<html>\n",
        "1/2/2014 01 02 03\n<p>oops</p>",
        "1/2/2014 01 02 03\n\n1/5/2014 04 05 06",
        "1/2/2014\n",
        "0102\n",
        std::string("1/2/2014 01 02\0 03", 18),
    };
    for (const std::string& body : refused) EXPECT_FALSE(ReadDownloadedDrawings(body)) << body;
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
