// The start filtering command's checks: the logical condition and every checked
// row, each stopping the command with its message before anything runs.
#include "FilteringWindowFixture.h"

#include <gtest/gtest.h>

#include <QMenu>

#include <functional>

namespace {

class StartFilteringMessagesTest : public FilteringWindowTest {
protected:
    // Runs the base fixture's setup before Open, then opens the store, so every test begins from
    // the same opened tickets table.
    void SetUp() override {
        FilteringWindowTest::SetUp();
        Open(SixNumberStore());
    }
    // The store's bytes, built from two tickets (1 to 6 and 7 to 12) and passed through Paged.
    static std::string SixNumberStore() {
        return Paged(std::vector<TestTicket>{{{1, 2, 3, 4, 5, 6}}, {{7, 8, 9, 10, 11, 12}, true}});
    }
};

TEST_F(StartFilteringMessagesTest, EachRefusalShowsItsMessageAndRunsNothing) {
    // One refusal: a label for the trace, the step that makes one input bad, and the exact message
    // text and caption it must bring.
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::string text;
        std::string caption;
    };
    // Shared by the three logical-condition cases and compared letter for letter, spelling
    // included.
    const std::string logicalError = "[Logical Condition] formate error!";
    const Case cases[] = {
        {"small letters", [this] { Window().ComboRight->SetText("and"); }, logicalError, "Error"},
        {"both words", [this] { Window().ComboRight->SetText("AND OR"); }, logicalError, "Error"},
        {"two blanks", [this] { Window().ComboRight->SetText("1  2"); }, logicalError, "Error"},
        {"empty condition", [this] { Tick(1, "", "1 2 3 4 5 6"); }, "Filter Name: [Odd] condition is empty!", "Tip"},
        {"blank condition", [this] { Tick(1, "   ", "1 2 3 4 5 6"); }, "Filter Name: [Odd] condition formate error!",
         "Tip"},
        {"no number", [this] { Tick(1, "1-3 x", "1 2 3 4 5 6"); }, "Filter Name: [Odd] condition formate error!",
         "Tip"},
        {"position past the ticket", [this] { Tick(1, "3", "1 2 7"); }, "Filter Name: [Odd] positon formate error!",
         "Tip"},
        {"positions range past eighty", [this] { Tick(1, "3", "1-00200213"); },
         "Filter Name: [Odd] Positions \"1-00200213\": more than 80 positions", "Tip"},
        {"unreadable combined memo",
         [this] { AddCheckedRow(200, "2", "Adv Number Count", "......", "22", "Bogus[1 2 ][1]|$1AND"); },
         "Filter Name: [Adv Number Count] condition formate error!", "Tip"},
        // A type "3" row no evaluator serves is named, never run as a filter
        // that fails every ticket, and not called a format error.
        {"unknown advanced caption",
         [this] { AddCheckedRow(200, "3", "Mystery Filter", "......", "25", "01 02[1 ][1]|$1AND"); },
         "Filter Name: [Mystery Filter] unknown filter kind!", "Tip"},
        {"kind the route does not serve",
         [this] { AddCheckedRow(200, "3", "Range Filter", "......", "40", "01-10[1 ][1]|$1AND"); },
         "Filter Name: [Range Filter] unknown filter kind!", "Tip"},
    };
    // Taken once, before any case runs; a refusal that wrote to the store would fail its own case
    // and every case after it.
    const std::string storeBefore = Store();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case: all rows unticked, the extra row 200 of an earlier case removed,
        // and a valid "AND" restored, so only this case's own step can cause the refusal.
        Sql("update Filters set Checked='0'");
        Sql("delete from Filters where ID=200");
        Window().ComboRight->SetText("AND");
        // Cleared so the size check below counts only this case's messages.
        dialogs->Clear();
        c.setUp();

        Window().BitBtnFilteringClick();

        // ASSERT ends this iteration before Messages()[0] is read when no message, or more than
        // one, was shown.
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        EXPECT_EQ(dialogs->Messages()[0].Text, c.text);
        EXPECT_EQ(dialogs->Messages()[0].Caption, c.caption);
        EXPECT_EQ(dialogs->Messages()[0].Icon, MsgIcon::Information);
        // No modal was opened, so the refusal came before the filtering form.
        EXPECT_TRUE(dialogs->Modals().empty());
        EXPECT_EQ(Store(), storeBefore);
        // The tickets query still holds the fixture's two tickets.
        EXPECT_EQ(DataMod->QueTickets.RecordCount(), 2);
    }
}

// While the line chosen in "Last Drawing:" holds no drawing, a ticked filter
// that compares with the last drawing stops the command, naming the line;
// other filters and a chosen drawing go on.
TEST_F(StartFilteringMessagesTest, AFilterComparingWithTheLastDrawingStopsOnAChosenLineWithoutDrawing) {
    // Three drawings and one line that is not a drawing; after loading, that line is entry 3 of
    // the combo.
    WriteDrawings(ThreeDrawings() + "line 01 of damaged data end\r\n");
    Window().LoadDrawingsIndex();
    ASSERT_EQ(Window().ComboDrawndata->currentIndex(), 2);  // the newest drawing
    // setCurrentIndex alone does not emit activated; emitting it runs the same handler a user's
    // choice runs, which refreshes LastDrawnNumbers.
    const auto choose = [this](int line) {
        Window().ComboDrawndata->setCurrentIndex(line);
        emit Window().ComboDrawndata->activated(line);
    };
    choose(3);
    // Choosing the unreadable line leaves no last-drawn numbers; this is the state the cases below
    // test.
    ASSERT_TRUE(LastDrawnNumbers.empty());

    const std::string stop = "] compares with the last drawing, but the line chosen in \"Last Drawing:\" holds no "
                             "drawing:\n" +
                             folder.File("Drawings/Test.Txt") +
                             ": line 4 cannot be read: \"line 01 of damaged data end\"\nChoose a drawing in \"Last "
                             "Drawing:\".";
    // Rows 21 and 26 name filters that compare with the last drawing; row 1, named Odd in the
    // first test, does not, so it must run.
    const struct Case {
        const char* name;
        std::vector<int> ticked;  // rows of table Filters
        std::string message;      // "": the run goes on
    } cases[] = {
        {"same last drawn", {21}, "Filter Name: [Same Last Drawn" + stop},
        {"same end units", {26}, "Filter Name: [Same End Units with Last Drawn" + stop},
        {"odd and same last drawn", {1, 21}, "Filter Name: [Same Last Drawn" + stop},
        {"odd", {1}, ""},
    };
    const std::string storeBefore = Store();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("update Filters set Checked='0'");
        // Condition 0-6 and positions 1 to 6 are valid, so only the last-drawing check can refuse.
        for (const int id : c.ticked) Tick(id, "0-6", "1 2 3 4 5 6");
        dialogs->Clear();
        Window().BitBtnFilteringClick();
        // An empty message means the run must reach the filtering form as its only modal.
        if (c.message.empty()) {
            EXPECT_EQ(ModalObjects(), std::vector<std::string>{"filteringForm"});
            continue;
        }
        // The row that compares is named even when row 1 is ticked before it.
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        EXPECT_EQ(dialogs->Messages()[0].Text, c.message);
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Tip");
        EXPECT_TRUE(dialogs->Modals().empty());
        EXPECT_EQ(Store(), storeBefore);
    }

    // A drawing chosen again: the run goes on.
    Sql("update Filters set Checked='0'");
    // Row 21, which was refused above, runs once the newest drawing is chosen again.
    Tick(21, "0-6", "1 2 3 4 5 6");
    choose(2);
    dialogs->Clear();
    Window().BitBtnFilteringClick();
    EXPECT_EQ(ModalObjects(), std::vector<std::string>{"filteringForm"});
}

TEST_F(StartFilteringMessagesTest, LogicalConditionsTheRunCanReadAreAccepted) {
    // Blanks and tabs around a word, an empty text, a number, a range with a number, and "null"
    // must all pass the logical check.
    for (const char* text : {"AND", " AND ", "\tOR ", "", "OR", "2", "1-2 4", "null"}) {
        SCOPED_TRACE(text);
        dialogs->Clear();
        Window().ComboRight->SetText(text);
        // No modal answer: the dialog is not shown and nothing runs.
        Window().BitBtnFilteringClick();
        // The form opening once shows the logical check passed.
        EXPECT_EQ(ModalObjects(), std::vector<std::string>{"filteringForm"});
        // Other messages may appear; only the logical-condition error must not.
        for (const std::string& message : MessageTexts()) EXPECT_NE(message, "[Logical Condition] formate error!");
    }
}

TEST_F(StartFilteringMessagesTest, AnEmptyTicketsTableStopsSilentlyAfterTheLogicalCheck) {
    // The rows are deleted and the query is closed and reopened, so QueTickets reads the now empty
    // table.
    Sql("delete from Tickets");
    DataMod->QueTickets.Close();
    DataMod->QueTickets.SetSQL("select * from Tickets");
    DataMod->QueTickets.Open();
    Tick(1, "", "1 2 3 4 5 6");  // would be refused if rows were read

    // With no tickets, the command stops without any dialog request, so row 1's empty condition is
    // never checked.
    Window().BitBtnFilteringClick();
    EXPECT_TRUE(dialogs->Requests().empty());

    // A bad logical condition is still reported on the empty table, which shows that check runs
    // before the tickets are looked at.
    Window().ComboRight->SetText("and");
    Window().BitBtnFilteringClick();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"[Logical Condition] formate error!"});
    EXPECT_TRUE(dialogs->Modals().empty());
}

TEST_F(StartFilteringMessagesTest, RowsAreTakenInTheOrderOfTheirNumbers) {
    // Row 3 stored again after row 12: the table's own order puts it last.
    Sql("delete from Filters where ID=3");
    // Row 3 is stored again as a checked "High" row with an empty condition.
    Sql("insert into Filters values (3, '1', '1', 'High', 'High', '', '3', '1 2 3 4 5 6', '1', '', '')");
    // Row 12 also has an empty condition, yet the one message names High: rows are read by ID, so
    // row 3 is checked first.
    Tick(12, "", "1 2 3 4 5 6");

    Window().BitBtnFilteringClick();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Filter Name: [High] condition is empty!"});

    dialogs->Clear();
    // With valid conditions on rows 1, 3 and 12, CheckedFilters follows ID order, not the order in
    // which rows are stored.
    Tick(3, "3", "1 2 3 4 5 6");
    Tick(12, "0", "1 2 3 4 5 6");
    Tick(1, "3", "1 2 3 4 5 6");
    Window().BitBtnFilteringClick();
    std::vector<std::string> captions;
    // CheckedFilters still holds the records after the run, which lets the test read them.
    for (const TFilters_Structure& filter : Window().CheckedFilters) captions.push_back(filter.Caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Odd", "High", "Odd Successive"}));
}

TEST_F(StartFilteringMessagesTest, RecordsCarryTheRowsConditions) {
    // The fourth argument sets Hold: "1" on row 1 gives true here, "0" on row 6 gives false.
    Tick(1, "1-3 5", "1 2 6", "1");
    Tick(6, "100", "", "0");
    Window().BitBtnFilteringClick();
    // Only rows 1 and 6 are ticked, and they come in ID order.
    ASSERT_EQ(Window().CheckedFilters.size(), 2u);
    const TFilters_Structure& odd = Window().CheckedFilters[0];
    EXPECT_EQ(odd.Values, (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(odd.Positions, (std::vector<int>{1, 2, 6}));
    EXPECT_TRUE(odd.Hold);
    EXPECT_EQ(odd.FilterKind, 1);
    const TFilters_Structure& sum = Window().CheckedFilters[1];
    EXPECT_EQ(sum.Caption, "Number Sum");
    EXPECT_TRUE(sum.Positions.empty());
    EXPECT_FALSE(sum.Hold);
    EXPECT_EQ(sum.Hits, 0);
}

TEST_F(StartFilteringMessagesTest, EveryControlOfTheCommandStartsIt) {
    TfrmMaim& w = Window();
    EXPECT_EQ(w.BitBtnFiltering->Caption(), "Start Filtering >>");
    EXPECT_EQ(w.FilteringNow1->text(), QStringLiteral("Start Filtering..."));
    EXPECT_EQ(w.FilteringNow2->text(), QStringLiteral("Start Filtering "));
    EXPECT_TRUE(w.MainMenuFilters->actions().contains(w.FilteringNow2));
    EXPECT_TRUE(w.PopupMenu2->actions().contains(w.FilteringNow1));

    // A bad logical condition makes every start refuse with one message, so three messages show
    // the button and both menu actions all reach the same command.
    w.ComboRight->SetText("and");
    w.BitBtnFiltering->click();
    w.FilteringNow1->trigger();
    w.FilteringNow2->trigger();
    EXPECT_EQ(dialogs->Messages().size(), 3u);
}

}  // namespace
