/*
 * Checks how chosen names become project and filter-set file names and folders, and how a project
 * is saved and read back. ProjectSaveTest points the globals DataMod, AppPath and TicketsFile at a
 * freshly created data module and a temporary program folder, and SaveProjectFiles copies its data
 * from there. A save writes the settings lines to the .prj file and fills a folder of the same
 * name beside it with Tickets.Txt, randomlines.txt and Filters_Data.mdb. ReadProject reads these
 * back into a ProjectContent, and damage to a part surfaces as an EFileError whose message starts
 * with that file's path.
 */
#include "shell/ProjectFiles.h"

#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "filters/definitions/FilterSets.h"
#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"
#include "support/RandomBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sqlite3.h>

namespace {

// The .prj extension is kept only when written all lower case or all upper case, and only in the
// last path part. So "May.Prj" gains ".prj", and the dots in "my.plans" or "a.prjx" do not count.
// ProjectFolder then drops the final extension: "/p/May.Prj.prj" gives "/p/May.Prj".
TEST(ProjectFilesTest, ProjectNamesAndFolders) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"/p/May", "/p/May.prj", "/p/May"},
        {"/p/May.PRJ", "/p/May.PRJ", "/p/May"},
        {"/p/May.prj", "/p/May.prj", "/p/May"},
        {"/p/May.Prj", "/p/May.Prj.prj", "/p/May.Prj"},
        {"/p/my.plans/May", "/p/my.plans/May.prj", "/p/my.plans/May"},
        {"/p/a.prjx/May", "/p/a.prjx/May.prj", "/p/a.prjx/May"},
        {"/p/a.PRJ/May.prj", "/p/a.PRJ/May.prj", "/p/a.PRJ/May"},
        {"May", "May.prj", "May"},
    };
    for (const auto& [chosen, file, projectFolder] : cases) {
        EXPECT_EQ(ProjectFileName(chosen), file) << chosen;
        EXPECT_EQ(ProjectFolder(file), projectFolder) << chosen;
    }
}

// Filter sets keep ".flt" and ".Flt" as given but append ".FLT" to ".fLt" and to a name without
// extension. The database always lies inside the set folder as Filters_Data.mdb.
TEST(ProjectFilesTest, FilterSetMarkersFoldersAndDatabases) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"/s/Week12", "/s/Week12.FLT", "/s/Week12"},
        {"/s/Week12.flt", "/s/Week12.flt", "/s/Week12"},
        {"/s/Week12.Flt", "/s/Week12.Flt", "/s/Week12"},
        {"/s/Week12.fLt", "/s/Week12.fLt.FLT", "/s/Week12.fLt"},
        {"/s/my.sets/Week12", "/s/my.sets/Week12.FLT", "/s/my.sets/Week12"},
        {"/tmp/x/a.FLTx/set", "/tmp/x/a.FLTx/set.FLT", "/tmp/x/a.FLTx/set"},
        {"/s/a.flt/Week12.Flt", "/s/a.flt/Week12.Flt", "/s/a.flt/Week12"},
    };
    for (const auto& [chosen, marker, setFolder] : cases) {
        EXPECT_EQ(FilterSetMarkerName(chosen), marker) << chosen;
        EXPECT_EQ(FilterSetFolder(marker), setFolder) << chosen;
        EXPECT_EQ(FilterSetDatabaseFor(marker), setFolder + "/Filters_Data.mdb") << chosen;
    }
}

class ProjectSaveTest : public ProgramFolderTest {
protected:
    ProjectSaveTest() {
        // The module is created before the global points at it.
        module.DataModuleCreate();
        DataMod = &module;
        AppPath = folder.Path();
        TicketsFile = folder.File("Data/Tickets.Txt");
    }
    // Members are destroyed after this body runs, so clearing DataMod here keeps the global from
    // pointing at the module once it is destroyed.
    ~ProjectSaveTest() override {
        DataMod = nullptr;
        AppPath.clear();
        TicketsFile.clear();
    }
    // This is the data module the globals point at, and the fixture owns it for the whole test.
    TDataMod module;
};

TEST_F(ProjectSaveTest, ASavedProjectReadsBackWhole) {
    // The tickets and random lines are given fixed bytes so that the copies can be compared
    // exactly.
    folder.WriteFile("Data/Tickets.Txt", "01k02k03k04k05ktwp");
    folder.WriteFile("randomlines.txt", "01 02 03 04 05 \r\n");
    // Filter 3 is marked checked through the module's own connection, so the saved filters must
    // show this change.
    module.daConnect.Execute("update Filters set Checked = '1' where ID = 3");

    const std::string project = folder.File("Plans/May.prj");
    // The test makes only Plans; the project's own folder, Plans/May, comes from the save.
    std::filesystem::create_directories(folder.File("Plans"));
    SaveProjectFiles(project, {"[LotteryParam]", "Width=900"});
    // Each settings line is written with a CRLF ending.
    EXPECT_EQ(folder.ReadFile("Plans/May.prj"), "[LotteryParam]\r\nWidth=900\r\n");
    EXPECT_EQ(folder.ReadFile("Plans/May/Tickets.Txt"), "01k02k03k04k05ktwp");
    EXPECT_EQ(folder.ReadFile("Plans/May/randomlines.txt"), "01 02 03 04 05 \r\n");

    const ProjectContent content = ReadProject(project);
    EXPECT_EQ(content.SettingsLines, (std::vector<std::string>{"[LotteryParam]", "Width=900"}));
    EXPECT_EQ(content.TicketsCopy, folder.File("Plans/May/Tickets.Txt"));
    ASSERT_TRUE(content.HasRandomLines);
    // The CRLF is stripped from the random line, but its trailing space stays.
    EXPECT_EQ(content.RandomLines, std::vector<std::string>{"01 02 03 04 05 "});
    // The size check keeps index 2 in range. The third row holds ID "3", and its column 1 holds
    // the Checked value set above.
    ASSERT_GT(content.Filters.size(), 3u);
    EXPECT_EQ(content.Filters[2][0], "3");
    EXPECT_EQ(content.Filters[2][1], "1");
}

TEST_F(ProjectSaveTest, WithoutStoreOrRandomLinesTheProjectHasAnEmptyStoreAndNoLines) {
    // Both source files are gone before saving.
    std::filesystem::remove(TicketsFile);
    std::filesystem::remove(folder.File("randomlines.txt"));
    SaveProjectFiles(folder.File("June.prj"), {"[LotteryParam]"});
    EXPECT_TRUE(folder.Exists("June/Tickets.Txt"));
    // A missing store still gives the project an empty Tickets.Txt, while missing random lines
    // give no file at all.
    EXPECT_EQ(folder.ReadFile("June/Tickets.Txt"), "");
    EXPECT_FALSE(folder.Exists("June/randomlines.txt"));
    EXPECT_FALSE(ReadProject(folder.File("June.prj")).HasRandomLines);
}

TEST_F(ProjectSaveTest, AProjectWithoutItsFiltersIsRefusedAndOneWithoutItsStoreKeepsTheStore) {
    SaveProjectFiles(folder.File("July.prj"), {"[LotteryParam]"});
    std::filesystem::remove(folder.File("July/Filters_Data.mdb"));
    try {
        ReadProject(folder.File("July.prj"));
        FAIL() << "a project without its filters was read";
    } catch (const EFileError& error) {
        // The message has two spaces after the colon, followed by the full path of the missing
        // database.
        EXPECT_EQ(error.Message(), "Cannot find file:  " + folder.File("July/Filters_Data.mdb"));
    }
    // A .prj that was never saved throws the same error type.
    EXPECT_THROW(ReadProject(folder.File("Missing.prj")), EFileError);

    SaveProjectFiles(folder.File("Aug.prj"), {"[LotteryParam]"});
    std::filesystem::remove(folder.File("Aug/Tickets.Txt"));
    // A missing Tickets.Txt is not an error; the project reads with HasTickets false.
    EXPECT_FALSE(ReadProject(folder.File("Aug.prj")).HasTickets);
}

// Makes the SQLite file at path with the SQL given.
void MakeDatabase(const std::string& path, const char* sql) {
    // Removing the file first makes sqlite3_open create a new file instead of opening the database
    // the save just wrote.
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    // A failed open returns only from this helper; the test's loop goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(ProjectSaveTest, ABadPartIsNamedWithItsFirstProblem) {
    const std::string settings = folder.File("Plan.prj");
    // A settings file of count lines with control bytes, and what names them.
    const auto controlLines = [&](int count) {
        std::string bytes = "[LotteryParam]\r\n";
        std::string named;
        for (int i = 1; i <= count; ++i) {
            // Each key's value is the ESC byte 0x1B, which the message shows as \x1B.
            bytes += "Key" + std::to_string(i) + "=\x1B\r\n";
            if (i <= 10)
                named += (i == 1 ? "" : "\n" + settings + ": ") + "line " + std::to_string(i + 1) +
                         " cannot be read: \"Key" + std::to_string(i) + "=\\x1B\"";
        }
        // Past ten lines, the rest are only counted, so twelve lines end with "... and 2 more
        // lines".
        if (count > 10) named += "\n... and " + std::to_string(count - 10) + " more lines";
        return std::make_pair(bytes, named);
    };
    const auto [twoLines, twoNamed] = controlLines(2);
    const auto [tenLines, tenNamed] = controlLines(10);
    const auto [twelveLines, twelveNamed] = controlLines(12);
    const struct {
        const char* name;
        std::function<void(const std::string& folder)> spoil;  // gets the project folder
        std::string file;                                      // the file the message names
        std::string problem;                                   // "": any text after the file's name
    } cases[] = {
        {"Tickets.Txt of random bytes", [](const std::string& f) { WriteBytes(f + "/Tickets.Txt", RandomBytes(5000)); },
         "Plan/Tickets.Txt", ""},
        {"Tickets.Txt of HTML text",
         [](const std::string& f) { WriteBytes(f + "/Tickets.Txt", "<html>hello world</html>"); }, "Plan/Tickets.Txt",
         "ticket 1: '<hml>hello' is not a valid integer value."},
        {"Tickets.Txt with a number 81", [](const std::string& f) { WriteBytes(f + "/Tickets.Txt", "01k81ktwp"); },
         "Plan/Tickets.Txt", "ticket 1 holds the number 81; ticket numbers are 1 to 80."},
        {"a project file of random bytes", [](const std::string& f) { WriteBytes(f + ".prj", RandomBytes(3000)); },
         "Plan.prj", ""},
        {"a project file without a section line",
         [](const std::string& f) { WriteBytes(f + ".prj", "Width=904\r\nHeight=641\r\n"); }, "Plan.prj",
         "line 1 cannot be read: \"Width=904\"\n" + settings + ": line 2 cannot be read: \"Height=641\""},
        {"two lines with control bytes", [&](const std::string& f) { WriteBytes(f + ".prj", twoLines); }, "Plan.prj",
         twoNamed},
        {"ten lines with control bytes", [&](const std::string& f) { WriteBytes(f + ".prj", tenLines); }, "Plan.prj",
         tenNamed},
        {"twelve lines with control bytes", [&](const std::string& f) { WriteBytes(f + ".prj", twelveLines); },
         "Plan.prj", twelveNamed},
        {"an empty project file", [](const std::string& f) { WriteBytes(f + ".prj", ""); }, "Plan.prj",
         "the file holds no section line; it is not a project's settings file"},
        {"Filters_Data.mdb without table Filters",
         [](const std::string& f) { MakeDatabase(f + "/Filters_Data.mdb", "create table Other(ID text)"); },
         "Plan/Filters_Data.mdb", ""},
        {"Filters_Data.mdb of random bytes",
         [](const std::string& f) { WriteBytes(f + "/Filters_Data.mdb", RandomBytes(3000)); }, "Plan/Filters_Data.mdb",
         ""},
        {"a Filters table of two columns",
         [](const std::string& f) {
             MakeDatabase(f + "/Filters_Data.mdb", "create table Filters(ID text, Name text)");
         },
         "Plan/Filters_Data.mdb", "Table Filters has 2 columns instead of 11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string& project = settings;
        // Saving again at the start of each case gives a whole project, so each case spoils just
        // one part.
        SaveProjectFiles(project, {"[LotteryParam]", "Width=900"});
        // The project folder is "Plan", and the spoilers add ".prj" to reach the settings file
        // beside it.
        c.spoil(folder.File("Plan"));
        try {
            ReadProject(project);
            ADD_FAILURE() << "read";
        } catch (const EFileError& error) {
            const std::string prefix = folder.File(c.file) + ": ";
            // rfind with start 0 can match only at the message's start, so a result of 0 means the
            // message begins with the damaged file's path and ": ".
            EXPECT_EQ(error.Message().rfind(prefix, 0), 0u) << error.Message();
            // The random-byte cases leave problem empty, and only their prefix is checked.
            if (!c.problem.empty()) {
                EXPECT_EQ(error.Message(), prefix + c.problem);
            }
        }
    }
}

TEST_F(ProjectSaveTest, AFolderThatCannotBeMadeIsReported) {
    // A plain file stands where the project folder must be made.
    folder.WriteFile("Blocked", "a file where the folder would go");
    try {
        SaveProjectFiles(folder.File("Blocked.prj"), {});
        FAIL() << "saved into a file";
    } catch (const Exception& error) {
        // The message has no space after "Cannot create:", then the path, then " directory.".
        EXPECT_EQ(error.Message(), "Cannot create:" + folder.File("Blocked") + " directory.");
    }
    // The settings file is not written either, so a save that cannot make its folder leaves no
    // .prj behind.
    EXPECT_FALSE(folder.Exists("Blocked.prj"));
}

TEST_F(ProjectSaveTest, AFilterSetIsAnEmptyMarkerBesideItsFolder) {
    // The marker already has content before the save.
    folder.WriteFile("Sets/Week12.FLT", "old content");
    SaveFilterSetFiles(folder.File("Sets/Week12.FLT"));
    EXPECT_EQ(folder.ReadFile("Sets/Week12.FLT"), "");
    // The set's database holds as many filter rows as the template.
    EXPECT_EQ(ReadFilterSetRows(folder.File("Sets/Week12/Filters_Data.mdb")).size(),
              ReadFilterSetRows(FilterSetTemplatePath()).size());
}

}  // namespace
