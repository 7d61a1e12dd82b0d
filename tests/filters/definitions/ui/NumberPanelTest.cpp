// The number picker: its modes, the numbers it starts with, its Input, Random and
// Clear commands, and what Ok writes where.
#include "filters/definitions/ui/U_NumberPanel.h"

#include "shell/ui/MainWindowFixture.h"
#include "support/ScriptedRandom.h"
#include "tickets/ui/U_random.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Every test runs on a lottery with numbers 1 to 49, 6 balls per drawing and bonus numbers up to
// 20, so the panel is expected to offer 49 buttons, or 20 in the bonus range mode.
class NumberPanelTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        HighestNumber = 49;
        BallsPerDrawing = 6;
        HighestBonusNumber = 20;
        // The lottery path is a Test/ folder whose Current_Set.ini holds only an empty
        // [LotteryParam] section.
        LotteryPath = folder.File("Test/");
        folder.WriteFile("Test/Current_Set.ini", "[LotteryParam]\r\n");
    }

    // Opens a picker set up by setUp; play acts as the user on it while it is
    // shown, and the input dialogs it opens get the answers (Ok with the text,
    // or Cancel for nullopt). Returns PanelResult.
    bool Pick(const std::function<void(TnumPanelForm&)>& setUp, const std::function<void(TnumPanelForm&)>& play,
              const std::vector<std::optional<std::string>>& answers = {}) {
        // The panel's modal is queued before the input answers, because the panel opens first and
        // the input dialogs open from inside it while play runs.
        dialogs->QueueModal([&](QDialog& dialog) {
            auto& panel = static_cast<TnumPanelForm&>(dialog);
            // While the panel is shown, numPanelForm must point at the panel being shown.
            EXPECT_EQ(numPanelForm, &panel);
            play(panel);
            // Returning the panel's own result lets Ok, Cancel or the close box decide what
            // PickNumbers returns.
            return panel.result();
        });
        // Answers are used in order, so the first Input or Random click inside play gets the first
        // answer and a second click gets the second.
        for (const std::optional<std::string>& answer : answers) AnswerInput(answer);
        const bool result = PickNumbers(nullptr, setUp);
        // Every queued modal must be used up; a leftover answer means the panel opened fewer input
        // dialogs than the test expected.
        EXPECT_EQ(dialogs->PendingModals(), 0u);
        return result;
    }
    // Fills in one TrandomForm: with text it types it into Edit1 and clicks Ok; with nullopt it
    // clicks the cancel button. It returns the matching dialog code.
    void AnswerInput(std::optional<std::string> text) {
        dialogs->QueueModal([text](QDialog& dialog) {
            auto& input = static_cast<TrandomForm&>(dialog);
            if (!text) {
                input.BitBtnCnacel->click();
                return QDialog::Rejected;
            }
            input.Edit1->SetText(*text);
            input.BitBtnOk->click();
            return QDialog::Accepted;
        });
    }
    // Asks IsSelected for each number from 1 to 80, so the list is ascending whatever order the
    // clicks came in.
    static std::vector<int> Selected(const TnumPanelForm& panel) {
        std::vector<int> numbers;
        for (int n = 1; n <= 80; ++n)
            if (panel.IsSelected(n)) numbers.push_back(n);
        return numbers;
    }
    // A number is offered when its button is not hidden; NumberButtons starts at 0, so number n is
    // at index n - 1.
    static std::vector<int> Visible(const TnumPanelForm& panel) {
        std::vector<int> numbers;
        for (int n = 1; n <= 80; ++n)
            if (!panel.NumberButtons[n - 1]->isHidden()) numbers.push_back(n);
        return numbers;
    }
    static std::vector<int> Range(int first, int last) {
        std::vector<int> numbers;
        for (int n = first; n <= last; ++n) numbers.push_back(n);
        return numbers;
    }
};

TEST_F(NumberPanelTest, ShowOffersTheModesNumbersAndSelectsTheAvailableInitialOnes) {
    // Each case sets mode, initial and excluded texts. For "excluded and initial", 7 is both
    // initial and excluded, so only 8 and 12 are selected, giving "08 12 ". For "bonus range", 25
    // has no button among the 20 shown and is dropped. For "listed twice", 4 is expected to end up
    // unselected.
    struct Case {
        const char* Name;
        int Mode;
        const char* Initial;
        const char* Excluded;
        int Visible;
        std::vector<int> Selected;
        std::vector<int> Disabled;
        const char* Text;
    } const cases[] = {
        {"bonus range", BonusRangeMode, "5 25", "", 20, {5}, {}, "05 "},
        {"excluded and initial", 0, "7 8 12", "7 30", 49, {8, 12}, {7, 30}, "08 12 "},
        {"listed twice", 1, "4 9 4", "", 49, {9}, {}, "09 "},
        {"nothing", 2, "", "", 49, {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Pick(
            [&](TnumPanelForm& panel) {
                panel.PanelMode = c.Mode;
                panel.InitialNumbers = c.Initial;
                panel.ExcludedNumbers = c.Excluded;
            },
            [&](TnumPanelForm& panel) {
                EXPECT_EQ(panel.windowTitle(), QStringLiteral("Select Panel"));
                EXPECT_EQ(Visible(panel), Range(1, c.Visible));
                EXPECT_EQ(Selected(panel), c.Selected);
                for (int n : c.Disabled) EXPECT_FALSE(panel.NumberButtons[n - 1]->isEnabled()) << n;
                EXPECT_EQ(panel.RzEditSel->Text(), c.Text);
                // Selected buttons are expected to carry the font colour 0x45FF.
                for (int n : c.Selected) EXPECT_EQ(panel.NumberButtons[n - 1]->FontColor(), 0x45FF);
            });
    }
}

TEST_F(NumberPanelTest, ClicksKeepTheSelectionAscendingAndOkWritesItToTheNamedTarget) {
    // Window() is called first so the main window exists before the two edits are parented to it.
    Window();
    // The target is found by object name. "Position 3" goes to posRzEdit3, so posRzEdit2 and the
    // bonus memo must keep "keep".
    auto* position2 = new TRzEdit(&Window());
    position2->setObjectName("posRzEdit2");
    auto* position3 = new TRzEdit(&Window());
    position3->setObjectName("posRzEdit3");
    position2->SetText("keep");
    Window().bounsMemo->SetText("keep");

    const bool result = Pick([](TnumPanelForm& panel) { panel.TargetLabel = "Position 3"; },
                             [](TnumPanelForm& panel) {
                                 // Clicking 12 (index 11) before 3 (index 2) still gives "03 12 ",
                                 // so the text follows ascending order, not click order.
                                 panel.NumberButtons[11]->click();
                                 panel.NumberButtons[2]->click();
                                 EXPECT_EQ(panel.RzEditSel->Text(), "03 12 ");
                                 panel.BitBtnOk->click();
                             });
    EXPECT_TRUE(result);
    EXPECT_EQ(position3->Text(), "03 12 ");
    EXPECT_EQ(position2->Text(), "keep");
    EXPECT_EQ(Window().bounsMemo->Text(), "keep");

    // The bonus memo is named by the label's caption; a typed text goes as typed.
    Window().bounsLabel->SetCaption("Powerball:");
    Pick([](TnumPanelForm& panel) { panel.TargetLabel = "Powerball:"; },
         [](TnumPanelForm& panel) {
             // Text typed into the edit is written out unchanged, leading space and range
             // included.
             panel.RzEditSel->SetText(" 1 2-4");
             panel.BitBtnOk->click();
         });
    EXPECT_EQ(Window().bounsMemo->Text(), " 1 2-4");
    // The bonus pick leaves the earlier position target as it was.
    EXPECT_EQ(position3->Text(), "03 12 ");
}

TEST_F(NumberPanelTest, CancelAndTheCloseBoxWriteNothing) {
    Window().bounsMemo->SetText("keep");
    const std::function<void(TnumPanelForm&)> endings[] = {
        [](TnumPanelForm& panel) { panel.BitBtnCnacel->click(); },
        [](TnumPanelForm& panel) { panel.close(); },
    };
    for (const auto& end : endings) {
        const bool result = Pick([](TnumPanelForm& panel) { panel.TargetLabel = "Bouns:"; },
                                 [&](TnumPanelForm& panel) {
                                     // Number 1 is selected first, so any write on Cancel or close
                                     // would change the memo.
                                     panel.NumberButtons[0]->click();
                                     end(panel);
                                 });
        // Cancel and the close box both make PanelResult false.
        EXPECT_FALSE(result);
        EXPECT_EQ(Window().bounsMemo->Text(), "keep");
    }
}

TEST_F(NumberPanelTest, InputSelectsAndListsOnlyNumbersWithAnAvailableButtonInTheTypedOrder) {
    // Every case starts with 11 selected, 7 excluded and 9 disabled. "two numbers" replaces 11
    // with 2 and 10 and lists them as typed: "10 02". "above the limit, excluded, disabled" drops
    // 50, 7 and 9, leaving "03 01". In the bonus range mode, 25 is over 20. In "typed twice", the
    // text keeps both 4s, but 4 ends up unselected.
    struct Case {
        const char* Name;
        int Mode;
        const char* Typed;
        std::vector<int> Selected;
        const char* Text;
    } const cases[] = {
        {"two numbers", 0, "10 2", {2, 10}, "10 02"},
        {"above the limit, excluded, disabled", 0, "50 7 3 9 1", {1, 3}, "03 01"},
        {"bonus limit", BonusRangeMode, "25 20", {20}, "20"},
        {"typed twice", 0, "4 6 4", {6}, "04 06 04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Pick(
            [&](TnumPanelForm& panel) {
                panel.PanelMode = c.Mode;
                panel.InitialNumbers = "11";
                panel.ExcludedNumbers = "7";
                panel.NumberButtons[8]->setEnabled(false);  // the caller's locked number 09
            },
            [&](TnumPanelForm& panel) {
                panel.RzButton82->click();
                EXPECT_EQ(Selected(panel), c.Selected);
                EXPECT_EQ(panel.RzEditSel->Text(), c.Text);
            },
            {c.Typed});
        // Modals are listed in the order they were shown, so the last one is the input dialog the
        // panel opened.
        const auto& input = dialogs->Modals().back();
        EXPECT_EQ(input.Title, "Input Numbers");
    }
    // Dropping numbers that have no available button shows no message.
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(NumberPanelTest, InputThatIsNotANumberListOrIsCancelledLeavesTheSelection) {
    // The first pass types a text that is not a number list; the second cancels the dialog.
    for (std::optional<std::string> typed : {std::optional<std::string>("4 x"), std::optional<std::string>()}) {
        // Clearing the record makes the message count below apply to this pass only.
        dialogs->Clear();
        Pick([](TnumPanelForm& panel) { panel.InitialNumbers = "5 6"; },
             [](TnumPanelForm& panel) {
                 panel.RzButton82->click();
                 EXPECT_EQ(Selected(panel), (std::vector<int>{5, 6}));
                 EXPECT_EQ(panel.RzEditSel->Text(), "05 06 ");
             },
             {typed});
        // Only the bad text shows a message, with the caption Error. Cancel is silent, and in both
        // cases the selection stays 5 and 6.
        EXPECT_EQ(dialogs->Messages().size(), typed ? 1u : 0u);
        if (typed) {
            EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
        }
    }
}

TEST_F(NumberPanelTest, RandomSelectsCountDifferentAvailableNumbers) {
    Pick([](TnumPanelForm& panel) { panel.InitialNumbers = "40"; },
         [](TnumPanelForm& panel) {
             panel.RzButton81->click();
             const std::vector<int> selected = Selected(panel);
             // Six numbers replace the initial selection, and the text is six entries of three
             // characters each, which is 18 characters.
             EXPECT_EQ(selected.size(), 6u);
             for (int n : selected) EXPECT_LE(n, 49);
             EXPECT_EQ(panel.RzEditSel->Text().size(), 18u);
         },
         {"6"});
    // Entry 0 is the panel itself, so entry 1 is the count dialog that Random opened.
    EXPECT_EQ(dialogs->Modals()[1].Title, "Random");

    // The draw passes over the excluded and the already drawn numbers.
    ScriptedRandomScope random({2, 2, 3, 4});
    Pick([](TnumPanelForm& panel) { panel.ExcludedNumbers = "3"; },
         [](TnumPanelForm& panel) {
             panel.RzButton81->click();
             EXPECT_EQ(Selected(panel), (std::vector<int>{4, 5}));
         },
         {"2"});
}

TEST_F(NumberPanelTest, RandomRefusesACountAboveTheAvailableNumbersBeforeChangingAnything) {
    {
        // A source holding a single value lets Drawn() show whether any draw began.
        ScriptedRandomScope random({1});
        Pick(
            [](TnumPanelForm& panel) {
                panel.InitialNumbers = "5";
                // With 1, 2 and 3 excluded, 46 of the 49 numbers are available. Asking for 47 is
                // refused with a message that names 46, and the initial 5 stays selected.
                panel.ExcludedNumbers = "1 2 3";
            },
            [](TnumPanelForm& panel) {
                panel.RzButton81->click();
                EXPECT_EQ(Selected(panel), (std::vector<int>{5}));
            },
            {"47"});
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        EXPECT_NE(dialogs->Messages()[0].Text.find("46"), std::string::npos);
        // No value was taken from the source, so the check comes before the draw.
        EXPECT_EQ(random.source.Drawn(), 0u);
    }

    // Exactly the available count is drawn; zero clears.
    Pick([](TnumPanelForm& panel) { panel.ExcludedNumbers = "1 2 3"; },
         [](TnumPanelForm& panel) {
             panel.RzButton81->click();
             // Asking for exactly 46 selects every available number, 4 to 49.
             EXPECT_EQ(Selected(panel), Range(4, 49));
             panel.RzButton81->click();
             EXPECT_TRUE(Selected(panel).empty());
             EXPECT_EQ(panel.RzEditSel->Text(), "");
         },
         {"46", "0"});
    // The one message is the earlier refusal of 47; neither 46 nor 0 adds another.
    EXPECT_EQ(dialogs->Messages().size(), 1u);
}

TEST_F(NumberPanelTest, ClearUnselectsAndClosingEnablesTheButtonsAgain) {
    TnumPanelForm* kept = nullptr;
    // numPanelForm is null beforehand, so the last check shows it is put back after the panel
    // closes.
    numPanelForm = nullptr;
    dialogs->QueueModal([&](QDialog& dialog) {
        auto& panel = static_cast<TnumPanelForm&>(dialog);
        kept = &panel;
        panel.RzButton83->click();
        EXPECT_TRUE(Selected(panel).empty());
        EXPECT_EQ(panel.RzEditSel->Text(), "");
        panel.BitBtnOk->click();
        // After Ok, the excluded 7 (index 6) and the caller-disabled 9 (index 8) are both enabled
        // again.
        EXPECT_TRUE(panel.NumberButtons[6]->isEnabled());
        EXPECT_TRUE(panel.NumberButtons[8]->isEnabled());
        return panel.result();
    });
    PickNumbers(nullptr, [](TnumPanelForm& panel) {
        panel.InitialNumbers = "1 2";
        panel.ExcludedNumbers = "7";
        panel.NumberButtons[8]->setEnabled(false);
    });
    EXPECT_NE(kept, nullptr);
    EXPECT_EQ(numPanelForm, nullptr);  // back to what it designated before
}

// With an empty target and with the bonus target, the statistics button opens nothing. Only the
// two panels appear as modals, and no message is shown.
TEST_F(NumberPanelTest, StatisticsButtonDoesNothingOutsideAPositionPick) {
    for (const char* target : {"", "Bouns:"}) {
        Pick([&](TnumPanelForm& panel) { panel.TargetLabel = target; },
             [](TnumPanelForm& panel) { panel.statRzButton->click(); });
    }
    EXPECT_TRUE(dialogs->Messages().empty());
    EXPECT_EQ(dialogs->Modals().size(), 2u);
}

}  // namespace
