// The build command: the generator page on show becomes the ticket store, the
// tickets table shows its first page and the count is reported.
#include "SelectionWindowFixture.h"

#include "platform/ui/Application.h"
#include "tickets/TicketsView.h"
#include "wheels/ui/U_ArrangeNumbers.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMouseEvent>

namespace {

using Texts = std::vector<std::string>;

// A mouse click on the button delivered as the program's event loop delivers
// it: a failure that escapes the handler is shown in an "Error" box.
void ClickShowingFailures(QAbstractButton* button) {
    const QPointF inside(2, 2);
    // The press carries the left button as held; the release that follows reports no buttons held.
    QMouseEvent press(QEvent::MouseButtonPress, inside, button->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, button->mapToGlobal(inside), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    DeliverShowingExceptions(button, &press);
    DeliverShowingExceptions(button, &release);
}

class BuildCommandTest : public SelectionWindowTest {
protected:
    // A store of 7 tickets shown in the table, to see what a build leaves.
    void ShowOldStore() {
        // Seven tickets fit on the first page, so the table shows all of them.
        WriteStore(7);
        RefreshTicketsStoreView(DataMod->QueTickets);
        // The bytes kept here are what a refused or empty build must leave.
        before_ = Store();
    }
    void ExpectOldStoreShown() {
        EXPECT_EQ(Store(), before_);
        EXPECT_EQ(TableRows(), 7);
    }
    void UseWheels(const std::string& key, const std::string& formula, const std::string& lines) {
        // The key is the two-digit ticket size, a dash, then the count selected, e.g. "06-09" for
        // 6 per ticket from 9 numbers.
        folder.WriteFile("Formula/" + key + "-" + formula + ".Wheels", lines);
        Window().RadWheels->setChecked(true);
    }
    void ExpectReport(int tickets) {
        ASSERT_FALSE(dialogs->Messages().empty());
        EXPECT_EQ(dialogs->Messages().back().Text,
                  "Total Generates: " + std::to_string(tickets) + " lines!\nYou can use filters to further optimize!");
        EXPECT_EQ(dialogs->Messages().back().Caption, "Tip");
    }
    void ArrangeAs(const std::string& typed) {
        Window().advwheelCheckBox->setChecked(true);
        // Runs when the arrange dialog opens: types the order into its memo, presses its build
        // button and returns the dialog's result.
        dialogs->QueueModal([typed](QDialog& dialog) {
            auto& form = static_cast<TcustomwheelForm&>(dialog);
            form.MemInfo->SetText(typed);
            form.BitBtnBuild->click();
            return form.result();
        });
        Window().arrangeButton->click();
    }

private:
    std::string before_;
};

TEST_F(BuildCommandTest, FullWheelOfTenNumbersTakenFive) {
    LoadLottery(5);
    ShowOldStore();
    ClickNumbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Window().BitBtnBuild->click();
    // 10 taken 5 is 252 tickets; at 100 per page that is 3 pages, and the table holds the 100 of
    // page 1.
    EXPECT_EQ(StoreTickets(), 252);
    // The first ticket is five texts of three bytes each plus "tw": 17 bytes.
    EXPECT_EQ(Store().substr(0, 17), "01k02k03k04k05ktw");
    EXPECT_EQ(TableRows(), 100);
    EXPECT_EQ(Window().LabelPage->Caption(), "Total: 3 Pages.");
    EXPECT_EQ(Window().LabelTotal->Caption(), "Total: 252 Tickets.");
    EXPECT_EQ(TotalTickets, 252);
    EXPECT_EQ(CurrentTicketPage, 1);
    ExpectReport(252);
}

TEST_F(BuildCommandTest, FullWheelFromFewerNumbersThanATicketBuildsNothing) {
    LoadLottery(5);
    ShowOldStore();
    ClickNumbers({1, 2, 3, 4});
    // Four numbers cannot fill a 5-number ticket: no store change and no report.
    Window().BitBtnBuild->click();
    ExpectOldStoreShown();
    EXPECT_TRUE(dialogs->Messages().empty());

    ClickNumbers({5});
    Window().buildTickets1->trigger();  // the Tickets menu item does the same
    EXPECT_EQ(Store(), "01k02k03k04k05ktwp");
    EXPECT_EQ(Window().LabelPage->Caption(), "Total: 1 Pages.");
    ExpectReport(1);
}

TEST_F(BuildCommandTest, AFormulaOfTwelveLinesGivesTwelveTickets) {
    LoadLottery(6);
    ShowOldStore();
    ClickNumbers({2, 4, 6, 8, 10, 12, 14, 16, 18});
    std::string lines;
    // The last position cycles 6, 7, 8, 9, so all 12 lines are tickets, the first picking
    // positions 1 to 6, i.e. 02 to 12.
    for (int i = 0; i < 12; ++i) lines += "1 2 3 4 5 " + std::to_string(6 + i % 4) + "\r\n";
    UseWheels("06-09", "T", lines);
    Window().BuildeTickets1->trigger();
    EXPECT_EQ(StoreTickets(), 12);
    EXPECT_EQ(Store().substr(0, 19), "02k04k06k08k10k12kt");
    // The pattern build's captions have no colon after "Total", unlike the full wheel's.
    EXPECT_EQ(Window().LabelPage->Caption(), "Total 1 Pages.");
    EXPECT_EQ(Window().LabelTotal->Caption(), "Total 12 Tickets.");
    ExpectReport(12);
}

TEST_F(BuildCommandTest, WithoutPatternLinesNothingHappens) {
    LoadLottery(6);
    ShowOldStore();
    ClickNumbers({1, 2, 3, 4, 5, 6, 7});
    Window().RadWheels->setChecked(true);  // no formula for 06-07
    Window().BitBtnBuild->click();
    // An empty formula file, selected once RadWheelsClick reloads the formula list.
    folder.WriteFile("Formula/06-07-E.Wheels", "");
    Window().RadWheelsClick();
    ASSERT_EQ(Window().ComFormula->Text(), "E");
    Window().BitBtnBuild->click();
    // Unlike the writer, which empties the store for no lines, the command leaves the old store
    // and reports nothing.
    ExpectOldStoreShown();
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(BuildCommandTest, TheArrangedOrderDecidesWhichNumbersShareTickets) {
    LoadLottery(3);
    Window().RestoreBonusAndWheelOptions();
    ClickNumbers({5, 17, 33, 40});
    UseWheels("03-04", "T", "1 2 3\r\n1 2 4\r\n2 3 4\r\n");
    Window().BitBtnBuild->click();
    // By button order positions 1 to 4 are 05 17 33 40, so "1 2 4" gives 05 17 40.
    EXPECT_EQ(Store(), "05k17k33ktw05k17k40ktw17k33k40ktwp");

    ArrangeAs("33 05 17 40");
    Window().BitBtnBuild->click();
    // After arranging, positions 1 to 4 are 33 05 17 40: "1 2 3" gives 05 17 33, "1 2 4" gives 05
    // 33 40, "2 3 4" gives 05 17 40.
    EXPECT_EQ(Store(), "05k17k33ktw05k33k40ktw05k17k40ktwp");
    EXPECT_EQ(SelectedNumberList, (Texts{"33", "05", "17", "40"}));  // kept until the selection changes
}

TEST_F(BuildCommandTest, ACustomWheelOfFiftyLinesTakesThePlaceOfThePattern) {
    LoadLottery(6);
    Window().RestoreBonusAndWheelOptions();
    ClickNumbers({1, 2, 3, 4, 5, 6, 7, 8});
    UseWheels("06-08", "T", "1 2 3 4 5 6\r\n");
    std::string custom;
    // Even lines are the range "01-6", i.e. positions 1 to 6; odd lines name positions 3 to 8.
    for (int i = 0; i < 50; ++i) custom += i % 2 ? "03 04 05 06 07 08\r\n" : "01-6\r\n";
    folder.WriteFile("custom.Txt", custom);
    Window().advwheelCheckBox->setChecked(true);
    // The file name is queued before the box is checked, the step that asks for the file.
    dialogs->QueueFileName(folder.File("custom.Txt"));
    Window().customwheelCheckBox->setChecked(true);
    Window().BitBtnBuild->click();
    EXPECT_EQ(StoreTickets(), 50);
    EXPECT_EQ(Store().substr(0, 40), "01k02k03k04k05k06ktw03k04k05k06k07k08ktw");
    ExpectReport(50);
}

TEST_F(BuildCommandTest, ABadWheelLineIsRefusedBeforeAnythingIsEmptied) {
    LoadLottery(6);
    Window().RestoreBonusAndWheelOptions();
    ClickNumbers({1, 2, 3, 4, 5, 6, 7, 8});
    ShowOldStore();
    struct Case {
        const char* custom;
        const char* named;
    };
    const Case cases[] = {
        {"1 2 3 4 5 6\r\n1 2 3 4 5 9\r\n", "Wheel line 2 \"1 2 3 4 5 9\": position 9 is outside 1 to 8."},
        {"1 2 3 4 5\r\n", "Wheel line 1 \"1 2 3 4 5\" holds 5 positions; a ticket needs 6."},
        {"1 2 3 4 5 6 \r\n", "Wheel line 1 \"1 2 3 4 5 6 \": '' is not a valid integer value"},
        {"\r\n1 2 3 4 5 6\r\n", "Wheel line 1 \"\" holds 0 positions"},
    };
    UseWheels("06-08", "T", "1 2 3 4 5 6\r\n");
    Window().advwheelCheckBox->setChecked(true);
    for (const Case& c : cases) {
        dialogs->Clear();
        folder.WriteFile("custom.Txt", c.custom);
        // Unchecking first makes the next check ask for the new file again.
        Window().customwheelCheckBox->setChecked(false);
        dialogs->QueueFileName(folder.File("custom.Txt"));
        Window().customwheelCheckBox->setChecked(true);
        Window().BitBtnBuild->click();
        ASSERT_EQ(dialogs->Messages().size(), 1u) << c.custom;
        EXPECT_NE(dialogs->Messages()[0].Text.find(c.named), std::string::npos) << dialogs->Messages()[0].Text;
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
        // Each refusal shows one "Error" box and leaves the old store and its table as they were.
        ExpectOldStoreShown();
    }
}

TEST_F(BuildCommandTest, AStoredSelectionThatNoWheelCanHoldIsRefused) {
    LoadLottery(3);
    ShowOldStore();
    ClickNumbers({1, 2, 3});
    // Overwrites the list the clicks built with a one-digit text the build must refuse.
    SelectedNumberList = {"01", "02", "2"};  // as a stored text could leave it
    Window().BitBtnBuild->click();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "The selection holds \"2\", which is no number from 01 to 80.");
    ExpectOldStoreShown();
}

TEST_F(BuildCommandTest, TheRandomAndPositionPagesConvertTheirLines) {
    LoadLottery(5);
    ShowOldStore();
    folder.WriteFile("randomlines.txt", "01 07 13 22 40 \r\n03 04 05 06 07 \r\n");
    // Page 2 stores the lines of randomlines.txt; trailing blanks on a line are accepted here.
    Window().GenRzPageControl->setCurrentIndex(2);
    EXPECT_EQ(Window().BitBtnBuild->Caption(), "Add to Tickets >>");
    Window().BitBtnBuild->click();
    EXPECT_EQ(Store(), "01k07k13k22k40ktw03k04k05k06k07ktwp");
    EXPECT_EQ(Window().LabelTotal->Caption(), "Total: 2 Tickets.");
    ExpectReport(2);

    Window().GenRzPageControl->setCurrentIndex(1);
    EXPECT_EQ(Window().BitBtnBuild->Caption(), "Generate Tickets >>");
    Window().BitBtnBuild->click();
    // The position page stores nothing, still creates poslinesfile.txt and reports 0.
    EXPECT_EQ(StoreTickets(), 0);
    EXPECT_TRUE(folder.Exists("poslinesfile.txt"));
    ExpectReport(0);
}

TEST_F(BuildCommandTest, RandomLinesOutOfTheLotterysRangesAreRefusedAndNothingIsStored) {
    LoadLottery(5, 1);  // main numbers 1 to 49, one bonus number 1 to 20
    // The old store on its second page, to see the refusal show page 1 again.
    WriteStore(150);
    RefreshTicketsStoreView(DataMod->QueTickets);
    Window().BitBtnNext->click();
    ASSERT_EQ(CurrentTicketPage, 2);
    const std::string oldStore = Store();
    Window().GenRzPageControl->setCurrentIndex(2);
    struct Case {
        std::string Lines;
        std::string Message;
    };
    const Case cases[] = {
        {"01 02 03 04 05 21\r\n", "Line 1 \"01 02 03 04 05 21\": the bonus number 21 is not from 1 to 20"},
        // Lines drawn for a larger lottery: the line before the bad one is not stored either.
        {"01 02 03 04 05 06\r\n07 08 09 10 50 11\r\n",
         "Line 2 \"07 08 09 10 50 11\": the number 50 is not from 1 to 49"},
        {"00 02 03 04 05\r\n", "Line 1 \"00 02 03 04 05\": the number 0 is not from 1 to 49"},
        // A line that is no ticket at all is refused the same way.
        {"01 x\r\n", "Line 1 \"01 x\": 'x' is not a valid ticket number"},
    };
    for (const Case& c : cases) {
        dialogs->Clear();
        folder.WriteFile("randomlines.txt", c.Lines);
        ClickShowingFailures(Window().BitBtnBuild);
        ASSERT_EQ(dialogs->Messages().size(), 1u) << c.Lines;
        EXPECT_EQ(dialogs->Messages()[0].Text, c.Message);
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
        EXPECT_EQ(dialogs->Messages()[0].Icon, MsgIcon::Error);
        // The old store and the input file stay, and the view is refreshed back to page 1 of the
        // 150 tickets.
        EXPECT_EQ(Store(), oldStore) << c.Lines;
        EXPECT_EQ(folder.ReadFile("randomlines.txt"), c.Lines);
        EXPECT_EQ(CurrentTicketPage, 1) << c.Lines;
        EXPECT_EQ(TableRows(), 100) << c.Lines;
        EXPECT_EQ(TotalTickets, 150) << c.Lines;
    }

    // Numbers at the ends of their ranges pass, and how many a line holds is
    // not checked: the lines are stored as they stand.
    dialogs->Clear();
    // 49 and bonus 20 are the range ends; a two-number and a seven-number line are stored too.
    folder.WriteFile("randomlines.txt", "01 02 03 04 49 20\r\n49 48\r\n01 02 03 04 05 06 07\r\n");
    ClickShowingFailures(Window().BitBtnBuild);
    EXPECT_EQ(Store(), "01k02k03k04k49k20ktw49k48ktw01k02k03k04k05k06k07ktwp");
    EXPECT_EQ(Window().LabelTotal->Caption(), "Total: 3 Tickets.");
    ExpectReport(3);
}

}  // namespace
