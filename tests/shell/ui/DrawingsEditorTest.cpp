/*
 * Tests of the drawings editor form driven from a fixture main window. Each test writes a drawings
 * file, loads the lottery into the window and then opens the editor through Editor(). It clicks
 * the editor's buttons and checks the bytes on disk, the list rows, the editor's flags and the
 * main window's drawing list and status text. Dialog answers are queued on the fixture's dialogs
 * object before the click that opens the dialog; the dialogs object also records every message,
 * modal and file dialog shown, so Clear() is called between cases.
 */
#include "MainWindowFixture.h"

#include "platform/ui/QtText.h"
#include "shell/ui/U_AddInsert.h"
#include "shell/ui/U_EditDrawings.h"
#include "support/AccentedLotteryName.h"

#include <QDate>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QListWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

// Every test begins with the three-line test drawings file loaded into the main window. The editor
// is built only on the first Editor() call, so a test may rewrite or remove the file, or switch
// lottery, before the editor first reads it.
class DrawingsEditorTest : public MainWindowTest {
protected:
    // The file is written before LoadCurrentLottery so the window's drawing list is built from it.
    void SetUp() override {
        MainWindowTest::SetUp();
        UseTestLottery();
        WriteDrawings(ThreeDrawings());
        Window().LoadCurrentLottery();
    }
    void TearDown() override {
        // The editor is released before the base fixture tears down the main window that was
        // passed to its constructor.
        editor_.reset();
        MainWindowTest::TearDown();
    }
    // Lazily builds and shows the editor; later calls return the same form. After editor_.reset()
    // the next call builds a fresh one, which the close-way test relies on to reopen the editor on
    // a rewritten file.
    TDrawingsForm& Editor() {
        if (!editor_) {
            editor_ = std::make_unique<TDrawingsForm>(&Window());
            editor_->show();  // the show handler fills the list
        }
        return *editor_;
    }
    // Row texts of the editor's list in row order, converted with FromQ.
    std::vector<std::string> Shown() {
        std::vector<std::string> lines;
        for (int i = 0; i < Editor().drawsListBox->count(); ++i)
            lines.push_back(FromQ(Editor().drawsListBox->item(i)->text()));
        return lines;
    }
    // Raw file content, so line endings (CRLF) and number padding are checked exactly.
    std::string File() { return folder.ReadFile("Drawings/Test.Txt"); }
    // The add/insert dialog answers with this date and numbers text.
    void QueueDrawing(const QDate& date, const std::string& numbers) {
        // The queued handler runs when the next modal opens. It expects the date picker to start
        // at today, sets date and numbers, and presses RzBitBtn2. If that leaves the form not
        // accepted, RzBitBtn3 ends it, and the handler returns 1 or 0 as the dialog's result.
        dialogs->QueueModal([=](QDialog& dialog) {
            auto& form = static_cast<TAddInsertForm&>(dialog);
            EXPECT_EQ(form.RzDateTimePicker1->date(), QDate::currentDate());
            form.RzDateTimePicker1->setDate(date);
            form.RzEdit1->SetText(numbers);
            form.RzBitBtn2->click();
            if (!form.Accepted) form.RzBitBtn3->click();
            return form.Accepted ? 1 : 0;
        });
    }
    // Owned here so TearDown controls when the form is destroyed.
    std::unique_ptr<TDrawingsForm> editor_;
};

TEST_F(DrawingsEditorTest, ShowsEveryLineWithItsLabelPaddedAndTheLastOneChosen) {
    EXPECT_EQ(Editor().windowTitle(), QStringLiteral("Edit Drawings"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{" 1/2/2014     ----  [01 02 03 04 05 06]",
                                                 " 1/5/2014     ----  [07 08 09 10 11 12]",
                                                 " 1/9/2014     ----  [13 14 15 16 17 18]"}));
    // With three rows the last is row 2, and RzEdit1 holds that row as a file line, date then
    // numbers.
    EXPECT_EQ(Editor().drawsListBox->currentRow(), 2);
    EXPECT_EQ(Editor().RzEdit1->Text(), "1/9/2014 13 14 15 16 17 18");
    EXPECT_EQ(Editor().totalLabel->Caption(), "Total Drawings: 3.");
    EXPECT_EQ(Editor().InitialDrawingsCount, 3);

    Editor().RzBitBtn8->click();  // Previous
    EXPECT_EQ(Editor().RzEdit1->Text(), "1/5/2014 07 08 09 10 11 12");
    Editor().RzBitBtn9->click();  // Next
    Editor().RzBitBtn9->click();  // past the last: the text stays
    EXPECT_EQ(Editor().RzEdit1->Text(), "1/9/2014 13 14 15 16 17 18");
}

TEST_F(DrawingsEditorTest, AddAppendsInsertPlacesBeforeTheChosenLine) {
    // Blanks are collapsed and each number is written with two digits, so " 1 5 11  23 45 049 "
    // becomes "01 05 11 23 45 49", appended as a fourth line.
    QueueDrawing(QDate(2014, 3, 3), " 1 5 11  23 45 049 ");
    Editor().RzBitBtn2->click();
    EXPECT_EQ(File(), ThreeDrawings() + "3/3/2014 01 05 11 23 45 49\r\n");
    // The list keeps the row that was chosen before Add instead of moving to the new row 3.
    EXPECT_EQ(Editor().drawsListBox->currentRow(), 2);  // back on the line chosen before
    EXPECT_TRUE(Editor().DrawingsChanged);
    EXPECT_EQ(dialogs->Modals().back().Title, "Add Drawings");

    Editor().drawsListBox->setCurrentRow(0);
    QueueDrawing(QDate(2013, 12, 31), "40 41 42 43 44 45");
    Editor().RzBitBtn7->click();
    EXPECT_EQ(dialogs->Modals().back().Title, "Insert Drawings");
    // The inserted line "12/31/2013 40 41 42 43 44 45" is 28 characters; with CRLF that is 30, and
    // character 31 is the "1" of the old first line, proving the insert went before it.
    EXPECT_EQ(File().substr(0, 31), "12/31/2013 40 41 42 43 44 45\r\n1");
    EXPECT_EQ(Editor().drawsListBox->currentRow(), 0);
    EXPECT_EQ(Editor().RzEdit1->Text(), "12/31/2013 40 41 42 43 44 45");
    // Three lines, plus one added, plus one inserted, make 5.
    EXPECT_EQ(Editor().totalLabel->Caption(), "Total Drawings: 5.");
}

TEST_F(DrawingsEditorTest, AddAndModifyRefuseWhatIsNoDrawingOfTheLotteryAndNameTheProblem) {
    // The test lottery draws 6 numbers from 1 to 49, no bonus ball.
    const std::pair<std::string, std::string> typed[] = {
        {"", "it holds 0 numbers; a drawing of this lottery holds 6 numbers"},
        {"   ", "it holds 0 numbers"},
        {"01 02 03 04 05 60", "the number 60 is not from 1 to 49"},
        {"01 01 03 04 05 06", "the main number 01 is drawn twice"},
        {"01 02 03 04 05", "it holds 5 numbers"},
        {"01 02 03 04 05 06 07", "it holds 7 numbers"},
        {"0 2 3 4 5 6", "the number 0 is not from 1 to 49"},
        {"01 02 03 04 05 81", "the number 81 is not from 1 to 49"},
        {"01 02 03 04 05 099", "the number 099 is not from 1 to 49"},
        {"01 o2 03 04 05 06", "\"o2\" is not a number"},
    };
    // Each case clears the recorded dialogs so exactly one message, its own, is counted, and the
    // file must stay byte-identical.
    for (const auto& [numbers, problem] : typed) {
        dialogs->Clear();
        QueueDrawing(QDate(2014, 3, 3), numbers);
        Editor().RzBitBtn2->click();
        ASSERT_EQ(dialogs->Messages().size(), 1u) << numbers;
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Tip");
        // rfind with position 0 matches only at the start, so this checks the message begins with
        // the expected problem.
        EXPECT_EQ(dialogs->Messages()[0].Text.rfind("The drawing cannot be stored: " + problem, 0), 0u)
            << dialogs->Messages()[0].Text;
        EXPECT_EQ(File(), ThreeDrawings()) << numbers;
    }
    EXPECT_FALSE(Editor().DrawingsChanged);

    // Modify checks the whole line, its date included.
    const std::pair<std::string, std::string> lines[] = {
        {"", "the line is empty"},
        {"1/9/2014 13 14 y5 16 17 18", "\"y5\" is not a number"},
        {"13 14 15 16 17 18", "the line must begin with the date"},
        {"1/9/2014 13 14 15 16 17 50", "the number 50 is not from 1 to 49"},
    };
    // Modify (RzBitBtn1) stores the whole text of RzEdit1 over the chosen row, so the date is
    // checked as well as the numbers.
    for (const auto& [line, problem] : lines) {
        dialogs->Clear();
        Editor().RzEdit1->SetText(line);
        Editor().RzBitBtn1->click();
        ASSERT_EQ(dialogs->Messages().size(), 1u) << line;
        EXPECT_EQ(dialogs->Messages()[0].Text.rfind("The drawing cannot be stored: " + problem, 0), 0u)
            << dialogs->Messages()[0].Text;
        EXPECT_EQ(File(), ThreeDrawings());
    }
    EXPECT_FALSE(Editor().DrawingsChanged);
    // A good line is stored with two-digit numbers and single blanks.
    Editor().drawsListBox->setCurrentRow(1);
    // Worked case: " 1/6/2014 7 8 09  10 11 13 " is trimmed and normalized to "1/6/2014 07 08 09
    // 10 11 13" and replaces row 1 only.
    Editor().RzEdit1->SetText(" 1/6/2014 7 8 09  10 11 13 ");
    Editor().RzBitBtn1->click();
    EXPECT_EQ(File(), "1/2/2014 01 02 03 04 05 06\r\n1/6/2014 07 08 09 10 11 13\r\n1/9/2014 13 14 15 16 17 18\r\n");
    EXPECT_EQ(Editor().drawsListBox->currentRow(), 1);
    EXPECT_TRUE(Editor().DrawingsChanged);
}

// Here 5 main numbers come from 1 to 69 and one bonus number from 1 to 26, so the last place of
// each line is checked against 26.
TEST_F(DrawingsEditorTest, ABonusNumberFollowsItsOwnRangeAndMayRepeatAMainNumber) {
    UseTestLottery("From=69\r\nMatch=5\r\nBouns=1\r\nBounsCount=26\r\n");
    WriteDrawings("11/3/2017 10 22 42 61 69 03\r\n");
    Window().LoadCurrentLottery();
    // 27 is valid as a main number but lies above 26 in the bonus place.
    QueueDrawing(QDate(2017, 11, 7), "01 54 60 68 69 27");
    Editor().RzBitBtn2->click();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "The drawing cannot be stored: the bonus number 27 is not from 1 to 26.");
    // However far out, a number is named with its place's range.
    const std::pair<std::string, std::string> typed[] = {
        {"01 02 03 04 05 99", "the bonus number 99 is not from 1 to 26"},
        {"01 02 03 04 05 00", "the bonus number 00 is not from 1 to 26"},
        {"01 02 03 04 99 05", "the number 99 is not from 1 to 69"},
        {"0 02 03 04 05 06", "the number 0 is not from 1 to 69"},
    };
    for (const auto& [numbers, problem] : typed) {
        dialogs->Clear();
        QueueDrawing(QDate(2017, 11, 7), numbers);
        Editor().RzBitBtn2->click();
        ASSERT_EQ(dialogs->Messages().size(), 1u) << numbers;
        // Here the whole message is compared, ending with a period, not just its start.
        EXPECT_EQ(dialogs->Messages()[0].Text, "The drawing cannot be stored: " + problem + ".");
    }
    EXPECT_EQ(File(), "11/3/2017 10 22 42 61 69 03\r\n");
    // The bonus 01 equals the first main number and is accepted, unlike a repeated main number.
    QueueDrawing(QDate(2017, 11, 7), "01 54 60 68 69 01");
    Editor().RzBitBtn2->click();
    EXPECT_EQ(File(), "11/3/2017 10 22 42 61 69 03\r\n11/7/2017 01 54 60 68 69 01\r\n");
}

TEST_F(DrawingsEditorTest, DeletingTheLastLineShowsTheNewLastLine) {
    // The answer is queued before RzBitBtn4, since Delete asks first; No leaves the file as it
    // was.
    dialogs->QueueAnswer(MsgAnswer::No);
    Editor().RzBitBtn4->click();
    EXPECT_EQ(File(), ThreeDrawings());
    dialogs->QueueAnswer(MsgAnswer::Yes);
    Editor().RzBitBtn4->click();
    EXPECT_EQ(dialogs->Messages().back().Text, "Delete this line?");
    EXPECT_EQ(File(), "1/2/2014 01 02 03 04 05 06\r\n1/5/2014 07 08 09 10 11 12\r\n");
    // After the last row is deleted, RzEdit1 moves to the new last line.
    EXPECT_EQ(Editor().RzEdit1->Text(), "1/5/2014 07 08 09 10 11 12");
    EXPECT_TRUE(Editor().DrawingsChanged);

    // Close by its button reloads the main window's drawings list.
    Editor().RzBitBtn3->click();
    EXPECT_EQ(Window().ComboDrawndata->count(), 2);
}

TEST_F(DrawingsEditorTest, DeletingEveryLineLeavesTheMainWindowWithoutALastDrawing) {
    // LastDrawnNumbers holds the numbers of the drawing chosen in the main window; after loading,
    // that is the newest line.
    ASSERT_EQ(LastDrawnNumbers, (std::vector<int>{13, 14, 15, 16, 17, 18}));
    for (int i = 0; i < 3; ++i) {
        dialogs->QueueAnswer(MsgAnswer::Yes);
        // Row 0 is chosen before each delete so every press has a row to remove; three presses
        // empty the file.
        Editor().drawsListBox->setCurrentRow(0);
        Editor().RzBitBtn4->click();
    }
    ASSERT_EQ(File(), "");
    Editor().RzBitBtn3->click();
    EXPECT_EQ(Window().ComboDrawndata->count(), 0);
    EXPECT_EQ(Window().RzGlyphStatus1->Caption(), "");
    // With no lines left, the status caption and the main window's numbers are both empty.
    EXPECT_TRUE(LastDrawnNumbers.empty());
}

// However the editor closes, the main window's "Last Drawing:" shows the file
// the commands left: after Modify alone the line chosen stays chosen and is
// read again; after the others the newest drawing is chosen.
TEST_F(DrawingsEditorTest, EveryWayOutLeavesTheMainWindowWithTheFileAsTheCommandsLeftIt) {
    // The three ways to close: the editor's close button, close(), and an Escape key press.
    const struct Way {
        const char* name;
        std::function<void(TDrawingsForm&)> close;
    } ways[] = {
        {"Close(C)", [](TDrawingsForm& editor) { editor.RzBitBtn3->click(); }},
        {"title bar", [](TDrawingsForm& editor) { editor.close(); }},
        {"Escape",
         [](TDrawingsForm& editor) {
             // sendEvent delivers the key press at once, so the editor has handled it before the
             // checks run.
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(&editor, &escape);
         }},
    };
    // A command plus what the main window must show afterwards: item count, chosen index, status
    // caption and numbers.
    const struct Command {
        const char* name;
        std::function<void()> run;
        int items;
        int chosen;
        std::string status;
        std::vector<int> numbers;
    } commands[] = {
        {"Modify the chosen line",
         [this] {
             Editor().drawsListBox->setCurrentRow(0);
             Editor().RzEdit1->SetText("1/3/2014 01 02 03 04 05 07");
             Editor().RzBitBtn1->click();
         },
         3,
         0,
         "1/3/2014 - 01 02 03 04 05 07",
         {1, 2, 3, 4, 5, 7}},
        {"Delete the newest line",
         [this] {
             dialogs->QueueAnswer(MsgAnswer::Yes);
             Editor().RzBitBtn4->click();
         },
         2,
         1,
         "1/5/2014 - 07 08 09 10 11 12",
         {7, 8, 9, 10, 11, 12}},
        {"Add",
         [this] {
             QueueDrawing(QDate(2014, 3, 3), "01 05 11 23 45 49");
             Editor().RzBitBtn2->click();
         },
         4,
         3,
         "3/3/2014 - 01 05 11 23 45 49",
         {1, 5, 11, 23, 45, 49}},
        {"Insert before the first line",
         [this] {
             Editor().drawsListBox->setCurrentRow(0);
             QueueDrawing(QDate(2013, 12, 31), "40 41 42 43 44 45");
             Editor().RzBitBtn7->click();
         },
         4,
         3,
         "1/9/2014 - 13 14 15 16 17 18",
         {13, 14, 15, 16, 17, 18}},
        {"Import as many lines",
         [this] {
             folder.WriteFile("in.Txt", "2/1/2015 01 02 03 04 05 06\r\n2/4/2015 07 08 09 10 11 12\r\n"
                                        "2/8/2015 21 22 23 24 25 26\r\n");
             dialogs->QueueFileName(folder.File("in.Txt"));
             Editor().RzBitBtn6->click();
         },
         3,
         2,
         "2/8/2015 - 21 22 23 24 25 26",
         {21, 22, 23, 24, 25, 26}},
    };
    for (const Way& way : ways) {
        for (const Command& command : commands) {
            SCOPED_TRACE(std::string(way.name) + ", " + command.name);
            // Each of the 3 × 5 cases starts a new editor on a freshly written file and a reloaded
            // main window.
            editor_.reset();
            dialogs->Clear();
            WriteDrawings(ThreeDrawings());
            Window().LoadCurrentLottery();
            // The oldest drawing chosen in the main window.
            Window().ComboDrawndata->setCurrentIndex(0);
            // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
            // window's handler for choosing item 0.
            emit Window().ComboDrawndata->activated(0);
            ASSERT_EQ(LastDrawnNumbers, (std::vector<int>{1, 2, 3, 4, 5, 6}));

            command.run();
            // Delete's confirmation is the only message expected; any other message means the
            // command failed.
            ASSERT_TRUE(dialogs->Messages().size() <= 1u);  // Delete's question alone
            // run() already built the editor through Editor(), so the same form is closed here.
            way.close(Editor());

            // editor_ still holds the closed form, so Editor() returns it rather than building a
            // new one.
            EXPECT_FALSE(Editor().isVisible());
            EXPECT_EQ(Window().ComboDrawndata->count(), command.items);
            EXPECT_EQ(Window().ComboDrawndata->currentIndex(), command.chosen);
            EXPECT_EQ(Window().RzGlyphStatus1->Caption(), command.status);
            EXPECT_EQ(LastDrawnNumbers, command.numbers);
        }
    }
}

// An item whose line the file no longer holds leaves no numbers, and the
// status bar says so.
TEST_F(DrawingsEditorTest, AChosenItemWhoseLineIsGoneLeavesNoNumbers) {
    // Both cases load three items first and then take the line away, so the window's list still
    // shows an item the file lacks.
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "the file removed" : "the file shortened");
        WriteDrawings(ThreeDrawings());
        Window().LoadCurrentLottery();
        if (removed)
            std::filesystem::remove(folder.File("Drawings/Test.Txt"));
        else
            WriteDrawings("1/2/2014 01 02 03 04 05 06\r\n");
        // Item 1 is 1/5/2014, which the shortened file no longer holds.
        Window().ComboDrawndata->setCurrentIndex(1);
        emit Window().ComboDrawndata->activated(1);
        EXPECT_TRUE(LastDrawnNumbers.empty());
        EXPECT_EQ(Window().RzGlyphStatus1->Caption(),
                  "1/5/2014   (this drawing line is no longer in the drawings file)");
        // The list is not reloaded by choosing the item; it keeps its 3 entries.
        EXPECT_EQ(Window().ComboDrawndata->count(), 3);
    }
}

TEST_F(DrawingsEditorTest, AFailedWriteIsReportedAndChangesNothing) {
    // A directory standing at the path Drawings/Test.Txt.tmp makes the write fail; the file, the
    // list and the changed flag must all stay as they were.
    std::filesystem::create_directories(folder.File("Drawings/Test.Txt.tmp"));
    QueueDrawing(QDate(2014, 3, 3), "01 02 03 04 05 06");
    Editor().RzBitBtn2->click();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    EXPECT_EQ(File(), ThreeDrawings());
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_FALSE(Editor().DrawingsChanged);
}

TEST_F(DrawingsEditorTest, AMissingFileOpensEmptyAndAddCreatesIt) {
    // The file is removed before Editor() is first called, so the editor opens with no file at
    // all.
    std::filesystem::remove(folder.File("Drawings/Test.Txt"));
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Editor().totalLabel->Caption(), "Total Drawings: 0.");
    QueueDrawing(QDate(2014, 1, 2), "01 02 03 04 05 06");
    Editor().RzBitBtn2->click();
    EXPECT_EQ(File(), "1/2/2014 01 02 03 04 05 06\r\n");
    // No row was chosen in the empty list, so none is chosen after Add, while RzEdit1 still shows
    // the added line.
    EXPECT_EQ(Editor().drawsListBox->currentRow(), -1);
    EXPECT_EQ(Editor().RzEdit1->Text(), "1/2/2014 01 02 03 04 05 06");

    // Closing by the title bar after the list grew reloads the current lottery.
    Editor().close();
    EXPECT_EQ(Window().ComboDrawndata->count(), 1);
}

TEST_F(DrawingsEditorTest, ExportAsksBeforeReplacingTheFileItWrites) {
    // The typed name has no extension; Export writes "out.Txt" and leaves the existing file "out"
    // untouched.
    const std::string typed = folder.File("out");
    folder.WriteFile("out", "typed name, never written");
    dialogs->QueueFileName(typed);
    Editor().RzBitBtn5->click();
    EXPECT_TRUE(dialogs->Messages().empty());  // out.Txt does not exist yet
    EXPECT_EQ(folder.ReadFile("out.Txt"), ThreeDrawings());
    EXPECT_EQ(folder.ReadFile("out"), "typed name, never written");
    // The save dialog starts at the current drawings file.
    EXPECT_EQ(dialogs->FileDialogs()[0].InitialPath, QString::fromStdString(folder.File("Drawings/Test.Txt")));

    folder.WriteFile("out.Txt", "older export");
    dialogs->QueueFileName(typed);
    // out.Txt now exists, so Export asks; the queued No keeps the older export.
    dialogs->QueueAnswer(MsgAnswer::No);
    Editor().RzBitBtn5->click();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "The file already exist, replace? ");
    EXPECT_EQ(folder.ReadFile("out.Txt"), "older export");

    // Typed with a lower-case ".txt", the export still lands in out.Txt, replacing it after Yes.
    dialogs->QueueFileName(folder.File("out.txt"));
    dialogs->QueueAnswer(MsgAnswer::Yes);
    Editor().RzBitBtn5->click();
    EXPECT_EQ(folder.ReadFile("out.Txt"), ThreeDrawings());
}

// The drawings file of a lottery named "Lotería Ñandú €" carries the name's
// characters; one an earlier build named with its Windows-1252 bytes takes
// them when the lottery is loaded. The save dialog proposes it; kept unchanged
// or typed without ".Txt" it is the drawings file itself, which Export asks
// about and leaves as the one file of that name; a name typed is written as
// typed.
TEST_F(DrawingsEditorTest, ExportProposesTheDrawingsFileOfAnAccentedLotteryAndKeepsItsFile) {
    const std::string& name = AccentedLotteryName;
    const std::string& onDisk = AccentedLotteryNameOnDisk;
    const QString shownName = AccentedLotteryNameShown();
    folder.WriteFile("Lottery_Set.ini", "[PlayLottery]\r\nLotteryName=" + name + "\r\nLotteryFile=" + name +
                                            "640.Txt\r\nFrom=40\r\nMatch=6\r\nBouns=0\r\n");
    folder.WriteFile("Drawings/" + name + "640.Txt", ThreeDrawings());
    Window().LoadCurrentLottery();
    // After loading, the drawings file in use is the on-disk name, not the name as written to the
    // settings.
    ASSERT_EQ(DrawingsFile, folder.File("Drawings/" + onDisk + "640.Txt"));
    const auto drawingsFolder = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.File("Drawings")))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = drawingsFolder();
    // Exactly one entry has the on-disk name and none the written name, so the load left a single
    // file.
    EXPECT_EQ(std::count(before.begin(), before.end(), onDisk + "640.Txt"), 1);
    EXPECT_EQ(std::count(before.begin(), before.end(), name + "640.Txt"), 0);

    // One answer keeps the proposed path; the other drops its last four characters, ".Txt".
    const std::function<QString(const QString&)> answers[] = {
        [](const QString& shown) { return shown; },
        [](const QString& shown) { return shown.chopped(4); },  // without ".Txt"
    };
    // All four answer pairs must ask before replacing, and even after Yes the folder listing and
    // the file's content stay unchanged.
    for (const auto& answerName : answers) {
        for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
            dialogs->Clear();
            dialogs->QueueFileAnswer(answerName);
            dialogs->QueueAnswer(answer);
            Editor().RzBitBtn5->click();
            ASSERT_EQ(dialogs->FileDialogs().size(), 1u);
            const QString shown = dialogs->FileDialogs()[0].InitialPath;
            // A replacement character in the proposed path would show that the name's characters
            // were lost in conversion.
            EXPECT_FALSE(shown.contains(QChar::ReplacementCharacter));
            EXPECT_EQ(shown, QString::fromStdString(folder.File("Drawings/")) + shownName + "640.Txt");
            ASSERT_EQ(dialogs->Messages().size(), 1u);
            EXPECT_EQ(dialogs->Messages()[0].Text, "The file already exist, replace? ");
            EXPECT_EQ(drawingsFolder(), before);
            EXPECT_EQ(folder.ReadFile("Drawings/" + onDisk + "640.Txt"), ThreeDrawings());
        }
    }

    // A name typed beside it, with characters of its own.
    dialogs->Clear();
    dialogs->QueueFileAnswer([&](const QString&) {
        // A suffix given as UTF-8 bytes is added after the shown name; no file of that name exists
        // yet, so no question is asked.
        return QString::fromStdString(folder.File("Drawings/")) + shownName + QString::fromUtf8(" \xC3\xA9t\xC3\xA9");
    });
    Editor().RzBitBtn5->click();
    EXPECT_TRUE(dialogs->Messages().empty());
    // The new file gets ".Txt" appended and is found under the on-disk form of the name.
    EXPECT_EQ(folder.ReadFile("Drawings/" + onDisk + " \xC3\xA9t\xC3\xA9.Txt"), ThreeDrawings());
    EXPECT_EQ(drawingsFolder().size(), before.size() + 1);
}

TEST_F(DrawingsEditorTest, ImportReplacesTheFileAndTheList) {
    // A number above today's range stays: a history may reach back past a change of the rules.
    folder.WriteFile("in.Txt", "2/1/2015 01 02 03 04 05 06\n2/4/2015 07 08 09 10 11 60\n\n");
    dialogs->QueueFileName(folder.File("in.Txt"));
    Editor().RzBitBtn6->click();
    EXPECT_TRUE(dialogs->Messages().empty());
    EXPECT_EQ(File(), "2/1/2015 01 02 03 04 05 06\r\n2/4/2015 07 08 09 10 11 60\r\n");
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_TRUE(Editor().DrawingsChanged);
    Editor().RzBitBtn3->click();
    EXPECT_EQ(Window().ComboDrawndata->count(), 2);
}

TEST_F(DrawingsEditorTest, ImportOfAFileThatIsNoDrawingsFileKeepsTheDrawings) {
    // The explicit length 16 is needed because the literal holds zero bytes, which would end a
    // plain C string early; the loop then adds 4000 bytes.
    std::string jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01", 16);
    for (int i = 0; i < 4000; ++i) jpeg += static_cast<char>((i * 37) & 0xFF);
    const std::pair<std::string, std::string> files[] = {
        {"<!DOCTYPE html>\r\n<html><head><title>Drawings</title></head>\r\n<body>2/1/2015 01 02</body></html>\r\n",
         "line 1 \"<!DOCTYPE html>\": the line must begin with the date"},
        {jpeg, "line 1 \"\xFF\xD8\xFF\xE0\\x00\\x10JFIF\\x00\\x01\\x01\\x00\\x00\\x01"},
        {"2/1/2015 01 02 03 04 05 06\r\n2/4/2015 01 02 03 04 05\r\n",
         "line 2 \"2/4/2015 01 02 03 04 05\": it holds 5 numbers"},
        {"", "it holds no drawings"},
    };
    // Each refusal leaves the file and the list's three rows unchanged and says so in a "File
    // Error" box.
    for (const auto& [bytes, problem] : files) {
        dialogs->Clear();
        folder.WriteFile("in.Txt", bytes);
        dialogs->QueueFileName(folder.File("in.Txt"));
        Editor().RzBitBtn6->click();
        ASSERT_EQ(dialogs->Messages().size(), 1u) << problem;
        EXPECT_EQ(dialogs->Messages()[0].Caption, "File Error");
        const std::string& text = dialogs->Messages()[0].Text;
        EXPECT_EQ(text.rfind("The file \"in.Txt\" is not a drawings file of this lottery: " + problem, 0), 0u) << text;
        EXPECT_NE(text.find("The drawings file is unchanged."), std::string::npos) << text;
        EXPECT_EQ(File(), ThreeDrawings()) << problem;
        EXPECT_EQ(Shown().size(), 3u);
    }
    // A file far larger than any drawings file is refused without being read.
    dialogs->Clear();
    folder.WriteFile("in.Txt", "");
    // (64 << 20) + 1 is 67,108,865 bytes, one byte over 64 MiB.
    std::filesystem::resize_file(folder.File("in.Txt"), (std::uintmax_t(64) << 20) + 1);
    dialogs->QueueFileName(folder.File("in.Txt"));
    Editor().RzBitBtn6->click();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_NE(dialogs->Messages()[0].Text.find("larger than 64 MiB"), std::string::npos) << dialogs->Messages()[0].Text;
    EXPECT_EQ(File(), ThreeDrawings());
    EXPECT_FALSE(Editor().DrawingsChanged);
}

}  // namespace
