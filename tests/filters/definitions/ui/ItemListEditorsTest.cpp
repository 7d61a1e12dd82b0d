// The editors of the item-list filters (kinds 22 to 37) as the condition edit's
// button opens them: their set-up per kind, the items they build and load back,
// the memo Ok writes, the advanced filter files, the residue groups and the
// number picker they open.
#include "assistant/ui/U_AssistantFilter.h"
#include "filters/definitions/ui/FiltersTableFixture.h"
#include "filters/definitions/ui/U_NumberPanel.h"
#include "filters/definitions/ui/U_FilterTextEditer.h"
#include "filters/definitions/ui/U_adv1filtersForm.h"
#include "filters/definitions/ui/U_adv2Form.h"
#include "platform/db/Query.h"
#include "platform/ui/CheckGroup.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/DBEditEh.h"
#include "platform/text/Convert.h"
#include "platform/ui/QtText.h"
#include "support/AccentedLotteryName.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The shipped row of a kind: ID = kind + 29.
int RowOf(int kind) { return kind + 29; }

// Collects the combo box's entries in display order, so that a whole list can be compared in one
// expectation. An empty box gives an empty vector.
std::vector<std::string> ComboItems(const QComboBox* box) {
    std::vector<std::string> items;
    for (int i = 0; i < box->count(); ++i) items.push_back(FromQ(box->itemText(i)));
    return items;
}

// Does the same for a check group through Count and ItemText. The tests use it to compare the
// residue or divisor captions an advanced editor offers, such as "0" to "6" for division by 7.
std::vector<std::string> GroupItems(const TRzCheckGroup* group) {
    std::vector<std::string> items;
    for (int i = 0; i < group->Count(); ++i) items.push_back(group->ItemText(i));
    return items;
}

// Open builds a lottery and shows the main window, and Edit drives one modal editor through the
// condition edit's button. The static helpers act on either editor through the TItemListEditorForm
// base they share.
class ItemListEditorsTest : public FiltersTableTest {
protected:
    // A lottery of `main` numbers from `highest` with `bonus` bonus balls.
    void Open(int highest = 49, int main = 5, int bonus = 0) {
        // The settings are CRLF-separated key=value lines. For example, Open(39) writes
        // "From=39\r\nMatch=5\r\nBouns=0\r\n".
        UseTestLottery("From=" + std::to_string(highest) + "\r\nMatch=" + std::to_string(main) +
                       "\r\nBouns=" + std::to_string(bonus) + "\r\n");
        // Builds ten drawings. Drawing k holds main + bonus consecutive numbers starting at k + 1,
        // so with five main numbers and no bonus, drawing 3 holds 4 5 6 7 8.
        std::string drawings;
        for (int k = 1; k <= 10; ++k) {
            drawings += std::to_string(k) + "/1/2000";
            for (int i = 1; i <= main + bonus; ++i) drawings += " " + std::to_string(i + k);
            drawings += "\r\n";
        }
        WriteDrawings(drawings);
        WriteLotterySettings("DraingsIndex=0\r\n");
        // The main window is shown and pending events are run before any editor opens. The Clear
        // afterwards drops whatever messages start-up recorded, so each test counts only the
        // messages its own steps produce.
        Window().show();
        QApplication::processEvents();
        dialogs->Clear();
    }

    // Presses the condition edit's button on the kind's row; the editor it shows
    // is handed to `use`, which acts as the user and returns the modal result.
    template <class Editor>
    void Edit(int kind, const std::function<void(Editor&)>& use) {
        // Reopening QueFilters on the single row with ID kind + 29 makes that row the record the
        // condition edit's button works on. For example, kind 25 selects ID 54 and kind 37 selects
        // ID 66.
        TADOQuery& filters = DataMod->QueFilters;
        filters.Close();
        filters.SetSQL("select * from Filters where ID=" + std::to_string(RowOf(kind)));
        filters.Open();
        // The handler runs while the editor is modal. The dynamic_cast checks that the shown
        // dialog has the expected editor type and prints its class name if it does not. The value
        // returned is whatever result the user's button set on the dialog.
        dialogs->QueueModal([&](QDialog& dialog) {
            auto* editor = dynamic_cast<Editor*>(&dialog);
            EXPECT_NE(editor, nullptr) << dialog.metaObject()->className();
            if (editor) use(*editor);
            return dialog.result();
        });
        // Triggering the edit button runs the editor to its end before returning. Afterwards the
        // queued handler must have been consumed, and both global editor pointers must be null
        // again, so no editor outlives its modal run.
        Window().condDBEditEh->EditButtons0->trigger();
        EXPECT_EQ(dialogs->PendingModals(), 0u);
        EXPECT_EQ(adv1Form, nullptr);
        EXPECT_EQ(adv2Form, nullptr);
    }
    // Edit1 and Edit2 fix the editor type for the Tadv1Form and Tadv2Form kinds. Tests that treat
    // both editors alike call Edit with the shared base type instead.
    void Edit1(int kind, const std::function<void(Tadv1Form&)>& use) { Edit<Tadv1Form>(kind, use); }
    void Edit2(int kind, const std::function<void(Tadv2Form&)>& use) { Edit<Tadv2Form>(kind, use); }

    static std::vector<std::string> Items(const TItemListEditorForm& f) { return f.Items(); }
    // First clears every position through the Clear button's handler, then ticks 1-based
    // positions. Tick(f, {2, 6}) ticks indexes 1 and 5, and an empty list leaves every position
    // unticked.
    static void Tick(TItemListEditorForm& f, const std::vector<int>& positions) {
        f.clearBitBtnClick();
        for (int p : positions) f.seposCheckList->SetChecked(p - 1, true);
    }
    // Replace and the deletes act on the current row that this sets.
    static void Select(TItemListEditorForm& f, int row) { f.conListBox->setCurrentRow(row); }
    // Returns only the texts of the recorded messages, in the order they were shown, so they can
    // be compared with the expected wording.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& message : dialogs->Messages()) texts.push_back(message.Text);
        return texts;
    }
};

// ===== Set-up per kind ========================================================

TEST_F(ItemListEditorsTest, TheCombinedKindsOfferTheirSubConditionsAndTheRangeKindItsNumbers) {
    // A highest number of 39 fixes the range combos of kind 25 below at the entries 01 to 39.
    Open(39);
    Edit1(22, [](Tadv1Form& f) {
        // While the editor is modal, the global adv1Form points at it; Edit checks that it is null
        // again once the editor has closed.
        EXPECT_EQ(adv1Form, &f);
        EXPECT_EQ(FromQ(f.windowTitle()), "Adv Number Count");
        EXPECT_EQ(ComboItems(f.fnameRzComboBox), (std::vector<std::string>{"Odd", "Even", "High", "Low", "Prime"}));
        EXPECT_EQ(f.fnameRzComboBox->currentIndex(), 0);
        // Kind 22 shows the sub-condition combo and the condition row. It hides the range, numbers
        // and picker controls that other kinds use.
        for (QWidget* shown : std::initializer_list<QWidget*>{f.seLabel, f.fnameRzComboBox, f.fconditionEdit, f.tjLabel,
                                                              f.Label4, f.assitBtn})
            EXPECT_TRUE(shown->isVisible()) << FromQ(shown->objectName());
        for (QWidget* hidden :
             std::initializer_list<QWidget*>{f.intervaltcLabel, f.intervaltc2Label, f.Intervalt1ComboBox,
                                             f.Intervalt2ComboBox, f.RzEdit1, f.senumberRzBitBtn, f.numberLabel})
            EXPECT_FALSE(hidden->isVisible()) << FromQ(hidden->objectName());
        // The captions of the shared skeleton.
        EXPECT_EQ(f.Label3->Caption(), "Filtering Contain Positions:");
        EXPECT_EQ(f.selallBitBtn->Caption(), "Sel All");
        EXPECT_EQ(f.clearBitBtn->Caption(), "Clear");
        EXPECT_EQ(f.numberLabel->Caption(), "Numbers:");
        EXPECT_EQ(f.senumberRzBitBtn->Caption(), "Select Number");
        EXPECT_EQ(f.seLabel->Caption(), "Select:");
        EXPECT_EQ(f.intervaltcLabel->Caption(), "Range:");
        EXPECT_EQ(f.tjLabel->Caption(), "Condition:");
        EXPECT_EQ(f.Label4->Caption(), "Formate: 1-2 5 7");
        EXPECT_EQ(f.assitBtn->Caption(), "Assistant(&A)");
        EXPECT_EQ(f.addBitBtn->Caption(), "Add =>");
        EXPECT_EQ(f.repBitBtn->Caption(), "Replace >=");
        EXPECT_EQ(f.delBitBtn->Caption(), "Delete <=");
        EXPECT_EQ(f.delallBitBtn->Caption(), "Del All");
        EXPECT_EQ(f.editBitBtn->Caption(), "Edit");
        EXPECT_EQ(f.Label2->Caption(), "Conditions:");
        EXPECT_EQ(f.totalLabel->Caption(), "Total: 0");
        EXPECT_EQ(f.CheckRight->Caption(), "Logical Condition:");
        EXPECT_EQ(ComboItems(f.ComboRight), (std::vector<std::string>{"AND", "OR"}));
        EXPECT_EQ(f.saveBitBtn->Caption(), "Save");
        EXPECT_EQ(f.loadBitBtn->Caption(), "Load");
        EXPECT_EQ(f.BitBtnOk->Caption(), "Ok(&O)");
        EXPECT_EQ(f.BitBtnCnacel->Caption(), "Closel(&C)");
        EXPECT_EQ(f.RzPageControl1->tabText(0), QStringLiteral("Advanced Filters"));
    });
    // Kinds 23 and 24 use the same editor with 7 and 8 sub-conditions. Only the counts are checked
    // here, plus the entry kind 24 starts on.
    Edit1(23, [](Tadv1Form& f) { EXPECT_EQ(f.fnameRzComboBox->count(), 7); });
    Edit1(24, [](Tadv1Form& f) {
        EXPECT_EQ(f.fnameRzComboBox->count(), 8);
        EXPECT_EQ(f.fnameRzComboBox->Text(), "Successive");
    });
    // Kind 25 replaces the sub-condition combo with two range combos. Both list every number up to
    // the highest, padded to two digits, and they start at 01 and 10.
    Edit1(25, [](Tadv1Form& f) {
        std::vector<std::string> numbers;
        for (int n = 1; n <= 39; ++n) numbers.push_back((n < 10 ? "0" : "") + std::to_string(n));
        EXPECT_EQ(ComboItems(f.Intervalt1ComboBox), numbers);
        EXPECT_EQ(ComboItems(f.Intervalt2ComboBox), numbers);
        EXPECT_EQ(f.Intervalt1ComboBox->Text(), "01");
        EXPECT_EQ(f.Intervalt2ComboBox->Text(), "10");
        EXPECT_TRUE(f.Intervalt1ComboBox->isVisible());
        EXPECT_TRUE(f.intervaltc2Label->isVisible());
        EXPECT_FALSE(f.fnameRzComboBox->isVisible());
        EXPECT_FALSE(f.RzEdit1->isVisible());
    });
    // Kind 27 takes a group of numbers instead of a condition. The numbers box and the picker
    // button are shown, while the condition row and both combos are hidden.
    Edit1(27, [](Tadv1Form& f) {
        EXPECT_TRUE(f.RzEdit1->isVisible());
        EXPECT_TRUE(f.senumberRzBitBtn->isVisible());
        for (QWidget* hidden : std::initializer_list<QWidget*>{f.fconditionEdit, f.tjLabel, f.Label4, f.assitBtn,
                                                               f.fnameRzComboBox, f.Intervalt1ComboBox})
            EXPECT_FALSE(hidden->isVisible()) << FromQ(hidden->objectName());
    });
}

TEST_F(ItemListEditorsTest, TheDivisorKindsOfferTheirResiduesAndTheMultipleKindItsDivisors) {
    Open(49);
    // The row's caption is set to "Multiples", yet kind 37 expects a different window title and
    // group caption below, so those do not come from Condition_Caption.
    Set(RowOf(37), "Condition_Caption", "Multiples");
    // Kind 33 offers the residues 0 to 6 of division by 7 as ticks. Its group caption names the
    // division and ends in ": ".
    Edit2(33, [](Tadv2Form& f) {
        EXPECT_EQ(adv2Form, &f);
        EXPECT_EQ(FromQ(f.windowTitle()), "Divided by 7");
        EXPECT_TRUE(f.residueCheckGroup->isVisible());
        EXPECT_EQ(f.residueCheckGroup->Caption(), "Divided by 7: ");
        EXPECT_EQ(GroupItems(f.residueCheckGroup), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
        EXPECT_FALSE(f.senumberRzBitBtn->isVisible());
        EXPECT_TRUE(f.RzEdit1->isVisible());
        EXPECT_TRUE(f.assitBtn->isVisible());
        EXPECT_EQ(f.StatisticBitBtn->Caption(), "Statistic");
    });
    // Kind 37 offers its divisors in descending order: 7, 5, 3, 2, 1.
    Edit2(37, [](Tadv2Form& f) {
        EXPECT_EQ(FromQ(f.windowTitle()), "Multiple Filter");
        EXPECT_EQ(f.residueCheckGroup->Caption(), "Select multiple: ");
        EXPECT_EQ(GroupItems(f.residueCheckGroup), (std::vector<std::string>{"7", "5", "3", "2", "1"}));
    });
    // Kind 28 has no residue group and no assistant. It picks one locked number from a combo
    // holding every number up to the highest (49 here, starting at 01), and the picker fills its
    // group.
    Edit2(28, [](Tadv2Form& f) {
        EXPECT_FALSE(f.residueCheckGroup->isVisible());
        EXPECT_FALSE(f.assitBtn->isVisible());
        EXPECT_TRUE(f.senumberRzBitBtn->isVisible());
        EXPECT_EQ(f.Label1->Caption(), "Locked Number:");
        EXPECT_EQ(f.lockedComboBox->count(), 49);
        EXPECT_EQ(f.lockedComboBox->Text(), "01");
    });
}

TEST_F(ItemListEditorsTest, TheMemoFillsTheListAndTheLogicalCondition) {
    Open();
    // A memo holds the items joined by "|", then "$", then 0 or 1 for the logical-condition tick,
    // then the logic text. For example, "$0OR" is an empty list, unticked, with OR.
    struct Case {
        const char* Memo;
        std::vector<std::string> Items;
        bool Ticked;
        const char* Logic;
    } const cases[] = {
        {"Odd[1 2 3 4 5 ][2-3]|Prime[1 2 3 4 5 ][0-1]|$1AND",
         {"Odd[1 2 3 4 5 ][2-3]", "Prime[1 2 3 4 5 ][0-1]"},
         true,
         "AND"},
        {"Odd[1 ][2]|$0OR", {"Odd[1 ][2]"}, false, "OR"},
        {"", {}, false, "AND"},
        {"$1&&", {}, true, "AND"},
        {"Odd[1 ][2]||$1##", {"Odd[1 ][2]", ""}, true, "OR"},
        {"$12-3", {}, true, "2-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Memo);
        Set(RowOf(22), "Condition_Memo", c.Memo);
        Edit1(22, [&](Tadv1Form& f) {
            EXPECT_EQ(Items(f), c.Items);
            EXPECT_EQ(f.CheckRight->isChecked(), c.Ticked);
            // The logic combo follows the tick: it is enabled only while the logical condition is
            // ticked.
            EXPECT_EQ(f.ComboRight->isEnabled(), c.Ticked);
            EXPECT_EQ(f.ComboRight->Text(), c.Logic);
            // The total counts every list item, empty ones included.
            EXPECT_EQ(f.totalLabel->Caption(), "Total: " + std::to_string(c.Items.size()));
        });
    }
    // Every memo in the table is readable, so no warning appears for any of them.
    EXPECT_TRUE(dialogs->Messages().empty());
}

// A stored condition the editor cannot read whole (one saved before its boxes
// refused "|", or from an older filter set) neither locks the editor nor comes
// back altered: the editor says so, naming the filter, and opens with the
// items it can read and its own logical condition; closed, it leaves the row
// as it was, and Ok stores what it shows.
TEST_F(ItemListEditorsTest, AStoredConditionTheEditorCannotReadOpensWithTheItemsItCanRead) {
    Open();
    struct Case {
        int kind;
        std::string memo;
        std::vector<std::string> items;
        std::string opens;
        std::string stored;  // by Ok over what the editor shows
    };
    // Ok stores the readable items followed by "|$0AND", the editor's own unticked AND, because
    // the tail it could not read is dropped. When no item can be read, Ok stores just "$0AND".
    const Case cases[] = {
        {25,
         "01-10[1 2 3 4 5 ][1]|$11|2",
         {"01-10[1 2 3 4 5 ][1]"},
         "with the one item it can read",
         "01-10[1 2 3 4 5 ][1]|$0AND"},
        {22, "Odd[1 ][2]|$xAND", {"Odd[1 ][2]"}, "with the one item it can read", "Odd[1 ][2]|$0AND"},
        {26,
         "03 07[1 ][1]|09[1 ][0]|$11OR|$0AND",
         {"03 07[1 ][1]", "09[1 ][0]"},
         "with the 2 items it can read",
         "03 07[1 ][1]|09[1 ][0]|$0AND"},
        {31, "03 08", {}, "with no item", "$0AND"},
        {28, "07[3 12][1 ][1]|", {"07[3 12][1 ][1]"}, "with the one item it can read", "07[3 12][1 ][1]|$0AND"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memo);
        Set(RowOf(c.kind), "Condition_Memo", c.memo);
        const std::string caption = Column(RowOf(c.kind), "Condition_Caption");
        // Each memo is opened twice: first closed with Cancel, which must leave the row untouched,
        // then closed with Ok, which rewrites it. The warning appears on both openings.
        for (const bool ok : {false, true}) {
            dialogs->Clear();
            Edit<TItemListEditorForm>(c.kind, [&](TItemListEditorForm& f) {
                EXPECT_EQ(Items(f), c.items);
                EXPECT_EQ(f.totalLabel->Caption(), "Total: " + std::to_string(c.items.size()));
                EXPECT_FALSE(f.CheckRight->isChecked());
                EXPECT_EQ(f.ComboRight->Text(), "AND");
                if (ok) {
                    f.BitBtnOk->click();
                } else {
                    f.BitBtnCnacel->click();
                }
            });
            ASSERT_EQ(dialogs->Messages().size(), 1u);
            EXPECT_EQ(dialogs->Messages()[0].Caption, "Warning");
            // The warning quotes the memo through QuoteForMessage and names the filter by the
            // caption read from the row before editing.
            EXPECT_EQ(dialogs->Messages()[0].Text,
                      "The stored condition \"" + QuoteForMessage(c.memo) + "\" of the filter \"" + caption +
                          "\" cannot be read. The editor opens " + c.opens +
                          "; Ok replaces the stored condition with what the editor shows, and without Ok it stays as "
                          "it is.");
            EXPECT_EQ(Column(RowOf(c.kind), "Condition_Memo"), ok ? c.stored : c.memo);
        }
        // What Ok stored opens without a word.
        dialogs->Clear();
        // What Ok stored is readable, so the third opening shows the same items with no warning.
        Edit<TItemListEditorForm>(c.kind, [&](TItemListEditorForm& f) { EXPECT_EQ(Items(f), c.items); });
        EXPECT_TRUE(dialogs->Messages().empty());
    }
}

// ===== Items ====================================================================

TEST_F(ItemListEditorsTest, AddBuildsTheItemOfTheKindAndRefusesAnEmptyCondition) {
    Open();
    Edit1(22, [&](Tadv1Form& f) {
        // Add with an empty condition shows its refusal and adds nothing.
        f.addBitBtn->click();
        EXPECT_EQ(Messages(), std::vector<std::string>{"[Condition] can't empty!"});
        EXPECT_TRUE(Items(f).empty());
        // Index 1 is Even. With positions 1 and 3 and condition 1-2, the item is "Even[1 3
        // ][1-2]", where each ticked position is followed by a space inside the first brackets.
        f.fnameRzComboBox->setCurrentIndex(1);
        Tick(f, {1, 3});
        f.fconditionEdit->SetText("1-2");
        f.addBitBtn->click();
        EXPECT_EQ(Items(f), std::vector<std::string>{"Even[1 3 ][1-2]"});
        EXPECT_EQ(f.totalLabel->Caption(), "Total: 1");
    });
    dialogs->Clear();
    Edit1(27, [&](Tadv1Form& f) {
        // Kind 27 trims the numbers box, so " 5 9 " becomes "5 9". Its item has no condition part,
        // and its positions default to all five.
        f.RzEdit1->SetText(" 5 9 ");
        f.addBitBtn->click();
        EXPECT_EQ(Items(f), std::vector<std::string>{"5 9[1 2 3 4 5 ]"});
    });
    Edit2(28, [&](Tadv2Form& f) {
        // Kind 28 puts the locked number first (index 6 is 07), then the group in its own
        // brackets, then positions and condition. Add refuses an empty group with a message of its
        // own.
        f.lockedComboBox->setCurrentIndex(6);
        f.fconditionEdit->SetText("1-2");
        f.addBitBtn->click();
        EXPECT_EQ(Messages(), std::vector<std::string>{"[Number] can't empty!"});
        EXPECT_TRUE(Items(f).empty());
        f.RzEdit1->SetText("3 12 25");
        f.addBitBtn->click();
        EXPECT_EQ(Items(f), std::vector<std::string>{"07[3 12 25][1 2 3 4 5 ][1-2]"});
        // Replace checks the condition only: an empty group is taken.
        f.RzEdit1->SetText("");
        f.fconditionEdit->SetText("0");
        Select(f, 0);
        f.repBitBtn->click();
        EXPECT_EQ(Items(f), std::vector<std::string>{"07[][1 2 3 4 5 ][0]"});
    });
    // The condition refusal was cleared before kind 27 opened, so only the Number refusal is left.
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(ItemListEditorsTest, ReplaceAndTheDeletesWorkOnTheSelectedItem) {
    Open();
    Set(RowOf(22), "Condition_Memo", "Odd[1 ][1]|Even[1 ][2]|High[1 ][3]|$1AND");
    Edit1(22, [&](Tadv1Form& f) {
        // With no current row, Replace does nothing at all, not even the empty-condition message
        // it would otherwise show.
        f.conListBox->clearSelection();
        f.conListBox->setCurrentRow(-1);
        f.fconditionEdit->SetText("");
        f.repBitBtn->click();  // no item selected: nothing, not even the message
        EXPECT_TRUE(Messages().empty());

        // Replace rebuilds the item from the controls: the sub-condition is still its first entry,
        // Odd, and all five positions are ticked by default. Row 1 therefore becomes "Odd[1 2 3 4
        // 5 ][4]" and stays current.
        f.fconditionEdit->SetText("4");
        Select(f, 1);
        f.repBitBtn->click();
        EXPECT_EQ(Items(f), (std::vector<std::string>{"Odd[1 ][1]", "Odd[1 2 3 4 5 ][4]", "High[1 ][3]"}));
        EXPECT_EQ(f.conListBox->currentRow(), 1);

        f.delBitBtn->click();  // an inner item: the next moves into its place, selected
        EXPECT_EQ(Items(f), (std::vector<std::string>{"Odd[1 ][1]", "High[1 ][3]"}));
        EXPECT_EQ(f.conListBox->selectedItems().size(), 1);
        EXPECT_EQ(f.conListBox->currentRow(), 1);
        f.DeleteSelected1->trigger();  // the list's popup: the last item, none selected
        EXPECT_EQ(Items(f), std::vector<std::string>{"Odd[1 ][1]"});
        EXPECT_TRUE(f.conListBox->selectedItems().empty());
        EXPECT_EQ(f.totalLabel->Caption(), "Total: 1");

        // Delete All empties the list and resets the total to 0. The popup's three action texts
        // are checked afterwards.
        f.DeleteAll1->trigger();
        EXPECT_TRUE(Items(f).empty());
        EXPECT_EQ(f.totalLabel->Caption(), "Total: 0");
        EXPECT_EQ(FromQ(f.DeleteSelected1->text()), "Delete Selected");
        EXPECT_EQ(FromQ(f.DeleteAll1->text()), "Delete All");
        EXPECT_EQ(FromQ(f.Edit1->text()), "Edit");
    });
}

TEST_F(ItemListEditorsTest, ADoubleClickLoadsTheItemBackIntoTheControls) {
    Open();
    Set(RowOf(25), "Condition_Memo", "05-20[2 4 ][1-2]|$1AND");
    Edit1(25, [&](Tadv1Form& f) {
        // A double click parses the selected item back into the controls. "05-20[2 4 ][1-2]" sets
        // the range combos to 05 and 20, ticks only positions 2 and 4, and sets the condition to
        // 1-2.
        Select(f, 0);
        f.conListBoxDblClick();
        EXPECT_EQ(f.Intervalt1ComboBox->Text(), "05");
        EXPECT_EQ(f.Intervalt2ComboBox->Text(), "20");
        EXPECT_EQ(f.seposCheckList->Ticks(), (std::vector<bool>{false, true, false, true, false}));
        EXPECT_EQ(f.fconditionEdit->Text(), "1-2");
    });
    Set(RowOf(28), "Condition_Memo", "07[3 12 25][1 2 3 4 5 ][1-2]|$1AND");
    Edit2(28, [&](Tadv2Form& f) {
        // Every tick is cleared first, so that reading back the positions [1 2 3 4 5 ] shows as
        // all five ticks set.
        Tick(f, {});
        Select(f, 0);
        f.conListBoxDblClick();
        EXPECT_EQ(f.lockedComboBox->Text(), "07");
        EXPECT_EQ(f.RzEdit1->Text(), "3 12 25");
        EXPECT_EQ(f.seposCheckList->Ticks(), std::vector<bool>(5, true));
        EXPECT_EQ(f.fconditionEdit->Text(), "1-2");
    });
    // A divisor item fills the group and positions; the residue ticks stay.
    Set(RowOf(29), "Condition_Memo", "03 06 09[1 ][0-1]|$1AND");
    Edit2(29, [&](Tadv2Form& f) {
        // Residue 2 is ticked before the load, so the test can show that loading an item leaves
        // the residue ticks as they were.
        f.residueCheckGroup->SetChecked(2, true);
        Select(f, 0);
        f.conListBoxDblClick();
        EXPECT_EQ(f.RzEdit1->Text(), "03 06 09");
        EXPECT_TRUE(f.residueCheckGroup->Checked(2));
        EXPECT_EQ(f.seposCheckList->Ticks(), (std::vector<bool>{true, false, false, false, false}));
    });
    // Positions that are not a number list: the head is taken, the rest stays.
    Set(RowOf(26), "Condition_Memo", "3 7[1 x][0-1]|$1AND");
    Edit1(26, [&](Tadv1Form& f) {
        f.fconditionEdit->SetText("keep");
        Select(f, 0);
        // Goes through the list's own itemDoubleClicked signal rather than calling
        // conListBoxDblClick directly.
        f.conListBox->itemDoubleClicked(f.conListBox->item(0));
        EXPECT_EQ(f.RzEdit1->Text(), "3 7");
        // "1 x" is not a number list. The numbers 3 7 still load, but the condition keeps "keep"
        // and the ticks keep their defaults.
        EXPECT_EQ(f.fconditionEdit->Text(), "keep");
        EXPECT_EQ(f.seposCheckList->Ticks(), std::vector<bool>(5, true));
    });
    // Only the malformed kind 26 item produced a message, and it is an Error.
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
}

// ===== Ok ==========================================================================

TEST_F(ItemListEditorsTest, OkWritesMemoPlaceholderAndPositionsAndCloseWritesNothing) {
    // One bonus ball gives six positions.
    Open(49, 5, 1);
    // Both columns are emptied first, so that what Ok writes into them can be seen.
    Set(RowOf(22), "IncludePos", "");
    Set(RowOf(22), "Condition", "");
    Edit1(22, [&](Tadv1Form& f) {
        // The main positions ticked, not the bonus one.
        EXPECT_EQ(f.seposCheckList->Ticks(), (std::vector<bool>{true, true, true, true, true, false}));
        // Adds two items: Odd (index 0) with 2-3, then Prime (index 4) with 0-1. Ticking the
        // logical condition makes the tail $1AND.
        f.fconditionEdit->SetText("2-3");
        f.addBitBtn->click();
        f.fnameRzComboBox->setCurrentIndex(4);
        f.fconditionEdit->SetText("0-1");
        f.addBitBtn->click();
        f.CheckRight->setChecked(true);
        f.BitBtnOk->click();
    });
    EXPECT_EQ(Column(RowOf(22), "Condition_Memo"), "Odd[1 2 3 4 5 ][2-3]|Prime[1 2 3 4 5 ][0-1]|$1AND");
    // Condition receives the placeholder "......". IncludePos receives the ticked positions joined
    // by single spaces with no trailing space, unlike the bracket form inside the items.
    EXPECT_EQ(Column(RowOf(22), "Condition"), "......");
    EXPECT_EQ(Column(RowOf(22), "IncludePos"), "1 2 3 4 5");

    Edit1(22, [&](Tadv1Form& f) {
        EXPECT_TRUE(f.CheckRight->isChecked());
        // Unticking and choosing OR gives the tail $0OR. Tick(f, {2, 6}) stores IncludePos "2 6",
        // where 6 is the bonus position.
        f.CheckRight->setChecked(false);
        f.ComboRight->SetText("OR");
        Tick(f, {2, 6});
        f.BitBtnOk->click();
    });
    EXPECT_EQ(Column(RowOf(22), "Condition_Memo"), "Odd[1 2 3 4 5 ][2-3]|Prime[1 2 3 4 5 ][0-1]|$0OR");
    EXPECT_EQ(Column(RowOf(22), "IncludePos"), "2 6");

    // An empty line from the line editor stays an empty item; an empty list
    // leaves only the tail.
    Edit1(22, [&](Tadv1Form& f) {
        // The line editor is a modal dialog of its own. Its handler replaces the whole text,
        // keeping an empty middle line, and accepts it with Ok.
        dialogs->QueueModal([](QDialog& dialog) {
            auto& lines = static_cast<TftexteditForm&>(dialog);
            lines.textMemo->SetText("Odd[1 ][1]\n\nEven[1 ][2]");
            lines.BitBtnOk->click();
            return QDialog::Accepted;
        });
        f.editBitBtn->click();
        EXPECT_EQ(Items(f), (std::vector<std::string>{"Odd[1 ][1]", "", "Even[1 ][2]"}));
        EXPECT_EQ(f.totalLabel->Caption(), "Total: 3");
        f.BitBtnOk->click();
    });
    // The empty item keeps its place as an empty field between two "|" separators.
    EXPECT_EQ(Column(RowOf(22), "Condition_Memo"), "Odd[1 ][1]||Even[1 ][2]|$0OR");
    Edit1(22, [&](Tadv1Form& f) {
        f.delallBitBtn->click();
        f.BitBtnOk->click();
    });
    // With no items the memo is only the tail, "$0OR", with no separator in front of it.
    EXPECT_EQ(Column(RowOf(22), "Condition_Memo"), "$0OR");

    // Cancel, and closing the window, both discard the added item, so the memo stays "$0OR".
    Edit1(22, [&](Tadv1Form& f) {
        f.fconditionEdit->SetText("3");
        f.addBitBtn->click();
        f.BitBtnCnacel->click();
    });
    Edit1(22, [&](Tadv1Form& f) {
        f.fconditionEdit->SetText("3");
        f.addBitBtn->click();
        f.close();
    });
    EXPECT_EQ(Column(RowOf(22), "Condition_Memo"), "$0OR");
}

// Lines with "|" or "$" would be saved as several items, and a control
// character would split the filter file's line or stop the run: the line
// editor refuses them, and the editor keeps its items.
TEST_F(ItemListEditorsTest, ALineTheSavedItemsCannotHoldIsRefusedAndNothingIsSaved) {
    Open();
    const std::string memo = "Odd[1 2 3 4 5 ][2-3]|Even[1 2 3 4 5 ][1-2]|$0AND";
    Sql("update Filters set Condition_Memo='" + memo + "' where ID=" + std::to_string(RowOf(22)));
    const std::pair<QString, std::string> cases[] = {
        {QStringLiteral("Odd[1 2 3 4 5 ][2-3]\n|||$$$\nPrime[1 2 ][1]\nOdd[1 2 3 4 5 ][2-3]|Even[9][1]\nHigh[1 ][1]"),
         "Line 2 \"|||$$$\" cannot be an item: an item cannot contain \"|\", which separates the saved items."},
        {QStringLiteral("Odd[1 2 3 4 5 ][2-3]\nPrime[1 2 ]\t[1]"),
         "Line 2 \"Prime[1 2 ]\\x09[1]\" cannot be an item: an item cannot contain a tab (\\x09)."},
    };
    for (const auto& [typed, refusal] : cases) {
        dialogs->Clear();
        Edit1(22, [&](Tadv1Form& f) {
            // Ok on a refused text leaves the line editor visible. Cancel then closes it, and the
            // editor's items are unchanged.
            dialogs->QueueModal([&](QDialog& dialog) {
                auto& lines = static_cast<TftexteditForm&>(dialog);
                lines.textMemo->setPlainText(typed);
                lines.BitBtnOk->click();
                EXPECT_TRUE(lines.isVisible());
                lines.BitBtnCnacel->click();
                return lines.result();
            });
            f.editBitBtn->click();
            EXPECT_EQ(Items(f), (std::vector<std::string>{"Odd[1 2 3 4 5 ][2-3]", "Even[1 2 3 4 5 ][1-2]"}));
            EXPECT_EQ(f.totalLabel->Caption(), "Total: 2");
            // Ok on the unchanged list rewrites the same memo, so the row still equals memo
            // afterwards.
            f.BitBtnOk->click();
        });
        EXPECT_EQ(Messages(), std::vector<std::string>{refusal});
        EXPECT_EQ(Column(RowOf(22), "Condition_Memo"), memo);
    }
}

// ===== Boxes that become a field of an item =========================================

// The characters no box whose text becomes one field of an item may hold, and
// how a refusal names each.
const std::pair<std::string, std::string> FieldCharacters[] = {
    {"|", "\"|\", which separates the saved items"},
    {"$", "\"$\", which begins the saved logical condition"},
    {"[", "\"[\", which opens a part of the saved item"},
    {"]", "\"]\", which closes a part of the saved item"},
    {"\n", "a line break (\\x0A)"},
    {"\t", "a tab (\\x09)"},
};

// Every box whose text becomes one field of an item, by character: Add and
// Replace refuse it, naming the box and the character, which they select in
// the box; the list stays as it was and Ok stores the condition the editor
// had. The same box without the character adds its item.
TEST_F(ItemListEditorsTest, ABoxHoldingACharacterAnItemCannotHoldIsRefusedAtAddAndReplace) {
    Open();
    struct Box {
        int kind;
        std::string name;
        // Types text into the box, the other boxes of the item filled.
        std::function<void(TItemListEditorForm&, const std::string&)> type;
        std::function<QLineEdit*(TItemListEditorForm&)> edit;
        std::string stored;  // the item a text "1" + "2" gives, after the stored one
    };
    // Puts the text into the numbers box and "1" into the condition.
    const auto numbers = [](TItemListEditorForm& f, const std::string& text) {
        f.RzEdit1->SetText(text);
        f.fconditionEdit->SetText("1");
    };
    // Puts the text into the condition and "03 09" into the numbers box. Kind 22's stored item
    // shows that a kind without a group ignores the numbers box.
    const auto condition = [](TItemListEditorForm& f, const std::string& text) {
        f.RzEdit1->SetText("03 09");
        f.fconditionEdit->SetText(text);
    };
    // Types into one of the two editable range combos and leaves the other at its default, 01 or
    // 10. Only Tadv1Form has these combos, hence the static_cast; it is used with kind 25 only.
    const auto range = [](int box) {
        return [box](TItemListEditorForm& f, const std::string& text) {
            auto& editor = static_cast<Tadv1Form&>(f);
            editor.Intervalt1ComboBox->setEditText(box == 1 ? ToQ(text) : QStringLiteral("01"));
            editor.Intervalt2ComboBox->setEditText(box == 2 ? ToQ(text) : QStringLiteral("10"));
            f.fconditionEdit->SetText("1");
        };
    };
    // Gives the chosen range combo's line edit, where the refused character is expected to be
    // selected.
    const auto rangeEdit = [](int box) {
        return [box](TItemListEditorForm& f) {
            auto& editor = static_cast<Tadv1Form&>(f);
            return (box == 1 ? editor.Intervalt1ComboBox : editor.Intervalt2ComboBox)->lineEdit();
        };
    };
    const auto numbersEdit = [](TItemListEditorForm& f) -> QLineEdit* { return f.RzEdit1; };
    const auto conditionEdit = [](TItemListEditorForm& f) -> QLineEdit* { return f.fconditionEdit; };
    // The stored items come from typing "12". Kind 28's item starts with 01, the locked combo's
    // default, and the first range box of kind 25 gives "12-10".
    const Box boxes[] = {
        {26, "Numbers", numbers, numbersEdit, "12[1 2 3 4 5 ][1]"},
        {27, "Numbers", numbers, numbersEdit, "12[1 2 3 4 5 ]"},
        {22, "Condition", condition, conditionEdit, "Odd[1 2 3 4 5 ][12]"},
        {26, "Condition", condition, conditionEdit, "03 09[1 2 3 4 5 ][12]"},
        {25, "Range (first number)", range(1), rangeEdit(1), "12-10[1 2 3 4 5 ][1]"},
        {25, "Range (last number)", range(2), rangeEdit(2), "01-12[1 2 3 4 5 ][1]"},
        {28, "Numbers", numbers, numbersEdit, "01[12][1 2 3 4 5 ][1]"},
        {28, "Condition", condition, conditionEdit, "01[03 09][1 2 3 4 5 ][12]"},
        {31, "Numbers", numbers, numbersEdit, "12[1 2 3 4 5 ][1]"},
        {37, "Condition", condition, conditionEdit, "03 09[1 2 3 4 5 ][12]"},
    };
    // Every box starts from the single stored item "05[1 ][1]" with the tail $1OR.
    const std::string item = "05[1 ][1]";
    for (const Box& box : boxes) {
        SCOPED_TRACE(std::to_string(box.kind) + " " + box.name);
        Set(RowOf(box.kind), "Condition_Memo", item + "|$1OR");
        dialogs->Clear();
        Edit<TItemListEditorForm>(box.kind, [&](TItemListEditorForm& f) {
            for (const auto& [character, named] : FieldCharacters) {
                // The text wraps the character between "1" and "2", as in "1|2". The refusal
                // quotes that text and names the box.
                const std::string text = "1" + character + "2";
                const std::string refusal = box.name + " \"" + QuoteForMessage(text) +
                                            "\" cannot be part of an item: the box cannot contain " + named + ".";
                // Both Add and Replace are tried for each of the six characters, giving twelve
                // refusals per box. Row 0 is selected before each press so that Replace has a
                // target.
                for (TRzBitBtn* button : {f.addBitBtn, f.repBitBtn}) {
                    const std::size_t shown = dialogs->Messages().size();
                    Select(f, 0);
                    box.type(f, text);
                    button->click();
                    ASSERT_EQ(dialogs->Messages().size(), shown + 1) << FromQ(button->objectName());
                    EXPECT_EQ(dialogs->Messages().back().Text, refusal);
                    EXPECT_EQ(dialogs->Messages().back().Caption, "Tip");
                    EXPECT_EQ(Items(f), std::vector<std::string>{item});
                    EXPECT_EQ(f.totalLabel->Caption(), "Total: 1");
                    // The box's selection must cover exactly the refused character.
                    EXPECT_EQ(FromQ(box.edit(f)->selectedText()), character);
                }
            }
            // A clean "12" then adds the box's stored item without a message. Deleting row 1 and
            // pressing Ok writes back the unchanged memo.
            const std::size_t shown = dialogs->Messages().size();
            box.type(f, "12");
            f.addBitBtn->click();
            EXPECT_EQ(dialogs->Messages().size(), shown);
            EXPECT_EQ(Items(f), (std::vector<std::string>{item, box.stored}));
            Select(f, 1);
            f.delBitBtn->click();
            f.BitBtnOk->click();
        });
        EXPECT_EQ(Column(RowOf(box.kind), "Condition_Memo"), item + "|$1OR");
    }
}

// The logic text is the tail's: Ok refuses "|", "$" and control characters in
// it, naming the character, keeps the editor open and stores nothing; "[" and
// "]" are taken, as any other text that is no number list.
TEST_F(ItemListEditorsTest, OkRefusesALogicalConditionTheTailCannotHold) {
    Open();
    const std::string memo = "01-10[1 2 3 4 5 ][1]|$0AND";
    // Kind 25 opens a Tadv1Form and kind 31 a Tadv2Form, so the rule on the logic text is checked
    // in both editors.
    for (const int kind : {25, 31}) {
        Set(RowOf(kind), "Condition_Memo", memo);
        for (const auto& [character, named] : FieldCharacters) {
            SCOPED_TRACE(std::to_string(kind) + " " + QuoteForMessage(character));
            const std::string text = "1" + character + "2";
            // "[" and "]" are allowed in the logic text. The other four characters are refused.
            const bool taken = character == "[" || character == "]";
            dialogs->Clear();
            Edit<TItemListEditorForm>(kind, [&](TItemListEditorForm& f) {
                f.CheckRight->setChecked(true);
                f.ComboRight->SetText(text);
                f.BitBtnOk->click();
                // A refusal keeps the editor open. An accepted text lets Ok close it.
                EXPECT_EQ(f.isVisible(), !taken);
                if (taken) return;
                EXPECT_EQ(Messages(),
                          std::vector<std::string>{"Logical Condition \"" + QuoteForMessage(text) +
                                                   "\" cannot be saved: the box cannot contain " + named + "."});
                EXPECT_EQ(FromQ(f.ComboRight->lineEdit()->selectedText()), character);
                EXPECT_EQ(Items(f), std::vector<std::string>{"01-10[1 2 3 4 5 ][1]"});
                f.BitBtnCnacel->click();
            });
            // An accepted text is stored after "$1", as in "01-10[1 2 3 4 5 ][1]|$11[2". A refused
            // one leaves the memo as it was.
            EXPECT_EQ(Column(RowOf(kind), "Condition_Memo"), taken ? "01-10[1 2 3 4 5 ][1]|$1" + text : memo);
            if (taken) {
                EXPECT_TRUE(Messages().empty());
                // Reopening shows the bracketed text back in the combo. The memo is then reset for
                // the next character.
                Edit<TItemListEditorForm>(kind, [&](TItemListEditorForm& f) { EXPECT_EQ(f.ComboRight->Text(), text); });
                Set(RowOf(kind), "Condition_Memo", memo);
            }
        }
    }
}

// ===== Advanced filter files ======================================================

TEST_F(ItemListEditorsTest, SaveAndLoadRestoreTheSameMemoAndEitherEditorLoadsTheOthersFile) {
    Open();
    // The tail $12-3 means ticked, with the logic text 2-3.
    const std::string memo = "Odd[1 2 ][2-3]|Even[1 2 ][1]|$12-3";
    Set(RowOf(22), "Condition_Memo", memo);
    Set(RowOf(22), "IncludePos", "1 2");
    // Two names are queued for the two saves. "set1" is saved as set1.Ffl, and "set1.ffl" still
    // gets ".Ffl" appended, as the Exists check shows.
    dialogs->QueueFileName(folder.File("set1"));
    dialogs->QueueFileName(folder.File("set1.ffl"));
    Edit1(22, [&](Tadv1Form& f) {
        f.saveBitBtn->click();
        f.saveBitBtn->click();
    });
    EXPECT_EQ(dialogs->FileDialogs()[0].Filter, "Filter file(*.Ffl)|*.Ffl");
    // The file holds the IncludePos line, then the tick digit followed by the logic text, then one
    // item per line, each line ending in CRLF.
    EXPECT_EQ(folder.ReadFile("set1.Ffl"), "1 2\r\n12-3\r\nOdd[1 2 ][2-3]\r\nEven[1 2 ][1]\r\n");
    EXPECT_TRUE(folder.Exists("set1.ffl.Ffl"));

    // The row is changed before loading, so the load has to restore everything.
    Set(RowOf(22), "Condition_Memo", "High[3 ][1]|$0OR");
    Set(RowOf(22), "IncludePos", "3");
    dialogs->QueueFileName(folder.File("set1.Ffl"));
    Edit1(22, [&](Tadv1Form& f) {
        f.loadBitBtn->click();
        EXPECT_EQ(f.seposCheckList->Ticks(), (std::vector<bool>{true, true, false, false, false}));
        EXPECT_TRUE(f.CheckRight->isChecked());
        EXPECT_TRUE(f.ComboRight->isEnabled());
        EXPECT_EQ(f.totalLabel->Caption(), "Total: 2");
        f.BitBtnOk->click();
    });
    // Ok after the load stores exactly the original memo and positions.
    EXPECT_EQ(Column(RowOf(22), "Condition_Memo"), memo);
    EXPECT_EQ(Column(RowOf(22), "IncludePos"), "1 2");

    // The other editor takes the items as they stand.
    dialogs->QueueFileName(folder.File("set1.Ffl"));
    // Kind 31's editor takes kind 22's name-style items verbatim.
    Edit2(31, [&](Tadv2Form& f) {
        f.loadBitBtn->click();
        EXPECT_EQ(Items(f), (std::vector<std::string>{"Odd[1 2 ][2-3]", "Even[1 2 ][1]"}));
    });
    EXPECT_TRUE(dialogs->Messages().empty());
}

// A lottery's folder left with the Windows-1252 bytes of "Lotería Ñandú €"
// (an earlier build named it so, and the rename at load failed) is proposed
// by its characters; a name typed after it saves into that folder and loads
// from it.
TEST_F(ItemListEditorsTest, FileDialogsStartInTheLotterysFolderByItsCharacters) {
    Open();
    // LotteryPath becomes the folder plus AccentedLotteryName and a slash, and the directory is
    // created on disk.
    LotteryPath = folder.File(AccentedLotteryName + "/");
    std::filesystem::create_directories(LotteryPath);
    // The path the dialogs are expected to propose, built from AccentedLotteryNameShown.
    const QString shown = QString::fromStdString(folder.Path()) + AccentedLotteryNameShown() + "/";
    Set(RowOf(22), "Condition_Memo", "Odd[1 2 ][2-3]|$0OR");
    Set(RowOf(22), "IncludePos", "1 2");
    // Each answer appends a name to the proposed path, so the file is saved into, and loaded from,
    // that folder.
    dialogs->QueueFileAnswer([](const QString& proposed) { return proposed + "set1"; });
    dialogs->QueueFileAnswer([](const QString& proposed) { return proposed + "set1.Ffl"; });
    Edit1(22, [&](Tadv1Form& f) {
        f.saveBitBtn->click();
        // Positions and items are cleared before the load, so its effect can be seen.
        f.clearBitBtnClick();
        f.delallBitBtn->click();
        f.loadBitBtn->click();
        EXPECT_EQ(f.seposCheckList->Ticks(), (std::vector<bool>{true, true, false, false, false}));
        EXPECT_EQ(Items(f), std::vector<std::string>{"Odd[1 2 ][2-3]"});
    });
    ASSERT_EQ(dialogs->FileDialogs().size(), 2u);
    // Both the save dialog and the load dialog start at the shown path.
    for (const auto& request : dialogs->FileDialogs()) EXPECT_EQ(request.InitialPath, shown);
    EXPECT_EQ(ReadBytes(LotteryPath + "set1.Ffl"), "1 2\r\n0OR\r\nOdd[1 2 ][2-3]\r\n");
    EXPECT_TRUE(dialogs->Messages().empty());
}

// Loads in turn a file with a bad positions line, an empty file and a name never written. Each
// load reports an Error and leaves position 3, the unticked logic and the stored item as they
// were.
TEST_F(ItemListEditorsTest, AFileThatCannotBeLoadedChangesNothing) {
    Open();
    folder.WriteFile("bad.Ffl", "1 2 9\r\n1AND\r\nOdd[1 ][1]\r\n");
    folder.WriteFile("empty.Ffl", "");
    Set(RowOf(22), "Condition_Memo", "High[3 ][1]|$0OR");
    Set(RowOf(22), "IncludePos", "3");
    for (const char* name : {"bad.Ffl", "empty.Ffl", "missing.Ffl"}) dialogs->QueueFileName(folder.File(name));
    Edit1(22, [&](Tadv1Form& f) {
        for (int i = 0; i < 3; ++i) f.loadBitBtn->click();
        EXPECT_EQ(f.seposCheckList->Ticks(), (std::vector<bool>{false, false, true, false, false}));
        EXPECT_FALSE(f.CheckRight->isChecked());
        EXPECT_EQ(Items(f), std::vector<std::string>{"High[3 ][1]"});
    });
    ASSERT_EQ(dialogs->Messages().size(), 3u);
    for (const auto& message : dialogs->Messages()) EXPECT_EQ(message.Caption, "Error");
}

// A file whose logical condition (its second line) holds "|", "$" or a control
// character, or whose item holds "|", "$" or a control character, would be
// saved as another condition: the file is refused whole, naming it, the line
// and the character, and the editor keeps what it showed; a file without such
// a line loads.
TEST_F(ItemListEditorsTest, AFileWithALineTheSavedConditionCannotHoldIsRefusedWhole) {
    Open();
    const std::string memo = "01 07 13[3 ][0-1]|$0AND";
    // Kind 32 opens a Tadv2Form.
    Set(RowOf(32), "Condition_Memo", memo);
    Set(RowOf(32), "IncludePos", "3");
    struct Case {
        std::string name;
        std::string text;
        std::string refusal;
    };
    // In "logictail" the "|" comes before the "$", and only the "|" is named. In "onlybar" the
    // item is nothing but "|".
    const Case refused[] = {
        {"bar.Ffl", "1 2\r\n1OR\r\nx|y$1OR\r\n06 12[1 2 ][1]\r\n",
         "Line 3 \"x|y$1OR\" cannot be an item: an item cannot contain \"|\", which separates the saved items."},
        {"dollar.Ffl", "1 2\r\n1OR\r\n06 12[1 2 ][1]\r\n\r\n01 07[1 ][0-1]$\r\n",
         "Line 5 \"01 07[1 ][0-1]$\" cannot be an item: an item cannot contain \"$\", which begins the saved "
         "logical condition."},
        {"onlybar.Ffl", "1 2\r\n1OR\r\n06 12[1 2 ][1]\r\n|\r\n",
         "Line 4 \"|\" cannot be an item: an item cannot contain \"|\", which separates the saved items."},
        {"tab.Ffl", "1 2\r\n1OR\r\n06 12[1 2 ]\t[1]\r\n",
         "Line 3 \"06 12[1 2 ]\\x09[1]\" cannot be an item: an item cannot contain a tab (\\x09)."},
        {"logicbar.Ffl", "1 2\r\n1OR|x\r\n06 12[1 2 ][1]\r\n",
         "Line 2 \"1OR|x\" cannot be the logical condition: the logical condition cannot contain \"|\", which "
         "separates the saved items."},
        {"logictail.Ffl", "1 2\r\n1OR|$0AND\r\n06 12[1 2 ][1]\r\n",
         "Line 2 \"1OR|$0AND\" cannot be the logical condition: the logical condition cannot contain \"|\", which "
         "separates the saved items."},
        {"logicdollar.Ffl", "1 2\r\n12$3\r\n",
         "Line 2 \"12$3\" cannot be the logical condition: the logical condition cannot contain \"$\", which "
         "begins the saved logical condition."},
        {"logictab.Ffl", "1 2\r\n1\tOR\r\n06 12[1 2 ][1]\r\n",
         "Line 2 \"1\\x09OR\" cannot be the logical condition: the logical condition cannot contain a tab "
         "(\\x09)."},
    };
    for (const Case& c : refused) folder.WriteFile(c.name, c.text);
    Edit2(32, [&](Tadv2Form& f) {
        for (const Case& c : refused) {
            const std::size_t shown = dialogs->Messages().size();
            dialogs->QueueFileName(folder.File(c.name));
            f.loadBitBtn->click();
            // Each refused file gives exactly one Error, prefixed by the file's full path and ":
            // ".
            ASSERT_EQ(dialogs->Messages().size(), shown + 1) << c.name;
            EXPECT_EQ(dialogs->Messages().back().Caption, "Error");
            EXPECT_EQ(dialogs->Messages().back().Text, folder.File(c.name) + ": " + c.refusal);
            EXPECT_EQ(f.seposCheckList->Ticks(), (std::vector<bool>{false, false, true, false, false})) << c.name;
            EXPECT_FALSE(f.CheckRight->isChecked()) << c.name;
            EXPECT_EQ(f.ComboRight->Text(), "AND") << c.name;
            EXPECT_EQ(Items(f), std::vector<std::string>{"01 07 13[3 ][0-1]"}) << c.name;
            EXPECT_EQ(f.totalLabel->Caption(), "Total: 1") << c.name;
        }
        // After all the refusals, Ok stores the memo and positions unchanged.
        f.BitBtnOk->click();
    });
    EXPECT_EQ(Column(RowOf(32), "Condition_Memo"), memo);
    EXPECT_EQ(Column(RowOf(32), "IncludePos"), "3");

    // Without such a line the file loads whole, an empty item and brackets in
    // the logical condition included, and the editor opened again shows the
    // items Ok stored.
    dialogs->Clear();
    folder.WriteFile("clean.Ffl", "1 2\r\n1OR[]\r\n06 12[1 2 ][1]\r\n\r\n01 07[1 ][0-1]\r\n");
    const std::vector<std::string> loaded{"06 12[1 2 ][1]", "", "01 07[1 ][0-1]"};
    dialogs->QueueFileName(folder.File("clean.Ffl"));
    Edit2(32, [&](Tadv2Form& f) {
        f.loadBitBtn->click();
        EXPECT_EQ(f.seposCheckList->Ticks(), (std::vector<bool>{true, true, false, false, false}));
        EXPECT_TRUE(f.CheckRight->isChecked());
        EXPECT_EQ(f.ComboRight->Text(), "OR[]");
        EXPECT_EQ(Items(f), loaded);
        EXPECT_EQ(f.totalLabel->Caption(), "Total: 3");
        f.BitBtnOk->click();
    });
    // The empty item shows as an empty field, and the tail is $1OR[].
    EXPECT_EQ(Column(RowOf(32), "Condition_Memo"), "06 12[1 2 ][1]||01 07[1 ][0-1]|$1OR[]");
    // Reopening the editor reads the stored memo back into the same three items.
    Edit2(32, [&](Tadv2Form& f) { EXPECT_EQ(Items(f), loaded); });
    EXPECT_TRUE(dialogs->Messages().empty());
}

// ===== Residue groups and the number picker =========================================

TEST_F(ItemListEditorsTest, TicksComputeTheGroupAndUntickingTheLastEmptiesIt) {
    // Highest 12 with kind 31, division by 5. Residues 0 and 1 give 5 10 and 1 6 11, which the box
    // shows sorted and padded as "01 05 06 10 11".
    Open(12);
    Edit2(31, [&](Tadv2Form& f) {
        f.residueCheckGroup->Toggle(0);
        f.residueCheckGroup->Toggle(1);
        EXPECT_EQ(f.RzEdit1->Text(), "01 05 06 10 11");
        // Unticking both residues again empties the box.
        f.residueCheckGroup->Toggle(0);
        f.residueCheckGroup->Toggle(1);
        EXPECT_EQ(f.RzEdit1->Text(), "");
    });
    // HighestNumber is set directly, without reopening, and kind 37 uses it. The multiples of 7 up
    // to 40 are 07 14 21 28 35.
    HighestNumber = 40;
    Edit2(37, [&](Tadv2Form& f) {
        f.residueCheckGroup->Toggle(0);  // "7"
        EXPECT_EQ(f.RzEdit1->Text(), "07 14 21 28 35");
        f.fconditionEdit->SetText("0-1");
        f.addBitBtn->click();
        // The item takes the computed group as its numbers, with all five positions ticked by
        // default.
        EXPECT_EQ(Items(f), std::vector<std::string>{"07 14 21 28 35[1 2 3 4 5 ][0-1]"});
    });
}

TEST_F(ItemListEditorsTest, SelectNumberOpensThePickerOnTheGroupAndOkWritesItBack) {
    Open();
    Edit1(26, [&](Tadv1Form& f) {
        f.RzEdit1->SetText("3 12");
        dialogs->QueueModal([](QDialog& dialog) {
            auto& panel = static_cast<TnumPanelForm&>(dialog);
            // Kind 26 opens the picker in mode 1. It preloads the group padded to two digits, with
            // a space after each number.
            EXPECT_EQ(panel.PanelMode, 1);
            EXPECT_TRUE(panel.posLabel->isHidden());
            EXPECT_EQ(panel.RzEditSel->Text(), "03 12 ");
            // Clicking button index 4 adds number 5, which lands between 03 and 12 in the box.
            panel.NumberButtons[4]->click();
            panel.BitBtnOk->click();
            return QDialog::Accepted;
        });
        f.senumberRzBitBtn->click();
        EXPECT_EQ(f.RzEdit1->Text(), "03 05 12 ");
        // Cancel leaves the numbers box unchanged.
        dialogs->QueueModal([](QDialog& dialog) {
            static_cast<TnumPanelForm&>(dialog).BitBtnCnacel->click();
            return QDialog::Rejected;
        });
        f.senumberRzBitBtn->click();
        EXPECT_EQ(f.RzEdit1->Text(), "03 05 12 ");
    });
    Edit2(28, [&](Tadv2Form& f) {
        // Kind 28 opens the picker in mode 2 with 07 locked. The button for 7 is disabled, 8 stays
        // enabled, and the locked 7 is dropped from the preloaded "7 8".
        f.lockedComboBox->setCurrentIndex(6);
        f.RzEdit1->SetText("7 8");
        dialogs->QueueModal([](QDialog& dialog) {
            auto& panel = static_cast<TnumPanelForm&>(dialog);
            EXPECT_EQ(panel.PanelMode, 2);
            EXPECT_FALSE(panel.NumberButtons[6]->isEnabled());
            EXPECT_TRUE(panel.NumberButtons[7]->isEnabled());
            EXPECT_EQ(panel.RzEditSel->Text(), "08 ");
            panel.BitBtnOk->click();
            return QDialog::Accepted;
        });
        f.senumberRzBitBtn->click();
        EXPECT_EQ(f.RzEdit1->Text(), "08 ");
    });
}

TEST_F(ItemListEditorsTest, APickerWithoutItsEditorWritesNowhere) {
    Open();
    // Opening and closing kind 26's editor leaves adv1Form null.
    Edit1(26, [](Tadv1Form&) {});
    ASSERT_EQ(adv1Form, nullptr);
    // The queued picker clicks the first number button and accepts with Ok.
    dialogs->QueueModal([](QDialog& dialog) {
        auto& panel = static_cast<TnumPanelForm&>(dialog);
        panel.NumberButtons[0]->click();
        panel.BitBtnOk->click();
        return QDialog::Accepted;
    });
    // With no editor to write to, PickNumbers still returns true once the picker is accepted. Its
    // callback sets mode 1 on the picker.
    EXPECT_TRUE(PickNumbers(nullptr, [](TnumPanelForm& panel) { panel.PanelMode = 1; }));
}

TEST_F(ItemListEditorsTest, TheAssistantsProposalGoesIntoTheConditionOnlyWhenTaken) {
    Open();
    // Queues an assistant handler. It checks the title names the filter, tag 31 and five
    // positions, then takes the typed proposal with the default Ok or cancels. It returns Accepted
    // either way, so any change to the condition follows the assistant's button, not the modal
    // result.
    const auto answer = [this](const char* proposal) {
        dialogs->QueueModal([proposal](QDialog& dialog) {
            auto& assistant = static_cast<TassistantfilterForm&>(dialog);
            EXPECT_EQ(FromQ(assistant.windowTitle()), "Filters Assistant - Divided by 5");
            EXPECT_EQ(assistant.ConditionTag, 31);
            EXPECT_EQ(assistant.seposCheckList->Count(), 5);
            if (proposal) {
                assistant.EditDefaultValue->SetText(proposal);
                assistant.BitBtnOkDefault->click();
            } else {
                assistant.BitBtnCnacel->click();
            }
            return QDialog::Accepted;
        });
    };
    Edit2(31, [&](Tadv2Form& f) {
        // Residue 0 is ticked before the assistant opens.
        f.residueCheckGroup->Toggle(0);
        f.fconditionEdit->SetText("keep");
        // Cancelling the assistant leaves "keep" in the condition.
        answer(nullptr);
        f.assitBtn->click();
        EXPECT_EQ(f.fconditionEdit->Text(), "keep");
        answer("1-2");
        f.assitBtn->click();
        EXPECT_EQ(f.fconditionEdit->Text(), "1-2");
        // Taking the proposal fills only the condition box and adds no item.
        EXPECT_TRUE(Items(f).empty());
    });
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(ItemListEditorsTest, TheQuickPickPopupOffersTheRangesOfTheLottery) {
    Open(49, 5);
    Edit1(22, [](Tadv1Form& f) {
        // The popup handler fills the menu when the popup is about to show.
        f.conditionsPopupMenuPopup();
        std::vector<std::string> ranges;
        for (QAction* action : f.conditionsPopupMenu->actions())
            if (!action->isSeparator()) ranges.push_back(FromQ(action->text()));
        // After Copy and Past come 15 ranges for five main numbers. The test fixes only their
        // count, the first (0-5) and the last (0-1).
        ASSERT_EQ(ranges.size(), 2u + 15u);
        EXPECT_EQ(ranges[0], "Copy");
        EXPECT_EQ(ranges[1], "Past");
        EXPECT_EQ(ranges[2], "0-5");
        EXPECT_EQ(ranges.back(), "0-1");
        // actions() includes separators, so index 3 holds the first range, 0-5, and choosing it
        // puts that range into the condition.
        f.conditionsTMenuItem(f.conditionsPopupMenu->actions()[3]);
        EXPECT_EQ(f.fconditionEdit->Text(), "0-5");
    });
}

}  // namespace
