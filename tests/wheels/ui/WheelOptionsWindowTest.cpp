// The generator choice, the formula list, the advanced wheel options and the
// arranged-order dialog on the main window.
#include "SelectionWindowFixture.h"

#include "wheels/ui/U_ArrangeNumbers.h"

#include "platform/ui/QtText.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include <functional>

namespace {

using Texts = std::vector<std::string>;

// Each count adds one CRLF-ended copy of the line, so Lines(3, ...) yields a three-line file,
// which the tests below read back as a wheel of three combinations.
std::string Lines(int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line + "\r\n";
    return text;
}

// Every test starts on a 6-number lottery with four wheel files named by ticket size and count of
// selected numbers: three for fifteen numbers and one for sixteen.
class WheelOptionsWindowTest : public SelectionWindowTest {
protected:
    void SetUp() override {
        SelectionWindowTest::SetUp();
        LoadLottery(6);
        folder.WriteFile("Formula/06-15-A.Wheels", Lines(3, "1 2 3 4 5 6"));
        folder.WriteFile("Formula/06-15-B2.Wheels", Lines(12, "1 2 3 4 5 6"));
        // The lower-case extension keeps this file out of the list: the tests expect only A and B2
        // for fifteen numbers.
        folder.WriteFile("Formula/06-15-C.wheels", Lines(1, "1 2 3 4 5 6"));
        folder.WriteFile("Formula/06-16-D.Wheels", Lines(1, "1 2 3 4 5 6"));
        Window().RestoreBonusAndWheelOptions();  // the start shows the advanced options
    }
    // Item texts in list order; the tests expect the formula names without the key prefix or
    // extension.
    Texts Formulas() {
        Texts items;
        for (int i = 0; i < Window().ComFormula->count(); ++i)
            items.push_back(Window().ComFormula->itemText(i).toStdString());
        return items;
    }
    // Fifteen numbers match the 06-15 files written in SetUp.
    void SelectFifteen() { ClickNumbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}); }

    // Opens the arranged-order dialog and types the text; returns whether it
    // closed with OK.
    bool Arrange(const std::string& typed, std::string* shown = nullptr) {
        // The queued handler runs while the click below holds the dialog open, so the locals it
        // captures by reference are still alive.
        bool accepted = false;
        dialogs->QueueModal([&](QDialog& dialog) {
            auto& form = static_cast<TcustomwheelForm&>(dialog);
            if (shown) *shown = form.MemInfo->Text();
            form.MemInfo->SetText(typed);
            form.BitBtnBuild->click();
            accepted = form.result() == QDialog::Accepted;
            // A refused order leaves the dialog open after Build, so the handler closes it with
            // the other button before returning its result.
            if (!accepted) form.RzBitBtn1->click();
            return form.result();
        });
        Window().arrangeButton->click();
        return accepted;
    }
};

// Fifteen numbers on the wheel generator pick B2, the last formula, whose 12 lines make the count;
// the full wheel of 17 numbers gives C(17,6) = 12376.
TEST_F(WheelOptionsWindowTest, WheelsGeneratorListsTheFormulasOfTheKeyAndChoosesTheLast) {
    SelectFifteen();
    EXPECT_FALSE(Window().ComFormula->isEnabled());
    Window().Wheels1->trigger();
    EXPECT_TRUE(Window().RadWheels->isChecked());
    EXPECT_TRUE(Window().ComFormula->isEnabled());
    EXPECT_TRUE(Window().LabFormula->isEnabled());
    EXPECT_TRUE(Window().advwheelCheckBox->isEnabled());
    EXPECT_EQ(Formulas(), (Texts{"A", "B2"}));
    EXPECT_EQ(Window().ComFormula->currentIndex(), 1);
    EXPECT_EQ(Summary()[1], "Total: 12 Combinations.");

    Window().ComFormula->setCurrentIndex(0);
    // In Qt, setCurrentIndex does not emit activated, which only user choices raise, so the test
    // emits it as a user choice would.
    emit Window().ComFormula->activated(0);
    EXPECT_EQ(Summary()[1], "Total: 3 Combinations.");

    // Another number: the formulas of the new key.
    Button(16)->click();
    // With 16 numbers only the 06-16 file applies; with 17 no file matches and the count drops to
    // zero.
    EXPECT_EQ(Formulas(), Texts{"D"});
    EXPECT_EQ(Summary()[1], "Total: 1 Combinations.");
    Button(17)->click();
    EXPECT_EQ(Formulas(), Texts{});
    EXPECT_EQ(Summary()[1], "Total: 0 Combinations.");

    Window().FullWheels1->trigger();
    EXPECT_FALSE(Window().ComFormula->isEnabled());
    EXPECT_FALSE(Window().advwheelCheckBox->isEnabled());
    EXPECT_EQ(Summary()[1], "Total: 12376 Combinations.");
}

// The arrange dialog first opens on the selection in ascending two-digit form, later on the order
// in force; a click on another number then discards both the order and the advanced switch.
TEST_F(WheelOptionsWindowTest, AdvancedWheelUnlocksTheOptionsAndASelectionChangeCancelsThem) {
    ClickNumbers({5, 17, 33});
    Window().RadWheels->setChecked(true);
    EXPECT_FALSE(Window().advwheelCheckBox->isHidden());
    EXPECT_FALSE(Window().arrangeButton->isEnabled());
    Window().advwheelCheckBox->setChecked(true);
    EXPECT_TRUE(Window().arrangeButton->isEnabled());
    EXPECT_TRUE(Window().customwheelCheckBox->isEnabled());

    std::string prefilled;
    EXPECT_TRUE(Arrange("33 05 17", &prefilled));
    EXPECT_EQ(prefilled, "05 17 33");
    EXPECT_EQ(Window().ArrangedNumbers, (Texts{"33", "05", "17"}));
    EXPECT_EQ(Window().arrangeButton->FontColor(), TfrmMaim::OptionInForceColor);
    EXPECT_EQ(Summary()[2], "Selected Numbers: 33 05 17");
    // A single-digit 5 is kept as 05, matching the two-digit form of the other numbers.
    EXPECT_TRUE(Arrange("17 33 5", &prefilled));  // reopened on the order in force
    EXPECT_EQ(prefilled, "33 05 17");
    EXPECT_EQ(Window().ArrangedNumbers, (Texts{"17", "33", "05"}));

    Button(40)->click();
    EXPECT_FALSE(Window().advwheelCheckBox->isChecked());
    EXPECT_FALSE(Window().arrangeButton->isEnabled());
    EXPECT_EQ(Window().arrangeButton->FontColor(), TfrmMaim::OptionOffColor);
    EXPECT_TRUE(Window().ArrangedNumbers.empty());
}

TEST_F(WheelOptionsWindowTest, TheArrangedOrderMustBeTheSelectedNumbersEachOnce) {
    ClickNumbers({5, 12, 33, 40});
    Window().RadWheels->setChecked(true);
    Window().advwheelCheckBox->setChecked(true);
    // Three numbers and five are the wrong count for the four selected; 17 is not selected; 33
    // repeats; 012 has three digits.
    const std::pair<const char*, const char*> refused[] = {
        {"33 05 40", "Error Numbers Count"},
        {"33 05 40 12 17", "Error Numbers Count"},
        {"33 05 40 17", "Not among the selected numbers: 17."},
        {"33 05 40 33", "Typed more than once: 33."},
        {"33 05 40 012", "Not numbers of one or two digits: 012."},
    };
    for (const auto& [typed, named] : refused) {
        // Clearing first makes Messages()[0] the refusal of this attempt alone.
        dialogs->Clear();
        EXPECT_FALSE(Arrange(typed)) << typed;
        ASSERT_EQ(dialogs->Messages().size(), 1u) << typed;
        EXPECT_NE(dialogs->Messages()[0].Text.find(named), std::string::npos) << dialogs->Messages()[0].Text;
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Tip");
        EXPECT_TRUE(Window().ArrangedNumbers.empty());
        EXPECT_EQ(Window().arrangeButton->FontColor(), TfrmMaim::OptionOffColor);
    }
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Tip");
    // Extra spaces around and between the numbers are accepted, and the typed order is kept.
    EXPECT_TRUE(Arrange(" 33  05 40   12 "));
    EXPECT_EQ(Window().ArrangedNumbers, (Texts{"33", "05", "40", "12"}));
}

// A cancelled or empty file leaves the box unchecked; a loaded file of 50 lines sets the count to
// 50 until the box is cleared, when the 12 of B2 returns.
TEST_F(WheelOptionsWindowTest, ACustomWheelReplacesTheCountUntilItIsDropped) {
    SelectFifteen();
    Window().RadWheels->setChecked(true);
    Window().advwheelCheckBox->setChecked(true);
    folder.WriteFile("custom.Txt", Lines(50, "01 02 03 04 05 06"));

    dialogs->QueueFileName(std::nullopt);  // cancelled: nothing changes
    Window().customwheelCheckBox->setChecked(true);
    EXPECT_FALSE(Window().customwheelCheckBox->isChecked());
    EXPECT_EQ(Summary()[1], "Total: 12 Combinations.");

    dialogs->QueueFileName(folder.File("custom.Txt"));
    Window().customwheelCheckBox->setChecked(true);
    EXPECT_EQ(dialogs->FileDialogs().back().Filter, "Load Custom Wheel File(*.Txt)|*.Txt|*.txt");
    EXPECT_EQ(dialogs->FileDialogs().back().Title, "Load Custom Wheel File...");
    EXPECT_EQ(Window().CustomWheelLines.size(), 50u);
    EXPECT_EQ(Window().customwheelCheckBox->FontColor(), TfrmMaim::OptionInForceColor);
    EXPECT_EQ(Summary()[1], "Total: 50 Combinations.");

    Window().customwheelCheckBox->setChecked(false);
    EXPECT_EQ(Window().customwheelCheckBox->FontColor(), TfrmMaim::OptionOffColor);
    EXPECT_EQ(Summary()[1], "Total: 12 Combinations.");

    folder.WriteFile("empty.Txt", "");
    dialogs->QueueFileName(folder.File("empty.Txt"));
    Window().customwheelCheckBox->setChecked(true);
    EXPECT_FALSE(Window().customwheelCheckBox->isChecked());
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "Load Custom Wheel File Error!");
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error!");

    // The window's other file loads share the open dialog, and its caption with it.
    dialogs->QueueFileName(std::nullopt);
    Window().LoadSelectedNumbers1->trigger();
    EXPECT_EQ(dialogs->FileDialogs().back().Filter, "Numbers file(*.Num)|*.Num");
    EXPECT_EQ(dialogs->FileDialogs().back().Title, "Load Custom Wheel File...");
}

// Seven numbers on k = 6 give C(7,6) = 7 tickets; three bonus numbers in mode all triple that to
// 21, and clearing the memo brings back 7.
TEST_F(WheelOptionsWindowTest, TheBonusMemoMultipliesTheCountInModeAllAndItsClearResetsIt) {
    // Reloaded with one bonus ball, since the lottery from SetUp has none.
    UseTestLottery("From=49\r\nMatch=6\r\nBouns=1\r\nBounsCount=20\r\n");
    Window().LoadCurrentLottery();
    Window().bounsMemo->SetText("01 02 03");
    Window().allbRadioButton->setChecked(true);
    ClickNumbers({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(Summary()[1], "Total: 21 Combinations.");
    Window().bomclearButton->click();
    EXPECT_EQ(Window().bounsMemo->Text(), "");
    EXPECT_EQ(Summary()[1], "Total: 7 Combinations.");
}

TEST_F(WheelOptionsWindowTest, TheGeneratorChoiceAndFormulaComeBackAtStart) {
    // A saved ForWIndex of 2 brings back the wheel generator and FormulaIndex 0 picks A, hence 3
    // combinations.
    WriteLotterySettings("ForWIndex=2\r\nFormulaIndex=0\r\n");
    // The window's settings file is pointed at the one just written, so the restore reads it.
    Window().RzRegIniFile.SetPath(folder.File("Test/Current_Set.ini"));
    Window().RestoreGeneratorSelection("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15");
    EXPECT_TRUE(Window().RadWheels->isChecked());
    EXPECT_EQ(Formulas(), (Texts{"A", "B2"}));
    EXPECT_EQ(Window().ComFormula->currentIndex(), 0);
    EXPECT_EQ(Summary()[1], "Total: 3 Combinations.");

    Window().ComFormula->setCurrentIndex(1);
    Window().SaveGeneratorSelection();
    TIniFile saved(folder.File("Test/Current_Set.ini"));
    // Both defaults differ from the expected values, so a missing key fails the check.
    EXPECT_EQ(saved.ReadInteger("LotteryParam", "ForWIndex", 0), 2);
    EXPECT_EQ(saved.ReadInteger("LotteryParam", "FormulaIndex", -1), 1);
}

// The Standard page gives the filter panel its room: with every wheel option
// on show it needs hardly more width than its number buttons, and at the
// window's designed size each command, option and the summary still read whole.
TEST_F(WheelOptionsWindowTest, TheStandardPageNeedsNoMoreWidthThanItsNumberButtons) {
    TfrmMaim& w = Window();
    w.Wheels1->trigger();
    w.resize(904, 641);
    w.show();
    // Sizes and visibility are read after the show has been processed, so the layouts have been
    // applied.
    QApplication::processEvents();
    ASSERT_TRUE(w.advwheelCheckBox->isVisible());
    // 10 * 27 + 9 * 2 = 288, so the page may ask for at most 308 pixels.
    const int buttons = 10 * 27 + 9 * 2;
    EXPECT_LE(w.GenRzPageControl->minimumSizeHint().width(), buttons + 20);

    // The selection commands and the wheel options, the number buttons aside.
    const QWidget* numberButtons = w.SelectionRegion->findChild<QWidget*>("NumberButtonsPanel");
    // Only direct children of the number buttons panel are left out, since each control's own
    // parent is compared.
    std::vector<QAbstractButton*> controls;
    for (QAbstractButton* control : w.SelectionRegion->findChildren<QAbstractButton*>()) {
        if (control->isVisible() && control->parentWidget() != numberButtons) controls.push_back(control);
    }
    // The lower bound keeps the loop below from passing with nothing to check.
    ASSERT_GE(controls.size(), 10u);
    // The summary of a dozen numbers reads whole, without scrolling.
    ClickNumbers({3, 7, 12, 18, 21, 27, 33, 38, 41, 44, 45, 47});
    QApplication::processEvents();
    // A zero maximum means the summary needs no vertical scroll.
    EXPECT_EQ(w.MemInfo->verticalScrollBar()->maximum(), 0);
    // The region's right edge in window coordinates, the same frame as each control's mapped right
    // edge below.
    const int regionRight = w.SelectionRegion->mapTo(&w, QPoint(w.SelectionRegion->width(), 0)).x();
    for (QAbstractButton* control : controls) {
        SCOPED_TRACE(FromQ(control->text()));
        if (const auto* command = qobject_cast<const QPushButton*>(control)) {
            // A push button with a menu draws an indicator beside its text, so its width joins the
            // text width and an 8-pixel margin.
            const int mark = command->menu() ? command->style()->pixelMetric(QStyle::PM_MenuButtonIndicator) : 0;
            EXPECT_GE(command->width(), command->fontMetrics().horizontalAdvance(command->text()) + mark + 8);
        } else {
            EXPECT_GE(control->width(), control->minimumSizeHint().width());
        }
        EXPECT_LE(control->mapTo(&w, QPoint(control->width(), 0)).x(), regionRight);
        // geometry() is relative to the parent, so overlap is compared only between siblings.
        for (const QAbstractButton* other : controls) {
            if (other != control && other->parentWidget() == control->parentWidget()) {
                EXPECT_FALSE(control->geometry().intersects(other->geometry())) << FromQ(other->text());
            }
        }
    }
}

}  // namespace
