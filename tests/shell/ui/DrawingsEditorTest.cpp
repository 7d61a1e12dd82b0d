#include "MainWindowFixture.h"

#include "platform/ui/QtText.h"
#include "shell/ui/U_AddInsert.h"
#include "shell/ui/U_EditDrawings.h"

#include <QDate>
#include <QDateEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class DrawingsEditorTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        UseTestLottery();
        WriteDrawings(ThreeDrawings());
        Window().LoadCurrentLottery();
    }
    void TearDown() override {
        editor_.reset();
        MainWindowTest::TearDown();
    }
    TDrawingsForm& Editor() {
        if (!editor_) {
            editor_ = std::make_unique<TDrawingsForm>(&Window());
            editor_->show();  // the show handler fills the list
        }
        return *editor_;
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> lines;
        for (int i = 0; i < Editor().drawsListBox->count(); ++i)
            lines.push_back(FromQ(Editor().drawsListBox->item(i)->text()));
        return lines;
    }
    std::string File() { return folder.ReadFile("Drawings/Test.Txt"); }
    // The add/insert dialog answers with this date and numbers text.
    void QueueDrawing(const QDate& date, const std::string& numbers) {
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
    std::unique_ptr<TDrawingsForm> editor_;
};

TEST_F(DrawingsEditorTest, ShowsEveryLineWithItsLabelPaddedAndTheLastOneChosen) {
    EXPECT_EQ(Editor().windowTitle(), QStringLiteral("Edit Drawings"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{" 1/2/2014     ----  [01 02 03 04 05 06]",
                                                 " 1/5/2014     ----  [07 08 09 10 11 12]",
                                                 " 1/9/2014     ----  [13 14 15 16 17 18]"}));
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
    QueueDrawing(QDate(2014, 3, 3), " 01 05 11 23 45 53 ");
    Editor().RzBitBtn2->click();
    EXPECT_EQ(File(), ThreeDrawings() + "3/3/2014 01 05 11 23 45 53\r\n");
    EXPECT_EQ(Editor().drawsListBox->currentRow(), 2);  // back on the line chosen before
    EXPECT_TRUE(Editor().DrawingsChanged);
    EXPECT_EQ(dialogs->Modals().back().Title, "Add Drawings");

    Editor().drawsListBox->setCurrentRow(0);
    QueueDrawing(QDate(2013, 12, 31), "40 41");
    Editor().RzBitBtn7->click();
    EXPECT_EQ(dialogs->Modals().back().Title, "Insert Drawings");
    EXPECT_EQ(File().substr(0, 19), "12/31/2013 40 41\r\n1");
    EXPECT_EQ(Editor().drawsListBox->currentRow(), 0);
    EXPECT_EQ(Editor().RzEdit1->Text(), "12/31/2013 40 41");
    EXPECT_EQ(Editor().totalLabel->Caption(), "Total Drawings: 5.");
}

TEST_F(DrawingsEditorTest, NumbersThatCannotBeReadAreRefusedAndNothingIsWritten) {
    for (const std::string& numbers :
         {std::string(""), std::string("   "), std::string("01  02"), std::string("01 o2")}) {
        dialogs->Clear();
        QueueDrawing(QDate(2014, 3, 3), numbers);
        Editor().RzBitBtn2->click();
        ASSERT_EQ(dialogs->Messages().size(), 1u) << numbers;
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Tip");
        EXPECT_EQ(File(), ThreeDrawings()) << numbers;
    }
    EXPECT_FALSE(Editor().DrawingsChanged);

    // Modify checks the line the same way; an empty line is refused too.
    for (const std::string& line : {std::string(""), std::string("1/9/2014 13 14 y5")}) {
        dialogs->Clear();
        Editor().RzEdit1->SetText(line);
        Editor().RzBitBtn1->click();
        EXPECT_EQ(dialogs->Messages().size(), 1u) << line;
        EXPECT_EQ(File(), ThreeDrawings());
    }
    Editor().drawsListBox->setCurrentRow(1);
    Editor().RzEdit1->SetText(" 1/6/2014 07 08 09 10 11 13 ");
    Editor().RzBitBtn1->click();
    EXPECT_EQ(File(), "1/2/2014 01 02 03 04 05 06\r\n1/6/2014 07 08 09 10 11 13\r\n1/9/2014 13 14 15 16 17 18\r\n");
    EXPECT_EQ(Editor().drawsListBox->currentRow(), 1);
    EXPECT_FALSE(Editor().DrawingsChanged);
}

TEST_F(DrawingsEditorTest, DeletingTheLastLineShowsTheNewLastLine) {
    dialogs->QueueAnswer(MsgAnswer::No);
    Editor().RzBitBtn4->click();
    EXPECT_EQ(File(), ThreeDrawings());
    dialogs->QueueAnswer(MsgAnswer::Yes);
    Editor().RzBitBtn4->click();
    EXPECT_EQ(dialogs->Messages().back().Text, "Delete this line?");
    EXPECT_EQ(File(), "1/2/2014 01 02 03 04 05 06\r\n1/5/2014 07 08 09 10 11 12\r\n");
    EXPECT_EQ(Editor().RzEdit1->Text(), "1/5/2014 07 08 09 10 11 12");
    EXPECT_TRUE(Editor().DrawingsChanged);

    // Close by its button reloads the main window's drawings list.
    Editor().RzBitBtn3->click();
    EXPECT_EQ(Window().ComboDrawndata->count(), 2);
}

TEST_F(DrawingsEditorTest, AFailedWriteIsReportedAndChangesNothing) {
    std::filesystem::create_directories(folder.File("Drawings/Test.Txt.tmp"));
    QueueDrawing(QDate(2014, 3, 3), "01 02");
    Editor().RzBitBtn2->click();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    EXPECT_EQ(File(), ThreeDrawings());
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_FALSE(Editor().DrawingsChanged);
}

TEST_F(DrawingsEditorTest, AMissingFileOpensEmptyAndAddCreatesIt) {
    std::filesystem::remove(folder.File("Drawings/Test.Txt"));
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Editor().totalLabel->Caption(), "Total Drawings: 0.");
    QueueDrawing(QDate(2014, 1, 2), "01 02 03 04 05 06");
    Editor().RzBitBtn2->click();
    EXPECT_EQ(File(), "1/2/2014 01 02 03 04 05 06\r\n");
    EXPECT_EQ(Editor().drawsListBox->currentRow(), -1);
    EXPECT_EQ(Editor().RzEdit1->Text(), "1/2/2014 01 02 03 04 05 06");

    // Closing by the title bar after the list grew reloads the current lottery.
    Editor().close();
    EXPECT_EQ(Window().ComboDrawndata->count(), 1);
}

TEST_F(DrawingsEditorTest, ExportAsksBeforeReplacingTheFileItWrites) {
    const std::string typed = folder.File("out");
    folder.WriteFile("out", "typed name, never written");
    dialogs->QueueFileName(typed);
    Editor().RzBitBtn5->click();
    EXPECT_TRUE(dialogs->Messages().empty());  // out.Txt does not exist yet
    EXPECT_EQ(folder.ReadFile("out.Txt"), ThreeDrawings());
    EXPECT_EQ(folder.ReadFile("out"), "typed name, never written");
    EXPECT_EQ(dialogs->FileDialogs()[0].InitialDir, folder.File("Drawings/Test.Txt"));

    folder.WriteFile("out.Txt", "older export");
    dialogs->QueueFileName(typed);
    dialogs->QueueAnswer(MsgAnswer::No);
    Editor().RzBitBtn5->click();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "The file already exist, replace? ");
    EXPECT_EQ(folder.ReadFile("out.Txt"), "older export");

    dialogs->QueueFileName(folder.File("out.txt"));
    dialogs->QueueAnswer(MsgAnswer::Yes);
    Editor().RzBitBtn5->click();
    EXPECT_EQ(folder.ReadFile("out.Txt"), ThreeDrawings());
}

TEST_F(DrawingsEditorTest, ImportReplacesTheFileAndTheList) {
    folder.WriteFile("in.Txt", "2/1/2015 01 02\n2/4/2015 03 04\n");
    dialogs->QueueFileName(folder.File("in.Txt"));
    Editor().RzBitBtn6->click();
    EXPECT_EQ(File(), "2/1/2015 01 02\n2/4/2015 03 04\n");
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_TRUE(Editor().DrawingsChanged);
    Editor().RzBitBtn3->click();
    EXPECT_EQ(Window().ComboDrawndata->count(), 2);
}

}  // namespace
