// The names on disk of a lottery's folder and drawings file: the UTF-8 forms of
// the stored Windows-1252 texts, and what becomes of the entries an earlier
// build named with the texts' bytes when the lottery is loaded.
#include "shell/LotteryFileNames.h"

#include "base/MainState.h"
#include "platform/ini/IniFile.h"
#include "shell/CurrentLottery.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <set>

namespace {

// The entries of a folder by their bytes, "/" after a folder's.
std::set<std::string> Entries(const std::string& folder) {
    std::set<std::string> names;
    DIR* entries = ::opendir(folder.c_str());
    if (!entries) return names;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat info {};
        const bool isFolder = ::stat((folder + name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        names.insert(isFolder ? name + "/" : name);
    }
    ::closedir(entries);
    return names;
}

bool IsThere(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

class LotteryFileNamesTest : public ProgramFolderTest {
protected:
    // Makes the lottery current as a start does.
    void Load(const std::string& name, const std::string& file) {
        folder.WriteFile("Lottery_Set.ini", "[PlayLottery]\r\nLotteryName=" + name + "\r\nLotteryFile=" + file +
                                                "\r\nFrom=40\r\nMatch=5\r\nBouns=0\r\n");
        TIniFile ini;
        ReadCurrentLottery(ini);
    }
};

const std::string Accented = "Loter\xED"
                             "a \xD1"
                             "and\xFA \x80";  // "Lotería Ñandú €"
const std::string AccentedOnDisk = "Loter\xC3\xAD"
                                   "a \xC3\x91"
                                   "and\xC3\xBA \xE2\x82\xAC";

struct NameCase {
    const char* What;
    std::string Name, File;              // as stored, Windows-1252
    std::string NameOnDisk, FileOnDisk;  // UTF-8
};

std::vector<NameCase> NameCases() {
    // 85 euro signs are 255 bytes on disk; 82 and "ab" before "540.Txt" too,
    // a drawings file New no longer names (its temporary file's name would
    // not fit) but a lottery already in the catalogue may have.
    const std::string euros85(85, '\x80');
    std::string euros85OnDisk;
    for (int i = 0; i < 85; ++i) euros85OnDisk += "\xE2\x82\xAC";
    const std::string fileAtBound = std::string(82, '\x80') + "ab540.Txt";
    std::string fileAtBoundOnDisk;
    for (int i = 0; i < 82; ++i) fileAtBoundOnDisk += "\xE2\x82\xAC";
    fileAtBoundOnDisk += "ab540.Txt";
    return {
        {"ASCII", "Daily Pick-3", "Daily Pick-3540.Txt", "Daily Pick-3", "Daily Pick-3540.Txt"},
        {"accents and the euro sign", Accented, Accented + "540.Txt", AccentedOnDisk, AccentedOnDisk + "540.Txt"},
        {"letters of the code page's specials", "\x8A\x9C\x9F", "\x8A\x9C\x9F.Txt", "\xC5\xA0\xC5\x93\xC5\xB8",
         "\xC5\xA0\xC5\x93\xC5\xB8.Txt"},
        {"names at the byte bound", euros85, fileAtBound, euros85OnDisk, fileAtBoundOnDisk},
    };
}

// Each name's folder, drawings file and saved filter set carry its UTF-8 form,
// and the file system takes them, up to the bound.
TEST_F(LotteryFileNamesTest, FolderDrawingsFileAndFilterSetCarryTheNamesUtf8Form) {
    for (const NameCase& c : NameCases()) {
        ASSERT_EQ(NameOnDisk(c.Name), c.NameOnDisk) << c.What;
        ASSERT_LE(c.NameOnDisk.size(), LongestNameOnDisk) << c.What;
        const std::set<std::string> before = Entries(folder.Path());
        const std::set<std::string> drawingsBefore = Entries(folder.File("Drawings/"));
        Load(c.Name, c.File);
        EXPECT_EQ(CurrentLotteryName, c.Name) << c.What;
        EXPECT_EQ(LotteryFile, c.File) << c.What;
        EXPECT_EQ(LotteryPath, folder.File(c.NameOnDisk + "/")) << c.What;
        EXPECT_EQ(DrawingsFile, folder.File("Drawings/" + c.FileOnDisk)) << c.What;
        // The catalogue finds the saved filter set where the lottery keeps it.
        EXPECT_EQ(LotteryFolderPath(AppPath, c.Name) + "Filters_Data.mdb", LotteryPath + "Filters_Data.mdb") << c.What;
        // Loading names nothing on disk; the folder is made by its UTF-8 name.
        EXPECT_EQ(Entries(folder.Path()), before) << c.What;
        EXPECT_TRUE(CreateLotteryFolder()) << c.What;
        WriteBytes(DrawingsFile, "1/2/2014 01 02 03 04 05\r\n");
        std::set<std::string> after = before;
        after.insert(c.NameOnDisk + "/");
        EXPECT_EQ(Entries(folder.Path()), after) << c.What;
        std::set<std::string> drawingsAfter = drawingsBefore;
        drawingsAfter.insert(c.FileOnDisk);
        EXPECT_EQ(Entries(folder.File("Drawings/")), drawingsAfter) << c.What;
        // And the same load finds them again, nothing renamed.
        Load(c.Name, c.File);
        EXPECT_EQ(LotteryPath, folder.File(c.NameOnDisk + "/")) << c.What;
        EXPECT_EQ(Entries(folder.Path()), after) << c.What;
    }
}

// What an earlier build left, and what loading the lottery makes of it.
TEST(LotteryFileRenameTest, EntriesNamedWithTheBytesAreRenamedUnlessTheUtf8OnesExistOrTheRenameFails) {
    // 150 accented letters: 150 bytes, which an earlier build could write,
    // 300 on disk, which no file system takes, so the rename fails.
    const std::string longName(150, '\xE9');
    struct Case {
        const char* What;
        std::string Name;
        bool BytesThere, Utf8There;
        std::string UsedFolder;  // the folder LotteryPath names afterwards
        std::set<std::string> Folders;
    };
    const Case cases[] = {
        {"only the byte-named ones", Accented, true, false, AccentedOnDisk, {AccentedOnDisk + "/"}},
        {"both", Accented, true, true, AccentedOnDisk, {Accented + "/", AccentedOnDisk + "/"}},
        {"only the UTF-8 ones", Accented, false, true, AccentedOnDisk, {AccentedOnDisk + "/"}},
        {"a rename that fails", longName, true, false, longName, {longName + "/"}},
        {"an ASCII name", "Pick 3", true, false, "Pick 3", {"Pick 3/"}},
    };
    for (const Case& c : cases) {
        const TempProgramFolder own;
        const std::string file = c.Name + "540.Txt";
        const std::string fileOnDisk = NameOnDisk(file);
        const auto make = [&](const std::string& folderName, const std::string& fileName, const std::string& mark) {
            own.WriteFile(folderName + "/Current_Set.ini", "[LotteryParam]\r\nMark=" + mark + "\r\n");
            own.WriteFile("Drawings/" + fileName, "1/2/2014 01 02 03 04 " + mark + "\r\n");
        };
        if (c.BytesThere) make(c.Name, file, "05");
        if (c.Utf8There) make(NameOnDisk(c.Name), fileOnDisk, "06");
        std::set<std::string> shipped = Entries(own.Path());
        for (const std::string& name : {c.Name + "/", NameOnDisk(c.Name) + "/"}) shipped.erase(name);

        own.WriteFile("Lottery_Set.ini", "[PlayLottery]\r\nLotteryName=" + c.Name + "\r\nLotteryFile=" + file +
                                             "\r\nFrom=40\r\nMatch=5\r\nBouns=0\r\n");
        TIniFile ini;
        ReadCurrentLottery(ini);
        EXPECT_FALSE(CreateLotteryFolder()) << c.What;  // never a second folder

        const std::string usedFile = c.UsedFolder + "540.Txt";
        EXPECT_EQ(LotteryPath, own.File(c.UsedFolder + "/")) << c.What;
        EXPECT_EQ(DrawingsFile, own.File("Drawings/" + usedFile)) << c.What;
        EXPECT_EQ(LotteryFolderPath(AppPath, c.Name), LotteryPath) << c.What;
        EXPECT_EQ(LotteryFile, file) << c.What;  // the stored text, whatever the name on disk
        const std::string mark = c.Utf8There ? "06" : "05";
        EXPECT_EQ(ReadBytes(LotteryPath + "Current_Set.ini"), "[LotteryParam]\r\nMark=" + mark + "\r\n") << c.What;
        EXPECT_EQ(ReadBytes(DrawingsFile), "1/2/2014 01 02 03 04 " + mark + "\r\n") << c.What;

        // Nothing else made or removed; a byte-named pair left beside the
        // UTF-8 one keeps what it held.
        std::set<std::string> expected = shipped;
        expected.insert(c.Folders.begin(), c.Folders.end());
        EXPECT_EQ(Entries(own.Path()), expected) << c.What;
        std::set<std::string> drawings;
        for (const std::string& folderName : c.Folders)
            drawings.insert(folderName.substr(0, folderName.size() - 1) + "540.Txt");
        for (const std::string& name : Entries(own.File("Drawings/"))) {
            if (name.find("540.Txt") != std::string::npos) {
                EXPECT_TRUE(drawings.erase(name)) << c.What << ": " << name;
            }
        }
        EXPECT_TRUE(drawings.empty()) << c.What;
        if (c.BytesThere && c.Utf8There) {
            EXPECT_EQ(own.ReadFile(c.Name + "/Current_Set.ini"), "[LotteryParam]\r\nMark=05\r\n");
            EXPECT_EQ(own.ReadFile("Drawings/" + file), "1/2/2014 01 02 03 04 05\r\n");
        }
    }
}

// "EspaÃ±a Lotto" is stored as the bytes that name "España Lotto"'s folder
// and drawings file on disk. Each lottery keeps its own entries whichever is
// loaded first and however often the two change places.
TEST_F(LotteryFileNamesTest, ANameWhoseBytesAreAnotherNamesUtf8FormKeepsToItsOwnEntries) {
    const std::string spain = "Espa\xF1"
                              "a Lotto";
    const std::string spainOnDisk = "Espa\xC3\xB1"
                                    "a Lotto";
    const std::string lookAlike = spainOnDisk;  // "EspaÃ±a Lotto", Windows-1252
    const std::string lookAlikeOnDisk = "Espa\xC3\x83\xC2\xB1"
                                        "a Lotto";
    ASSERT_EQ(NameOnDisk(spain), spainOnDisk);
    ASSERT_EQ(NameOnDisk(lookAlike), lookAlikeOnDisk);

    const auto makeOwn = [&](const std::string& name, const std::string& mark) {
        Load(name, name + "540.Txt");
        ASSERT_TRUE(CreateLotteryFolder()) << mark;
        WriteBytes(LotteryPath + "Current_Set.ini", "[LotteryParam]\r\nMark=" + mark + "\r\n");
        WriteBytes(DrawingsFile, "1/2/2014 01 02 03 04 " + mark + "\r\n");
    };
    // Loads the lottery and checks it finds the folder and drawings named by
    // its own UTF-8 form, with what it put there.
    const auto expectOwn = [&](const std::string& name, const std::string& onDisk, const std::string& mark) {
        Load(name, name + "540.Txt");
        EXPECT_FALSE(CreateLotteryFolder()) << mark;
        EXPECT_EQ(LotteryPath, folder.File(onDisk + "/")) << mark;
        EXPECT_EQ(DrawingsFile, folder.File("Drawings/" + onDisk + "540.Txt")) << mark;
        EXPECT_EQ(ReadBytes(LotteryPath + "Current_Set.ini"), "[LotteryParam]\r\nMark=" + mark + "\r\n") << mark;
        EXPECT_EQ(ReadBytes(DrawingsFile), "1/2/2014 01 02 03 04 " + mark + "\r\n") << mark;
    };
    const std::set<std::string> shipped = Entries(folder.Path());
    const std::set<std::string> shippedDrawings = Entries(folder.File("Drawings/"));
    const auto expectBoth = [&] {
        std::set<std::string> entries = shipped;
        entries.insert({spainOnDisk + "/", lookAlikeOnDisk + "/"});
        EXPECT_EQ(Entries(folder.Path()), entries);
        std::set<std::string> drawings = shippedDrawings;
        drawings.insert({spainOnDisk + "540.Txt", lookAlikeOnDisk + "540.Txt"});
        EXPECT_EQ(Entries(folder.File("Drawings/")), drawings);
    };

    makeOwn(spain, "05");
    // The look-alike, loaded while only the other lottery has entries, takes
    // none of them and starts without a folder or drawings of its own.
    Load(lookAlike, lookAlike + "540.Txt");
    EXPECT_EQ(LotteryPath, folder.File(lookAlikeOnDisk + "/"));
    EXPECT_EQ(DrawingsFile, folder.File("Drawings/" + lookAlikeOnDisk + "540.Txt"));
    EXPECT_EQ(LotteryFolderPath(AppPath, lookAlike), LotteryPath);
    EXPECT_EQ(LotteryDrawingsPath(AppPath, lookAlike + "540.Txt"), DrawingsFile);
    EXPECT_FALSE(IsThere(LotteryPath));
    EXPECT_FALSE(IsThere(DrawingsFile));
    EXPECT_FALSE(RenameToNameOnDisk(folder.Path(), lookAlike));
    EXPECT_FALSE(RenameToNameOnDisk(folder.File("Drawings/"), lookAlike + "540.Txt"));
    expectOwn(spain, spainOnDisk, "05");

    makeOwn(lookAlike, "06");
    expectBoth();
    for (int turn = 0; turn < 2; ++turn) {
        expectOwn(spain, spainOnDisk, "05");
        expectOwn(lookAlike, lookAlikeOnDisk, "06");
    }
    expectBoth();
}

// The rename is the one step that changes the disk: it never replaces, and a
// name that is its own UTF-8 form is left alone.
TEST_F(LotteryFileNamesTest, RenameOnlyMovesAByteNamedEntryToAFreeName) {
    const std::string drawings = folder.File("Drawings/");
    EXPECT_FALSE(RenameToNameOnDisk(drawings, "Powerball.Txt"));
    EXPECT_FALSE(RenameToNameOnDisk(drawings, Accented + ".Txt"));  // nothing there
    EXPECT_FALSE(IsThere(drawings + AccentedOnDisk + ".Txt"));

    folder.WriteFile("Drawings/" + Accented + ".Txt", "old");
    EXPECT_TRUE(RenameToNameOnDisk(drawings, Accented + ".Txt"));
    EXPECT_FALSE(IsThere(drawings + Accented + ".Txt"));
    EXPECT_EQ(folder.ReadFile("Drawings/" + AccentedOnDisk + ".Txt"), "old");

    folder.WriteFile("Drawings/" + Accented + ".Txt", "older");
    EXPECT_FALSE(RenameToNameOnDisk(drawings, Accented + ".Txt"));
    EXPECT_EQ(folder.ReadFile("Drawings/" + AccentedOnDisk + ".Txt"), "old");
    EXPECT_EQ(folder.ReadFile("Drawings/" + Accented + ".Txt"), "older");
    EXPECT_EQ(EntryNamedAfter(drawings, Accented + ".Txt"), drawings + AccentedOnDisk + ".Txt");
}

}  // namespace
