// The "Check Winning" window: its lists, the check into table CheckWinning with
// its messages, the grid's save and clear items, and its launchers.
#include "platform/Exceptions.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/QtText.h"
#include "shell/ui/SaveGridToFile.h"
#include "support/XlsReading.h"
#include "tickets/FileSizeLimit.h"
#include "tickets/ui/TicketToolsFixture.h"
#include "tickets/ui/U_CheckWinningForm.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// Open builds the form with the main window as its parent and shows it. The form is kept in form_
// so that TearDown can destroy it before the base fixture's own TearDown runs.
class CheckWinningWindowTest : public TicketToolsTest {
protected:
    TcheckForm& Open() {
        form_ = std::make_unique<TcheckForm>(&Window());
        form_->show();
        return *form_;
    }
    QStringList Items(QComboBox* combo) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        return items;
    }
    void TearDown() override {
        form_.reset();
        TicketToolsTest::TearDown();
    }
    std::unique_ptr<TcheckForm> form_;
};

// The combo lists drawing dates oldest first and selects the newest. The edit holds the rest of
// that line exactly as in the file, trailing blank included. The comparison defaults to "=", and
// the count list runs from 6 down to 0. The popup menu shows each separator as "-".
TEST_F(CheckWinningWindowTest, ShowListsTheDrawingsWithTheNewestInTheEditAndTheCounts) {
    LoadLottery();
    WriteDrawings("1/2/2014 01 02 03 04 05 06\r\n1/5/2014 07 08 09 10 11 12 \r\n");
    TcheckForm& w = Open();
    EXPECT_EQ(w.windowTitle(), "Check Winning");
    EXPECT_EQ(Items(w.fromComboBox), (QStringList{"1/2/2014", "1/5/2014"}));
    EXPECT_EQ(w.fromComboBox->currentIndex(), 1);
    EXPECT_EQ(w.winRzEdit->Text(), "07 08 09 10 11 12 ");  // not trimmed
    EXPECT_EQ(Items(w.winfhRzComboBox), (QStringList{">", "<", "=", ">=", "<="}));
    EXPECT_EQ(w.winfhRzComboBox->currentText(), "=");
    EXPECT_EQ(Items(w.winRzComboBox), (QStringList{"6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(w.winRzComboBox->currentText(), "6");
    EXPECT_EQ(w.RzPageControl1->tabText(0), "Matching Tickets ");
    EXPECT_FALSE(w.BtnCancel->isVisible());
    QStringList menu;
    for (QAction* action : w.editPopupMenu->actions()) menu << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(menu, (QStringList{"Save To Html", "Save To Txt", "Save To Excel", "-", "Clear..."}));

    // Choosing an older date replaces the edit's text with that drawing's numbers.
    w.fromComboBox->setCurrentIndex(0);
    EXPECT_EQ(w.winRzEdit->Text(), "01 02 03 04 05 06");
}

// With ">= 3" against 01 to 06, the first ticket matches 6, the second matches 1, 2 and 3, and the
// third matches none. The rows are MatchNo, TicketNo, the ticket's text and the count matched. The
// second ticket's true flag does not keep it out.
TEST_F(CheckWinningWindowTest, CheckNowFillsTheTableAndTellsTheCount) {
    LoadLottery();
    WriteDrawings("1/2/2014 01 02 03 04 05 06\r\n");
    PutTickets({{{1, 2, 3, 4, 5, 6}}, {{1, 2, 3, 10, 11, 12}, true}, {{20, 21, 22, 23, 24, 25}}});
    TcheckForm& w = Open();
    // The index selects from ">", "<", "=", ">=", "<=", so 3 is ">=". In the count list from 6
    // down, 3 is also the count 3.
    w.winfhRzComboBox->setCurrentIndex(3);  // ">="
    w.winRzComboBox->setCurrentIndex(3);    // 3
    w.BtnPost->click();

    EXPECT_EQ(TableRows("select * from CheckWinning order by MatchNo"),
              (std::vector<std::string>{"1|1|01 02 03 04 05 06 |6", "2|2|01 02 03 10 11 12 |3"}));
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "Matching 2 tickets.");
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Information");
    EXPECT_EQ(GridContent(*w.checkDBGridEh, true).Rows.size(), 2u);

    // "5 5 12" holds two distinct numbers: the first ticket, with 5 and
    // without 12, matches one of them, not two.
    w.winRzEdit->SetText("5 5 12");
    // Index 2 is "=". Neither ticket holds both 5 and 12, so "= 2" empties the table. With "= 1",
    // the first ticket matches by 5 and the second by 12.
    w.winfhRzComboBox->setCurrentIndex(2);
    w.winRzComboBox->setCurrentIndex(4);  // 2
    w.BtnPost->click();
    EXPECT_TRUE(TableRows("select * from CheckWinning").empty());
    w.winRzComboBox->setCurrentIndex(5);  // 1
    w.BtnPost->click();
    EXPECT_EQ(TableRows("select * from CheckWinning order by MatchNo"),
              (std::vector<std::string>{"1|1|01 02 03 04 05 06 |1", "2|2|01 02 03 10 11 12 |1"}));

    // Clear1 empties both the table and the grid.
    w.Clear1->trigger();
    EXPECT_TRUE(TableRows("select * from CheckWinning").empty());
    EXPECT_EQ(GridContent(*w.checkDBGridEh, true).Rows.size(), 0u);
}

// The lottery text sets 69 main numbers, five drawn, and one bonus from 1 to 26. Sorting orders
// only the five main numbers and keeps the bonus last, so {21,18,3,12,7,1} becomes
// {3,7,12,18,21,1}. A ticket without a bonus is sorted whole.
TEST_F(CheckWinningWindowTest, SortedTicketsKeepTheirBonusNumberForTheCheck) {
    // Five numbers and a bonus ball: the tickets carry their bonus number
    // after the main numbers, as Add Bonus writes it.
    LoadLottery("From=69\r\nMatch=5\r\nBouns=1\r\nBounsCount=26\r\n");
    PutTickets({{{3, 7, 12, 18, 21, 1}}, {{21, 18, 3, 12, 7, 1}, true}, {{40, 30, 20, 10, 5}}});
    Window().ArraySmallBig2->trigger();  // "Array: Low->High"
    const std::string sorted =
        Paged(std::vector<TestTicket>{{{3, 7, 12, 18, 21, 1}}, {{3, 7, 12, 18, 21, 1}, true}, {{5, 10, 20, 30, 40}}});
    EXPECT_EQ(ReadBytes(TicketsFile), sorted);
    Window().ArraySmallBig1->trigger();  // the grid's "Sort: Low to High" sorts the same way
    EXPECT_EQ(ReadBytes(TicketsFile), sorted);

    TcheckForm& w = Open();
    w.winRzEdit->SetText("03 07 12 18 21 01");
    w.winfhRzComboBox->setCurrentIndex(2);  // "="
    // With five drawn, the count list starts at 5, so index 0 is 5. Each sorted ticket reports "5
    // + 1": five main matches plus its bonus.
    w.winRzComboBox->setCurrentIndex(0);    // 5
    w.BtnPost->click();
    EXPECT_EQ(TableRows("select * from CheckWinning order by MatchNo"),
              (std::vector<std::string>{"1|1|03 07 12 18 21 01 |5 + 1", "2|2|03 07 12 18 21 01 |5 + 1"}));
}

// A first valid check fills the table, so the two refused runs can be shown to leave it unchanged.
// Each refused run gives only the format message.
TEST_F(CheckWinningWindowTest, WinningNumbersOfMoreThanADrawingHoldsAreAFormatError) {
    LoadLottery();
    PutTickets({{{1, 2, 3, 4, 5, 6}}});
    TcheckForm& w = Open();
    w.winRzEdit->SetText("1 2 3 4 5 6");
    w.BtnPost->click();
    const std::vector<std::string> last = TableRows("select * from CheckWinning");
    dialogs->Clear();

    for (const char* text : {"1-81", "1-1000000"}) {
        w.winRzEdit->SetText(text);
        w.BtnPost->click();
    }

    ASSERT_EQ(dialogs->Messages().size(), 2u);
    for (const auto& message : dialogs->Messages()) EXPECT_EQ(message.Text, "Win number formate error!");
    EXPECT_EQ(TableRows("select * from CheckWinning"), last);
}

// Of the four refused checks, only three leave a message. These are the bad text (captioned
// "Error" but with the Information icon), the removed ticket file, and the emptied table with no
// tickets. After each refusal, the first check's row stays in the table.
TEST_F(CheckWinningWindowTest, RefusalsLeaveTheTableAsItWas) {
    LoadLottery();
    PutTickets({{{1, 2, 3, 4, 5, 6}}});
    TcheckForm& w = Open();
    w.winRzEdit->SetText("1 2 3 4 5 6");
    w.BtnPost->click();
    const std::vector<std::string> last = TableRows("select * from CheckWinning");
    ASSERT_EQ(last.size(), 1u);
    dialogs->Clear();

    w.winRzEdit->SetText("1 2 x");
    w.BtnPost->click();
    w.winRzEdit->SetText("1 2 3");
    folder.WriteFile("Data/Tickets.Txt", "");  // size 0: silent
    w.BtnPost->click();
    std::filesystem::remove(TicketsFile);
    w.BtnPost->click();
    EmptyTicketsTable(DataMod->QueTickets);
    PutTickets({});
    w.BtnPost->click();

    ASSERT_EQ(dialogs->Messages().size(), 3u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "Win number formate error!");
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    EXPECT_EQ(dialogs->Messages()[0].Icon, MsgIcon::Information);
    EXPECT_EQ(dialogs->Messages()[1].Text, "Tickets is emptry!");
    EXPECT_EQ(dialogs->Messages()[1].Caption, "Information");
    EXPECT_EQ(dialogs->Messages()[2].Text, "Tickets is emptry!");
    EXPECT_EQ(TableRows("select * from CheckWinning"), last);
}

// "report.txt" already ends in ".txt", and the dot in "my.data" is not taken as its extension, so
// nothing is appended. The text file has a tab-separated header and rows, ended by CRLF.
TEST_F(CheckWinningWindowTest, TheGridIsSavedAndAFailedSaveKeepsTheOldFile) {
    LoadLottery();
    PutTickets({{{1, 2, 3, 4, 5, 6}}});
    TcheckForm& w = Open();
    w.winRzEdit->SetText("1 2");
    w.winRzComboBox->setCurrentIndex(4);  // 2
    w.BtnPost->click();

    // A folder with a dot in its name does not hide the file's own extension.
    dialogs->QueueFileName(folder.File("my.data/report.txt"));
    folder.WriteFile("my.data/keep", "");
    w.SaveGridToTxtT1->trigger();
    EXPECT_EQ(folder.ReadFile("my.data/report.txt"),
              "MatchNo\tTicketNo\tTicketNumbers\tMatched\r\n1\t1\t01 02 03 04 05 06 \t2\r\n");
    EXPECT_FALSE(folder.Exists("my.data/report.txt.txt"));

    // Yes to the replace question, then the write fails: the old file stays.
    folder.WriteFile("old.html", "keep me");
    // "old" gets ".html" appended, which matches the existing file and leads to the replace
    // question.
    dialogs->QueueFileName(folder.File("old"));
    dialogs->QueueAnswer(MsgAnswer::Yes);
    {
        // Inside this block, the limit of 16 makes the HTML save throw EFileError. The last
        // message names old.html, and its earlier content survives. Later saves run without the
        // limit.
        FileSizeLimit limit(16);
        EXPECT_THROW(w.SaveGridToHtmlH1Click(), EFileError);
    }
    EXPECT_EQ(dialogs->Messages().back().QText.contains(PathToQ(folder.File("old.html"))), true);
    EXPECT_EQ(folder.ReadFile("old.html"), "keep me");

    dialogs->QueueFileName(folder.File("r"));
    // "r" becomes "r.xls", which holds one sheet with the header row and the single match.
    w.SaveToExcel1->trigger();
    EXPECT_EQ(xls::Sheets(folder.ReadFile("r.xls")),
              (std::vector<xls::Sheet>{
                  {{"MatchNo", "TicketNo", "TicketNumbers", "Matched"}, {"1", "1", "01 02 03 04 05 06 ", "2"}}}));
}

// The menu item (bound to F12), RzBitBtn1 and BtnOK each open checkForm modally with the main
// window as its parent. The queued handlers reject all three, and once closed, checkForm is null
// again.
TEST_F(CheckWinningWindowTest, TheLaunchersOpenTheWindowModally) {
    LoadLottery();
    std::vector<std::string> opened;
    for (int i = 0; i < 3; ++i)
        dialogs->QueueModal([&](QDialog& dialog) {
            opened.push_back(dialog.objectName().toStdString());
            EXPECT_EQ(checkForm, &dialog);
            EXPECT_EQ(dialog.parentWidget(), &Window());
            return QDialog::Rejected;
        });
    EXPECT_EQ(Window().CheckWinning1->text(), "Check Winning");
    EXPECT_EQ(Window().CheckWinning1->shortcut(), QKeySequence(Qt::Key_F12));
    EXPECT_TRUE(Window().MainMenuTickets->actions().contains(Window().CheckWinning1));
    EXPECT_EQ(Window().BtnOK->toolTip(), "Check Winnings");
    EXPECT_EQ(Window().RzBitBtn1->toolTip(), "Check Win");
    Window().CheckWinning1->trigger();
    Window().RzBitBtn1->click();
    Window().BtnOK->click();
    EXPECT_EQ(opened, (std::vector<std::string>{"checkForm", "checkForm", "checkForm"}));
    EXPECT_EQ(checkForm, nullptr);
}

}  // namespace
