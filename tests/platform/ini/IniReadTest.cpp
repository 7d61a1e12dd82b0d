/*
 * Checks reading through TIniFile: a missing or unusable path yields every default, section and
 * key names match without regard to case or surrounding blanks, two blocks of one section merge
 * with the first duplicate key winning, and integers and booleans fall back to the default unless
 * the text is an integer. Also checks that each call rereads the file, that SetPath moves reads
 * and writes to another file, and which lines IniDocument reports as unreadable.
 */
#include "platform/ini/IniDocument.h"
#include "platform/ini/IniFile.h"

#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using IniReadTest = ProgramFolderTest;

using Names = std::vector<std::string>;

// One key per case, v0, v1 and so on, so each case's line can be looked up by its index.
std::string KeyOf(size_t index) {
    std::string key = "v";
    key += std::to_string(index);
    return key;
}

TEST_F(IniReadTest, MissingFileReadsEveryDefault) {
    // A missing file, a file in a missing folder, a folder and an empty path must all read as no
    // file at all.
    for (const std::string& path :
         {folder.File("Nothing.ini"), folder.File("NoFolder/Nothing.ini"), folder.Path(), std::string()}) {
        SCOPED_TRACE(path);
        const TIniFile ini(path);
        EXPECT_EQ(ini.ReadString("LotteryParam", "ProgramName", "fallback"), "fallback");
        EXPECT_EQ(ini.ReadInteger("LotteryParam", "Width", -7), -7);
        EXPECT_TRUE(ini.ReadBool("LotteryParam", "Run", true));
        EXPECT_FALSE(ini.ReadBool("LotteryParam", "Run", false));
        EXPECT_FALSE(ini.SectionExists("LotteryParam"));
        EXPECT_FALSE(ini.ValueExists("LotteryParam", "Width"));
        EXPECT_EQ(ini.ReadSection("LotteryParam"), Names{});
        EXPECT_EQ(ini.ReadSections(), Names{});
    }
}

// CRLF lines with a comment, a key before any section, a padded section name, two blocks of one
// section in different case, a line without '=', a commented key, a duplicate key, tabs, '=' and
// ';' inside values, and a last line without its line end.
const char* const kSample = "; written by hand\r\n"
                            "orphan=before any section\r\n"
                            "[ LotteryParam ]\r\n"
                            "ProgramName = My Lotto  \r\n"
                            "Width=904\r\n"
                            "Empty=\r\n"
                            "  Spaced   =   a b  \r\n"
                            "junk line without equals\r\n"
                            ";Height=641\r\n"
                            "Dup=first\r\n"
                            "Tabbed\t=\tx\t\r\n"
                            "\r\n"
                            "[lotteryparam]\r\n"
                            "dup=second\r\n"
                            "Late=from the second block\r\n"
                            "[Other]\r\n"
                            "Width=1\r\n"
                            "Eq=a=b\r\n"
                            "Semi=1 ; stays in the value";

struct ReadCase {
    const char* section;
    const char* key;
    const char* expected;
};

TEST_F(IniReadTest, ReadStringFollowsTheLinesOfTheFile) {
    folder.WriteFile("Current_Set.ini", kSample);
    const TIniFile ini(folder.File("Current_Set.ini"));
    // Names and values lose surrounding blanks and tabs, and ';' only starts a comment at the
    // start of a line, so Semi keeps it; a key before the first section belongs to no section, not
    // to "".
    const ReadCase cases[] = {
        {"LotteryParam", "ProgramName", "My Lotto"},
        {"LOTTERYPARAM", "programname", "My Lotto"},
        {"lotteryParam", "WIDTH", "904"},
        {"LotteryParam", "Empty", ""},
        {"LotteryParam", "Spaced", "a b"},
        {"LotteryParam", "Tabbed", "x"},
        {"LotteryParam", "junk line without equals", "<default>"},
        {"LotteryParam", "Height", "<default>"},
        {"LotteryParam", ";Height", "<default>"},
        {"LotteryParam", "Dup", "first"},
        {"LotteryParam", "Late", "from the second block"},
        {"LotteryParam", "Eq", "<default>"},
        {"Other", "Width", "1"},
        {"Other", "Eq", "a=b"},
        {"Other", "Semi", "1 ; stays in the value"},
        {"", "orphan", "<default>"},
        {"Missing", "Width", "<default>"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), c.expected);
        // ValueExists is true for every key that has a line, Empty included, even though its value
        // is "".
        EXPECT_EQ(ini.ValueExists(c.section, c.key), std::string(c.expected) != "<default>");
    }
}

TEST_F(IniReadTest, SectionsAndKeysAreListedOnceInFileOrder) {
    folder.WriteFile("Current_Set.ini", kSample);
    const TIniFile ini(folder.File("Current_Set.ini"));
    // Each section is listed once, spelled as it first appears.
    EXPECT_EQ(ini.ReadSections(), (Names{"LotteryParam", "Other"}));
    // Both blocks are merged; Dup appears once, spelled as its first line, and Late from the
    // second block follows.
    EXPECT_EQ(ini.ReadSection("lotteryparam"),
              (Names{"ProgramName", "Width", "Empty", "Spaced", "Dup", "Tabbed", "Late"}));
    EXPECT_EQ(ini.ReadSection("Missing"), Names{});
    EXPECT_TRUE(ini.SectionExists("OTHER"));
    EXPECT_FALSE(ini.SectionExists("Missing"));
}

// ReadInteger accepts a sign, $ or 0x hex and surrounding blanks, and gives the default for
// anything else or a value outside int; ReadBool is true for any integer but 0.
TEST_F(IniReadTest, IntegersAndBooleansReadTheDefaultUnlessTheValueIsAnInteger) {
    struct Case {
        const char* text;
        int integer;  // read with the default 99
        int boolean;  // 1, 0, or -1 for the caller's default
    };
    const Case cases[] = {
        {"12", 12, 1},     {"-7", -7, 1},
        {"+3", 3, 1},      {"0", 0, 0},
        {"1", 1, 1},       {"2", 2, 1},
        {"$1F", 31, 1},    {"0x10", 16, 1},
        {"   5   ", 5, 1}, {"12abc", 99, -1},
        {"", 99, -1},      {" ", 99, -1},
        {"1.5", 99, -1},   {"2147483648", 99, -1},
        {"true", 99, -1},  {"yes", 99, -1},
        {"1 2", 99, -1},   {"-2147483648", -2147483647 - 1, 1},
    };
    std::string text = "[Values]\r\n";
    for (size_t i = 0; i < std::size(cases); ++i) text += KeyOf(i) + "=" + cases[i].text + "\r\n";
    folder.WriteFile("Values.ini", text);
    const TIniFile ini(folder.File("Values.ini"));

    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string key = KeyOf(i);
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(ini.ReadInteger("Values", key, 99), c.integer);
        // Reading with both defaults tells a parsed value from a fallback: for boolean -1 the
        // results follow the default, true then false.
        EXPECT_EQ(ini.ReadBool("Values", key, true), c.boolean != 0);
        EXPECT_EQ(ini.ReadBool("Values", key, false), c.boolean == 1);
    }
    EXPECT_EQ(ini.ReadInteger("Values", "missing", 99), 99);
}

// Nothing is cached, so a rewrite of the file or a write by another TIniFile shows on the next
// read.
TEST_F(IniReadTest, EveryCallReadsTheFileAfresh) {
    folder.WriteFile("Current_Set.ini", "[LotteryParam]\r\nRun=1\r\n");
    const TIniFile ini(folder.File("Current_Set.ini"));
    EXPECT_EQ(ini.ReadInteger("LotteryParam", "Run", 0), 1);

    folder.WriteFile("Current_Set.ini", "[LotteryParam]\r\nRun=2\r\n");
    EXPECT_EQ(ini.ReadInteger("LotteryParam", "Run", 0), 2);

    TIniFile other(folder.File("Current_Set.ini"));
    other.WriteInteger("LotteryParam", "Run", 3);
    EXPECT_EQ(ini.ReadInteger("LotteryParam", "Run", 0), 3);
}

TEST_F(IniReadTest, PointingAtAnotherFileReadsAndWritesThatFile) {
    folder.WriteFile("Lottery_Set.ini", "[PlayLottery]\r\nName=Lotto\r\n");
    folder.WriteFile("Pick 6/Current_Set.ini", "[LotteryParam]\r\nName=Pick\r\n");
    TIniFile ini;
    // A default-constructed TIniFile has an empty path until SetPath is called.
    EXPECT_EQ(ini.Path(), "");

    ini.SetPath(folder.File("Lottery_Set.ini"));
    EXPECT_EQ(ini.Path(), folder.File("Lottery_Set.ini"));
    EXPECT_EQ(ini.ReadString("PlayLottery", "Name", ""), "Lotto");

    ini.SetPath(folder.File("Pick 6/Current_Set.ini"));
    EXPECT_EQ(ini.ReadString("PlayLottery", "Name", "none"), "none");
    ini.WriteString("LotteryParam", "Name", "Changed");
    // The write goes only to the current path, keeping the file's CRLF lines, and the file read
    // before stays untouched.
    EXPECT_EQ(folder.ReadFile("Pick 6/Current_Set.ini"), "[LotteryParam]\r\nName=Changed\r\n");
    EXPECT_EQ(folder.ReadFile("Lottery_Set.ini"), "[PlayLottery]\r\nName=Lotto\r\n");
}

// Lines with a control byte other than tab are reported, and in a file with no section line so is
// every line that is neither blank nor a comment.
TEST(IniDocumentLines, EveryLineThatDoesNotReadAtAllIsFound) {
    using Lines = std::vector<std::pair<size_t, std::string>>;
    const struct {
        const char* name;
        std::string bytes;
        Lines lines;  // index and text, in file order
    } cases[] = {
        {"sections and keys", "[LotteryParam]\r\nWidth=904\r\n\tHeight = 641\r\n", {}},
        {"an empty file", "", {}},
        {"comments, blanks and odd lines in a section", "; saved\r\n\r\n[A]\r\nno key here\r\n", {}},
        {"a last line without its end", "[A]\r\nk=v\r", {}},
        {"a NUL byte", std::string("[A]\r\nk=v\0w\r\n", 12), {{1, std::string("k=v\0w", 5)}}},
        {"a control byte before the section", "\x1B[A]\r\n", {{0, "\x1B[A]"}}},
        {"control bytes on several lines", "[A]\r\na=\x01\r\nb=2\r\n\x7F\r\n", {{1, "a=\x01"}, {3, "\x7F"}}},
        {"no section line", "; note\r\n\r\nWidth=904\r\nHeight=641\r\n", {{2, "Width=904"}, {3, "Height=641"}}},
        {"no section line, a control byte", "a\x02\r\n; note\r\nb\r\n", {{0, "a\x02"}, {2, "b"}}},
        {"HTML text", "<html>hello</html>\n", {{0, "<html>hello</html>"}}},
    };
    for (const auto& c : cases) {
        Lines found;
        // Each reported line carries its 0-based index and its text without the line end.
        for (const auto& line : IniDocument(c.bytes).UnreadableLines()) found.emplace_back(line.index, line.text);
        EXPECT_EQ(found, c.lines) << c.name;
    }
}

}  // namespace
