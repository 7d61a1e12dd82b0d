// The "Print to Paper" window: its settings file, the layout file, Preview
// through the desktop, Print with and without a printer, and the launchers.
#include "tickets/ui/TicketToolsFixture.h"
#include "tickets/ui/U_PrintForm.h"

#include "platform/ui/QtText.h"
#include "support/AccentedLotteryName.h"

#include <QAction>
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace {

// What the stub printer was given to print, and whether the stub reports a printer installed. They
// are globals because the lambdas put into TextPrinter capture nothing.
std::vector<std::string> printed;
bool printerInstalled = false;

class PrintWindowTest : public TicketToolsTest {
protected:
    void SetUp() override {
        TicketToolsTest::SetUp();
        saved_ = TextPrinter;
        printed.clear();
        printerInstalled = false;
        // The first callable answers whether a printer is installed; the second takes the path of
        // the file to print, which is recorded instead of being printed.
        TextPrinter = {[] { return printerInstalled; }, [](const std::string& path) { printed.push_back(path); }};
    }
    void TearDown() override {
        // The window goes first, while the stub printer is still in place, then the real printer
        // is put back.
        form_.reset();
        TextPrinter = saved_;
        TicketToolsTest::TearDown();
    }
    TprintForm& Open() {
        form_ = std::make_unique<TprintForm>(&Window());
        form_->show();
        return *form_;
    }
    static std::string Today() {
        // The title field's default: today's date in the system locale's short format.
        return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    }
    std::unique_ptr<TprintForm> form_;
    TTextPrinter saved_{};
};

TEST_F(PrintWindowTest, WithoutSettingsTheDesignChoicesHoldAndTheTitleIsToday) {
    LoadLottery();
    TprintForm& w = Open();
    EXPECT_EQ(w.windowTitle(), "Print to Paper");
    EXPECT_EQ(w.ComboBox1->currentText(), "1");
    EXPECT_EQ(w.ComboBox1->count(), 16);
    EXPECT_TRUE(w.CheckBox1->isChecked());
    EXPECT_EQ(w.ComboBox2->currentText(), "5");
    EXPECT_EQ(w.ComboBox2->count(), 20);
    EXPECT_TRUE(w.ComboBox2->isEnabled());
    EXPECT_TRUE(w.CheckBox4->isChecked());
    EXPECT_TRUE(w.CheckBox3->isChecked());
    EXPECT_EQ(w.RzEdit1->Text(), Today());
    // Unticking CheckBox1 disables ComboBox2.
    w.CheckBox1->click();
    EXPECT_FALSE(w.ComboBox2->isEnabled());
}

TEST_F(PrintWindowTest, PreviewLaysOutTheStoreAndCloseRemovesTheFilesAndKeepsTheChoices) {
    LoadLottery();
    PutTickets({{{1, 5, 12, 23, 34}}, {{2, 7, 14, 25, 36}, true}, {{3, 8}}});
    TprintForm& w = Open();
    // Index 1 holds "2", so the layout puts two tickets on each line.
    w.ComboBox1->setCurrentIndex(1);  // 2 columns
    w.CheckBox4->setChecked(false);
    w.CheckBox3->setChecked(false);
    w.RzEdit1->SetText("My title");
    // Preview writes the layout into the lottery's folder and hands that file to the desktop to
    // open.
    w.RzBitBtn1->click();

    ASSERT_EQ(dialogs->Documents().size(), 1u);
    EXPECT_EQ(dialogs->Documents()[0], LotteryPath + "Tickets_Print.Txt");
    EXPECT_EQ(folder.ReadFile("Test/Tickets_Print.Txt"),
              "\r\n    1. 01 05 12 23 34       2. 02 07 14 25 36   \r\n    3. 03 08   \r\n");
    // The scratch file stays while the window is open.
    EXPECT_TRUE(folder.Exists("Test/tmp_print.Txt"));

    // A desktop without a program for text files: said so.
    dialogs->SetDesktopResult(false);
    // The same Preview again; this time the desktop reports failure, and the failure is shown to
    // the user.
    w.RzBitBtn1->click();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "No program opens the file " + LotteryPath + "Tickets_Print.Txt");

    // Closing deletes the layout and the scratch file and writes the choices to Print_Set.ini in
    // the program folder.
    form_->close();
    EXPECT_FALSE(folder.Exists("Test/Tickets_Print.Txt"));
    EXPECT_FALSE(folder.Exists("Test/tmp_print.Txt"));
    // The combo boxes are stored by index: ComboBox1=1 is "2" columns and ComboBox2=4 is the
    // default "5".
    EXPECT_EQ(folder.ReadFile("Print_Set.ini"),
              "[Print_Set]\r\nComboBox1=1\r\nComboBox2=4\r\nRzEdit1=My title\r\nCheckBox1=1\r\nCheckBox4=0\r\n"
              "CheckBox3=0\r\n");
    form_.reset();

    TprintForm& again = Open();
    EXPECT_EQ(again.ComboBox1->currentText(), "2");
    EXPECT_FALSE(again.CheckBox4->isChecked());
    // The choices are read back, but the title is not.
    EXPECT_EQ(again.RzEdit1->Text(), Today());  // the stored title is replaced by today
}

// The layout of a lottery named with accents lies in the folder that carries
// the name's characters: the desktop is given a path it can open, and a
// failure names it by those characters.
TEST_F(PrintWindowTest, PreviewOfAnAccentedLotteryOpensItsLayoutByTheNamesCharacters) {
    // The lottery's settings name an accented lottery, and its store file takes the same name.
    folder.WriteFile("Lottery_Set.ini", "[PlayLottery]\r\nLotteryName=" + AccentedLotteryName + "\r\nLotteryFile=" +
                                            AccentedLotteryName + "649.Txt\r\nFrom=49\r\nMatch=6\r\nBouns=0\r\n");
    Window().LoadCurrentLottery();
    PutTickets({{{1, 5, 12, 23, 34, 45}}});
    TprintForm& w = Open();
    w.RzBitBtn1->click();

    ASSERT_EQ(dialogs->Documents().size(), 1u);
    const std::string layout = dialogs->Documents()[0];
    // The layout lies in the folder named by AccentedLotteryNameOnDisk, and that path is the one
    // handed to the desktop.
    EXPECT_EQ(layout, folder.File(AccentedLotteryNameOnDisk + "/Tickets_Print.Txt"));
    EXPECT_TRUE(folder.Exists(AccentedLotteryNameOnDisk + "/Tickets_Print.Txt"));
    // What the desktop seam hands on: the same file, found by Qt's own access.
    EXPECT_FALSE(PathToQ(layout).contains(QChar::ReplacementCharacter));
    EXPECT_TRUE(QFileInfo(PathToQ(layout)).isFile());
    EXPECT_TRUE(dialogs->Messages().empty());

    dialogs->SetDesktopResult(false);
    w.RzBitBtn1->click();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    // The failure message is compared as a Qt string, so the accented name in the path is checked
    // character for character.
    EXPECT_EQ(dialogs->Messages()[0].QText, QStringLiteral("No program opens the file ") + PathToQ(layout));
    form_->close();
    // Closing removes the layout from the accented folder as well.
    EXPECT_FALSE(folder.Exists(AccentedLotteryNameOnDisk + "/Tickets_Print.Txt"));
}

TEST_F(PrintWindowTest, PrintNeedsAPrinter) {
    LoadLottery();
    PutTickets({{{1, 2, 3}}});
    TprintForm& w = Open();
    // With no printer the command stops at the error: no layout is written and nothing reaches the
    // stub.
    w.RzBitBtn2->click();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "Please install the printer!");
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error!");
    EXPECT_EQ(dialogs->Messages()[0].Icon, MsgIcon::Error);
    EXPECT_FALSE(folder.Exists("Test/Tickets_Print.Txt"));
    EXPECT_TRUE(printed.empty());

    printerInstalled = true;
    w.RzBitBtn2->click();
    // With a printer the layout is written first and its path handed to the printer.
    EXPECT_EQ(printed, (std::vector<std::string>{LotteryPath + "Tickets_Print.Txt"}));
    EXPECT_TRUE(folder.Exists("Test/Tickets_Print.Txt"));
}

TEST_F(PrintWindowTest, ThePrintCommandsRefuseAnEmptyTicketsTable) {
    LoadLottery();
    PutTickets({});
    int opened = 0;
    // One modal is queued; the count of 0 below shows the empty table stops the command before the
    // window is built.
    dialogs->QueueModal([&](QDialog& dialog) {
        EXPECT_EQ(printForm, &dialog);
        ++opened;
        return QDialog::Rejected;
    });
    Window().PrintTickets2->trigger();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    // The text is compared as the command shows it.
    EXPECT_EQ(dialogs->Messages()[0].Text, "Tickets is emptry!");
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Information");
    EXPECT_EQ(opened, 0);

    PutTickets({{{1, 2, 3}}});
    EXPECT_EQ(Window().RzBitBtn3->toolTip(), "Print to paper");
    // The toolbar button, with a ticket now in the store, opens the window once, and the global is
    // cleared after the modal run.
    Window().RzBitBtn3->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(printForm, nullptr);
    EXPECT_TRUE(Window().PopupMenu3->actions().contains(Window().PrintTickets1));
}

}  // namespace
