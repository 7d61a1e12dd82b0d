/*
 * Tests the lottery catalogue helpers against the catalogue opened by the test data module. They
 * cover reading rows, listing states, appending and updating lotteries, checking numbers and
 * names, and writing the chosen lottery to the settings file. Each test passes the fixture's
 * QueLottery or QueLotteryEdit query to the free functions under test, then reads rows back
 * through Row to see what was stored. Names are checked both by character count and by the UTF-8
 * byte length of the folder and drawings file they would give, and one test writes the longest
 * accepted drawings file to disk.
 */
#include "shell/LotteryCatalogue.h"

#include "base/U_DataMod.h"
#include "platform/Exceptions.h"
#include "platform/ini/IniFile.h"
#include "shell/DrawingsFile.h"
#include "shell/LotteryFileNames.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

class LotteryCatalogueTest : public ProgramFolderTest {
protected:
    // The data module is created before any test body runs, so its queries can be opened in every
    // test.
    LotteryCatalogueTest() { module.DataModuleCreate(); }

    // Reopens QueLottery on the row whose Lottery_Name equals name and reads it. The name is bound
    // as a parameter, so a quote such as the one in "Lotto d'Or" reaches the query unchanged.
    // EXPECT rather than ASSERT lets the test go on with whatever row is read when the count is
    // not one.
    CatalogueRow Row(const std::string& name) {
        TADOQuery& query = module.QueLottery;
        query.Close();
        query.SetSQL("select * from lottery where Lottery_Name = :Name");
        query.SetParam(":Name", name);
        query.Open();
        EXPECT_EQ(query.RecordCount(), 1) << name;
        return ReadCatalogueRow(query);
    }

    // Owns the queries that the tests hand to the catalogue functions.
    TDataMod module;
};

TEST_F(LotteryCatalogueTest, ShippedCatalogueHoldsTheCurrentAndTheFallbackLottery) {
    const CatalogueRow powerball = Row("Powerball");
    EXPECT_EQ(powerball.Group, "United States");
    EXPECT_EQ(powerball.State, "Multi-State");
    EXPECT_EQ(powerball.From, 69);
    EXPECT_EQ(powerball.Match, 5);
    EXPECT_EQ(powerball.Bouns, 1);
    EXPECT_EQ(powerball.PbMax, 26);
    EXPECT_EQ(powerball.File, "Powerball.Txt");

    // A second Powerball row with other numbers and its own drawings file must sit beside the
    // current one.
    const CatalogueRow fallback = Row("Powerball-PB553");
    EXPECT_EQ(fallback.From, 55);
    EXPECT_EQ(fallback.PbMax, 39);
    EXPECT_EQ(fallback.File, "PowerballPB553.Txt");

    // Every row is a real game with sane numbers and a unique name.
    TADOQuery& all = module.QueLottery;
    all.Close();
    all.SetSQL("select * from lottery");
    all.Open();
    EXPECT_GT(all.RecordCount(), 60);
    std::set<std::string> names;
    for (all.First(); !all.Eof(); all.Next()) {
        const CatalogueRow row = ReadCatalogueRow(all);
        // std::set::insert gives false in .second for a name already seen, so a duplicate name
        // fails here with that name in the message.
        EXPECT_TRUE(names.insert(row.Name).second) << row.Name;
        EXPECT_TRUE(row.Group == "United States" || row.Group == "Other") << row.Name;
        // No game draws more numbers than it has, and none has more than 80.
        EXPECT_GE(row.From, row.Match) << row.Name;
        EXPECT_LE(row.From, 80) << row.Name;
        // Bonus balls, a highest bonus number and a description come together: with Bouns 0 both
        // PbMax and Des must be empty or zero, and with bonus balls both must be set.
        EXPECT_EQ(row.Bouns > 0, row.PbMax > 0) << row.Name;
        EXPECT_EQ(row.Bouns > 0, !row.Des.empty()) << row.Name;
    }
}

TEST_F(LotteryCatalogueTest, MultiStateIsTheTwentyFourthStateOfTheUnitedStates) {
    // The states of a group come back in a fixed order, and the 24th, index 23, must be
    // "Multi-State".
    const std::vector<std::string> states = CatalogueStates(module.QueLottery, "United States");
    ASSERT_GT(states.size(), 24u);
    EXPECT_EQ(states[23], "Multi-State");
    // CatalogueStates leaves the query it was given closed.
    EXPECT_FALSE(module.QueLottery.Active());
    const std::vector<std::string> countries = CatalogueStates(module.QueLottery, "Other");
    EXPECT_NE(std::find(countries.begin(), countries.end(), "Canada"), countries.end());
}

TEST_F(LotteryCatalogueTest, QuotesInGroupStateAndNameAreTakenAsTyped) {
    const CatalogueNumbers numbers{"40", "5", "1", "12"};
    AppendLottery(module.QueLotteryEdit, "Other", "Côte d'Ivoire", "Lotto d'Or", numbers);
    EXPECT_TRUE(LotteryNameExists(module.QueLotteryEdit, "Lotto d'Or"));
    // LotteryNameExists matches the whole name, so a prefix that stops at the apostrophe is not
    // found.
    EXPECT_FALSE(LotteryNameExists(module.QueLotteryEdit, "Lotto d'"));
    const std::vector<std::string> countries = CatalogueStates(module.QueLottery, "Other");
    EXPECT_NE(std::find(countries.begin(), countries.end(), "Côte d'Ivoire"), countries.end());

    OpenCatalogueRows(module.QueLottery, "Other", "Côte d'Ivoire");
    ASSERT_EQ(module.QueLottery.RecordCount(), 1);
    CatalogueRow row = ReadCatalogueRow(module.QueLottery);
    EXPECT_EQ(row.Name, "Lotto d'Or");
    // The drawings file is the name, then Match, then From, then ".Txt": "Lotto d'Or" + "5" + "40"
    // + ".Txt".
    EXPECT_EQ(row.File, "Lotto d'Or540.Txt");
    EXPECT_EQ(row.PbMax, 12);

    // The spaces around " 45 " are trimmed before saving, and Bouns and PbMax of "0" leave the row
    // without bonus balls.
    SaveCatalogueNumbers(module.QueLotteryEdit, "Lotto d'Or", {" 45 ", "6", "0", "0"});
    row = Row("Lotto d'Or");
    EXPECT_EQ(row.From, 45);
    EXPECT_EQ(row.Match, 6);
    EXPECT_EQ(row.PbMax, 0);
}

TEST_F(LotteryCatalogueTest, PlayLotteryTakesTheHighestBonusNumberFromPbMax) {
    TIniFile ini(folder.File("Lottery_Set.ini"));
    // BounsCount is taken from the row's PbMax, which is 25 for Mega Millions.
    WritePlayLottery(ini, Row("Mega Millions"));
    EXPECT_EQ(ini.ReadString("PlayLottery", "LotteryName", ""), "Mega Millions");
    EXPECT_EQ(ini.ReadInteger("PlayLottery", "From", 0), 70);
    EXPECT_EQ(ini.ReadInteger("PlayLottery", "Bouns", 0), 1);
    EXPECT_EQ(ini.ReadInteger("PlayLottery", "BounsCount", 0), 25);
    EXPECT_EQ(ini.ReadString("PlayLottery", "LotteryFile", ""), "MegaMillions.Txt");
    EXPECT_EQ(ini.ReadString("PlayLottery", "BounsName", ""), "Mega Ball");

    // A row without PB_Max writes 0.
    AppendLottery(module.QueLotteryEdit, "Other", "Italy", "No Bonus Max", {"40", "5", "0", ""});
    WritePlayLottery(ini, Row("No Bonus Max"));
    // Reading a string with the default "missing" tells an absent key apart from one written as 0.
    EXPECT_EQ(ini.ReadString("PlayLottery", "BounsCount", "missing"), "0");
}

TEST_F(LotteryCatalogueTest, NumbersThatCannotMakeALotteryAreRefused) {
    struct Case {
        CatalogueNumbers numbers;
        bool allowEmptyPbMax;
        std::string problem;  // a part of the message, "" when accepted
    };
    // Numbers run From, Match, Bouns, PbMax. {"39","5","0",""} passes only when an empty PbMax is
    // allowed, while {"69","5","2",""} is refused even then because bonus balls need a PbMax from
    // 1 to 80.
    const Case cases[] = {
        {{"40", "5", "0", "0"}, false, ""},
        {{" 80 ", "15", "3", "80"}, false, ""},
        {{"39", "5", "0", ""}, true, ""},
        {{"39", "5", "0", ""}, false, "Bouns-From"},
        {{"5", "6", "0", "0"}, false, "Match cannot be greater than From"},
        {{"forty", "5", "0", "0"}, false, "From"},
        {{"81", "5", "0", "0"}, false, "From"},
        {{"40", "0", "0", "0"}, false, "Match"},
        {{"40", "5", "-1", "0"}, false, "Bouns"},
        {{"40", "5", "1", "9x"}, false, "Bouns-From"},
        // Bonus balls need a highest bonus number; without them none is needed.
        {{"69", "5", "1", "26"}, false, ""},
        {{"69", "5", "1", "1"}, true, ""},
        {{"69", "5", "1", "0"}, false, "Bouns-From must be from 1 to 80 when Bouns is above 0."},
        {{"69", "5", "1", "0"}, true, "Bouns-From must be from 1 to 80 when Bouns is above 0."},
        {{"69", "5", "2", ""}, true, "Bouns-From must be from 1 to 80 when Bouns is above 0."},
        {{"69", "5", "2", " "}, false, "Bouns-From must be from 1 to 80 when Bouns is above 0."},
        {{"69", "5", "1", "81"}, false, "Bouns-From must be from 1 to 80 when Bouns is above 0."},
        {{"69", "5", "0", "0"}, true, ""},
    };
    for (const Case& c : cases) {
        const std::string problem = CheckCatalogueNumbers(c.numbers, c.allowEmptyPbMax);
        // An empty problem means the numbers must be accepted; otherwise the message only has to
        // contain the expected text.
        if (c.problem.empty())
            EXPECT_EQ(problem, "") << c.numbers.From << "/" << c.numbers.Match;
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
    // Text that is no number makes the save throw, and the stored From stays 69, so nothing was
    // written.
    EXPECT_THROW(SaveCatalogueNumbers(module.QueLotteryEdit, "Powerball", {"x", "5", "1", "26"}), EConvertError);
    EXPECT_EQ(Row("Powerball").From, 69);
}

TEST_F(LotteryCatalogueTest, NamesThatCannotNameAFolderAreRefused) {
    // Names are trimmed before the check, so padded names pass. Blank names, path or wildcard
    // characters, a tab, ".", "..", a trailing dot and more than 200 characters are refused.
    const std::pair<std::string, bool> cases[] = {
        {"Daily Pick", true},
        {"  Daily Pick  ", true},
        {"Lotto d'Or", true},
        {"Pick-3 Day", true},
        {"", false},
        {"   ", false},
        {"a/b", false},
        {"a\\b", false},
        {"Lotto?", false},
        {"x:y", false},
        {"star*", false},
        {"\"q\"", false},
        {"<a>", false},
        {"a|b", false},
        {"tab\there", false},
        {".", false},
        {"..", false},
        {"ends.", false},
        {std::string(201, 'a'), false},
    };
    for (const auto& [name, accepted] : cases)
        EXPECT_EQ(CheckLotteryName(name, "5", "39").empty(), accepted) << "[" << name << "]";
    EXPECT_EQ(CheckLotteryName("  ", "5", "39"), "Lottery Name is empty!");
    EXPECT_EQ(NewLotteryFileName("Daily Pick", "5", "39"), "Daily Pick539.Txt");
    // The CatalogueNumbers overload trims From and Match too, and gives the same file name as the
    // text overload.
    EXPECT_EQ(NewLotteryFileName("Daily Pick", CatalogueNumbers{" 39 ", " 5", "0", "0"}), "Daily Pick539.Txt");
}

// The folder and the drawings file carry the name's UTF-8 form, where an
// accented letter takes two bytes and the euro sign three: the folder must fit
// the 255 bytes of a file name, and the drawings file too with the ".tmp" of
// the temporary file it is written through (so at most 251 bytes), beside the
// rule of 200 characters.
TEST_F(LotteryCatalogueTest, ANameWhoseFilesWouldNotFitOnDiskIsRefused) {
    // One message serves every refusal by bytes on disk; the 200-character rule has its own.
    const std::string tooLong = "A lottery name is too long to name its folder and drawings file.";
    struct Case {
        const char* What;
        std::string Name, Match, From;
        std::string Problem;
    };
    // 84 × 3 = 252 bytes, so adding "abc" makes a 255-byte folder, while its drawings file, 7
    // bytes longer with "539.Txt", passes 251.
    const std::string euros84(84, '\x80');  // 252 bytes on disk
    // With Match "15" the suffix "1539.Txt" is 8 bytes, so 121 accented letters plus "xy" come to
    // 252 and are refused. With one letter fewer and "xyz" the total is 240 + 3 + 8 = 251, which
    // is accepted.
    const Case cases[] = {
        {"200 ASCII letters", std::string(200, 'a'), "5", "39", ""},
        {"200 ASCII letters, a long file", std::string(200, 'a'), "15", "80", ""},
        {"the file at 251 bytes", std::string(121, '\xE9') + "xy", "5", "39", ""},  // 242 + 2 + 7
        {"the file at 252 bytes", std::string(121, '\xE9') + "xyz", "5", "39", tooLong},
        {"the file at 255 bytes", std::string(123, '\xE9') + "xy", "5", "39", tooLong},
        {"the file over by its numbers", std::string(121, '\xE9') + "xy", "15", "39", tooLong},
        {"the file at 251 bytes by its numbers", std::string(120, '\xE9') + "xyz", "15", "39", ""},
        {"the folder at 255 bytes, its file over", euros84 + "abc", "5", "39", tooLong},
        {"128 accented letters", std::string(128, '\xF1'), "5", "39", tooLong},
        {"a short accented name",
         "Loter\xED"
         "a \xD1"
         "and\xFA \x80",
         "5", "39", ""},
        {"201 letters stay refused by count", std::string(201, 'a'), "5", "39",
         "A lottery name can have at most 200 characters."},
    };
    // The message is compared whole, so an accepted name must give an empty string.
    for (const Case& c : cases) EXPECT_EQ(CheckLotteryName(c.Name, c.Match, c.From), c.Problem) << c.What;
}

// The bound is the file system's: a drawings file of the longest name accepted
// is written (through its temporary file), one a byte longer cannot be.
TEST_F(LotteryCatalogueTest, TheLongestDrawingsFileAcceptedCanBeWrittenAndOneByteMoreCannot) {
    const std::string drawings = folder.File("Drawings/");
    const std::pair<std::string, std::size_t> names[] = {
        {std::string(121, '\xE9') + "xy", 251},
        {std::string(121, '\xE9') + "xyz", 252},
    };
    for (const auto& [name, bytes] : names) {
        // The two names fall on either side of the bound, at 251 and 252 bytes on disk.
        const std::string file = NameOnDisk(NewLotteryFileName(name, "5", "39"));
        ASSERT_EQ(file.size(), bytes);
        const bool accepted = CheckLotteryName(name, "5", "39").empty();
        EXPECT_EQ(accepted, bytes == 251);
        bool written = true;
        try {
            // The write goes through a ".tmp" file that is 4 bytes longer. At 252 bytes that name
            // passes 255, and the failure comes back as EFileError.
            SaveDrawingsLines(drawings + file, {"1/2/2014 01 02 03 04 05"});
        } catch (const EFileError& e) {
            written = false;
            EXPECT_NE(std::string(e.what()).find("File name too long"), std::string::npos) << e.what();
        }
        EXPECT_EQ(written, accepted) << bytes;
        if (accepted) {
            // Lines are written with CRLF endings, and after a good write no ".tmp" file is left
            // behind.
            EXPECT_EQ(ReadBytes(drawings + file), "1/2/2014 01 02 03 04 05\r\n");
            std::error_code error;
            EXPECT_FALSE(std::filesystem::exists(drawings + file + ".tmp", error));
        }
    }
}

// A new lottery never takes a drawings file of the catalogue, nor a name the
// program uses in its own folder (letter case aside).
TEST_F(LotteryCatalogueTest, DrawingsFilesAndTheProgramsOwnNamesAreFound) {
    // The lottery whose drawings file is exactly this name is returned; "Lotto 649.Txt" differs by
    // a space and finds none. The edit query is left closed afterwards.
    EXPECT_EQ(LotteryOfDrawingsFile(module.QueLotteryEdit, "Lotto649.Txt"), "Lotto 6-49");
    EXPECT_EQ(LotteryOfDrawingsFile(module.QueLotteryEdit, "Powerball.Txt"), "Powerball");
    EXPECT_EQ(LotteryOfDrawingsFile(module.QueLotteryEdit, "Lotto 649.Txt"), std::nullopt);
    EXPECT_FALSE(module.QueLotteryEdit.Active());

    // Reserved names match regardless of letter case and after trimming, and a reserved name with
    // ".tmp" added is reserved too. Names that only begin like one, such as "Data2", "Manual" or
    // "tmp", are free.
    const std::pair<std::string, bool> names[] = {
        {"Data", true},
        {"data", true},
        {" DRAWINGS ", true},
        {"Formula", true},
        {"tavelium", true},
        {"Manual.html", true},
        {"brimvale.JPG", true},
        {"read2.ini", true},
        {"Current_Set.ini", true},
        {"Lottery_Set.ini", true},
        {"Print_Set.ini", true},
        {"randomlines.txt", true},
        {"PosLinesFile.txt", true},
        {"tmp.tmp", true},
        {"tmp.Txt", true},
        {"update.exe", true},
        {"Data.tmp", true},
        {"poslinesfile.txt.tmp", true},
        {"Lottery_Set.ini.~4711-2.tmp", true},
        {"Data2", false},
        {"Powerball", false},
        {"Manual", false},
        {"tmp", false},
        {"Dat\xE1", false},
        {"Lottery_Set.ini.~4711-2", false},
    };
    for (const auto& [name, taken] : names) EXPECT_EQ(IsProgramFolderName(name), taken) << name;
    // Every entry the program folder ships is one of them.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(IsProgramFolderName(name)) << name;
    }
}

}  // namespace
