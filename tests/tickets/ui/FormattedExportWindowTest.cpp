// The "Formate Export..." window: the four formats, the file name, and the
// store read as it is at each export.
#include "tickets/ui/TicketToolsFixture.h"
#include "tickets/ui/U_formateexp.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace {

class FormattedExportWindowTest : public TicketToolsTest {};

TEST_F(FormattedExportWindowTest, ExportWritesTheChosenFormatToTheNamedFile) {
    // Loads lottery "Test" with the fixture's defaults of 49 numbers and 6 a drawing, so the store
    // and the window have a lottery to read.
    LoadLottery();
    // Two tickets of six and of three numbers; the export writes each number with two digits, so 8
    // becomes 08 and 1 becomes 01.
    PutTickets({{{3, 17, 22, 35, 41, 8}}, {{1, 2, 3}, true}});
    TforexpForm w(&Window());
    w.show();
    EXPECT_EQ(w.windowTitle(), "Formate Export...");
    EXPECT_EQ(w.LabelTotal->Caption(), "Select Lines Formate:");
    ASSERT_EQ(w.RzListBox->count(), 4);
    EXPECT_EQ(w.RzListBox->item(3)->text(), "NO. XX-XX-XX-XX-XX-XX");
    EXPECT_EQ(w.RzListBox->currentRow(), 0);

    // The queued name has no extension; the file read back as tickets.txt shows the export adds
    // ".txt" from the filter.
    dialogs->QueueFileName(folder.File("tickets"));
    w.RzBitBtn2->click();
    EXPECT_EQ(dialogs->FileDialogs()[0].Filter, "Txt File(*.txt)|*.txt");
    // With row 0 chosen each ticket becomes one line of its numbers joined by spaces and ended by
    // CRLF, and the second ticket's flag leaves its line unchanged.
    EXPECT_EQ(folder.ReadFile("tickets.txt"), "03 17 22 35 41 08\r\n01 02 03\r\n");

    w.RzListBox->setCurrentRow(2);
    // The store is rewritten after the window opened, so the output of the next export shows the
    // store is read again at each click and not kept from the first export.
    PutTickets({{{5, 6}}});  // the store changed since the last export
    dialogs->QueueFileName(folder.File("tickets.txt"));
    w.RzBitBtn2->click();
    // Row 2 puts the ticket's running number before its numbers: the one ticket 5 6 becomes "1. 05
    // 06".
    EXPECT_EQ(folder.ReadFile("tickets.txt"), "1. 05 06\r\n");
    EXPECT_TRUE(dialogs->Messages().empty());
    EXPECT_FALSE(folder.Exists("Test/tmp.Txt"));

    // No file name is queued this time, so the save dialog comes back cancelled and the file keeps
    // the earlier export.
    w.RzBitBtn2->click();  // cancelled: nothing written
    EXPECT_EQ(folder.ReadFile("tickets.txt"), "1. 05 06\r\n");
}

TEST_F(FormattedExportWindowTest, TheLaunchersOpenTheWindowModally) {
    LoadLottery();
    int opened = 0;
    for (int i = 0; i < 2; ++i)
        dialogs->QueueModal([&](QDialog& dialog) {
            EXPECT_EQ(forexpForm, &dialog);
            ++opened;
            return QDialog::Rejected;
        });
    EXPECT_EQ(Window().FormateExport1->text(), "Formate Export...");
    EXPECT_EQ(Window().RzBitBtn9->toolTip(), "Formate Export");
    // The menu action and the toolbar button each open the window once, which the count of 2
    // confirms.
    Window().FormateExport1->trigger();
    Window().RzBitBtn9->click();
    EXPECT_EQ(opened, 2);
}

}  // namespace
