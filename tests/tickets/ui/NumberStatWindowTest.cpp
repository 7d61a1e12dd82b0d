// The "Tickets Numbers Statistics" window: captions, options remembered per
// lottery, the count into table nsStat, the zero-count rows hidden or shown,
// the cell colours and the launchers.
#include "platform/ui/DBGridEh.h"
#include "shell/ProgramFiles.h"
#include "shell/ui/SaveGridToFile.h"
#include "tickets/ui/TicketToolsFixture.h"
#include "tickets/ui/U_UumberStat.h"

#include <QAction>
#include <QMenu>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// Keeps the window in a unique_ptr so Close can destroy it and a later Open builds a new one,
// which reads the stored options again; TearDown drops the window before the base fixture's own
// teardown runs.
class NumberStatWindowTest : public TicketToolsTest {
protected:
    TnumstatForm& Open() {
        form_ = std::make_unique<TnumstatForm>(&Window());
        form_->show();
        return *form_;
    }
    void Close() {
        // Closing before reset lets the window's close handling write its options, which the
        // settings checks later read.
        form_->close();
        form_.reset();
    }
    std::vector<std::vector<std::string>> Shown() { return GridContent(*form_->nsDBGridEh, true).Rows; }
    void TearDown() override {
        form_.reset();
        TicketToolsTest::TearDown();
    }
    std::unique_ptr<TnumstatForm> form_;
};

TEST_F(NumberStatWindowTest, CaptionsCountTheCombinationsAndANewLotteryStartsWithPairsHidingZeros) {
    LoadLottery();
    TnumstatForm& w = Open();
    EXPECT_EQ(w.windowTitle(), "Tickets Numbers Statistics");
    // Line counts are the combinations of 49 numbers: 49 singles, 49*48/2 = 1176 pairs, and
    // 49*48*47/6 = 18424 triples.
    EXPECT_EQ(w.nsRadioButton1->Caption(), "1 Numbers: 49 lines");
    EXPECT_EQ(w.nsRadioButton2->Caption(), "2 Numbers: 1176 lines");
    EXPECT_EQ(w.nsRadioButton3->Caption(), "3 Numbers: 18424 lines");
    // A lottery with no stored options opens on pairs with the zero-count box ticked.
    EXPECT_TRUE(w.nsRadioButton2->isChecked());
    EXPECT_TRUE(w.onlyCheckBox->isChecked());
    EXPECT_EQ(w.onlyCheckBox->Caption(), "Only Show Appear Count > 0");
    EXPECT_EQ(w.RzPageControl1->tabText(0), "Multi-Number Combination of Stat.");
    QStringList menu;
    for (QAction* action : w.MenuButtonOne->menu()->actions())
        if (action->isVisible()) menu << action->text();
    EXPECT_EQ(menu, (QStringList{"Save To Html", "Save To Txt", "Save To Excel"}));

    w.RzBitBtn2->click();
    // Help hands the help file to the desktop as a document to open.
    EXPECT_EQ(dialogs->Documents(), (std::vector<std::string>{HelpFilePath()}));

    // Toggling the box before any count shows nothing.
    w.onlyCheckBox->click();
    // No count has been run yet, so the grid stays empty whichever way the box is set.
    EXPECT_TRUE(Shown().empty());

    w.nsRadioButton3->setChecked(true);
    // Closing stores the options: triples chosen and the box, which the click above unticked,
    // stored as 0.
    Close();
    const std::string settings = LotterySettings();
    EXPECT_NE(settings.find("[Multi-Number Combination of Stat]"), std::string::npos);
    EXPECT_NE(settings.find("nsRadioButton1=0"), std::string::npos);
    EXPECT_NE(settings.find("nsRadioButton3=1"), std::string::npos);
    EXPECT_NE(settings.find("onlyCheckBox=0"), std::string::npos);
    // A new window reads the options back: triples checked, pairs not, box unticked.
    TnumstatForm& again = Open();
    EXPECT_TRUE(again.nsRadioButton3->isChecked());
    EXPECT_FALSE(again.nsRadioButton2->isChecked());
    EXPECT_FALSE(again.onlyCheckBox->isChecked());
    Close();

    // Every option stored as 0: none selected, and a count takes single numbers.
    folder.WriteFile("Test/Current_Set.ini", "[Multi-Number Combination of Stat]\r\nnsRadioButton1=0\r\n"
                                             "nsRadioButton2=0\r\nnsRadioButton3=0\r\nonlyCheckBox=0\r\n");
    // One ticket in the store; the number of rows depends only on the option chosen.
    PutTickets({{{1, 2}}});
    TnumstatForm& none = Open();
    EXPECT_FALSE(none.nsRadioButton1->isChecked() || none.nsRadioButton2->isChecked() ||
                 none.nsRadioButton3->isChecked());
    // With no option checked, the count falls back to single numbers: one row for each of the 49
    // numbers.
    none.statBitBtn->click();
    EXPECT_EQ(TableRows("select * from nsStat").size(), 49u);
    none.nsRadioButton2->setChecked(true);
    EXPECT_FALSE(none.nsRadioButton1->isChecked());
}

TEST_F(NumberStatWindowTest, StatCountsTheStoreAndTheBoxHidesOrShowsTheZeroRows) {
    // A lottery of 9 numbers with 6 a drawing, so single numbers give 9 rows and pairs give 9*8/2
    // = 36.
    LoadLottery("From=9\r\nMatch=6\r\nBouns=0\r\n");
    // The two tickets share 1, 2 and 3, so those numbers are counted twice.
    PutTickets({{{1, 2, 3, 4, 5, 6}}, {{1, 2, 3, 7, 8, 9}, true}});
    TnumstatForm& w = Open();
    w.nsRadioButton1->setChecked(true);
    w.statBitBtn->click();
    auto rows = Shown();
    ASSERT_EQ(rows.size(), 9u);
    // The share is of all numbers held: 6 + 6 = 12, so number 1, held twice, gives 2/12 = 16.67%,
    // and number 4, held once, gives 1/12 = 8.33%.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "01", "2", "16.67%"}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{"4", "04", "1", "8.33%"}));
    EXPECT_EQ(GridContent(*w.nsDBGridEh, true).Titles[2], "Appear Count");
    EXPECT_EQ(w.nsDBGridEh->columnWidth(1), 110);

    w.nsRadioButton2->setChecked(true);
    w.statBitBtn->click();
    rows = Shown();
    // Each six-number ticket holds 6*5/2 = 15 pairs; 1-2, 1-3 and 2-3 are in both, so 30 - 3 = 27
    // distinct pairs have a count above 0.
    EXPECT_EQ(rows.size(), 30u - 3u);  // pairs held: 15 + 15, three of them twice
    // Pair 01 02 is held twice out of 30 pairs held: 2/30 = 6.67%.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "01 02", "2", "6.67%"}));
    // The table always holds all 36 pairs; the box only filters what the grid shows.
    EXPECT_EQ(TableRows("select * from nsStat").size(), 36u);
    // The box was ticked, so this click unticks it.
    w.onlyCheckBox->click();  // unticked: every row, those with count 0 too
    EXPECT_EQ(Shown().size(), 36u);

    // Cell colours: a count above 0 in maroon, the focused cell on green.
    const QModelIndex count = w.nsDBGridEh->model()->index(0, 2);
    w.nsDBGridEh->setCurrentIndex(count);
    QStyleOptionViewItem option;
    // Calls the drawing handler directly with a bare option, so the colours it sets can be read
    // back.
    w.nsDBGridEhDrawColumnCell(count, option);
    EXPECT_EQ(option.palette.color(QPalette::Text), QColor(128, 0, 0));
    EXPECT_EQ(option.backgroundBrush.color(), QColor(0, 128, 0));
    QStyleOptionViewItem zero;
    int zeroRow = -1;
    // Looks for a pair nobody holds; such rows are in the grid only because the box is now
    // unticked.
    for (int r = 0; r < 36 && zeroRow < 0; ++r)
        if (w.nsDBGridEh->model()->index(r, 2).data().toString() == "0") zeroRow = r;
    ASSERT_GE(zeroRow, 0);
    w.nsDBGridEhDrawColumnCell(w.nsDBGridEh->model()->index(zeroRow, 2), zero);
    EXPECT_NE(zero.palette.color(QPalette::Text), QColor(128, 0, 0));
}

TEST_F(NumberStatWindowTest, AnEmptyStoreGivesZeroSharesAndTheGridIsSaved) {
    // A lottery of 3 numbers with 3 a drawing, so single numbers give exactly 3 rows.
    LoadLottery("From=3\r\nMatch=3\r\nBouns=0\r\n");
    PutTickets({});
    TnumstatForm& w = Open();
    w.onlyCheckBox->setChecked(false);
    w.nsRadioButton1->setChecked(true);
    // With nothing held, every count is 0 and every share 0.00%; the empty store does not stop the
    // count.
    w.statBitBtn->click();
    EXPECT_EQ(TableRows("select * from nsStat"),
              (std::vector<std::string>{"1|01|0|0.00%", "2|02|0|0.00%", "3|03|0|0.00%"}));
    // The queued name has no extension; the grid is saved as stat.txt, tab separated, with a title
    // row first.
    dialogs->QueueFileName(folder.File("stat"));
    w.SaveGridToTxtT1->trigger();
    EXPECT_EQ(
        folder.ReadFile("stat.txt"),
        "StatNo\tCombination\tAppear Count\tAppearRate\r\n1\t01\t0\t0.00%\r\n2\t02\t0\t0.00%\r\n3\t03\t0\t0.00%\r\n");
}

// Closing saves the options inside Qt's close handling: options that cannot be
// written (the lottery's folder gone) are reported there, and the window closes.
TEST_F(NumberStatWindowTest, OptionsThatCannotBeWrittenAtCloseAreReportedAndTheWindowCloses) {
    LoadLottery();
    TnumstatForm& w = Open();
    // Removing the lottery's folder leaves the options at close with nowhere to go.
    std::filesystem::remove_all(folder.File("Test"));
    w.close();
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    // rfind from position 0 checks only that the text begins with the prefix; the streamed text
    // shows the whole message when the check fails.
    EXPECT_EQ(dialogs->Messages()[0].Text.rfind("Unable to write to ", 0), 0u) << dialogs->Messages()[0].Text;
    // The failed write does not create the folder again.
    EXPECT_FALSE(folder.Exists("Test"));
}

TEST_F(NumberStatWindowTest, TheLaunchersOpenTheWindowModally) {
    LoadLottery();
    int opened = 0;
    for (int i = 0; i < 2; ++i)
        dialogs->QueueModal([&](QDialog& dialog) {
            EXPECT_EQ(numstatForm, &dialog);
            ++opened;
            return QDialog::Rejected;
        });
    EXPECT_EQ(Window().NumbersStatistics1->text(), "Tickets Numbers Statistics");
    EXPECT_TRUE(Window().PopupMenu3->actions().contains(Window().NumbersStatistics1));
    EXPECT_EQ(Window().RzBitBtn7->toolTip(), "Tickets Numbers Statistics");
    // The menu action and the toolbar button each open the window once, so the count reaches 2.
    Window().NumbersStatistics1->trigger();
    Window().RzBitBtn7->click();
    EXPECT_EQ(opened, 2);
    // After each modal run the global no longer points at the window.
    EXPECT_EQ(numstatForm, nullptr);
}

}  // namespace
