/*
 * Tests saving and loading projects and filter sets through the main window's buttons and menu,
 * with the scripted dialogs supplying file names and answers. A project is a .prj settings file
 * beside a folder of the same name, which holds Tickets.Txt, Filters_Data.mdb and randomlines.txt.
 * A filter set is an empty .FLT marker beside a folder holding Filters_Data.mdb. The fixture shows
 * lottery "Test" with a 150-ticket store, and Checked/SetChecked read and write the Filters table
 * directly. On a problem, a load must leave settings, filters, store and random lines as they
 * were, and show one message naming the cause.
 */
#include "MainWindowFixture.h"

#include "filters/definitions/FilterSets.h"
#include "platform/Exceptions.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/QtText.h"
#include "tickets/StoreLock.h"
#include "support/RandomBytes.h"
#include "support/StoreHeldElsewhere.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>

#include <filesystem>

namespace {

class ProjectsTest : public MainWindowTest {
protected:
    // The base SetUp creates DataMod first; the files are written before FormShow so that the
    // window reads them as it shows.
    void SetUp() override {
        MainWindowTest::SetUp();
        UseTestLottery();
        WriteDrawings(ThreeDrawings());
        WriteLotterySettings("Width=904\r\nHeight=641\r\nProgramName=Tavelium\r\n");
        // 150 tickets paged by 100 give two pages, which a later load must bring back.
        WriteStore(150);
        Window().FormShow();
        std::filesystem::create_directories(folder.File("Plans"));
    }
    // Reads the flag straight from the table, so a test sees what a load wrote rather than what a
    // grid shows.
    std::string Checked(int id) {
        TADOQuery query("check", &DataMod->daConnect);
        query.SetSQL("select Checked from Filters where ID = " + std::to_string(id));
        query.Open();
        return query.Fields(0).AsString();
    }
    void SetChecked(int id, const std::string& value) {
        // The value goes into the statement as text; the tests pass only "0" and "1".
        DataMod->daConnect.Execute("update Filters set Checked = '" + value + "' where ID = " + std::to_string(id));
    }
    void SaveProject(const std::string& chosen) {
        // The next file dialog returns this name, so BtnSaveClick saves there without any user
        // step.
        dialogs->QueueFileName(chosen);
        Window().BtnSaveClick();
    }
    void LoadProject(const std::string& chosen) {
        dialogs->QueueFileName(chosen);
        Window().BtnOpenClick();
    }
};

TEST_F(ProjectsTest, ASavedProjectBringsBackSettingsStoreFiltersAndRandomLines) {
    folder.WriteFile("randomlines.txt", "01 02 03 04 05 06 \r\n");
    SetChecked(3, "1");
    Window().resize(880, 630);
    // Given without an extension, the name yields Plans/May.prj and the folder Plans/May.
    SaveProject(folder.File("Plans/May"));
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "Project has been saved to: " + folder.File("Plans/May"));
    EXPECT_EQ(dialogs->FileDialogs()[0].Filter, "Project file(*.prj)|*.prj");
    // 880 is the width from the resize above, saved under Width.
    EXPECT_EQ(TIniFile(folder.File("Plans/May.prj")).ReadInteger("LotteryParam", "Width", 0), 880);
    EXPECT_EQ(folder.ReadFile("Plans/May/Tickets.Txt"), folder.ReadFile("Data/Tickets.Txt"));
    EXPECT_TRUE(folder.Exists("Plans/May/randomlines.txt"));

    // Everything changes; the load puts the project back.
    SetChecked(3, "0");
    // Store, random lines, size and settings all change after the save, so each check after the
    // load shows the project's value.
    WriteStore(30);
    folder.WriteFile("randomlines.txt", "");
    Window().resize(700, 500);
    WriteLotterySettings("Width=700\r\nHeight=500\r\n");
    LoadProject(folder.File("Plans/May.prj"));
    ASSERT_EQ(dialogs->Messages().size(), 2u);
    EXPECT_EQ(dialogs->Messages()[1].Text, "Project has been open from: " + folder.File("Plans/May.prj"));
    EXPECT_EQ(Checked(3), "1");
    EXPECT_EQ(TotalTickets, 150);
    // 150 tickets at 100 per page give 2 pages, and the load returns to page 1.
    EXPECT_EQ(TotalTicketPages, 2);
    EXPECT_EQ(CurrentTicketPage, 1);
    EXPECT_EQ(Window().LabelTotal->Caption(), "Total: 150 Tickets.");
    EXPECT_EQ(Window().width(), 880);
    EXPECT_EQ(folder.ReadFile("randomlines.txt"), "01 02 03 04 05 06 \r\n");
    // The load also writes the project's settings into the lottery's own Current_Set.ini.
    EXPECT_EQ(TIniFile(LotteryPath + "Current_Set.ini").ReadInteger("LotteryParam", "Width", 0), 880);
}

TEST_F(ProjectsTest, AProjectWithAMissingPartChangesNothing) {
    SaveProject(folder.File("Plans/June.prj"));
    std::filesystem::remove(folder.File("Plans/June/Filters_Data.mdb"));
    SetChecked(5, "1");
    WriteStore(30);
    const std::string settings = LotterySettings();
    dialogs->Clear();
    LoadProject(folder.File("Plans/June.prj"));
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    // The message has two spaces after the colon.
    EXPECT_NE(dialogs->Messages()[0].Text.find("Cannot find file:  " + folder.File("Plans/June/Filters_Data.mdb")),
              std::string::npos);
    EXPECT_EQ(Checked(5), "1");
    // The whole settings text is compared, so no key may have changed.
    EXPECT_EQ(LotterySettings(), settings);
    // 30 tickets of 17 bytes plus the one page mark 'p' after the last: 511 bytes, the store
    // written after the save.
    EXPECT_EQ(ReadBytes(TicketsFile).size(), 30u * 17 + 1);
}

TEST_F(ProjectsTest, AProjectLoadedWhileAnotherWindowWritesTheStoreChangesNothing) {
    SaveProject(folder.File("Plans/July.prj"));
    SetChecked(5, "1");
    WriteStore(30);
    const std::string store = ReadBytes(TicketsFile);
    dialogs->Clear();
    {
        // busy lives only for the load; the block's end releases it before the checks read the
        // store.
        const StoreHeldElsewhere busy(TicketsFile);
        LoadProject(folder.File("Plans/July.prj"));
    }

    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    EXPECT_NE(dialogs->Messages()[0].Text.find("busy in another window"), std::string::npos)
        << dialogs->Messages()[0].Text;
    EXPECT_EQ(Checked(5), "1");
    EXPECT_EQ(ReadBytes(TicketsFile), store);
}

TEST_F(ProjectsTest, SavingOverAProjectAsksAndAFailedCopyIsNoSuccess) {
    SaveProject(folder.File("Plans/July.prj"));
    // The marker text shows whether a second save wrote over the file.
    folder.WriteFile("Plans/July.prj", "old project");
    dialogs->Clear();
    // No to the overwrite question must leave the old file untouched.
    dialogs->QueueAnswer(MsgAnswer::No);
    SaveProject(folder.File("Plans/July.prj"));
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    // Compared as QString because the question ends with U+FF1F, the fullwidth question mark.
    EXPECT_EQ(dialogs->Messages()[0].QText, QStringLiteral("File already exists, overwrite\uFF1F"));
    EXPECT_EQ(folder.ReadFile("Plans/July.prj"), "old project");

    // The store cannot be copied into the project folder: reported, no success.
    std::filesystem::create_directories(folder.File("Plans/Aug/Tickets.Txt.tmp"));
    dialogs->Clear();
    SaveProject(folder.File("Plans/Aug.prj"));
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    EXPECT_EQ(dialogs->Messages()[0].Text.find("Project has been saved"), std::string::npos);
}

TEST_F(ProjectsTest, CancelInTheLoadDialogChangesNothing) {
    WriteLotterySettings("Width=760\r\nHeight=560\r\n");
    const std::string settings = LotterySettings();
    const std::string store = ReadBytes(TicketsFile);
    SetChecked(5, "1");
    Window().resize(600, 400);
    // Picking numbers 5, 15 and 25 makes the selection and the summary text state that a load
    // would reset.
    for (const int number : {5, 15, 25}) Window().NumberButtons[number - 1]->click();
    const std::string summary = Window().MemInfo->Text();

    // nullptr stands for the Open button; MnuCustomFraming is the second way to load, and each
    // pass cancels.
    for (QAction* load : {static_cast<QAction*>(nullptr), Window().MnuCustomFraming}) {
        // std::nullopt makes the scripted file dialog return as cancelled.
        dialogs->QueueFileName(std::nullopt);
        if (load)
            load->trigger();
        else
            Window().BtnOpen->click();
        EXPECT_EQ(Window().width(), 600);
        EXPECT_EQ(SelectedNumberList, (std::vector<std::string>{"05", "15", "25"}));
        EXPECT_EQ(Window().MemInfo->Text(), summary);
        EXPECT_EQ(Checked(5), "1");
        EXPECT_EQ(LotterySettings(), settings);
        EXPECT_EQ(ReadBytes(TicketsFile), store);
        EXPECT_TRUE(dialogs->Messages().empty());
    }
}

TEST_F(ProjectsTest, FilterSetsAreSavedAsAMarkerAndAFolderAndLoadedWhole) {
    SetChecked(2, "1");
    dialogs->QueueFileName(folder.File("Plans/Week12"));
    Window().SaveFilters1Click();
    EXPECT_EQ(dialogs->FileDialogs()[0].Filter, "Filters (*.FLT)|*.FLT");
    EXPECT_TRUE(folder.Exists("Plans/Week12.FLT"));
    // The marker stays empty; the set itself lives in the folder of the same name.
    EXPECT_EQ(folder.ReadFile("Plans/Week12.FLT"), "");
    EXPECT_TRUE(folder.Exists("Plans/Week12/Filters_Data.mdb"));

    SetChecked(2, "0");
    std::filesystem::remove(folder.File("Plans/Week12.FLT"));  // the marker plays no part
    dialogs->QueueFileName(folder.File("Plans/Week12.FLT"));
    Window().LoadFilters1Click();
    EXPECT_EQ(Checked(2), "1");

    SetChecked(2, "0");
    dialogs->QueueFileName(folder.File("Plans/None.FLT"));
    // A missing set comes back as a thrown Exception rather than a shown message.
    try {
        Window().LoadFilters1Click();
        FAIL() << "a missing set loaded";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Cannot find file:  " + folder.File("Plans/None/Filters_Data.mdb"));
    }
    // The failed load left the flag at 0.
    EXPECT_EQ(Checked(2), "0");
}

TEST_F(ProjectsTest, ABadProjectChangesNothingAndNamesItsFirstProblem) {
    const struct {
        const char* name;
        const char* project;
        const char* file;  // spoilt with random bytes
    } cases[] = {{"a store of random bytes", "Plans/Sept.prj", "Plans/Sept/Tickets.Txt"},
                 {"settings of random bytes", "Plans/Nov.prj", "Plans/Nov.prj"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveProject(folder.File(c.project));
        // 3000 random bytes spoil one file of the freshly saved project.
        folder.WriteFile(c.file, RandomBytes(3000));
        SetChecked(5, "1");
        // 252 tickets differ from the 150 saved, so a partial load would show in the total.
        WriteStore(252);
        // Refreshing first puts 252 in LabelTotal, the value the load must leave.
        Window().RefreshTicketsView();
        const std::string settings = LotterySettings();
        const std::string store = ReadBytes(TicketsFile);
        dialogs->Clear();

        LoadProject(folder.File(c.project));
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
        const std::string expected =
            "The project cannot be loaded; nothing was changed.\n" + folder.File(c.file) + ": ";
        // rfind(expected, 0) == 0 tests only the start of the text; the reason after the colon is
        // not fixed.
        EXPECT_EQ(dialogs->Messages()[0].Text.rfind(expected, 0), 0u) << dialogs->Messages()[0].Text;
        EXPECT_EQ(Checked(5), "1");
        EXPECT_EQ(LotterySettings(), settings);
        EXPECT_EQ(ReadBytes(TicketsFile), store);
        EXPECT_EQ(Window().LabelTotal->Caption(), "Total: 252 Tickets.");
        // The title comes from the settings, so it stays "Tavelium" only if they were not
        // replaced.
        EXPECT_EQ(FromQ(Window().windowTitle()), "Tavelium");
    }
}

TEST_F(ProjectsTest, AProjectStoreWithoutATicketIsRefusedUnlessItHoldsNothingButLineEnds) {
    const struct {
        const char* name;
        std::string bytes;
        bool loads;  // as an empty store
    } cases[] = {
        {"ticket lines of text", "1 2 3 4 5 6\r\n7 8 9 10 11 12\r\n", false},
        {"tickets without numbers", "twtwp", false},
        {"an empty file", "", true},
        {"line ends only", "\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The project is saved with the flag at 1 and the flag is then cleared, so an accepted
        // load sets it back.
        SetChecked(4, "1");
        SaveProject(folder.File("Plans/Dec.prj"));
        folder.WriteFile("Plans/Dec/Tickets.Txt", c.bytes);
        SetChecked(4, "0");
        WriteStore(30);
        Window().RefreshTicketsView();
        const std::string settings = LotterySettings();
        dialogs->Clear();

        LoadProject(folder.File("Plans/Dec.prj"));
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        if (c.loads) {
            EXPECT_EQ(dialogs->Messages()[0].Text, "Project has been open from: " + folder.File("Plans/Dec.prj"));
            EXPECT_EQ(Checked(4), "1");
            // An accepted store is copied as it stands, line ends included.
            EXPECT_EQ(ReadBytes(TicketsFile), c.bytes);
            EXPECT_EQ(Window().LabelTotal->Caption(), "Total: 0 Tickets.");
            continue;
        }
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
        EXPECT_EQ(dialogs->Messages()[0].Text, "The project cannot be loaded; nothing was changed.\n" +
                                                   folder.File("Plans/Dec/Tickets.Txt") +
                                                   ": the file holds no ticket; it is not a ticket store.");
        EXPECT_EQ(Checked(4), "0");
        EXPECT_EQ(LotterySettings(), settings);
        // Still 511 bytes, the 30-ticket store written before the load.
        EXPECT_EQ(ReadBytes(TicketsFile).size(), 30u * 17 + 1);
        EXPECT_EQ(Window().LabelTotal->Caption(), "Total: 30 Tickets.");
    }
}

TEST_F(ProjectsTest, ADotInAFolderNamePlaysNoPartInProjectAndFilterSetNames) {
    // Folders whose names hold the very extensions.
    std::filesystem::create_directories(folder.File("Plans/a.prjx"));
    std::filesystem::create_directories(folder.File("Plans/a.FLTx"));
    SetChecked(3, "1");
    // Given without an extension inside a dotted folder, the name gets .prj added to its last part
    // only.
    SaveProject(folder.File("Plans/a.prjx/May"));
    EXPECT_TRUE(folder.Exists("Plans/a.prjx/May.prj"));
    EXPECT_TRUE(folder.Exists("Plans/a.prjx/May/Tickets.Txt"));
    EXPECT_TRUE(folder.Exists("Plans/a.prjx/May/Filters_Data.mdb"));
    dialogs->QueueFileName(folder.File("Plans/a.FLTx/set"));
    Window().SaveFilters1Click();
    EXPECT_EQ(folder.ReadFile("Plans/a.FLTx/set.FLT"), "");
    EXPECT_TRUE(folder.Exists("Plans/a.FLTx/set/Filters_Data.mdb"));
    EXPECT_FALSE(folder.Exists("Plans/a.FLTx/Filters_Data.mdb")) << "the parent folder holds no set";

    // A second name saved in the same folder keeps its own files.
    SetChecked(3, "0");
    // A second set saved with the flag at 0; loading the first set afterwards must still give 1.
    dialogs->QueueFileName(folder.File("Plans/a.FLTx/other"));
    Window().SaveFilters1Click();
    SaveProject(folder.File("Plans/a.prjx/June"));
    EXPECT_TRUE(folder.Exists("Plans/a.FLTx/other/Filters_Data.mdb"));
    EXPECT_TRUE(folder.Exists("Plans/a.prjx/June/Filters_Data.mdb"));

    dialogs->QueueFileName(folder.File("Plans/a.FLTx/set.FLT"));
    Window().LoadFilters1Click();
    EXPECT_EQ(Checked(3), "1");
    SetChecked(3, "0");
    LoadProject(folder.File("Plans/a.prjx/May.prj"));
    EXPECT_EQ(Checked(3), "1");
    EXPECT_EQ(dialogs->Messages().back().Text, "Project has been open from: " + folder.File("Plans/a.prjx/May.prj"));
}

TEST_F(ProjectsTest, AProjectWithoutItsStoreLoadsTheRestKeepsTheStoreAndSaysSo) {
    // The note follows the usual success text after a blank line.
    const std::string note = "\n\nThe project holds no Tickets.Txt; the ticket store was left as it was.";
    for (const bool storeThere : {true, false}) {
        SCOPED_TRACE(storeThere ? "a store of 30 tickets" : "no store");
        folder.WriteFile("randomlines.txt", "01 02 03 04 05 06 \r\n");
        SetChecked(4, "1");
        Window().resize(880, 630);
        SaveProject(folder.File("Plans/Oct.prj"));
        // The saved project loses its store, so the load has no store to bring.
        std::filesystem::remove(folder.File("Plans/Oct/Tickets.Txt"));
        SetChecked(4, "0");
        folder.WriteFile("randomlines.txt", "");
        WriteLotterySettings("Width=700\r\nHeight=500\r\n");
        if (storeThere) {
            WriteStore(30);
        } else {
            std::filesystem::remove(TicketsFile);
        }
        Window().RefreshTicketsView();
        // With no store there is nothing to compare, so an empty string stands in.
        const std::string store = storeThere ? ReadBytes(TicketsFile) : std::string();
        dialogs->Clear();

        LoadProject(folder.File("Plans/Oct.prj"));
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        // The caption Tip! with an information icon replaces the plain success message when the
        // store is left as it was.
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Tip!");
        EXPECT_EQ(dialogs->Messages()[0].Icon, MsgIcon::Information);
        EXPECT_EQ(dialogs->Messages()[0].Text, "Project has been open from: " + folder.File("Plans/Oct.prj") + note);
        // The settings, the filters and the random lines are the project's.
        EXPECT_EQ(Checked(4), "1");
        EXPECT_EQ(TIniFile(LotteryPath + "Current_Set.ini").ReadInteger("LotteryParam", "Width", 0), 880);
        EXPECT_EQ(folder.ReadFile("randomlines.txt"), "01 02 03 04 05 06 \r\n");
        // The store is as it was, byte for byte, and nothing was made in its place.
        EXPECT_EQ(folder.Exists("Data/Tickets.Txt"), storeThere);
        if (storeThere) {
            EXPECT_EQ(ReadBytes(TicketsFile), store);
        }
        // The load does not make a store in the project folder either.
        EXPECT_FALSE(folder.Exists("Plans/Oct/Tickets.Txt"));
        EXPECT_EQ(Window().LabelTotal->Caption(), storeThere ? "Total: 30 Tickets." : "Total: 0 Tickets.");
    }

    // With its store the same project says nothing more.
    SaveProject(folder.File("Plans/Nov.prj"));
    dialogs->Clear();
    LoadProject(folder.File("Plans/Nov.prj"));
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "Project has been open from: " + folder.File("Plans/Nov.prj"));
}

}  // namespace
