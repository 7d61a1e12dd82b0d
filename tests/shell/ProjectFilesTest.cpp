#include "shell/ProjectFiles.h"

#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "filters/definitions/FilterSets.h"
#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ProjectFilesTest, ProjectNamesAndFolders) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"/p/May", "/p/May.prj", "/p/May"},
        {"/p/May.PRJ", "/p/May.PRJ", "/p/May"},
        {"/p/May.prj", "/p/May.prj", "/p/May"},
        {"/p/May.Prj", "/p/May.Prj.prj", "/p/May.Prj"},
        {"/p/my.plans/May", "/p/my.plans/May.prj", "/p/my.plans/May"},
    };
    for (const auto& [chosen, file, projectFolder] : cases) {
        EXPECT_EQ(ProjectFileName(chosen), file) << chosen;
        EXPECT_EQ(ProjectFolder(file), projectFolder) << chosen;
    }
}

TEST(ProjectFilesTest, FilterSetMarkersFoldersAndDatabases) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"/s/Week12", "/s/Week12.FLT", "/s/Week12"},
        {"/s/Week12.flt", "/s/Week12.flt", "/s/Week12"},
        {"/s/Week12.Flt", "/s/Week12.Flt", "/s/Week12"},
        {"/s/Week12.fLt", "/s/Week12.fLt.FLT", "/s/Week12.fLt"},
        {"/s/my.sets/Week12", "/s/my.sets/Week12.FLT", "/s/my.sets/Week12"},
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
        module.DataModuleCreate();
        DataMod = &module;
        AppPath = folder.Path();
        TicketsFile = folder.File("Data/Tickets.Txt");
    }
    ~ProjectSaveTest() override {
        DataMod = nullptr;
        AppPath.clear();
        TicketsFile.clear();
    }
    TDataMod module;
};

TEST_F(ProjectSaveTest, ASavedProjectReadsBackWhole) {
    folder.WriteFile("Data/Tickets.Txt", "01k02k03k04k05ktwp");
    folder.WriteFile("randomlines.txt", "01 02 03 04 05 \r\n");
    module.daConnect.Execute("update Filters set Checked = '1' where ID = 3");

    const std::string project = folder.File("Plans/May.prj");
    std::filesystem::create_directories(folder.File("Plans"));
    SaveProjectFiles(project, {"[LotteryParam]", "Width=900"});
    EXPECT_EQ(folder.ReadFile("Plans/May.prj"), "[LotteryParam]\r\nWidth=900\r\n");
    EXPECT_EQ(folder.ReadFile("Plans/May/Tickets.Txt"), "01k02k03k04k05ktwp");
    EXPECT_EQ(folder.ReadFile("Plans/May/randomlines.txt"), "01 02 03 04 05 \r\n");

    const ProjectContent content = ReadProject(project);
    EXPECT_EQ(content.SettingsLines, (std::vector<std::string>{"[LotteryParam]", "Width=900"}));
    EXPECT_EQ(content.TicketsCopy, folder.File("Plans/May/Tickets.Txt"));
    ASSERT_TRUE(content.HasRandomLines);
    EXPECT_EQ(content.RandomLines, std::vector<std::string>{"01 02 03 04 05 "});
    ASSERT_GT(content.Filters.size(), 3u);
    EXPECT_EQ(content.Filters[2][0], "3");
    EXPECT_EQ(content.Filters[2][1], "1");
}

TEST_F(ProjectSaveTest, WithoutStoreOrRandomLinesTheProjectHasAnEmptyStoreAndNoLines) {
    std::filesystem::remove(TicketsFile);
    std::filesystem::remove(folder.File("randomlines.txt"));
    SaveProjectFiles(folder.File("June.prj"), {});
    EXPECT_TRUE(folder.Exists("June/Tickets.Txt"));
    EXPECT_EQ(folder.ReadFile("June/Tickets.Txt"), "");
    EXPECT_FALSE(folder.Exists("June/randomlines.txt"));
    EXPECT_FALSE(ReadProject(folder.File("June.prj")).HasRandomLines);
}

TEST_F(ProjectSaveTest, AProjectWithAMissingPartIsRefusedBeforeAnythingIsRead) {
    SaveProjectFiles(folder.File("July.prj"), {"[LotteryParam]"});
    std::filesystem::remove(folder.File("July/Filters_Data.mdb"));
    try {
        ReadProject(folder.File("July.prj"));
        FAIL() << "a project without its filters was read";
    } catch (const EFileError& error) {
        EXPECT_EQ(error.Message(), "Cannot find file:  " + folder.File("July/Filters_Data.mdb"));
    }

    SaveProjectFiles(folder.File("Aug.prj"), {"[LotteryParam]"});
    std::filesystem::remove(folder.File("Aug/Tickets.Txt"));
    EXPECT_THROW(ReadProject(folder.File("Aug.prj")), EFileError);
    EXPECT_THROW(ReadProject(folder.File("Missing.prj")), EFileError);
}

TEST_F(ProjectSaveTest, AFolderThatCannotBeMadeIsReported) {
    folder.WriteFile("Blocked", "a file where the folder would go");
    try {
        SaveProjectFiles(folder.File("Blocked.prj"), {});
        FAIL() << "saved into a file";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Cannot create:" + folder.File("Blocked") + " directory.");
    }
    EXPECT_FALSE(folder.Exists("Blocked.prj"));
}

TEST_F(ProjectSaveTest, AFilterSetIsAnEmptyMarkerBesideItsFolder) {
    folder.WriteFile("Sets/Week12.FLT", "old content");
    SaveFilterSetFiles(folder.File("Sets/Week12.FLT"));
    EXPECT_EQ(folder.ReadFile("Sets/Week12.FLT"), "");
    EXPECT_EQ(ReadFilterSetRows(folder.File("Sets/Week12/Filters_Data.mdb")).size(),
              ReadFilterSetRows(FilterSetTemplatePath()).size());
}

}  // namespace
