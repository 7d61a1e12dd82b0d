// The tickets grid of the main window: the page on show after start-up, after
// page navigation and after every ticket command, checked through the real
// grid and the store's bytes.
#include "shell/ui/MainWindowFixture.h"
#include "tickets/StoreBytes.h"
#include "tickets/StoreLock.h"
#include "tickets/ui/U_goto.h"
#include "tickets/ui/U_random.h"

#include "platform/ui/DBGridEh.h"
#include "platform/ui/QtText.h"
#include "support/RandomBytes.h"
#include "support/StoreHeldElsewhere.h"
#include "support/UnconfirmedReplace.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QAbstractItemView>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Ticket i (1-based) of a numbered store: two numbers that tell it apart.
std::vector<int> NumberedTicket(int i) { return {(i - 1) / 80 + 1, (i - 1) % 80 + 1}; }

std::string NumberedStore(int count, int failedEvery = 0) {
    std::vector<TestTicket> tickets;
    for (int i = 1; i <= count; ++i) tickets.push_back({NumberedTicket(i), failedEvery > 0 && i % failedEvery == 0});
    return Paged(tickets);
}

// Fixture over the main window. Each test writes the files it needs, shows the window through
// Start, drives it through its buttons and menu actions, and then reads the grid's model, the two
// total labels, the hint and the store file. Dialog answers and file names are queued in dialogs
// before the trigger that opens them.
class TicketsGridTest : public MainWindowTest {
protected:
    // Every test starts with the test lottery and three drawings on disk; a test that needs
    // another lottery calls UseTestLottery again before Start.
    void SetUp() override {
        MainWindowTest::SetUp();
        UseTestLottery();
        WriteDrawings(ThreeDrawings());
    }

    // Writes the store (none when storeBytes is null) and the lottery's
    // settings, then shows the window as the program's start does.
    void Start(const char* storeBytes, const std::string& settings = "") {
        // A null pointer leaves the store file out entirely, while an empty string writes an empty
        // store file; the add test relies on both cases.
        if (storeBytes) folder.WriteFile("Data/Tickets.Txt", storeBytes);
        if (!settings.empty()) WriteLotterySettings(settings);
        Window().FormShow();
    }
    // Forwards the string's bytes, so an empty std::string writes an empty store file rather than
    // none.
    void Start(const std::string& storeBytes, const std::string& settings = "") { Start(storeBytes.c_str(), settings); }

    std::string Store() const { return folder.ReadFile("Data/Tickets.Txt"); }
    bool StoreExists() const { return folder.Exists("Data/Tickets.Txt"); }

    // The grid's rows as "ID|Tickets|Tag".
    std::vector<std::string> Rows() {
        // Each row joins the display text of every column with '|'. A blank Tag shows as a space,
        // so an untagged first row reads like "1|01 01| ".
        std::vector<std::string> rows;
        TDataSetModel* model = Window().DBGridEhTickets->Model();
        // A window whose grid has no model gives no rows instead of failing.
        if (!model) return rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            std::string text;
            for (int column = 0; column < model->columnCount(); ++column) {
                if (column > 0) text += '|';
                text += FromQ(model->index(row, column).data().toString());
            }
            rows.push_back(text);
        }
        return rows;
    }
    std::string FirstRow() {
        const std::vector<std::string> rows = Rows();
        // Gives an empty string when the grid has no rows, which the missing-store start case
        // expects.
        return rows.empty() ? std::string() : rows.front();
    }
    // The grid's tooltip carries "Current Page: N"; tests compare it after every page change.
    std::string Hint() { return FromQ(Window().DBGridEhTickets->toolTip()); }
    // Joins both labels with one space, so 250 tickets read as "Total: 3 Pages. Total: 250
    // Tickets.".
    std::string Totals() { return Window().LabelPage->Caption() + " " + Window().LabelTotal->Caption(); }

    // Puts rows into table Tickets as if an earlier run had left them.
    void LeaveStaleRows() {
        // Writes straight through the data module's connection. A start or load that does not
        // clear table Tickets would then show "1|77 78 79|x" as its first row.
        TADOQuery query("stale", &DataMod->daConnect);
        query.SetSQL("insert into Tickets (ID, Tickets, Tag) values ('1', '77 78 79', 'x')");
        query.ExecSQL();
    }

    // Answers the next "Add a Ticket" dialog with text.
    void TypeTicket(const std::string& text) {
        // The dialog is modal, so the handler is queued before the trigger. It fills Edit1,
        // presses OK and returns the form's result as the dialog's outcome.
        dialogs->QueueModal([text](QDialog& dialog) {
            auto& form = static_cast<TrandomForm&>(dialog);
            form.Edit1->SetText(text);
            form.BitBtnOk->click();
            return form.result();
        });
    }
    std::vector<std::string> MessageTexts() {
        std::vector<std::string> texts;
        // Collects only the texts, so a test can compare every message of one command at once.
        for (const auto& message : dialogs->Messages()) texts.push_back(message.Text);
        return texts;
    }
};

// ===== Start-up ============================================================

TEST_F(TicketsGridTest, StartShowsTheSavedPageOfTheStoreAsItIsNow) {
    // One start-up case: the store size or -1 for no file, the page in the settings, and the first
    // row, row count, totals and page expected after the start.
    struct Case {
        const char* Name;
        int Tickets;  // -1: no store file
        int SavedPage;
        const char* FirstRow;
        std::size_t RowCount;
        const char* Totals;
        int Page;
    };
    const Case cases[] = {
        {"saved page 3 of 3", 250, 3, "201|03 41| ", 50, "Total: 3 Pages. Total: 250 Tickets.", 3},
        {"saved page beyond the store", 150, 7, "1|01 01| ", 100, "Total: 2 Pages. Total: 150 Tickets.", 1},
        {"page 0 read from an old file", 20, 0, "1|01 01| ", 20, "Total: 1 Pages. Total: 20 Tickets.", 1},
        {"store removed since", -1, 2, "", 0, "Total: 0 Pages. Total: 0 Tickets.", 1},
    };
    // Each case removes the store, leaves a stale row and writes settings whose i_TotalPage=9 and
    // iz_Count=999 disagree with the store, so the totals must come from counting the store. With
    // 100 rows a page, 250 tickets make 3 pages, and page 3 starts at ticket 201,
    // NumberedTicket(201) = {3, 41}. A saved page 7 beyond the 2 pages of 150 tickets, and a saved
    // page 0, both fall back to page 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The store of the previous case would otherwise still be read.
        std::filesystem::remove(folder.File("Data/Tickets.Txt"));
        LeaveStaleRows();
        const std::string settings =
            "i_TotalPage=9\r\niz_Count=999\r\ng_iCurrentPage=" + std::to_string(c.SavedPage) + "\r\n";
        if (c.Tickets >= 0)
            Start(NumberedStore(c.Tickets), settings);
        else
            Start(nullptr, settings);
        EXPECT_EQ(Rows().size(), c.RowCount);
        EXPECT_EQ(FirstRow(), c.FirstRow);
        EXPECT_EQ(Totals(), c.Totals);
        EXPECT_EQ(CurrentTicketPage, c.Page);
        EXPECT_EQ(Hint(), "Current Page: " + std::to_string(c.Page));
        // Destroyed so that the next case's Start builds a fresh window.
        DestroyWindow();
    }
    // No case may raise a message: not a saved page out of range, and not a missing store.
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(TicketsGridTest, AStoreThatCannotBeReadAtStartIsReportedAndNoStaleRowIsShown) {
    // A directory under the store's name cannot be read as a file. The stale row must go from the
    // grid, and exactly one error is shown.
    std::filesystem::create_directories(folder.File("Data/Tickets.Txt"));
    LeaveStaleRows();
    Start(nullptr);
    EXPECT_TRUE(Rows().empty());
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
}

// ===== Page navigation =====================================================

TEST_F(TicketsGridTest, PriorAndNextStepWithinTheCountedPages) {
    // 250 tickets are counted as three pages at start, and page 1 is on show.
    Start(NumberedStore(250), "g_iCurrentPage=1\r\n");
    // The mouse rests on the grid: the status pane shows its hint.
    QEvent enter(QEvent::Enter);
    // The Enter event is sent straight to the grid so the status pane copies its hint without a
    // real mouse.
    QCoreApplication::sendEvent(Window().DBGridEhTickets, &enter);
    ASSERT_EQ(Window().RzFieldStatus->Caption(), "Current Page: 1");
    struct Step {
        // A pointer to a member lets each step click either Prior or Next.
        TRzBitBtn* TfrmMaim::*Button;
        int Page;
        const char* FirstRow;
    };
    const Step steps[] = {
        {&TfrmMaim::BitBtnPrior, 1, "1|01 01| "},  // at the first page: nothing reloaded
        {&TfrmMaim::BitBtnNext, 2, "101|02 21| "},  {&TfrmMaim::BitBtnNext, 3, "201|03 41| "},
        {&TfrmMaim::BitBtnNext, 3, "201|03 41| "},  // at the last page
        {&TfrmMaim::BitBtnPrior, 2, "101|02 21| "},
    };
    // After each click the page, first row and hint are checked, along with the status pane
    // mirroring the hint and the current record going back to 1. Page 2 starts at ticket 101,
    // NumberedTicket(101) = {2, 21}.
    for (const Step& step : steps) {
        (Window().*step.Button)->click();
        EXPECT_EQ(CurrentTicketPage, step.Page);
        EXPECT_EQ(FirstRow(), step.FirstRow);
        EXPECT_EQ(Hint(), "Current Page: " + std::to_string(step.Page));
        EXPECT_EQ(Window().RzFieldStatus->Caption(), Hint());
        EXPECT_EQ(DataMod->QueTickets.RecNo(), 1);
    }
    // The store grew since the last count: Next stops at the counted pages.
    folder.WriteFile("Data/Tickets.Txt", NumberedStore(450));
    // The store now holds 450 tickets, which is 5 pages, but nothing recounts it. Two Next clicks
    // from page 2 therefore stop at the counted page 3.
    Window().BitBtnNext->click();
    Window().BitBtnNext->click();
    EXPECT_EQ(CurrentTicketPage, 3);
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(TicketsGridTest, GotoListsEveryPageAndEnterConfirms) {
    // 850 tickets make 9 pages, the last holding 50 rows. Page 4 is on show, so the combo must
    // open at index 3.
    Start(NumberedStore(850), "g_iCurrentPage=4\r\n");
    dialogs->QueueModal([](QDialog& dialog) {
        auto& form = static_cast<TgotoForm&>(dialog);
        EXPECT_EQ(form.windowTitle(), "Goto Specify Page");
        EXPECT_EQ(form.ComboPage->count(), 9);
        EXPECT_EQ(form.ComboPage->itemText(0), "1");
        EXPECT_EQ(form.ComboPage->itemText(8), "9");
        EXPECT_EQ(form.ComboPage->currentIndex(), 3);
        EXPECT_EQ(form.ComboPage->maxVisibleItems(), 15);
        form.ComboPage->setCurrentIndex(8);
        // Return pressed on the combo itself must confirm without the OK button.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(form.ComboPage, &enter);
        EXPECT_TRUE(form.Confirmed);
        return form.result();
    });
    // Goto1 is hidden from the menus, yet triggering it still opens the dialog.
    Window().Goto1->trigger();
    EXPECT_FALSE(Window().Goto1->isVisible());
    EXPECT_EQ(CurrentTicketPage, 9);
    // Page 9 begins at ticket 801, NumberedTicket(801) = {11, 1}.
    EXPECT_EQ(FirstRow(), "801|11 01| ");
    EXPECT_EQ(Rows().size(), 50u);

    // Cancel changes nothing.
    dialogs->QueueModal([](QDialog& dialog) {
        // Index 0 is chosen before Cancel, so a cancel that still applied the choice would move
        // the grid to page 1.
        auto& form = static_cast<TgotoForm&>(dialog);
        form.ComboPage->setCurrentIndex(0);
        form.BitBtnCnacel->click();
        return form.result();
    });
    Window().Goto1->trigger();
    EXPECT_EQ(CurrentTicketPage, 9);
    EXPECT_EQ(FirstRow(), "801|11 01| ");
}

TEST_F(TicketsGridTest, GotoWithoutPagesSaysSo) {
    // With no store there are zero pages, so Goto must skip its dialog, say so and leave the page
    // at 1.
    Start(nullptr);
    Window().Goto1->trigger();
    EXPECT_TRUE(dialogs->Modals().empty());
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "The tickets store has no pages.");
    EXPECT_EQ(CurrentTicketPage, 1);
}

// ===== Ticket commands =====================================================

TEST_F(TicketsGridTest, AddingToAnEmptyOrMissingStoreStartsIt) {
    // nullptr leaves the store out, while "" writes an empty file. Both must end as a store of one
    // ticket.
    for (const char* store : {static_cast<const char*>(nullptr), ""}) {
        std::filesystem::remove(folder.File("Data/Tickets.Txt"));
        Start(store);
        // Leading and trailing spaces are accepted. The stored numbers are padded to two digits
        // and kept in the order typed, not sorted.
        TypeTicket(" 20 4 17 1 2 49 ");
        Window().RzBitBtn8->click();
        EXPECT_EQ(Store(), "20k04k17k01k02k49ktwp");  // in the order typed
        EXPECT_EQ(Rows(), std::vector<std::string>{"1|20 04 17 01 02 49| "});
        EXPECT_EQ(Totals(), "Total: 1 Pages. Total: 1 Tickets.");
        EXPECT_TRUE(dialogs->Messages().empty());
        DestroyWindow();
    }
    // The typed text is remembered for the next time.
    EXPECT_EQ(TIniFile(folder.File("Test/Current_Set.ini")).ReadString("AddSelect", "AddNumbers", ""),
              "20 4 17 1 2 49");
}

TEST_F(TicketsGridTest, AddingToAFullPageMakesASecondPageAndKeepsThePageOnShow) {
    // 100 tickets fill page 1 exactly. The added ticket opens page 2, while page 1 stays on show
    // with its 100 rows.
    Start(NumberedStore(100));
    TypeTicket("1 2 3 4 5 6");
    Window().AddaTicket1->trigger();
    EXPECT_EQ(Totals(), "Total: 2 Pages. Total: 101 Tickets.");
    EXPECT_EQ(CurrentTicketPage, 1);
    EXPECT_EQ(Rows().size(), 100u);
    Window().BitBtnNext->click();
    EXPECT_EQ(Rows(), std::vector<std::string>{"101|01 02 03 04 05 06| "});
}

TEST_F(TicketsGridTest, AddingRefusesWhatIsNoTicketOfTheLottery) {
    // The exact bytes are kept so that each refusal can be checked to leave the store untouched.
    const std::string before = NumberedStore(3);
    Start(before);
    // Each entry must be refused: a repeated 4, five and seven numbers, 0, 50 and 100 outside 1 to
    // 49, commas, and a double space between numbers.
    for (const char* typed : {"20 4 4 17 1 2", "1 2 3 4 5", "1 2 3 4 5 6 7", "0 1 2 3 4 5", "1 2 3 4 5 50",
                              "100 1 2 3 4 5", "1,2,3,4,5,6", "1  2 3 4 5 6"}) {
        SCOPED_TRACE(typed);
        // Cleared each round so that each refusal is checked to raise exactly one message.
        dialogs->Clear();
        TypeTicket(typed);
        Window().AddaTicket1->trigger();
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        EXPECT_FALSE(dialogs->Messages()[0].Text.empty());
        EXPECT_EQ(Store(), before);
        EXPECT_EQ(Rows().size(), 3u);
    }
    // Cancel adds nothing and says nothing.
    dialogs->Clear();
    // The Cancel handler reports Rejected, as a dialog closed without OK does.
    dialogs->QueueModal([](QDialog& dialog) {
        static_cast<TrandomForm&>(dialog).BitBtnCnacel->click();
        return QDialog::Rejected;
    });
    Window().AddaTicket1->trigger();
    EXPECT_EQ(Store(), before);
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(TicketsGridTest, AddingABonusNumberTicketFollowsTheBonusBall) {
    // This lottery has five numbers from 1 to 69 plus BounsCount=26. A last number of 27 is
    // refused even though it is within 1 to 69, and no store is created. A last number of 26 is
    // accepted and starts the store.
    UseTestLottery("From=69\r\nMatch=5\r\nBouns=1\r\nBounsCount=26\r\n");
    Start(nullptr);
    TypeTicket("1 2 3 4 69 27");
    Window().AddaTicket1->trigger();
    EXPECT_FALSE(StoreExists());
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    TypeTicket("1 2 3 4 69 26");
    Window().AddaTicket1->trigger();
    EXPECT_EQ(Store(), "01k02k03k04k69k26ktwp");
}

TEST_F(TicketsGridTest, DeletingOnPageTwoRemovesTheTicketOfThatRow) {
    // Page 2 is on show, so record 37 is grid row 37 of page 2, which is ticket 137,
    // NumberedTicket(137) = {2, 57}.
    Start(NumberedStore(250), "g_iCurrentPage=2\r\n");
    DataMod->QueTickets.SetRecNo(37);
    // Answering No must leave the store byte for byte. RzBitBtn6 and DeleteaTicket1 both reach the
    // same question.
    dialogs->QueueAnswer(MsgAnswer::No);
    Window().RzBitBtn6->click();
    EXPECT_EQ(Store(), NumberedStore(250));

    // The record is set again before the second delete, so the Yes acts on the same row.
    dialogs->QueueAnswer(MsgAnswer::Yes);
    DataMod->QueTickets.SetRecNo(37);
    Window().DeleteaTicket1->trigger();
    ASSERT_EQ(dialogs->Messages().size(), 2u);
    EXPECT_EQ(dialogs->Messages()[1].Text, "Delete current line?");
    EXPECT_EQ(dialogs->Messages()[1].Caption, "Delete ?");
    std::vector<std::string> expected;
    // The expected store is the other 249 tickets in their order, paged again.
    for (int i = 1; i <= 250; ++i)
        if (i != 137) expected.push_back(TicketBytes(NumberedTicket(i)));
    EXPECT_EQ(Store(), Paged(expected));
    EXPECT_EQ(CurrentTicketPage, 2);
    EXPECT_EQ(Totals(), "Total: 3 Pages. Total: 249 Tickets.");
    // Row index 36 now holds ticket 138, NumberedTicket(138) = {2, 58}. Its ID is 137 because IDs
    // number the rows.
    EXPECT_EQ(Rows()[36], "137|02 58| ");  // the row now holds the next ticket
}

TEST_F(TicketsGridTest, ADeleteTheDiskDidNotConfirmSaysItIsMadeAndTheGridShowsIt) {
    Start(NumberedStore(250), "g_iCurrentPage=1\r\n");
    dialogs->QueueAnswer(MsgAnswer::Yes);
    DataMod->QueTickets.SetRecNo(5);
    {
        // The helper exists only inside this block, so the reads after it see the real file.
        // Failures() confirms that the simulated failure was hit once.
        const UnconfirmedReplace disk(folder.File("Data/Tickets.Txt"), UnconfirmedReplace::Way::ExchangeBackFails);
        Window().DeleteaTicket1->trigger();
        EXPECT_EQ(disk.Failures(), 1);
    }
    std::vector<std::string> expected;
    for (int i = 1; i <= 250; ++i)
        if (i != 5) expected.push_back(TicketBytes(NumberedTicket(i)));
    // The new content must be in place even though an error was reported.
    EXPECT_EQ(Store(), Paged(expected));
    EXPECT_FALSE(folder.Exists("Data/Tickets.Txt.tmp")) << "the old store is not left under a temporary name";
    ASSERT_EQ(dialogs->Messages().size(), 2u);
    EXPECT_EQ(dialogs->Messages()[1].Caption, "Error");
    EXPECT_EQ(dialogs->Messages()[1].Text, "Write File Error: " + folder.File("Data/Tickets.Txt") +
                                               " was replaced by the new content, but the disk did not confirm the "
                                               "write (Input/output error). Do not repeat the change.");
    // The grid shows the store as it is: ticket 5 is gone from it.
    EXPECT_EQ(Totals(), "Total: 3 Pages. Total: 249 Tickets.");
    // Row index 4 now shows ticket 6, NumberedTicket(6) = {1, 6}, under ID 5.
    EXPECT_EQ(Rows()[4], "5|01 06| ");
}

TEST_F(TicketsGridTest, SortKeepsThePageAndTheTags) {
    // 120 equal tickets, with ticket 101 failed. Page 2 therefore starts with the failed ticket.
    std::vector<std::string> tickets(120, TicketBytes({5, 3, 1}));
    tickets[100] = TicketBytes({9, 8, 7}, true);
    Start(Paged(tickets), "g_iCurrentPage=2\r\n");
    Window().ArraySmallBig2->trigger();
    // Sorting orders the numbers inside each ticket ascending. The failed flag stays with ticket
    // 101, and page 2 stays on show starting with it.
    std::vector<std::string> sorted(120, TicketBytes({1, 3, 5}));
    sorted[100] = TicketBytes({7, 8, 9}, true);
    EXPECT_EQ(Store(), Paged(sorted));
    EXPECT_EQ(CurrentTicketPage, 2);
    EXPECT_EQ(FirstRow(), "101|07 08 09|x");
}

TEST_F(TicketsGridTest, TagDeletesKeepTheOtherTagAndShowPageOne) {
    struct Case {
        // DeleteTagX1 and DeleteTag2 drop the failed ticket. DeleteTag1 and DeleteTag3 keep only
        // that ticket and store it untagged.
        QAction* TfrmMaim::*Item;
        std::string Expected;
    };
    const Case cases[] = {
        {&TfrmMaim::DeleteTagX1, Paged(std::vector<std::string>{TicketBytes({1, 2}), TicketBytes({5, 6})})},
        {&TfrmMaim::DeleteTag2, Paged(std::vector<std::string>{TicketBytes({1, 2}), TicketBytes({5, 6})})},
        {&TfrmMaim::DeleteTag1, Paged(std::vector<std::string>{TicketBytes({3, 4})})},  // failed become passed
        {&TfrmMaim::DeleteTag3, Paged(std::vector<std::string>{TicketBytes({3, 4})})},
    };
    for (const Case& c : cases) {
        // The window is rebuilt for each case from a three-ticket store whose middle ticket is
        // failed.
        Start(Paged(std::vector<std::string>{TicketBytes({1, 2}), TicketBytes({3, 4}, true), TicketBytes({5, 6})}));
        (Window().*c.Item)->trigger();
        EXPECT_EQ(Store(), c.Expected);
        EXPECT_EQ(CurrentTicketPage, 1);
        // With two-number tickets written as in the add test, two tickets plus the page mark take
        // 17 bytes and one ticket takes 9, so dividing by 8 gives 2 and 1 rows.
        EXPECT_EQ(Rows().size(), c.Expected.size() / 8);
        DestroyWindow();
    }
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(TicketsGridTest, ClearAllAsksFirst) {
    // RzBitBtn5 and ClearTickets2 both reach the question. No keeps all 150 tickets; Yes removes
    // the store file and empties the grid.
    Start(NumberedStore(150));
    dialogs->QueueAnswer(MsgAnswer::No);
    Window().RzBitBtn5->click();
    EXPECT_EQ(Store(), NumberedStore(150));
    dialogs->QueueAnswer(MsgAnswer::Yes);
    Window().ClearTickets2->trigger();
    ASSERT_EQ(dialogs->Messages().size(), 2u);
    EXPECT_EQ(dialogs->Messages()[1].Text, "Clear All Tickets? ");
    EXPECT_FALSE(StoreExists());
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Totals(), "Total: 0 Pages. Total: 0 Tickets.");
}

TEST_F(TicketsGridTest, CommandsOnAnEmptyGridSaySo) {
    // With no store, each listed command must answer with exactly the one message "There are no
    // tickets.".
    Start(nullptr);
    for (QAction* item : {Window().DeleteaTicket1, Window().ArraySmallBig1, Window().DeleteTagX1, Window().DeleteTag1,
                          Window().CopySelected1}) {
        // Cleared so that each action's messages are checked on their own.
        dialogs->Clear();
        item->trigger();
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"There are no tickets."}) << FromQ(item->text());
    }
    // None of the commands may create the store as a side effect.
    EXPECT_FALSE(StoreExists());
}

TEST_F(TicketsGridTest, AFailingStoreEditIsReportedAndTheRowsStay) {
    // Five tickets are shown first. The store path is then turned into a directory, so the tag
    // edit fails when it reads and reports one error.
    Start(NumberedStore(5));
    // The store turns into something that cannot be read.
    std::filesystem::remove(folder.File("Data/Tickets.Txt"));
    std::filesystem::create_directories(folder.File("Data/Tickets.Txt"));
    Window().DeleteTagX1->trigger();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
}

TEST_F(TicketsGridTest, APageThatFailsToLoadAfterACommandIsReported) {
    // Two tickets, the second failed.
    Start(Paged(std::vector<std::string>{TicketBytes({1, 2}), TicketBytes({3, 4}, true)}));
    // Table Tickets loses the columns a page is loaded into.
    for (const char* sql : {"drop table Tickets", "create table Tickets (ID TEXT)"}) {
        // Table Tickets is replaced by one holding only ID, so loading a page after the command
        // fails.
        TADOQuery query("schema", &DataMod->daConnect);
        query.SetSQL(sql);
        query.ExecSQL();
    }
    // DeleteTag1 keeps only the failed ticket {3, 4}, untagged. The store and totals change before
    // the page load fails, and that failure gives one error.
    Window().DeleteTag1->trigger();
    EXPECT_EQ(Store(), Paged(std::vector<std::string>{TicketBytes({3, 4})}));
    EXPECT_EQ(Totals(), "Total: 1 Pages. Total: 1 Tickets.");
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
}

TEST_F(TicketsGridTest, CopySelectedPutsTheSelectedRowsOnTheClipboard) {
    Start(NumberedStore(5));
    TDBGridEh* grid = Window().DBGridEhTickets;
    // Extended selection is what lets separate rows be picked together.
    EXPECT_EQ(grid->selectionMode(), QAbstractItemView::ExtendedSelection);
    // Rows 3 and 1 are selected in that order and row 0 is deselected. The clipboard still lists
    // them in grid order, rows with IDs 2 then 4, with columns separated by tabs, each row ended
    // by CRLF and a blank Tag shown as a space.
    grid->selectionModel()->select(grid->Model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid->selectionModel()->select(grid->Model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid->selectionModel()->select(grid->Model()->index(0, 0),
                                   QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    QApplication::clipboard()->clear();
    Window().CopySelected1->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "2\t01 02\t \r\n4\t01 04\t \r\n");
}

TEST_F(TicketsGridTest, PopupItemsFollowTheRowsOnShow) {
    // The lambda reads the actions from Window() at each call, because the window is destroyed
    // after every round.
    const auto items = [this] {
        TfrmMaim& w = Window();
        // Goto1 and SavetoTicketsFile1 are hidden, which Qt reports as disabled.
        return std::vector<QAction*>{w.SaveToTxtFile1,   w.DeleteaTicket1, w.ArraySmallBig1, w.CopySelected1,
                                     w.StatNumbersCont1, w.DeleteTagX1,    w.DeleteTag1,     w.ClearTickets1};
    };
    for (const bool withRows : {false, true}) {
        if (withRows)
            Start(NumberedStore(3));
        else
            Start(nullptr);
        // aboutToShow is emitted directly so that the menu's enabling code runs without the menu
        // opening.
        emit Window().PopupMenu3->aboutToShow();
        for (QAction* item : items()) EXPECT_EQ(item->isEnabled(), withRows) << FromQ(item->text());
        // These actions do not depend on rows on show, so they stay enabled either way.
        EXPECT_TRUE(Window().AddaTicket1->isEnabled());
        EXPECT_TRUE(Window().LoadFromTxtFile1->isEnabled());
        EXPECT_TRUE(Window().ArraySmallBig2->isEnabled());  // main-menu items stay enabled
        DestroyWindow();
    }
}

// ===== Layout ==============================================================

// Column widths are minimums: a seven-number ticket is shown whole, and a
// width the user drags stays over the next page until the lottery changes.
TEST_F(TicketsGridTest, ColumnsWidenToTheirTextsAndKeepAWidthTheUserSets) {
    // Seven numbers from 1 to 49, so each ticket text is the longest this lottery makes.
    UseTestLottery("From=49\r\nMatch=7\r\nBouns=0\r\n");
    std::string store;
    // Each ticket repeats the same seven numbers. A 'p' follows ticket 100 and ticket 150, closing
    // the two pages.
    for (int i = 1; i <= 150; ++i) {
        store += "01k02k03k04k05k06k07ktw";
        if (i % 100 == 0 || i == 150) store += 'p';
    }
    Start(store);
    TDBGridEh* grid = Window().DBGridEhTickets;
    // The advance of the longest ticket text in the grid's own font; the Tickets column must be
    // wider than that.
    const int ticketText = grid->fontMetrics().horizontalAdvance(QStringLiteral("01 02 03 04 05 06 07"));
    EXPECT_GT(grid->columnWidth(1), ticketText);
    EXPECT_GE(grid->columnWidth(0), 45);
    EXPECT_GE(grid->columnWidth(2), 26);

    // The user drags the tickets column narrower; the next page keeps it.
    QWidget* titles = grid->horizontalHeader()->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(titles, &press);
    grid->horizontalHeader()->resizeSection(1, 90);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(titles, &release);
    // Page 2 starts at ticket 101; the dragged width of 90 must survive the page load.
    Window().BitBtnNext->click();
    EXPECT_EQ(FirstRow(), "101|01 02 03 04 05 06 07| ");
    EXPECT_EQ(grid->columnWidth(1), 90);

    // A lottery change forgets it.
    Window().FormShow();
    // Showing the window again rebuilds it for the lottery, and the Tickets column goes back to
    // fitting the text.
    EXPECT_GT(grid->columnWidth(1), ticketText);
}

TEST_F(TicketsGridTest, EveryColumnAndBothTotalsFitAtTheDefaultSize) {
    Start(NumberedStore(3));
    TfrmMaim& w = Window();
    // The window's designed size. processEvents lets the layout settle before widths are read.
    w.resize(904, 641);
    w.show();
    QCoreApplication::processEvents();
    TDBGridEh* grid = w.DBGridEhTickets;
    EXPECT_EQ(grid->columnWidth(0), 45);
    EXPECT_EQ(grid->columnWidth(1), 129);
    EXPECT_EQ(grid->columnWidth(2), 26);
    // A row is at most six pixels taller than the font's height.
    EXPECT_LE(grid->rowHeight(0), grid->fontMetrics().height() + 6);
    // The Tag column's right edge lies inside the viewport.
    EXPECT_GE(grid->viewport()->width(), grid->columnViewportPosition(2) + grid->columnWidth(2));

    // Large counts and captions are set directly without a store. The labels must not overlap, and
    // each must be as wide as its text needs.
    TotalTicketPages = 139840;
    TotalTickets = 13983816;
    w.LabelPage->SetCaption("Total: 139840 Pages.");
    w.LabelTotal->SetCaption("Total: 13983816 Tickets.");
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.LabelPage->geometry().intersects(w.LabelTotal->geometry()));
    for (TLabel* label : {w.LabelPage, w.LabelTotal})
        EXPECT_GE(label->width(), label->sizeHint().width()) << FromQ(label->text());
}

// A full page of the longest tickets the store holds at the window's designed
// size: IDs of up to nine digits, tickets of seven numbers and the Tag, each
// whole and in view, with no sideways scroll bar.
TEST_F(TicketsGridTest, NineDigitIdsSevenNumbersAndTheTagStayInViewAtTheDefaultSize) {
    // Seven numbers from 1 to 49, the widest ticket text.
    UseTestLottery("From=49\r\nMatch=7\r\nBouns=0\r\n");
    std::string store;
    // 100 tickets with a 'p' only after the last, one full page.
    for (int i = 1; i <= 100; ++i) store += i == 100 ? "01k02k03k04k05k06k07ktwp" : "01k02k03k04k05k06k07ktw";
    Start(store);
    TfrmMaim& w = Window();
    w.resize(904, 641);
    w.show();
    QCoreApplication::processEvents();
    TDBGridEh* grid = w.DBGridEhTickets;
    struct Case {
        long long FirstId;  // the page's IDs count up from it
        const char* Ticket;
    };
    // The last case gives IDs from 899999901 to 899999901 + 99 = 900000000, nine digits.
    for (const Case& c : {Case{1, "01 02 03 04 05 06 07"}, Case{9999901, "41 42 43 44 45 46 47"},
                          Case{99999901, "48 48 48 48 48 48 48"}, Case{899999901, "48 48 48 48 48 48 48"}}) {
        SCOPED_TRACE(c.FirstId);
        // A page as the store would give it, every ticket failed.
        TADOQuery page("page", &DataMod->daConnect);
        // The table is cleared. The recursive n then counts 0 to 99 and inserts 100 rows with IDs
        // FirstId + i as text, each holding the case's ticket and Tag 'x'.
        page.SetSQL("delete from Tickets");
        page.ExecSQL();
        page.SetSQL("with recursive n(i) as (select 0 union all select i + 1 from n where i < 99) "
                    "insert into Tickets (ID, Tickets, Tag) select cast(" +
                    std::to_string(c.FirstId) + " + i as text), '" + c.Ticket + "', 'x' from n");
        page.ExecSQL();
        // Closing and reopening the query reloads the grid from the table. processEvents lets the
        // columns resize.
        DataMod->QueTickets.Close();
        DataMod->QueTickets.Open();
        QCoreApplication::processEvents();
        ASSERT_EQ(Rows().size(), 100u);
        // The last row's ID is FirstId + 99.
        EXPECT_EQ(Rows().back(), std::to_string(c.FirstId + 99) + "|" + c.Ticket + "|x");

        // Each column must be at least as wide as Qt's hint for its widest text.
        for (int column = 0; column < 3; ++column) {
            // Qt's own measure of the column's widest text.
            EXPECT_GE(grid->columnWidth(column), static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(column))
                << column;
        }
        EXPECT_GE(grid->columnWidth(2), 26);
        // The Tag column ends inside the viewport, and there is no sideways scroll range.
        EXPECT_LE(grid->columnViewportPosition(2) + grid->columnWidth(2), grid->viewport()->width());
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    }
    // The window still fits a screen 1024 wide.
    EXPECT_LE(w.frameGeometry().width(), 1024);
}

TEST_F(TicketsGridTest, ASavedSizeBelowTheMinimumIsRaisedSoThatNothingIsClipped) {
    // Saved sizes of 640 by 480 and of 0 by 0 must both be raised to the window's minimum size
    // hint.
    for (const char* size : {"Width=640\r\nHeight=480\r\n", "Width=0\r\nHeight=0\r\n"}) {
        SCOPED_TRACE(size);
        Start(NumberedStore(3), size);
        TfrmMaim& w = Window();
        w.show();
        QCoreApplication::processEvents();
        EXPECT_GE(w.width(), w.minimumSizeHint().width());
        EXPECT_GE(w.height(), w.minimumSizeHint().height());
        for (QWidget* widget : std::vector<QWidget*>{w.LabelLogicalCondition, w.BitBtnFiltering, w.LabelPage,
                                                     w.LabelTotal, w.BitBtnPrior, w.BitBtnNext})
            EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << FromQ(widget->objectName());
        // The number buttons keep their size and do not overlap.
        EXPECT_EQ(w.NumberButtons[0]->width(), 27);
        // Neither button 1 nor button 10 overlaps button 0.
        EXPECT_FALSE(w.NumberButtons[0]->geometry().intersects(w.NumberButtons[1]->geometry()));
        EXPECT_FALSE(w.NumberButtons[0]->geometry().intersects(w.NumberButtons[10]->geometry()));
        DestroyWindow();
    }
}

TEST_F(TicketsGridTest, TheDrawingsListDropsDownAtMostItsCountOfItems) {
    // 300 drawings, far more than the list shows at once.
    std::string drawings;
    for (int i = 1; i <= 300; ++i) drawings += "1/" + std::to_string(i) + "/2014 01 02 03 04 05 06\r\n";
    WriteDrawings(drawings);
    Start(nullptr);
    TfrmMaim& w = Window();
    w.show();
    TRzComboBox* list = w.ComboDrawndata;
    list->showPopup();
    QCoreApplication::processEvents();
    const int rowHeight = list->view()->sizeHintForRow(0);
    // The open list may be at most one row taller than maxVisibleItems rows.
    EXPECT_LE(list->view()->height(), (list->maxVisibleItems() + 1) * rowHeight);
    list->hidePopup();
}

TEST_F(TicketsGridTest, ToolColumnHoldsTheCommandsInOrder) {
    std::vector<std::string> hints;
    // Walks Panel12Layout in layout order and skips items that hold no widget, so only widgets'
    // tooltips are compared.
    QLayout* column = Window().Panel12Layout;
    for (int i = 0; i < column->count(); ++i)
        if (QWidget* widget = column->itemAt(i)->widget()) hints.push_back(FromQ(widget->toolTip()));
    EXPECT_EQ(hints,
              (std::vector<std::string>{"Check Win", "Tickets Numbers Statistics", "Delete 'x' Tag Tickets",
                                        "Load Tickets From Txt File", "Save Tickets to Txt File", "Formate Export",
                                        "Add Ticket", "Delete Ticket", "Clear All Tickets", "Print to paper"}));
}

// ===== Ticket files ========================================================

TEST_F(TicketsGridTest, TicketsFileRoundTripKeepsTheFailedTags) {
    // 150 tickets, every 7th failed. The saved .Tck file must hold the store's exact bytes, tags
    // included.
    const std::string store = NumberedStore(150, 7);
    Start(store);
    // The name has no extension; the save appends .Tck.
    dialogs->QueueFileName(folder.File("backup"));
    Window().SaveTicketsFile1->trigger();
    EXPECT_EQ(folder.ReadFile("backup.Tck"), store);
    EXPECT_EQ(dialogs->FileDialogs().back().Filter, "Tickets file(*.Tck)|*.Tck");

    // An existing file is replaced only after a Yes.
    folder.WriteFile("Data/Tickets.Txt", NumberedStore(3));
    // The store was changed to 3 tickets just before, so a file overwritten despite No would show
    // in backup.Tck.
    dialogs->QueueFileName(folder.File("backup.Tck"));
    dialogs->QueueAnswer(MsgAnswer::No);
    Window().SaveTicketsFile1->trigger();
    EXPECT_EQ(folder.ReadFile("backup.Tck"), store);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    // The question ends with a fullwidth question mark, so it is compared as a QString.
    EXPECT_EQ(dialogs->Messages()[0].QText, QStringLiteral("File already exists, overwrite\uFF1F"));
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Tip!");
    EXPECT_EQ(dialogs->Messages()[0].Icon, MsgIcon::Warning);

    // Loading restores the 150 tickets and their tags. Row index 6 is the failed ticket 7,
    // NumberedTicket(7) = {1, 7}.
    dialogs->QueueFileName(folder.File("backup.Tck"));
    Window().LoadTicketsFile2->trigger();
    EXPECT_EQ(Store(), store);
    EXPECT_EQ(Totals(), "Total: 2 Pages. Total: 150 Tickets.");
    EXPECT_EQ(Rows()[6], "7|01 07|x");

    // A file that cannot be read is reported; the store stays.
    dialogs->QueueFileName(folder.File("gone.Tck"));
    // gone.Tck does not exist; the load reports an error and keeps the store.
    Window().LoadTicketsFile2->trigger();
    EXPECT_EQ(dialogs->Messages().back().Caption, "Error");
    EXPECT_EQ(Store(), store);
}

TEST_F(TicketsGridTest, ATicketsFileThatIsNoStoreChangesNothingAndIsNamed) {
    // 252 tickets make 3 pages of 100, 100 and 52 tickets.
    const std::string store = NumberedStore(252, 7);
    Start(store, "g_iCurrentPage=1\r\n");
    // Refreshed so that the rows captured next are the ones on show.
    Window().RefreshTicketsView();
    const std::vector<std::string> rows = Rows();
    // 5000 random bytes. rfind(expected, 0) == 0 tests that the message starts with the file name
    // followed by ": ticket 1".
    folder.WriteFile("noise.Tck", RandomBytes(5000));
    dialogs->QueueFileName(folder.File("noise.Tck"));
    Window().LoadTicketsFile2->trigger();

    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    const std::string expected =
        "The tickets file cannot be loaded; the tickets were not changed.\n" + folder.File("noise.Tck") + ": ticket 1";
    EXPECT_EQ(dialogs->Messages()[0].Text.rfind(expected, 0), 0u) << dialogs->Messages()[0].Text;
    EXPECT_EQ(Store(), store);
    EXPECT_EQ(Totals(), "Total: 3 Pages. Total: 252 Tickets.");
    EXPECT_EQ(Rows(), rows);

    // The next page of the kept store still reads.
    Window().BitBtnNextClick();
    // Reading the next page of the kept store adds no message.
    EXPECT_EQ(dialogs->Messages().size(), 1u);
}

TEST_F(TicketsGridTest, ATicketsFileWithoutATicketIsRefusedUnlessItHoldsNothingButLineEnds) {
    // The test lottery draws 6 numbers from 1 to 49.
    const struct {
        const char* name;
        std::string bytes;
        bool loads;  // as an empty store
    } cases[] = {
        {"the tickets saved as text lines", "01 02 03 04 05 06 \r\n07 08 09 10 11 12 \r\n", false},
        {"252 tickets saved as text lines",
         [] {
             std::string text;
             for (int i = 0; i < 252; ++i) text += "01 02 03 04 05 06 \r\n";
             return text;
         }(),
         false},
        {"tickets without numbers", "twtwp", false},
        {"page marks only", "pp", false},
        {"an empty file", "", true},
        {"line ends only", "\r\n\r\n", true},
    };
    const std::string store = NumberedStore(5);
    Start(store);
    // Store and grid are reset before each case, so every load starts from the same five tickets.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.WriteFile("Data/Tickets.Txt", store);
        Window().RefreshTicketsView();
        const std::vector<std::string> rows = Rows();
        folder.WriteFile("file.Tck", c.bytes);
        dialogs->Clear();
        dialogs->QueueFileName(folder.File("file.Tck"));
        Window().LoadTicketsFile2->trigger();

        // An empty file, or one holding only line ends, loads as an empty store written as is,
        // with zero pages and no rows.
        if (c.loads) {
            EXPECT_TRUE(dialogs->Messages().empty());
            EXPECT_EQ(Store(), c.bytes);
            EXPECT_EQ(Totals(), "Total: 0 Pages. Total: 0 Tickets.");
            EXPECT_TRUE(Rows().empty());
            continue;
        }
        // The other files (text lines, tickets without numbers, page marks only) are refused with
        // one message naming the file, and the store, totals and rows stay.
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
        EXPECT_EQ(dialogs->Messages()[0].Text, "The tickets file cannot be loaded; the tickets were not changed.\n" +
                                                   folder.File("file.Tck") +
                                                   ": the file holds no ticket; it is not a ticket store.");
        EXPECT_EQ(Store(), store);
        EXPECT_EQ(Totals(), "Total: 1 Pages. Total: 5 Tickets.");
        EXPECT_EQ(Rows(), rows);
    }
}

TEST_F(TicketsGridTest, LoadingTicketsWhileAnotherWindowWritesTheStoreSaysItIsBusy) {
    // 150 tickets, every 7th failed, must survive both refused loads.
    const std::string store = NumberedStore(150, 7);
    Start(store, "g_iCurrentPage=1\r\n");
    folder.WriteFile("backup.Tck", NumberedStore(3));
    folder.WriteFile("list.txt", "05 06 \r\n");
    {
        // While the store is held, both the .Tck load and the text-file load through RzBitBtn4 are
        // refused with a "busy" message, so two errors appear.
        const StoreHeldElsewhere busy(folder.File("Data/Tickets.Txt"));
        dialogs->QueueFileName(folder.File("backup.Tck"));
        Window().LoadTicketsFile2->trigger();
        dialogs->QueueFileName(folder.File("list.txt"));
        Window().RzBitBtn4->click();
    }

    EXPECT_EQ(Store(), store);
    ASSERT_EQ(dialogs->Messages().size(), 2u);
    for (const auto& message : dialogs->Messages()) {
        EXPECT_EQ(message.Caption, "Error");
        EXPECT_NE(message.Text.find("busy in another window"), std::string::npos) << message.Text;
    }
}

TEST_F(TicketsGridTest, TextFileRoundTripGivesTheSameTicketsWithBlankTags) {
    UseTestLottery("From=80\r\nMatch=6\r\nBouns=0\r\n");  // the numbered tickets reach 80
    // Every third ticket is failed, so the round trip shows that tags are dropped.
    const std::string store = NumberedStore(120, 3);
    Start(store, "g_iCurrentPage=2\r\n");
    dialogs->QueueFileName(folder.File("list.txt"));
    // RzBitBtn2 saves the tickets as text: one line per ticket, each number followed by a space,
    // each line ended by CRLF, with no tag.
    Window().RzBitBtn2->click();
    const std::string text = folder.ReadFile("list.txt");
    EXPECT_EQ(text.substr(0, 16), "01 01 \r\n01 02 \r\n");
    EXPECT_EQ(dialogs->FileDialogs().back().Filter, "Txt file(*.Txt)|*.Txt");

    // The store is replaced by one ticket, so the load must replace it whole.
    folder.WriteFile("Data/Tickets.Txt", "05k06ktwp");
    dialogs->QueueFileName(folder.File("list.txt"));
    Window().RzBitBtn4->click();
    // The loaded store equals the untagged numbered store, and page 1 is on show.
    EXPECT_EQ(Store(), NumberedStore(120));
    EXPECT_EQ(CurrentTicketPage, 1);
    EXPECT_EQ(Rows()[2], "3|01 03| ");
    EXPECT_EQ(Totals(), "Total: 2 Pages. Total: 120 Tickets.");
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(TicketsGridTest, ATextFileWithANumberOutsideTheLotteryNamesTheLineAndLoadsNothing) {
    // The test lottery draws 6 numbers from 1 to 49, no bonus ball.
    const std::string store = NumberedStore(3);
    Start(store);
    // The message names the file as the file system does, and quotes the
    // line's markup as characters.
    const std::string name = "list \303\270.txt";  // list ø.txt
    folder.WriteFile(name, "01 02 03 04 05 06\r\n\r\n07 08 99\r\n<b>1</b>\r\n");
    dialogs->QueueFileName(folder.File(name));
    Window().RzBitBtn4->click();
    EXPECT_EQ(Store(), store);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    EXPECT_EQ(dialogs->Messages()[0].QText,
              QStringLiteral("The text file cannot be loaded; the tickets were not changed.\n") +
                  QString::fromUtf8(folder.File(name).c_str()) +
                  QStringLiteral(": Line 3 \"07 08 99\": the number 99 is not from 1 to 49"));
    dialogs->Clear();
    // The markup line is quoted as plain characters in the message.
    folder.WriteFile(name, "01 02 03 04 05 06\r\n<b>1</b>\r\n");
    dialogs->QueueFileName(folder.File(name));
    Window().RzBitBtn4->click();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].QText.section(QLatin1Char('\n'), 1),
              QString::fromUtf8(folder.File(name).c_str()) +
                  QStringLiteral(": Line 2 \"<b>1</b>\": '<b>1</b>' is not a valid ticket number"));

    // In range, an empty line stays a ticket without numbers.
    dialogs->Clear();
    // With every number in range, the empty line becomes a ticket without numbers between the two
    // others.
    folder.WriteFile("list.txt", "01 02 03 04 05 06\r\n\r\n07 08 49\r\n");
    dialogs->QueueFileName(folder.File("list.txt"));
    Window().RzBitBtn4->click();
    EXPECT_TRUE(dialogs->Messages().empty());
    EXPECT_EQ(Store(), "01k02k03k04k05k06ktwtw07k08k49ktwp");
}

TEST_F(TicketsGridTest, ConvertToWheelWritesPositionsOfTheArrangedNumbers) {
    Start(Paged(std::vector<std::string>{TicketBytes({2, 9, 11, 20, 35}), TicketBytes({1, 3}), TicketBytes({40, 9})}));
    // Each ticket number becomes its position in this list, counted from 1 and matched by value,
    // so "9" matches 9 and "02" matches 2. {2, 9, 11, 20, 35} becomes 02 01 04 03 06. {1, 3} has
    // no listed number and gives an empty line. {40, 9} becomes 07 01.
    Window().ArrangedNumbers = {"9", "02", "20", "11", "33", "35", "40"};
    BallsPerDrawing = 5;
    // The name gets .Txt appended, and no scratch file wheel.Txt1 may remain.
    dialogs->QueueFileName(folder.File("wheel"));
    Window().ConvertTicketstoWheel1->trigger();
    EXPECT_EQ(folder.ReadFile("wheel.Txt"), "02 01 04 03 06\r\n\r\n07 01\r\n");
    EXPECT_FALSE(folder.Exists("wheel.Txt1"));

    // No: the file stays and the scratch file goes all the same.
    folder.WriteFile("wheel.Txt", "mine");
    dialogs->QueueFileName(folder.File("wheel.Txt"));
    // No keeps the existing file, and no scratch file is left.
    dialogs->QueueAnswer(MsgAnswer::No);
    Window().ConvertTicketstoWheel1->trigger();
    EXPECT_EQ(folder.ReadFile("wheel.Txt"), "mine");
    EXPECT_FALSE(folder.Exists("wheel.Txt1"));
    EXPECT_FALSE(folder.Exists("wheel.Txt.tmp"));

    // Before the numbers are arranged nothing is written.
    dialogs->Clear();
    // With no arranged numbers there is no file dialog, only one message.
    Window().ArrangedNumbers.clear();
    Window().ConvertTicketstoWheel1->trigger();
    EXPECT_TRUE(dialogs->FileDialogs().empty());
    EXPECT_EQ(dialogs->Messages().size(), 1u);
}

// ===== Drawings as tickets =================================================

TEST_F(TicketsGridTest, DrawingsBecomeTicketsReadByValue) {
    std::string drawings;
    // Drawing i begins with the number i and ends with "2", which the tickets must show as 02.
    for (int i = 1; i <= 25; ++i)
        drawings += "1/" + std::to_string(i) + "/2014 " + std::to_string(i) + " 17 23 30 41 2\r\n";
    WriteDrawings(drawings);
    Start(NumberedStore(150, 2));
    struct Case {
        QAction* TfrmMaim::*Item;
        std::size_t Tickets;
        const char* FirstRow;
    };
    const Case cases[] = {
        {&TfrmMaim::Last50Drawings1, 25, "1|01 17 23 30 41 02| "},
        {&TfrmMaim::Last20Drawings1, 20, "1|06 17 23 30 41 02| "},
        {&TfrmMaim::Last10Drawings1, 10, "1|16 17 23 30 41 02| "},
        {&TfrmMaim::AllDrawings1, 25, "1|01 17 23 30 41 02| "},
    };
    // The file lists drawings 1 to 25. Last50 takes all 25 and starts at drawing 1. Last20 starts
    // at drawing 6 and Last10 at drawing 16. TotalTickets follows each count.
    for (const Case& c : cases) {
        (Window().*c.Item)->trigger();
        EXPECT_EQ(Rows().size(), c.Tickets);
        EXPECT_EQ(FirstRow(), c.FirstRow);
        EXPECT_EQ(TotalTickets, static_cast<int>(c.Tickets));
    }
    // After AllDrawings the store starts with drawing 1.
    EXPECT_EQ(Store().substr(0, 20), "01k17k23k30k41k02ktw");
    EXPECT_TRUE(dialogs->Messages().empty());
    // The drawings are passed through tmp.tmp, which must be gone afterwards.
    EXPECT_FALSE(folder.Exists("tmp.tmp"));

    // A line that holds no drawing is passed over; with no drawing left the
    // store stays.
    WriteDrawings("1/2/2014 5 x 7\r\n");
    const std::string before = Store();
    // The only line holds "x" instead of a number and is skipped. With no drawing left there is
    // one message, and the store stays.
    Window().Last10Drawings2->trigger();
    EXPECT_EQ(Store(), before);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "The drawings file of this lottery holds no drawing.");

    // So is a drawing with a number outside today's lottery.
    dialogs->Clear();
    WriteDrawings("1/2/2014 01 02 03 04 05 06\r\n1/5/2014 07 08 09 10 11 50\r\n");
    // One valid drawing and one holding 50. Nothing is loaded, and the message quotes the drawing
    // with the bad number.
    Window().AllDrawings1->trigger();
    EXPECT_EQ(Store(), before);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_NE(
        dialogs->Messages()[0].Text.find("Drawing \"1/5/2014 07 08 09 10 11 50\": the number 50 is not from 1 to 49"),
        std::string::npos)
        << dialogs->Messages()[0].Text;
}

}  // namespace
