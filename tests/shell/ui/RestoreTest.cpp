/*
 * Drives the main window's start-up restore through the shared MainWindowTest fixture. Each test
 * lays out a lottery folder (drawings, settings copy, template, ticket store), calls FormShow or
 * show, and checks the window's controls and the program-wide values the restore sets. The restore
 * reads the lottery's Current_Set.ini copy, takes keys that copy lacks from the template, picks
 * the drawing, recounts tickets from the store and reports unreadable lines in one warning. Tests
 * that loop over cases call DestroyWindow at the end of each pass, so the next FormShow runs on a
 * newly built window.
 */
#include "MainWindowFixture.h"

#include "platform/AtomicFileWriter.h"
#include "platform/ui/DBGridEh.h"
#include "platform/text/MessagePaths.h"
#include "platform/ui/QtText.h"
#include "base/TextFileLines.h"
#include "support/DesktopMessageBox.h"
#include "support/RandomBytes.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Every RestoreTest starts on the test lottery with three drawings, oldest first, so index 2 is
// the newest; the cases below lean on that order.
class RestoreTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        UseTestLottery();
        WriteDrawings(ThreeDrawings());
    }
};

TEST_F(RestoreTest, SavedDrawingIndexIsChosenWhenTheListHoldsIt) {
    struct Case {
        int saved;
        int chosen;
        std::vector<int> numbers;
        std::string status;
    };
    // saved is the DraingsIndex written and chosen the combo index expected: 0 and 1 are kept,
    // while 3 and 7 lie past the last index, 2, of three drawings.
    const Case cases[] = {
        {0, 0, {1, 2, 3, 4, 5, 6}, "1/2/2014 - 01 02 03 04 05 06"},
        {1, 1, {7, 8, 9, 10, 11, 12}, "1/5/2014 - 07 08 09 10 11 12"},
        // Out of range (the template's -1 included): the newest drawing stays chosen.
        {3, 2, {13, 14, 15, 16, 17, 18}, "1/9/2014 - 13 14 15 16 17 18"},
        {7, 2, {13, 14, 15, 16, 17, 18}, "1/9/2014 - 13 14 15 16 17 18"},
        {-1, 2, {13, 14, 15, 16, 17, 18}, "1/9/2014 - 13 14 15 16 17 18"},
    };
    for (const Case& c : cases) {
        // Each pass rewrites the settings copy before FormShow, so one case's saved index cannot
        // carry into the next.
        WriteLotterySettings("DraingsIndex=" + std::to_string(c.saved) + "\r\n");
        Window().FormShow();
        EXPECT_EQ(Window().ComboDrawndata->currentIndex(), c.chosen) << c.saved;
        EXPECT_EQ(LastDrawnNumbers, c.numbers) << c.saved;
        EXPECT_EQ(Window().RzGlyphStatus1->Caption(), c.status) << c.saved;
        DestroyWindow();
    }
}

// A first start on the shipped program folder: the template's "DraingsIndex=-1"
// keeps the newest drawing, so the default conditions measure the newest twenty.
class FirstStartTest : public MainWindowTest {};

TEST_F(FirstStartTest, TheNewestDrawingIsChosenAndDefaultConditionsMeasureTheNewestTwenty) {
    Window().FormShow();
    // The newest-twenty measurement below only means something when the shipped drawings hold more
    // than twenty entries.
    ASSERT_GT(Window().ComboDrawndata->count(), 20);
    EXPECT_EQ(Window().ComboDrawndata->currentIndex(), Window().ComboDrawndata->count() - 1);

    Window().Default1Click();
    // Reopens QueFilters so the rows Default1Click stored are read back. An absent caption returns
    // "no row", so a failure prints a readable value.
    auto condition = [](const std::string& caption) {
        TADOQuery& filters = DataMod->QueFilters;
        filters.Close();
        filters.Open();
        for (filters.First(); !filters.Eof(); filters.Next())
            if (filters.FieldByName("Condition_Caption").AsString() == caption)
                return filters.FieldByName("Condition").AsString();
        return std::string("no row");
    };
    // The expected ranges depend on the content of the shipped drawings file and change with it.
    EXPECT_EQ(condition("Odd"), "1-4");
    EXPECT_EQ(condition("Number Sum"), "94-257");
}

TEST_F(RestoreTest, ValuesOfTheLotterySettingsComeBack) {
    WriteLotterySettings("ProgramName=Number Bench\r\nWebsiteurl=http://home.invalid/\r\nWebsitehelpurl=help\r\n"
                         "WatchVideoTutorialurl=videos\r\nMailtourl=me@mail.invalid\r\nFacebook=fb\r\nTwritter=tw\r\n"
                         "Blog=blog\r\nWebsitemylotto=play\r\nWebsiteshare=share\r\nRun=4\r\nRightCountValue=2-3\r\n"
                         "Width=1000\r\nHeight=700\r\n");
    TfrmMaim& w = Window();
    w.FormShow();

    EXPECT_EQ(w.ProgramName, "Number Bench");
    EXPECT_EQ(w.Websiteurl, "http://home.invalid/");
    EXPECT_EQ(w.Websitehelpurl, "help");
    EXPECT_EQ(w.WatchVideoTutorialurl, "videos");
    EXPECT_EQ(w.Mailtourl, "me@mail.invalid");
    EXPECT_EQ(w.Facebook, "fb");
    EXPECT_EQ(w.Twritter, "tw");
    EXPECT_EQ(w.Blog, "blog");
    EXPECT_EQ(w.Websitemylotto, "play");
    EXPECT_EQ(w.Websiteshare, "share");
    EXPECT_EQ(w.Run, 4);
    // RightCountValue lands in ComboRight and Run in the Run field. ProgramName reaches the title,
    // the status field and the application name alike.
    EXPECT_EQ(w.ComboRight->Text(), "2-3");
    EXPECT_EQ(w.width(), 1000);
    EXPECT_EQ(w.height(), 700);
    EXPECT_EQ(FromQ(w.windowTitle()), "Number Bench");
    EXPECT_EQ(w.RzFieldStatus->Caption(), "Number Bench");
    EXPECT_EQ(FromQ(QApplication::applicationName()), "Number Bench");
    // Once the lottery's copy exists, the ini object points at that copy, not at the template.
    EXPECT_EQ(w.RzRegIniFile.Path(), LotteryPath + "Current_Set.ini");
}

TEST_F(RestoreTest, MissingKeysReadTheirDefaults) {
    // Keys the lottery's copy lacks come from the template; these lack there too.
    folder.WriteFile("Current_Set.ini", "[LotteryParam]\r\nWidth=904\r\nHeight=641\r\n");
    WriteLotterySettings("Width=950\r\nHeight=650\r\n");
    Window().FormShow();
    EXPECT_EQ(Window().ProgramName, "");
    EXPECT_EQ(FromQ(Window().windowTitle()), "");
    EXPECT_EQ(Window().RzFieldStatus->Caption(), "");
    EXPECT_EQ(Window().Run, 0);
    // With the key in neither file the combo shows "&&". This differs from the "AND" of its
    // design, which stays when no settings file exists at all.
    EXPECT_EQ(Window().ComboRight->Text(), "&&");
    // g_iCurrentPage reads 0, a page no store has: page 1 is on show.
    EXPECT_EQ(CurrentTicketPage, 1);
}

TEST_F(RestoreTest, WithoutTheLotterySettingsTheWindowKeepsItsDesign) {
    std::filesystem::remove(folder.File("Current_Set.ini"));  // nothing to copy from
    TfrmMaim& w = Window();
    w.FormShow();
    // Without a template no copy is made in the lottery folder.
    ASSERT_FALSE(folder.Exists("Test/Current_Set.ini"));
    EXPECT_EQ(w.width(), 904);
    EXPECT_EQ(w.height(), 641);
    EXPECT_EQ(w.ProgramName, "");
    EXPECT_EQ(w.Mailtourl, "");
    EXPECT_EQ(FromQ(w.windowTitle()), "");
    EXPECT_EQ(w.ComboRight->Text(), "AND");
    EXPECT_EQ(CurrentTicketPage, 1);
    // The refill still chose the last drawing.
    EXPECT_EQ(w.ComboDrawndata->currentIndex(), 2);
    // Without a copy the ini object stays on the program folder's Lottery_Set.ini.
    EXPECT_EQ(w.RzRegIniFile.Path(), folder.Path() + "Lottery_Set.ini");
}

TEST_F(RestoreTest, TicketCountersAreRecountedFromTheStore) {
    WriteStore(150);
    // The stored counts 9 and 999 do not match the store and are ignored: 150 tickets are
    // recounted into 2 pages. The saved current page 2 is kept because that page exists.
    WriteLotterySettings("i_TotalPage=9\r\niz_Count=999\r\ng_iCurrentPage=2\r\n");
    Window().FormShow();
    EXPECT_EQ(TotalTicketPages, 2);
    EXPECT_EQ(TotalTickets, 150);
    EXPECT_EQ(CurrentTicketPage, 2);
    EXPECT_EQ(Window().LabelPage->Caption(), "Total: 2 Pages.");
    EXPECT_EQ(Window().LabelTotal->Caption(), "Total: 150 Tickets.");
    EXPECT_EQ(FromQ(Window().DBGridEhTickets->toolTip()), "Current Page: 2");
}

TEST_F(RestoreTest, CountersOfAnEmptyStoreAreZeroAlsoWithoutSettings) {
    std::filesystem::remove(folder.File("Current_Set.ini"));
    // Non-zero values set beforehand show that the restore resets the counters and does not just
    // leave them alone.
    TotalTicketPages = 5;
    TotalTickets = 480;
    Window().FormShow();
    EXPECT_EQ(TotalTicketPages, 0);
    EXPECT_EQ(TotalTickets, 0);
    // The plural "Pages." here, against the constructor's "Total: 0 Page.", shows that the restore
    // rewrote the label.
    EXPECT_EQ(Window().LabelPage->Caption(), "Total: 0 Pages.");
    EXPECT_EQ(Window().LabelTotal->Caption(), "Total: 0 Tickets.");
}

TEST_F(RestoreTest, TheFirstRunOffersTheVideoTutorialOnce) {
    struct Case {
        std::string runKey;
        bool tutorialList;
        MsgAnswer answer;
        bool asked;
        bool videoShown;
        int runAfter;
    };
    // No Run key reads as 0 and asks the question. Run=0 asks too, but the answer No skips the
    // video. Run=2 is past the first run, so nothing is asked. Without read2.ini there is nothing
    // to offer. Run rises by one in every case, with 2 becoming 3.
    const Case cases[] = {
        {"", true, MsgAnswer::Yes, true, true, 1},
        {"Run=0\r\n", true, MsgAnswer::No, true, false, 1},
        {"Run=2\r\n", true, MsgAnswer::Yes, false, false, 3},
        {"", false, MsgAnswer::Yes, false, false, 1},
    };
    for (const Case& c : cases) {
        WriteLotterySettings(c.runKey);
        if (c.tutorialList) {
            folder.WriteFile("read2.ini", "Intro|http://videos.invalid/intro\r\n");
        } else {
            std::filesystem::remove(folder.File("read2.ini"));
        }
        dialogs->Clear();
        dialogs->QueueAnswer(c.answer);
        TfrmMaim& w = Window();
        w.FormShow();
        // The timer is started before the handler is called directly, so isActive afterwards shows
        // that the handler stops it after one tick.
        w.Timer->start();
        w.TimerTimer();

        EXPECT_FALSE(w.Timer->isActive());
        ASSERT_EQ(dialogs->Messages().size(), c.asked ? 1u : 0u) << c.runKey;
        if (c.asked) {
            const auto& box = dialogs->Messages()[0];
            EXPECT_EQ(box.Text,
                      "This is your first time to run the program, do you want to watch the video tutorial ?");
            EXPECT_EQ(box.Caption, "Tip!");
            EXPECT_EQ(box.Icon, MsgIcon::Information);
            EXPECT_EQ(box.Buttons, MsgButtons::YesNo);
            EXPECT_EQ(box.Owner, &w);
        }
        ASSERT_EQ(dialogs->Modals().size(), c.videoShown ? 1u : 0u) << c.runKey;
        if (c.videoShown) {
            EXPECT_EQ(dialogs->Modals()[0].ClassName, "TFormVideo");
        }
        EXPECT_EQ(w.Run, c.runAfter);

        // Saving and reading the copy back checks that the raised count is what reaches disk.
        w.SaveCurrentSettings();
        EXPECT_NE(LotterySettings().find("Run=" + std::to_string(c.runAfter) + "\r\n"), std::string::npos);
        DestroyWindow();
    }
}

TEST_F(RestoreTest, RunningTheRestoreTwiceChangesNothingFurther) {
    WriteStore(120);
    TfrmMaim& w = Window();
    w.FormShow();
    ASSERT_TRUE(folder.Exists("Test/Current_Set.ini"));
    // The snapshot covers the list, the choice, the drawn numbers, the captions, the size, the
    // title, the counters, the settings copy's bytes and the lottery folder's file names. Any
    // extra file or rewrite made by a repeated restore therefore shows up.
    const auto snapshot = [&] {
        std::vector<std::string> state;
        for (int i = 0; i < w.ComboDrawndata->count(); ++i) state.push_back(FromQ(w.ComboDrawndata->itemText(i)));
        state.push_back(std::to_string(w.ComboDrawndata->currentIndex()));
        for (int n : LastDrawnNumbers) state.push_back(std::to_string(n));
        state.push_back(w.RzGlyphStatus1->Caption());
        state.push_back(w.ComboRight->Text());
        state.push_back(std::to_string(w.width()) + "x" + std::to_string(w.height()));
        state.push_back(FromQ(w.windowTitle()));
        state.push_back(w.LabelPage->Caption() + w.LabelTotal->Caption());
        state.push_back(std::to_string(w.Run));
        state.push_back(LotterySettings());
        for (const auto& entry : std::filesystem::directory_iterator(folder.File("Test")))
            state.push_back(entry.path().filename().string());
        return state;
    };
    // FormShow has already run once. The state after this second run is compared with the state
    // after a third, so a repeat must leave it fixed.
    w.FormShow();
    const auto once = snapshot();
    w.FormShow();
    EXPECT_EQ(snapshot(), once);
}

TEST_F(RestoreTest, AFailingStepEndsTheRestoreAndIsShown) {
    // The old data module is deleted and its database file removed before an unconnected module
    // replaces it, so no query can open.
    delete DataMod;
    std::filesystem::remove(folder.File("Data/Quorvant_data.mdb"));
    DataMod = new TDataMod;  // not connected: opening the queries fails
    Window().show();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    EXPECT_EQ(dialogs->Messages()[0].Icon, MsgIcon::Error);
    // The error does not stop the window from showing.
    EXPECT_TRUE(Window().isVisible());
    // Ended at its first step: the lottery was not loaded.
    EXPECT_EQ(Window().LabelLotteryName->Caption(), "Lottery  Name: ");
    EXPECT_EQ(AppPath, "");
}

TEST_F(RestoreTest, ShowingTheWindowRunsTheRestore) {
    WriteLotterySettings("ProgramName=Shown\r\n");
    Window().show();
    // An empty message list means every step of the restore succeeded.
    EXPECT_TRUE(dialogs->Messages().empty());
    EXPECT_EQ(FromQ(Window().windowTitle()), "Shown");
    EXPECT_EQ(Window().ComboDrawndata->count(), 3);
    EXPECT_TRUE(DataMod->QueTickets.Active());
    EXPECT_TRUE(DataMod->QueFilters.Active());
}

TEST_F(RestoreTest, TheLinesFileCopyOfAKilledPositionBuildGoesAtStartButNotOneABuildHolds) {
    // What a Position build killed part way leaves beside the lines file.
    folder.WriteFile("poslinesfile.txt", "01 02 \r\n");
    // The .tmp holds a half-written second line, as left by a build that dies before committing.
    folder.WriteFile("poslinesfile.txt.tmp", "03 04 \r\n05 0");
    Window().show();
    // Startup deletes the leftover .tmp and leaves the committed file as it was.
    EXPECT_FALSE(folder.Exists("poslinesfile.txt.tmp"));
    EXPECT_EQ(folder.ReadFile("poslinesfile.txt"), "01 02 \r\n");

    // The copy a build in another window is writing stays, and that build
    // ends as it would have.
    DestroyWindow();
    // An uncommitted writer stands for a build still running, and its .tmp must survive the
    // window's start.
    AtomicFileWriter building(folder.File("poslinesfile.txt"));
    building.Write("07 08 \r\n", 8);
    Window().show();
    EXPECT_TRUE(folder.Exists("poslinesfile.txt.tmp"));
    building.Commit();
    // Commit replaces the file with the writer's bytes and removes the .tmp.
    EXPECT_EQ(folder.ReadFile("poslinesfile.txt"), "07 08 \r\n");
    EXPECT_FALSE(folder.Exists("poslinesfile.txt.tmp"));
}

TEST_F(RestoreTest, TheConstructorSetsTheStartValues) {
    // Each global is first set away from its start value, so the checks below prove that the
    // constructor assigns them.
    CurrentTicketPage = 7;
    StatisticsFormOpen = true;
    DefaultConditionValue = "3-9";
    TfrmMaim& w = Window();
    EXPECT_EQ(CurrentTicketPage, 1);
    EXPECT_FALSE(StatisticsFormOpen);
    EXPECT_EQ(DefaultConditionValue, "");
    EXPECT_TRUE(w.WheelOptionsEnabled);
    EXPECT_EQ(w.width(), 904);
    EXPECT_EQ(w.height(), 641);
    // This is the timer whose handler makes the first-run tutorial offer, one second after it
    // starts.
    EXPECT_EQ(w.Timer->interval(), 1000);
    EXPECT_EQ(w.LabelPage->Caption(), "Total: 0 Page.");
    EXPECT_EQ(w.ComboRight->Text(), "AND");
}

TEST_F(RestoreTest, NumberButtonsAreTheOnlyTaggedRzButtons) {
    TfrmMaim& w = Window();
    int count = 0;
    for (QObject* component : FormComponents(&w)) {
        if (!IsComponentOfClass(component, "TRzButton")) continue;
        const int tag = ComponentTag(component);
        // Tags outside 1 to 80 are skipped. The count of 80 shows that each number has exactly one
        // button.
        if (tag < 1 || tag > 80) continue;
        ++count;
        EXPECT_EQ(FromQ(component->objectName()), "RzButton" + std::to_string(tag));
        // Captions are padded to two digits: tag 7 reads "07" and tag 42 reads "42". NumberButtons
        // is indexed from 0, so tag 7 sits at index 6.
        EXPECT_EQ(static_cast<TRzButton*>(component)->Caption(), (tag < 10 ? "0" : "") + std::to_string(tag));
        EXPECT_EQ(w.NumberButtons[tag - 1], component);
    }
    EXPECT_EQ(count, 80);
}

TEST_F(RestoreTest, DamagedLotteryFilesAreNamedInOneMessageAtStartAndReadWhole) {
    folder.WriteFile("Test/Current_Set.ini", RandomBytes(3000, 2));
    WriteDrawings(RandomBytes(5000, 3));
    Window().show();
    QApplication::processEvents();  // the message follows the window's first paint
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    const auto& message = dialogs->Messages()[0];
    EXPECT_EQ(message.Caption, "Warning");
    EXPECT_EQ(message.Icon, MsgIcon::Warning);
    // Each damaged file is named by its path and first bad line, followed by that line's text in
    // quotes.
    EXPECT_NE(message.Text.find(folder.File("Test/Current_Set.ini") + ": line 1 cannot be read: \""), std::string::npos)
        << message.Text;
    EXPECT_NE(message.Text.find(folder.File("Drawings/Test.Txt") + ": line 1 cannot be read: \""), std::string::npos)
        << message.Text;
    // It says of each file what becomes of those lines.
    EXPECT_EQ(message.Text.rfind("Some files of this lottery hold lines that cannot be read:\n", 0), 0u)
        << message.Text;
    EXPECT_NE(message.Text.find("\n\nThe settings files keep their lines named here as they are.\nEvery window passes "
                                "over the "),
              std::string::npos)
        << message.Text;
    const std::string drawingsEnd =
        " lines of the drawings file that hold no drawing; \"Edit Drawings\" lists them, to mend or delete them.";
    // min keeps substr from throwing when the message is shorter than the expected ending; the
    // check then just fails.
    EXPECT_EQ(message.Text.substr(message.Text.size() - std::min(message.Text.size(), drawingsEnd.size())),
              drawingsEnd);
    // Every line of the drawings file stays an item of the list.
    EXPECT_EQ(Window().ComboDrawndata->count(),
              static_cast<int>(ReadTextLines(folder.File("Drawings/Test.Txt")).size()));

    // Files that read give no message.
    DestroyWindow();
    dialogs->Clear();
    // With the settings and drawings readable again, the window's start must raise no message at
    // all.
    WriteLotterySettings("Width=904\r\nHeight=641\r\n");
    WriteDrawings(ThreeDrawings());
    Window().show();
    QApplication::processEvents();
    EXPECT_TRUE(dialogs->Messages().empty());
}

// The start-up warning over three damaged files, more than ten bad lines in
// each, taller than any screen: the desktop's box keeps within the screen,
// its OK in view, and holds and copies the warning as the window gave it.
TEST_F(RestoreTest, TheWarningOverThreeDamagedFilesFitsTheScreen) {
    const auto damaged = [](const std::string& file) {
        std::string lines;
        // Each file gets fourteen damaged lines. The expected "... and 4 more lines", once per
        // file, means ten are listed and the other four are counted.
        for (int i = 1; i <= 14; ++i)
            lines += "bad\x01line " + std::to_string(i) + " of " + file + " with some words\x02\r\n";
        return lines;
    };
    // The template, the lottery's copy and the drawings file each get the damaged lines appended
    // after readable content.
    folder.WriteFile("Lottery_Set.ini", folder.ReadFile("Lottery_Set.ini") + damaged("Lottery_Set.ini"));
    WriteLotterySettings("Width=904\r\nHeight=641\r\n" + damaged("Current_Set.ini"));
    WriteDrawings(ThreeDrawings() + damaged("Test.Txt"));
    Window().show();
    QApplication::processEvents();  // the message follows the window's first paint
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    const QString warning = dialogs->Messages()[0].QText;
    for (const std::string& file :
         {folder.File("Lottery_Set.ini"), folder.File("Test/Current_Set.ini"), folder.File("Drawings/Test.Txt")})
        EXPECT_TRUE(warning.contains(MessageToQ(PathInMessage(file)) + ": line ")) << file;
    EXPECT_EQ(warning.count(QStringLiteral("... and 4 more lines")), 3);

    QString copied;
    // The callback checks the live box: it must fit the screen beside the window, scroll, show the
    // warning unchanged and give it back when copied.
    ASSERT_TRUE(ShowInDesktopBox(&Window(), warning, MsgButtons::Ok, [&](QMessageBox& box) {
        ExpectWithinScreen(box, &Window());
        // Taller than the screen, it scrolls.
        EXPECT_NE(box.findChild<QScrollArea*>(), nullptr);
        EXPECT_EQ(box.text(), warning);
        copied = CopiedText(box);
    }));
    EXPECT_EQ(copied, warning);
}

}  // namespace
