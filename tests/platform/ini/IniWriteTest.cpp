/*
 * Tests that TIniFile writes change the file on disk as little as they must. WriteString replaces
 * the first matching key line in place, adds a key after the last key line of its section, or
 * appends a new section; EraseSection and DeleteKey remove every matching block or line. Each case
 * writes a fixture into the ProgramFolderTest folder, runs a fresh TIniFile on it, then compares
 * the exact bytes on disk and what that object reads back. Further tests cover created files, kept
 * permissions, refused names, and failed writes that must raise EFileError and leave no file
 * behind.
 */
#include "platform/Exceptions.h"
#include "platform/ini/IniFile.h"
#include "platform/text/Convert.h"

#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using IniWriteTest = ProgramFolderTest;

namespace fs = std::filesystem;

// The names of the files in a folder, so a test sees stray temporary files.
std::vector<std::string> FilesIn(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path)) names.push_back(entry.path().filename().string());
    // Sorted so that comparing two listings does not depend on the order directory_iterator yields
    // entries in, which is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

// One table row: before is written to disk first, after is the exact byte content expected once
// WriteString has run, and what labels the row in failure traces.
struct WriteCase {
    const char* what;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

TEST_F(IniWriteTest, WriteStringChangesOnlyTheLineItMust) {
    const WriteCase cases[] = {
        {"replaces the value in place, keeping spelling, spacing, comments and odd lines",
         "; settings\r\n[Main]\r\n  Width = 904  \r\njunk\r\n\tHeight=641\r\n\r\n[Other]\r\nWidth=1\r\n", "main",
         "WIDTH", "1000",
         "; settings\r\n[Main]\r\n  Width = 1000\r\njunk\r\n\tHeight=641\r\n\r\n[Other]\r\nWidth=1\r\n"},
        {"keeps LF line ends", "[Main]\nWidth=904\n[Other]\nWidth=1\n", "Other", "Width", "2",
         "[Main]\nWidth=904\n[Other]\nWidth=2\n"},
        {"fills an empty value", "[A]\r\nKey=\r\n", "A", "key", "v", "[A]\r\nKey=v\r\n"},
        {"empties a value", "[A]\r\nKey = v\r\n", "A", "Key", "", "[A]\r\nKey = \r\n"},
        {"writes a value with leading blanks again unchanged", "[A]\r\nKey= 1 2 \r\n", "A", "Key", " 1 2 ",
         "[A]\r\nKey= 1 2 \r\n"},
        {"replaces the first of two lines of the key", "[A]\r\nk=1\r\nk=2\r\n", "A", "k", "3", "[A]\r\nk=3\r\nk=2\r\n"},
        {"finds the key in a later block of the same section", "[A]\r\nx=1\r\n[B]\r\n[a]\r\ny=2\r\n", "A", "Y", "3",
         "[A]\r\nx=1\r\n[B]\r\n[a]\r\ny=3\r\n"},
        {"adds a key after the last key line of its section", "[Main]\r\nWidth=904\r\n; note\r\n\r\n[Other]\r\nX=1\r\n",
         "Main", "Height", "641", "[Main]\r\nWidth=904\r\nHeight=641\r\n; note\r\n\r\n[Other]\r\nX=1\r\n"},
        {"adds a key right after the line of a section without keys", "[Main]\r\n;k=1\r\n\r\n[Other]\r\n", "Main", "k",
         "2", "[Main]\r\nk=2\r\n;k=1\r\n\r\n[Other]\r\n"},
        {"adds a key to the last section of a file without a final line end", "[Main]\r\nWidth=904", "Main", "Height",
         "641", "[Main]\r\nWidth=904\r\nHeight=641\r\n"},
        {"ignores a key line before any section", "k=1\r\n[A]\r\n", "A", "k", "2", "k=1\r\n[A]\r\nk=2\r\n"},
        {"appends a new section", "[Main]\nWidth=904\n\n", "New", "Key", "v", "[Main]\nWidth=904\n\n[New]\nKey=v\n"},
        {"appends a new section to a file without a final line end", "[Main]\nWidth=904", "New", "Key", "v",
         "[Main]\nWidth=904\n[New]\nKey=v\n"},
        {"gives an empty file CR LF line ends", "", "New", "Key", "v", "[New]\r\nKey=v\r\n"},
        {"writes a value on one line", "[A]\r\n", "A", "k", "1\r\n[B]\nx=2", "[A]\r\nk=1  [B] x=2\r\n"},
        {"keeps bytes of the code page as they are", "[A]\r\n; \xE9t\xE9\r\nk=\x80\r\n", "A", "j", "\xA3\xFF",
         "[A]\r\n; \xE9t\xE9\r\nk=\x80\r\nj=\xA3\xFF\r\n"},
    };
    // Every row rewrites the same file and opens a new TIniFile, so no row sees the file or any
    // state left by the row before it.
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        folder.WriteFile("Current_Set.ini", c.before);
        TIniFile ini(folder.File("Current_Set.ini"));
        ini.WriteString(c.section, c.key, c.value);
        EXPECT_EQ(folder.ReadFile("Current_Set.ini"), c.after);
        // WriteString keeps a value on one line, so each CR or LF in it becomes a space, and
        // reading trims the outer blanks. For example "1\r\n[B]\nx=2" is stored as "1  [B] x=2",
        // and " 1 2 " reads back as "1 2".
        std::string readBack = c.value;
        for (char& ch : readBack)
            if (ch == '\r' || ch == '\n') ch = ' ';
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), Trim(readBack));
    }
}

TEST_F(IniWriteTest, WritingCreatesTheFileWithCrLf) {
    // Taken before the write, so the only change allowed afterwards is the new ini file itself;
    // sorted to match FilesIn.
    auto expectedFiles = FilesIn(folder.Path());
    expectedFiles.push_back("Print_Set.ini");
    std::sort(expectedFiles.begin(), expectedFiles.end());
    TIniFile ini(folder.File("Print_Set.ini"));
    ini.WriteInteger("Print", "Left", -12);
    ini.WriteBool("Print", "Header", true);
    ini.WriteBool("Print", "Footer", false);
    ini.WriteString("Other", "Title", "My tickets");
    // Sections appear in the order they were first written, and WriteBool stores 1 or 0.
    EXPECT_EQ(folder.ReadFile("Print_Set.ini"),
              "[Print]\r\nLeft=-12\r\nHeader=1\r\nFooter=0\r\n[Other]\r\nTitle=My tickets\r\n");
    EXPECT_EQ(ini.ReadInteger("Print", "Left", 0), -12);
    EXPECT_TRUE(ini.ReadBool("Print", "Header", false));
    EXPECT_FALSE(ini.ReadBool("Print", "Footer", true));
    EXPECT_EQ(FilesIn(folder.Path()), expectedFiles);  // no temporary file left beside it
}

TEST_F(IniWriteTest, WritingKeepsThePermissionsOfTheFile) {
    folder.WriteFile("Current_Set.ini", "[A]\r\nk=1\r\n");
    const std::string path = folder.File("Current_Set.ini");
    // A mode the write must carry over, since the file is rewritten through a temporary file, as
    // the last test shows.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    TIniFile(path).WriteString("A", "k", "2");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file-type bits
    // of st_mode.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// One removal row: eraseSection picks EraseSection or DeleteKey, and key is unused when a section
// is erased.
struct RemoveCase {
    const char* what;
    const char* before;
    bool eraseSection;  // else DeleteKey
    const char* section;
    const char* key;
    const char* after;
};

TEST_F(IniWriteTest, EraseSectionAndDeleteKeyRemoveEveryOccurrence) {
    const RemoveCase cases[] = {
        {"erases every block of the section with its comments and blank lines",
         "; top\r\n[A]\r\nx=1\r\n; a\r\n\r\n[B]\r\ny=2\r\n[a]\r\nz=3\r\n", true, "a", "", "; top\r\n[B]\r\ny=2\r\n"},
        {"erases the last section of a file without a final line end", "[B]\ny=2\n[A]\nx=1", true, "A", "",
         "[B]\ny=2\n"},
        {"deletes every line of the key in the section only",
         "[A]\r\nX=1\r\n; c\r\ny=2\r\n[B]\r\nx=9\r\n[a]\r\n x = 3\r\n", false, "A", "x",
         "[A]\r\n; c\r\ny=2\r\n[B]\r\nx=9\r\n[a]\r\n"},
        {"deletes the last line of a file without a final line end", "[A]\ny=2\nx=1", false, "A", "X", "[A]\ny=2\n"},
        {"leaves a file without the section as it is", "[A]\r\nx=1\r\n", true, "B", "", "[A]\r\nx=1\r\n"},
        {"leaves a file without the key as it is", "[A]\r\nx=1\r\n", false, "A", "y", "[A]\r\nx=1\r\n"},
    };
    for (const RemoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        folder.WriteFile("Current_Set.ini", c.before);
        TIniFile ini(folder.File("Current_Set.ini"));
        if (c.eraseSection) {
            ini.EraseSection(c.section);
            // Checks that the object's own view agrees with the file it has just rewritten.
            EXPECT_FALSE(ini.SectionExists(c.section));
        } else {
            ini.DeleteKey(c.section, c.key);
            EXPECT_FALSE(ini.ValueExists(c.section, c.key));
        }
        EXPECT_EQ(folder.ReadFile("Current_Set.ini"), c.after);
    }
}

TEST_F(IniWriteTest, RemovingFromAMissingFileCreatesNothing) {
    TIniFile ini(folder.File("Hot-Cold Filter.ini"));
    ini.EraseSection("HCF");
    ini.DeleteKey("HCF", "fromdate");
    // Removing from a file that does not exist must not create an empty one.
    EXPECT_FALSE(folder.Exists("Hot-Cold Filter.ini"));
}

TEST_F(IniWriteTest, WriteIntoAMissingFolderRaisesAndLeavesNothing) {
    const auto before = FilesIn(folder.Path());
    const std::string path = folder.File("Gone/Current_Set.ini");
    TIniFile ini(path);
    try {
        ini.WriteInteger("LotteryParam", "Run", 1);
        // Reached only if the write did not throw, so the test fails instead of passing silently.
        FAIL() << "no exception";
    } catch (const EFileError& e) {
        // The message names the full path that could not be written.
        EXPECT_EQ(e.Message(), "Unable to write to " + path);
    }
    // Each write method raises, not only the first call on this object.
    EXPECT_THROW(ini.WriteBool("LotteryParam", "Run", true), EFileError);
    EXPECT_THROW(ini.WriteString("LotteryParam", "Run", "1"), EFileError);
    // Neither the missing folder nor any temporary file may be created by the failed writes.
    EXPECT_FALSE(folder.Exists("Gone"));
    EXPECT_EQ(FilesIn(folder.Path()), before);
}

TEST_F(IniWriteTest, AFileThatCannotBeReadIsNotReplaced) {
    // A folder standing where the file should be: it reads as missing but must
    // not be replaced by a file holding only the new key.
    fs::create_directories(folder.File("Unreadable.ini/inside"));
    const auto before = FilesIn(folder.Path());
    TIniFile ini(folder.File("Unreadable.ini"));
    // The directory reads like a missing file, so the default comes back.
    EXPECT_EQ(ini.ReadInteger("LotteryParam", "Run", 5), 5);
    // Both writing and erasing must refuse rather than replace the unreadable entry.
    EXPECT_THROW(ini.WriteInteger("LotteryParam", "Run", 1), EFileError);
    EXPECT_THROW(ini.EraseSection("LotteryParam"), EFileError);
    EXPECT_TRUE(folder.Exists("Unreadable.ini/inside"));
    EXPECT_EQ(FilesIn(folder.Path()), before);
}

TEST_F(IniWriteTest, NamesThatWouldReadBackAsOtherLinesAreRefused) {
    folder.WriteFile("Current_Set.ini", "[A]\r\nk=1\r\n");
    TIniFile ini(folder.File("Current_Set.ini"));
    // Each pair has a key with '=', a leading ';', brackets or a line break, or a section with ']'
    // or a line break, any of which would read back as a different line.
    const std::pair<const char*, const char*> names[] = {
        {"A", "k=x"}, {"A", ";k"}, {"A", "[B]"}, {"A", "k\r\nj"}, {"A]", "k"}, {"A\n[B", "k"},
    };
    for (const auto& [section, key] : names) {
        SCOPED_TRACE(std::string(section) + "/" + key);
        EXPECT_THROW(ini.WriteString(section, key, "2"), EFileError);
    }
    // The file is untouched after all refused writes.
    EXPECT_EQ(folder.ReadFile("Current_Set.ini"), "[A]\r\nk=1\r\n");
}

// A write cut short (the program killed) leaves its temporary file; the next
// write of the same file removes it, unless a writer still holds it, and
// leaves the temporaries of other files alone.
TEST_F(IniWriteTest, AWriteRemovesTheTemporariesThatKilledWritesLeft) {
    folder.WriteFile("Current_Set.ini", "[A]\r\nk=0\r\n");
    // Leftovers named like this writer's temporaries: two for Current_Set.ini and one for another
    // ini file.
    folder.WriteFile("Current_Set.ini.~4242-1.tmp", "[A]\r\nk=half");
    folder.WriteFile("Current_Set.ini.~4242-2.tmp", "[A]\r\nk=held");
    folder.WriteFile("Lottery_Set.ini.~4242-1.tmp", "other");
    // An exclusive flock on one temporary stands for a writer that still owns it, so the next
    // write must leave it in place.
    const int held = ::open(folder.File("Current_Set.ini.~4242-2.tmp").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    TIniFile(folder.File("Current_Set.ini")).WriteString("A", "k", "1");
    EXPECT_EQ(folder.ReadFile("Current_Set.ini"), "[A]\r\nk=1\r\n");
    EXPECT_FALSE(folder.Exists("Current_Set.ini.~4242-1.tmp"));
    EXPECT_TRUE(folder.Exists("Current_Set.ini.~4242-2.tmp"));
    // A temporary of a different ini file is never removed by this write.
    EXPECT_TRUE(folder.Exists("Lottery_Set.ini.~4242-1.tmp"));

    ::close(held);
    // The lock was released by close, so this write now removes the second leftover.
    TIniFile(folder.File("Current_Set.ini")).WriteString("A", "k", "2");
    EXPECT_FALSE(folder.Exists("Current_Set.ini.~4242-2.tmp"));
}

}  // namespace
