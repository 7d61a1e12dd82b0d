// The number buttons, the selection commands and the selection summary.
#include "SelectionWindowFixture.h"

#include "platform/ini/IniFile.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

namespace {

using Texts = std::vector<std::string>;

// The fixture adds nothing to SelectionWindowTest.
class SelectionTest : public SelectionWindowTest {};

TEST_F(SelectionTest, ClicksSelectInButtonOrderAndASecondClickUnselects) {
    LoadLottery(6);
    ClickNumbers({12, 3, 40});
    // Clicked as 12, 3, 40 but listed in button order.
    EXPECT_EQ(SelectedNumberList, (Texts{"03", "12", "40"}));
    EXPECT_EQ(Window().RzEditSel->Text(), "03 12 40 ");
    EXPECT_EQ(Summary(),
              (Texts{"Total Selected: 3 Numbers.", "Total: 0 Combinations.", "Selected Numbers: 03 12 40 "}));

    Button(7)->click();
    Button(7)->click();
    // A second click unselects the button, whose font colour goes back to 0.
    EXPECT_EQ(Button(7)->FontColor(), 0);
    EXPECT_EQ(SelectedNumberList, (Texts{"03", "12", "40"}));
    ClickNumbers({3, 12, 40});
    EXPECT_TRUE(SelectedNumberList.empty());
    EXPECT_EQ(Summary().front(), "Total Selected: 0 Numbers.");
}

// The summary's start stays selected, painted only while the memo has the focus.
TEST_F(SelectionTest, TheSummaryMarkShowsOnlyWithTheFocus) {
    ClickNumbers({1, 2, 3});
    const TRzMemo* memo = Window().MemInfo;
    // The summary keeps characters 1 to 4 selected.
    EXPECT_EQ(memo->textCursor().selectionStart(), 1);
    EXPECT_EQ(memo->textCursor().selectionEnd(), 4);
    const QPalette colors = memo->palette();
    // Without the focus the highlight takes the base and text colours, so the selection is
    // invisible; with it the colours differ.
    EXPECT_EQ(colors.color(QPalette::Inactive, QPalette::Highlight), colors.color(QPalette::Inactive, QPalette::Base));
    EXPECT_EQ(colors.color(QPalette::Inactive, QPalette::HighlightedText),
              colors.color(QPalette::Inactive, QPalette::Text));
    EXPECT_NE(colors.color(QPalette::Active, QPalette::Highlight), colors.color(QPalette::Active, QPalette::Base));
}

TEST_F(SelectionTest, FullWheelCountFollowsTheSelection) {
    LoadLottery(5);
    ClickNumbers({1, 2, 3, 4});
    // 4 numbers give no 5-number ticket; 10 give 10 taken 5, i.e. 252.
    EXPECT_EQ(Summary()[1], "Total: 0 Combinations.");
    ClickNumbers({5, 6, 7, 8, 9, 10});
    EXPECT_EQ(Summary()[1], "Total: 252 Combinations.");
}

TEST_F(SelectionTest, InputKeepsTheTypedOrder) {
    LoadLottery(6);
    ClickNumbers({1, 2});
    AnswerOneValue("40 3 12");
    Window().RzButton82->click();
    EXPECT_EQ(SelectedButtons(), (std::vector<int>{3, 12, 40}));
    EXPECT_EQ(SelectedNumberList, (Texts{"40", "03", "12"}));
    // Typed input is echoed without the trailing blank the click path leaves.
    EXPECT_EQ(Window().RzEditSel->Text(), "40 03 12");
    EXPECT_EQ(Summary()[2], "Selected Numbers: 03 12 40 ");  // the summary shows button order
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(SelectionTest, InputDropsRepeatsAndNumbersOutsideTheLotteryAndNamesThem) {
    LoadLottery(6);
    AnswerOneValue("5 5 9 0 50 9");
    Window().RzButton82->click();
    // From "5 5 9 0 50 9" the repeats of 5 and 9 count once and 0 and 50 fall outside 1 to 49,
    // leaving 05 and 09.
    EXPECT_EQ(SelectedButtons(), (std::vector<int>{5, 9}));
    EXPECT_EQ(SelectedNumberList, (Texts{"05", "09"}));
    EXPECT_EQ(Window().RzEditSel->Text(), "05 09");
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text,
              "Numbers listed more than once are selected once: 5 9.\nNumbers outside 1 to 49 are left out: 0 50.");
}

TEST_F(SelectionTest, InputThatCannotBeReadChangesNothing) {
    LoadLottery(6);
    ClickNumbers({7});
    AnswerOneValue("4 x");
    Window().RzButton82->click();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    EXPECT_EQ(dialogs->Messages()[0].Text, "'x' is not a valid integer value");
    // An unreadable answer keeps the earlier selection.
    EXPECT_EQ(SelectedButtons(), (std::vector<int>{7}));
    // Cancel changes nothing either.
    Window().RzButton82->click();
    EXPECT_EQ(SelectedButtons(), (std::vector<int>{7}));
}

TEST_F(SelectionTest, RandomSelectsDistinctNumbersFromTheProgramsGenerator) {
    LoadLottery(6);
    ClickNumbers({1});
    // 9 % 49 + 1 = 10, then 10 again (redrawn), 0 -> 1, 97 -> 49.
    ScriptedRandomScope random({9, 9, 0, 97});
    AnswerOneValue("3");
    Window().RzButton81->click();
    // The drawn numbers replace the earlier selection: 1 comes from the draw of 0, not from the
    // click.
    EXPECT_EQ(SelectedButtons(), (std::vector<int>{1, 10, 49}));
    EXPECT_EQ(SelectedNumberList, (Texts{"01", "10", "49"}));
    EXPECT_TRUE(random.source.Seeds().empty());  // not reseeded

    AnswerOneValue("0");
    Window().RzButton81->click();
    // Asking for zero random numbers clears the selection.
    EXPECT_TRUE(SelectedButtons().empty());
}

TEST_F(SelectionTest, RandomRefusesMoreNumbersThanTheLotteryHas) {
    LoadLottery(6);
    ClickNumbers({4, 8});
    AnswerOneValue("50");
    Window().RzButton81->click();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    // 50 exceeds the 49 numbers of this lottery, so the selection 4 and 8 stays.
    EXPECT_EQ(dialogs->Messages()[0].Text, "Only 49 numbers can be selected: 50 random numbers is too many.");
    EXPECT_EQ(SelectedButtons(), (std::vector<int>{4, 8}));

    // Draws 0 to 48 map to 1 to 49, all distinct, so 49 numbers need exactly 49 draws.
    ScriptedRandomScope random({0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                                34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48});
    AnswerOneValue("49");
    Window().RzButton81->click();
    EXPECT_EQ(SelectedNumberList.size(), 49u);
}

TEST_F(SelectionTest, ClearAndSelectAll) {
    LoadLottery(6);
    Window().SelectAllNumbers1->trigger();
    EXPECT_EQ(SelectedNumberList.size(), 49u);
    // The lottery has 49 numbers, so button 50 is hidden.
    EXPECT_TRUE(Button(50)->isHidden());
    // 49 taken 6 is 13,983,816.
    EXPECT_EQ(Summary()[1], "Total: 13983816 Combinations.");

    Window().ClearAllNumbers1->trigger();
    EXPECT_TRUE(SelectedButtons().empty());
    EXPECT_TRUE(SelectedNumberList.empty());
    EXPECT_EQ(Window().RzEditSel->Text(), "");
    EXPECT_EQ(Window().MemInfo->Text(), "");
}

TEST_F(SelectionTest, SaveAndLoadSelectedNumbers) {
    LoadLottery(6);
    ClickNumbers({12, 3, 40});
    dialogs->QueueFileName(folder.File("set1"));
    Window().SaveSelectedNumbers1->trigger();
    // Saving adds ".Num" to the chosen name and ends the line with CRLF.
    EXPECT_EQ(folder.ReadFile("set1.Num"), "03 12 40\r\n");
    EXPECT_EQ(dialogs->FileDialogs().back().Filter, "Numbers file(*.Num)|*.Num");
    EXPECT_EQ(dialogs->FileDialogs().back().Title, "");  // the desktop's own caption
    dialogs->QueueFileName(folder.File("set1.Num"));
    Window().SaveSelectedNumbers1->trigger();
    // A name that already ends in ".Num" gets no second suffix.
    EXPECT_FALSE(folder.Exists("set1.Num.Num"));

    folder.WriteFile("other.Num", "40 3 12-14 3 77\r\n01 02\r\n");
    dialogs->QueueFileName(folder.File("other.Num"));
    Window().LoadSelectedNumbers1->trigger();
    // Only the first line is read: 12-14 expands to 12, 13, 14, the second 3 is a repeat and 77 is
    // out of range.
    EXPECT_EQ(SelectedButtons(), (std::vector<int>{3, 12, 13, 14, 40}));
    EXPECT_EQ(SelectedNumberList, (Texts{"40", "03", "12", "13", "14"}));
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text,
              "Numbers listed more than once are selected once: 3.\nNumbers outside 1 to 49 are left out: 77.");

    folder.WriteFile("empty.Num", "");
    dialogs->QueueFileName(folder.File("empty.Num"));
    Window().LoadSelectedNumbers1->trigger();
    // An empty file leaves nothing selected.
    EXPECT_TRUE(SelectedButtons().empty());
}

TEST_F(SelectionTest, TheSelectionPanelMenuHoldsTheCommands) {
    LoadLottery(6);
    Texts captions;
    for (QAction* action : Window().PopupMenu1->actions())
        if (!action->isSeparator()) captions.push_back(action->text().toStdString());
    EXPECT_EQ(captions,
              (Texts{"Save Selected", "Load Selected", "Select All", "Clear All...", "Random Numbers",
                     "Input Numbers...", "Full Generator", "Wheels...", "Copy Selected Numbers", "Generate Tickets"}));
    EXPECT_EQ(Window().MenuButtonOne->menu(), Window().PopupMenu1);
}

TEST_F(SelectionTest, AStoredSelectionComesBackInItsOrderAndIsSavedAsShown) {
    LoadLottery(6);
    WriteLotterySettings("SelectedNumbers=40 03 12 12 60\r\nForWIndex=1\r\n");
    Window().RzRegIniFile.SetPath(folder.File("Test/Current_Set.ini"));
    Window().RestoreGeneratorSelection("40 03 12 12 60");
    // The repeated 12 and the 60 outside 1 to 49 are dropped without a message.
    EXPECT_EQ(SelectedButtons(), (std::vector<int>{3, 12, 40}));
    EXPECT_EQ(SelectedNumberList, (Texts{"40", "03", "12"}));
    EXPECT_EQ(Window().RzEditSel->Text(), "40 03 12");
    EXPECT_TRUE(dialogs->Messages().empty());

    Window().RestoreGeneratorSelection("4 x");
    // An unreadable stored selection gives an empty selection rather than keeping the old one.
    EXPECT_TRUE(SelectedButtons().empty());

    ClickNumbers({5, 6});
    Window().SaveGeneratorSelection();
    TIniFile saved(folder.File("Test/Current_Set.ini"));
    // Saving writes button order with a trailing blank and keeps ForWIndex at 1.
    EXPECT_NE(LotterySettings().find("SelectedNumbers=05 06 \r\n"), std::string::npos) << LotterySettings();
    EXPECT_EQ(saved.ReadInteger("LotteryParam", "ForWIndex", 0), 1);
}

}  // namespace

namespace {

TEST_F(SelectionTest, ChoosingALotteryEndsWithTheSummary) {
    LoadLottery(6);
    ClickNumbers({5, 9});
    BallsPerDrawing = 2;             // as the catalogue's choice would leave it
    Window().MnuWelcome->trigger();  // the catalogue closed without a choice
    // With 2 balls per drawing, 2 selected numbers make 2 taken 2, i.e. 1 combination.
    EXPECT_EQ(Summary()[1], "Total: 1 Combinations.");
    EXPECT_EQ(SelectedNumberList, (Texts{"05", "09"}));
}

}  // namespace
