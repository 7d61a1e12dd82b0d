// The number-hits command and its window.
#include "tickets/ui/U_NumbersFrequency.h"

#include "platform/ui/ScriptedDialogs.h"
#include "base/MainState.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextCursor>

#include <string>
#include <vector>

namespace {

// Points the global TicketsFile at the program folder's Data/Tickets.Txt for each test and puts
// the saved path back in TearDown, so later tests see the path they started with.
class NumberHitsWindowTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        saved_ = TicketsFile;
        TicketsFile = folder.File("Data/Tickets.Txt");
    }
    void TearDown() override { TicketsFile = saved_; }

    // Runs the command; returns the memo's lines as shown.
    std::vector<std::string> Show() {
        // The scope scripts the dialogs for this call only: the queued handler runs in place of
        // the modal loop.
        TScriptedDialogsScope dialogs;
        std::vector<std::string> lines;
        dialogs->QueueModal([&](QDialog& dialog) {
            auto& window = static_cast<TfrequencyForm&>(dialog);
            EXPECT_EQ(frequencyForm, &window);
            // The lines are taken while the window is still open; once the command returns,
            // frequencyForm is already null.
            lines = window.Memo->Lines();
            const QTextCursor caret = window.Memo->textCursor();
            // The caret sits at the start with no selection, so the report shows from its first
            // line.
            EXPECT_EQ(caret.position(), 0);
            EXPECT_FALSE(caret.hasSelection());
            // Close hides the window, and the handler then ends the modal loop as rejected.
            window.RzBitBtn3->click();
            EXPECT_FALSE(window.isVisible());
            return QDialog::Rejected;
        });
        ShowNumberHitsReport(nullptr);
        EXPECT_EQ(dialogs->Modals().size(), 1u);
        EXPECT_EQ(dialogs->Modals().at(0).ObjectName, "frequencyForm");
        EXPECT_EQ(dialogs->Modals().at(0).Title, "Numbers Hits");
        EXPECT_EQ(frequencyForm, nullptr);
        return lines;
    }

private:
    std::string saved_;
};

// The 77 '=' characters that the report writes under the hot-to-cold line.
const std::string Separator(77, '=');

TEST_F(NumberHitsWindowTest, ShowsTheReportOfTheStore) {
    WriteBytes(TicketsFile, "01k02k03ktw02k03k04kywp");
    // The numbers are ranked by count, most first: 02 and 03 twice, then 01 and 04 once; numbers
    // with equal counts come here in ascending order.
    EXPECT_EQ(Show(), (std::vector<std::string>{"Tickets Store Numbers Hits: ", "",
                                                "Tickets Store (Hot->Cold) Numbers: 02 03 01 04 ", Separator,
                                                " 02: 2  ", " 03: 2  ", " 01: 1  ", " 04: 1  "}));
}

TEST_F(NumberHitsWindowTest, ADamagedStoreGivesTheHeadingsAlone) {
    // A store the reader cannot read through to the end gives the four heading lines and no count
    // lines, not a partial count.
    WriteBytes(TicketsFile, "01k02ktw0xktwp");
    EXPECT_EQ(Show(), (std::vector<std::string>{"Tickets Store Numbers Hits: ", "",
                                                "Tickets Store (Hot->Cold) Numbers: ", Separator}));
}

// Needs no store or fixture: the window is built with no parent, and only its fixed layout and
// captions are checked.
TEST(NumberHitsWindow, LayoutAndCaptions) {
    TfrequencyForm window(nullptr);
    EXPECT_EQ(window.windowTitle(), "Numbers Hits");
    EXPECT_EQ(window.size(), QSize(508, 349));
    EXPECT_EQ(window.RzPageControl1->count(), 1);
    EXPECT_EQ(window.RzPageControl1->tabText(0), "Numbers Hits");
    EXPECT_EQ(window.RzBitBtn3->text(), "Close(&C)");
    EXPECT_EQ(window.Memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(window.Memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(window.Memo->toPlainText().isEmpty());
    EXPECT_EQ(window.findChild<TRzMemo*>("Memo"), window.Memo);
}

}  // namespace
