// The bonus numbers in the main window: the bonus panel's Pick and modes with
// the selection summary, bonus numbers attached by a Standard build, the
// restore and save of the modes and memo, and the "Add Bonus Number" command
// with its dialog.
#include "wheels/ui/SelectionWindowFixture.h"

#include "filters/definitions/ui/U_NumberPanel.h"
#include "generators/ui/U_addbonus.h"
#include "platform/Exceptions.h"
#include "tickets/TicketsView.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

namespace {

class BonusWindowTest : public SelectionWindowTest {
protected:
    // A lottery of 49 numbers, k per ticket, bonus balls of 1 to 20.
    void Load(int k, int bonusBalls) {
        LoadLottery(k, bonusBalls);
        Window().RadFullWheels->setChecked(true);
    }
    std::string SummaryTotal() { return Summary().size() > 1 ? Summary()[1] : ""; }
    std::string Setting(const std::string& key) {
        const std::string settings = LotterySettings();
        const std::size_t at = settings.find("\n" + key + "=");
        if (at == std::string::npos) return "<none>";
        const std::size_t begin = at + key.size() + 2;
        return settings.substr(begin, settings.find_first_of("\r\n", begin) - begin);
    }
    void ShowStore(const std::string& bytes) {
        folder.WriteFile("Data/Tickets.Txt", bytes);
        // The view is refreshed so the window shows the store bytes just written.
        RefreshTicketsStoreView(DataMod->QueTickets);
    }
};

TEST_F(BonusWindowTest, PickOpensThePickerOnTheBonusRangeAndWritesTheMemo) {
    Load(6, 1);
    ClickNumbers({1, 2, 3, 4, 5, 6, 7});
    Window().bounsMemo->SetText("04 09 ");
    struct Seen {
        int mode = 0;
        std::string initial, target;
        bool randomShown = true, statisticsShown = true, number20Shown = false, number21Shown = true;
        bool fourMarked = false;
    } seen;
    // The queued script runs when the picker is shown modally, and its return becomes the dialog's
    // result.
    dialogs->QueueModal([&seen](QDialog& dialog) {
        auto& panel = static_cast<TnumPanelForm&>(dialog);
        seen.mode = panel.PanelMode;
        seen.initial = panel.InitialNumbers;
        seen.target = panel.TargetLabel;
        seen.randomShown = !panel.RzButton81->isHidden();
        seen.statisticsShown = !panel.statRzButton->isHidden();
        // NumberButtons is indexed from 0, so index 19 is number 20, the top of the bonus range,
        // and index 20 is number 21, beyond it.
        seen.number20Shown = !panel.NumberButtons[19]->isHidden();
        seen.number21Shown = !panel.NumberButtons[20]->isHidden();
        seen.fourMarked = panel.IsSelected(4);
        // 9 was in the memo, so clicking it unmarks it; 12 was not, so clicking it marks it. The
        // memo becomes "04 12 ".
        panel.ClickNumber(9);   // unmarked
        panel.ClickNumber(12);  // marked
        panel.BitBtnOk->click();
        return dialog.result();
    });
    Window().bounsselButton->click();
    EXPECT_EQ(seen.mode, BonusRangeMode);
    EXPECT_EQ(seen.initial, "04 09 ");
    EXPECT_EQ(seen.target, "Poweball:");
    EXPECT_FALSE(seen.randomShown);
    EXPECT_FALSE(seen.statisticsShown);
    EXPECT_TRUE(seen.number20Shown);
    EXPECT_FALSE(seen.number21Shown);
    EXPECT_TRUE(seen.fourMarked);
    EXPECT_EQ(Window().bounsMemo->Text(), "04 12 ");
    // All: the 7 tickets once for each of the two bonus numbers.
    EXPECT_EQ(SummaryTotal(), "Total: 14 Combinations.");

    // Closing the picker keeps the memo.
    dialogs->QueueModal([](QDialog& dialog) {
        auto& panel = static_cast<TnumPanelForm&>(dialog);
        panel.ClickNumber(15);
        panel.BitBtnCnacel->click();
        return dialog.result();
    });
    Window().bounsselButton->click();
    EXPECT_EQ(Window().bounsMemo->Text(), "04 12 ");
}

// Seven clicked numbers give C(7, 6) = 7 tickets. Only All multiplies by the bonus choices; In and
// Random leave the count at 7.
TEST_F(BonusWindowTest, TheSummaryCountsBonusCombinationsOnlyInAllMode) {
    Load(6, 2);
    ClickNumbers({1, 2, 3, 4, 5, 6, 7});
    Window().bounsMemo->SetText("01 05 12 20 ");
    Window().inbRadioButton->click();
    EXPECT_EQ(SummaryTotal(), "Total: 7 Combinations.");
    Window().allbRadioButton->click();
    EXPECT_EQ(SummaryTotal(), "Total: 42 Combinations.");  // C(4, 2) = 6 per ticket
    Window().randonRadioButton->click();
    EXPECT_EQ(SummaryTotal(), "Total: 7 Combinations.");
}

// Five numbers taken three at a time give C(5, 3) = 10 tickets. In All, each ticket is repeated
// once per memo number (03, 07, 12), giving 30. In In, the memo numbers go to successive tickets
// in turn, giving 10. In the store, each number is two digits and "k", and each ticket ends in
// "tw".
TEST_F(BonusWindowTest, AFullWheelBuildAttachesTheBonusNumbersByMode) {
    struct Case {
        // The mode is a function of the window, so each case can name its radio button before the
        // window is used.
        QRadioButton* (*mode)(TfrmMaim&);
        int tickets;
        std::string first;
    };
    const Case cases[] = {
        {[](TfrmMaim& w) -> QRadioButton* { return w.allbRadioButton; }, 30,
         "01k02k03k03ktw01k02k03k07ktw01k02k03k12ktw01k02k04k03ktw"},
        {[](TfrmMaim& w) -> QRadioButton* { return w.inbRadioButton; }, 10,
         "01k02k03k03ktw01k02k04k07ktw01k02k05k12ktw01k03k04k03ktw"},
    };
    Load(3, 1);
    ClickNumbers({1, 2, 3, 4, 5});
    Window().bounsMemo->SetText("03 07 12 ");
    for (const Case& c : cases) {
        c.mode(Window())->click();
        Window().BitBtnBuild->click();
        EXPECT_EQ(StoreTickets(), c.tickets);
        EXPECT_EQ(Store().substr(0, c.first.size()), c.first);
        ASSERT_FALSE(dialogs->Messages().empty());
        EXPECT_EQ(dialogs->Messages().back().Text, "Total Generates: " + std::to_string(c.tickets) +
                                                       " lines!\nYou can use filters to further optimize!");
    }
}

TEST_F(BonusWindowTest, AMemoTooShortForTheBallsStopsTheBuildWithAMessage) {
    Load(3, 2);
    ClickNumbers({1, 2, 3, 4, 5});
    Window().bounsMemo->SetText("03 ");
    Window().allbRadioButton->click();
    // Two bonus balls need at least two memo numbers; with one, the build throws.
    EXPECT_THROW(Window().BitBtnBuildClick(), Exception);
    // The wheel was built; it stays without bonus numbers and is shown.
    EXPECT_EQ(StoreTickets(), 10);
    EXPECT_EQ(Store().substr(0, 11), "01k02k03ktw");
    EXPECT_EQ(TableRows(), 10);
    EXPECT_TRUE(Window().BonusCombinations.Empty());
}

TEST_F(BonusWindowTest, ModesAndMemoComeBackAfterARestart) {
    UseTestLottery("From=49\r\nMatch=6\r\nBouns=1\r\nBounsCount=20\r\n");
    // Keys the lottery's copy lacks come from the template: here it has none.
    folder.WriteFile("Current_Set.ini", "[LotteryParam]\r\n");
    WriteLotterySettings("");
    Window().FormShow();
    // With no bonus keys saved, Random is the mode and the memo is empty.
    EXPECT_TRUE(Window().randonRadioButton->isChecked());  // no keys: Random
    EXPECT_EQ(Window().bounsMemo->Text(), "");

    for (const char* mode : {"allbRadioButton", "inbRadioButton", "randonRadioButton"}) {
        SCOPED_TRACE(mode);
        Window().findChild<QRadioButton*>(mode)->click();
        Window().bounsMemo->SetText("04 09 ");
        // Closing the window saves the mode and memo into the lottery's settings, and FormShow
        // after DestroyWindow reads them back.
        Window().close();
        EXPECT_EQ(Setting("bounsMemo"), "04 09 ");
        DestroyWindow();
        Window().FormShow();
        EXPECT_TRUE(Window().findChild<QRadioButton*>(mode)->isChecked());
        EXPECT_EQ(Window().bounsMemo->Text(), "04 09");  // an ini value comes back trimmed
    }
    const std::string settings = LotterySettings();
    EXPECT_NE(settings.find("[bounCheckBox]"), std::string::npos);
    // The Random button is saved under the key randombRadioButton. The last loop pass was Random,
    // so it is 1 and All is 0.
    EXPECT_NE(settings.find("randombRadioButton=1"), std::string::npos);
    EXPECT_NE(settings.find("allbRadioButton=0"), std::string::npos);
}

TEST_F(BonusWindowTest, TheRestoredSummaryCountsTheRestoredMemo) {
    UseTestLottery("From=49\r\nMatch=6\r\nBouns=1\r\nBounsCount=20\r\n");
    WriteLotterySettings("SelectedNumbers=01 02 03 04 05 06 07 \r\nForWIndex=1\r\nbounsMemo=04 09 12\r\n"
                         "[bounCheckBox]\r\nallbRadioButton=1\r\nrandombRadioButton=0\r\ninbRadioButton=0\r\n");
    Window().FormShow();
    EXPECT_TRUE(Window().allbRadioButton->isChecked());
    // C(7, 6) = 7 tickets times 3 bonus numbers gives 21.
    EXPECT_EQ(SummaryTotal(), "Total: 21 Combinations.");  // 7 tickets, each with 3 bonus numbers
}

TEST_F(BonusWindowTest, TheDialogAppendsEveryCombinationAndRemembersItsFields) {
    Load(6, 1);
    WriteLotterySettings("");
    ShowStore("01k02k03k04k05k06ktwp");
    struct Opened {
        std::string count, numbers;
        bool random = false;
        std::string title;
    } opened;
    // The combo box's text is one more than its index, and Count saves the index. Choosing index
    // 1, so "2" numbers per ticket, saves Count=1.
    dialogs->QueueModal([&opened](QDialog& dialog) {
        auto& form = static_cast<TbounsForm&>(dialog);
        opened = {form.RzComboBox1->Text(), form.RzEdit1->Text(), form.RzCheckBox1->isChecked(),
                  form.windowTitle().toStdString()};
        form.RzEdit1->SetText("01 02 03");
        form.RzComboBox1->setCurrentIndex(1);
        form.RzCheckBox1->setChecked(false);
        form.RzBitBtn1->click();
        return dialog.result();
    });
    Window().AddBounsNumber1->trigger();
    // No "AddBouns" section: Add Count 1, no numbers, Random ticked.
    EXPECT_EQ(opened.count, "1");
    EXPECT_EQ(opened.numbers, "");
    EXPECT_TRUE(opened.random);
    EXPECT_EQ(opened.title, "Add Bouns Numbers");
    // Unticking Random adds every pair from 01 02 03 (01 02, 01 03 and 02 03) to the single
    // ticket, giving three tickets.
    EXPECT_EQ(Store(), "01k02k03k04k05k06k01k02ktw01k02k03k04k05k06k01k03ktw01k02k03k04k05k06k02k03ktwp");
    EXPECT_EQ(Window().LabelPage->Caption(), "Total 1 Pages.");
    EXPECT_EQ(Window().LabelTotal->Caption(), "Total 3 Tickets.");
    EXPECT_EQ(TableRows(), 3);
    EXPECT_EQ(Setting("Count"), "1");
    EXPECT_EQ(Setting("Bumbers"), "01 02 03");
    EXPECT_EQ(Setting("RandomChecked"), "0");
    // After the command returns, the dialog no longer exists.
    EXPECT_EQ(bounsForm, nullptr);
}

TEST_F(BonusWindowTest, TheDialogRefusesWhatItCannotAddAndCloseLeavesTheStore) {
    Load(6, 1);
    WriteLotterySettings("");
    // Count=2 here opens the combo box at "3", since its text is the saved index plus one.
    folder.WriteFile("Test/Current_Set.ini", "[AddBouns]\r\nCount=2\r\nBumbers=05 06\r\nRandomChecked=0\r\n");
    ShowStore("01k02ktwp");
    struct Seen {
        std::string count, numbers;
        bool random = true, openAfterShortList = false, openAfterRepeats = false;
        std::size_t messagesAfterShortList = 99;
    } seen;
    // A raw pointer to the scripted dialogs lets the modal script count messages while the dialog
    // is still open.
    TScriptedDialogs* scripted = dialogs.operator->();
    dialogs->QueueModal([&seen, scripted](QDialog& dialog) {
        auto& form = static_cast<TbounsForm&>(dialog);
        seen.count = form.RzComboBox1->Text();
        seen.numbers = form.RzEdit1->Text();
        seen.random = form.RzCheckBox1->isChecked();
        // Two numbers for Add Count 3: Ok does nothing.
        form.RzBitBtn1->click();
        seen.openAfterShortList = form.isVisible() && form.ResultFlag == 0;
        seen.messagesAfterShortList = scripted->Messages().size();
        // Random needs two different numbers for Add Count 2.
        form.RzComboBox1->setCurrentIndex(1);
        form.RzEdit1->SetText("05 05");
        form.RzCheckBox1->setChecked(true);
        form.RzBitBtn1->click();
        seen.openAfterRepeats = form.isVisible() && form.ResultFlag == 0;
        // Closing leaves the store unchanged, yet the last fields entered are still saved below.
        form.RzBitBtn3->click();
        return dialog.result();
    });
    Window().AddBonusNumber1->trigger();
    EXPECT_EQ(seen.count, "3");
    EXPECT_EQ(seen.numbers, "05 06");
    EXPECT_FALSE(seen.random);
    EXPECT_TRUE(seen.openAfterShortList);
    EXPECT_EQ(seen.messagesAfterShortList, 0u);
    EXPECT_TRUE(seen.openAfterRepeats);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_NE(dialogs->Messages()[0].Text.find("at least 2 different numbers"), std::string::npos);
    EXPECT_EQ(Store(), "01k02ktwp");
    EXPECT_EQ(Setting("Count"), "1");
    EXPECT_EQ(Setting("Bumbers"), "05 05");
    EXPECT_EQ(Setting("RandomChecked"), "1");
}

TEST_F(BonusWindowTest, TheDialogRefusesNumbersOutOfTheBonusRangeNamingThem) {
    struct Case {
        int bonusBalls;
        std::string numbers;
        std::string named;  // "" when added
    };
    // A number above the bonus range names that range. 0, or anything above 80, names the store's
    // range of 1..80, which also holds for a lottery without bonus balls.
    const Case cases[] = {
        {1, "05 21", "'21' cannot be a bonus number of this lottery: its bonus numbers run from 1 to 20."},
        {1, "0 5", "'0' cannot be a bonus number: the ticket store holds numbers from 1 to 80."},
        {0, "81", "'81' cannot be a bonus number: the ticket store holds numbers from 1 to 80."},
        {1, "20", ""},
        {0, "80", ""},
    };
    for (const Case& c : cases) {
        Load(6, c.bonusBalls);
        WriteLotterySettings("");
        ShowStore("01k02k03k04k05k06ktwp");
        // Messages are cleared so that each case sees only its own.
        dialogs->Clear();
        bool stayedOpen = false;
        dialogs->QueueModal([&](QDialog& dialog) {
            auto& form = static_cast<TbounsForm&>(dialog);
            form.RzEdit1->SetText(c.numbers);
            form.RzBitBtn1->click();
            stayedOpen = form.isVisible() && form.ResultFlag == 0;
            // A refused Ok leaves the dialog open, so the script closes it.
            if (stayedOpen) form.RzBitBtn3->click();
            return dialog.result();
        });
        Window().AddBounsNumber1->trigger();
        if (c.named.empty()) {
            EXPECT_TRUE(dialogs->Messages().empty()) << c.numbers;
            // An accepted number is appended to the one ticket as two digits and "k".
            EXPECT_EQ(Store(), "01k02k03k04k05k06k" + c.numbers + "ktwp");
            continue;
        }
        EXPECT_TRUE(stayedOpen) << c.numbers;
        ASSERT_EQ(dialogs->Messages().size(), 1u) << c.numbers;
        EXPECT_EQ(dialogs->Messages()[0].Text.rfind(c.named, 0), 0u) << dialogs->Messages()[0].Text;
        EXPECT_EQ(Store(), "01k02k03k04k05k06ktwp") << c.numbers;
    }
}

TEST_F(BonusWindowTest, AnEmptyStoreIsNamedAndNotReloaded) {
    Load(6, 1);
    WriteLotterySettings("");
    ShowStore("");
    dialogs->QueueModal([](QDialog& dialog) {
        auto& form = static_cast<TbounsForm&>(dialog);
        form.RzEdit1->SetText("05");
        form.RzBitBtn1->click();
        return dialog.result();
    });
    Window().AddBounsNumber1->trigger();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    // An empty store is reported as a read error naming its path, and nothing is written to it.
    EXPECT_EQ(dialogs->Messages()[0].Text, "Read File Error: " + folder.File("Data/Tickets.Txt"));
    EXPECT_EQ(Store(), "");
}

// AddBonusNumber1 is enabled only when the store has tickets and the lottery has a bonus ball.
// AddBounsNumber1 stays enabled in all three cases.
TEST_F(BonusWindowTest, ThePopupItemNeedsTicketsAndABonusBall) {
    struct Case {
        int bonusBalls;
        bool tickets;
        bool enabled;
    };
    for (const Case c : {Case{1, false, false}, Case{0, true, false}, Case{1, true, true}}) {
        Load(6, c.bonusBalls);
        ShowStore(c.tickets ? "01k02ktwp" : "");
        Window().PopupMenu3Popup();
        EXPECT_EQ(Window().AddBonusNumber1->isEnabled(), c.enabled) << c.bonusBalls << " " << c.tickets;
        EXPECT_TRUE(Window().AddBounsNumber1->isEnabled());
    }
}

}  // namespace
