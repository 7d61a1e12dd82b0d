// The condition edit's button and the editors it opens: the base filter dialog
// of the simple filters, the drawings filter editor of the history and hot-cold
// filters, and the line editor behind "Edit".
#include "filters/definitions/ui/U_Adv3Form.h"
#include "filters/definitions/ui/FiltersTableFixture.h"
#include "filters/definitions/ui/U_BaseFilters.h"
#include "filters/definitions/ui/U_FilterTextEditer.h"
#include "filters/engine/FilterRecordBuilder.h"
#include "platform/db/Query.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/DBEditEh.h"
#include "platform/text/Convert.h"
#include "platform/ui/QtText.h"
#include "support/DamagedDrawings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Shipped rows used here.
constexpr int OddRow = 1;       // kind 1
// These ids are the Filters rows the tests below put under the condition edit. Rows 67 and 68 go
// through EditDrawings and open Tadv3Form. Rows 1 and 22 go through EditBase and open
// TbasefiltersForm.
constexpr int ParityRow = 22;   // kind 41
constexpr int HistoryRow = 67;  // kind 38, "Delete History Drawings"
constexpr int HotColdRow = 68;  // kind 39, "Hot-Cold Filter"

// Drawing k (from 0) is labelled "<k+1>/1/2000"; its numbers are count numbers
// from k % 40 + 1 upwards.
std::string NumbersOf(int k, int count = 6) {
    // Builds the space-separated numbers of drawing k, each padded to two digits. For example,
    // NumbersOf(0) is "01 02 03 04 05 06", and NumbersOf(45, 3) starts at 45 % 40 + 1 = 6, giving
    // "06 07 08".
    std::string text;
    for (int i = 0; i < count; ++i) {
        // The modulo makes drawing 40 start at 01 again, so the largest number is 40 + count - 1.
        // That is 45 for six numbers, which stays within the lotteries of 49 that most tests open.
        const int number = k % 40 + 1 + i;
        // The first number gets no leading blank, and numbers below 10 get a "0", so the text
        // matches the list entries compared through Entries.
        text += std::string(i == 0 ? "" : " ") + (number < 10 ? "0" : "") + std::to_string(number);
    }
    return text;
}
// Builds a drawings file text with one CRLF-ended line per drawing: the date label, a blank, then
// NumbersOf. For example, Drawings(2, 3) is "1/1/2000 01 02 03\r\n2/1/2000 02 03 04\r\n".
std::string Drawings(int lines, int count = 6) {
    std::string bytes;
    for (int k = 0; k < lines; ++k) bytes += std::to_string(k + 1) + "/1/2000 " + NumbersOf(k, count) + "\r\n";
    return bytes;
}

// Returns the list's item texts in row order, converted with FromQ, so a list box can be compared
// with a std::vector<std::string> in EXPECT_EQ.
std::vector<std::string> Entries(const QListWidget* list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list->count(); ++i) entries.push_back(FromQ(list->item(i)->text()));
    return entries;
}

// Fixture that adds lottery setup, row selection and modal scripting to FiltersTableTest. The
// tests call Open first, then Set rows, then Edit or OnRow. Those calls use the window and the
// dialogs object that the base fixture supplies.
class ConditionEditorsTest : public FiltersTableTest {
protected:
    // A lottery of `main` numbers from `highest` with `bonus` bonus balls and
    // `drawings` drawings of main + bonus numbers (or of `drawn` numbers).
    void Open(int highest, int main, int bonus, int drawings, std::optional<int> drawn = std::nullopt,
              const std::string& settings = "") {
        // highest goes under From, main under Match, and bonus under Bouns, with each key on its
        // own CRLF line. For example, Open(49, 5, 1, 30) writes
        // "From=49\r\nMatch=5\r\nBouns=1\r\n".
        UseTestLottery("From=" + std::to_string(highest) + "\r\nMatch=" + std::to_string(main) +
                       "\r\nBouns=" + std::to_string(bonus) + "\r\n");
        // Each drawing line carries main + bonus numbers unless drawn is given. Open(12, 5, 1, 3,
        // 5) therefore writes drawings of five numbers for a lottery with a bonus ball.
        WriteDrawings(Drawings(drawings, drawn.value_or(main + bonus)));
        // DraingsIndex=0 always comes first, and any extra settings lines follow it. The tutorial
        // test passes its url line this way.
        WriteLotterySettings("DraingsIndex=0\r\n" + settings);
        // The window is shown and pending events are handled before the dialogs record is cleared.
        // Anything the startup reports therefore never reaches the Messages and Requests
        // assertions of a test.
        Window().show();
        QApplication::processEvents();
        dialogs->Clear();
    }

    // The panel's query on one row, as when the user selects its condition cell.
    void OnRow(int id) {
        // The query is closed before its SQL changes and reopened after. The condition edit's
        // button then acts on the one record with this ID, as when the user stands on that row's
        // condition cell.
        TADOQuery& filters = DataMod->QueFilters;
        filters.Close();
        filters.SetSQL("select * from Filters where ID=" + std::to_string(id));
        filters.Open();
    }

    // Presses the condition edit's button on the row; the editor it shows is
    // handed to `use`, which returns the modal result.
    template <class Editor>
    void Edit(int id, const std::function<int(Editor&)>& use) {
        // The row is selected before the handler is queued and the button is triggered. The
        // handler runs inside trigger() when the editor is shown modally, so the by-reference
        // captures of use are still alive.
        OnRow(id);
        dialogs->QueueModal([&](QDialog& dialog) {
            // A dialog of another class fails the EXPECT with its class name and is rejected
            // without calling use. A test that expects the wrong editor therefore fails instead of
            // crashing.
            auto* editor = dynamic_cast<Editor*>(&dialog);
            EXPECT_NE(editor, nullptr) << dialog.metaObject()->className();
            return editor ? use(*editor) : int(QDialog::Rejected);
        });
        Window().condDBEditEh->EditButtons0->trigger();
        // A modal still pending here means the button showed no dialog, or showed it without the
        // scripted handler taking it.
        EXPECT_EQ(dialogs->PendingModals(), 0u);
    }
    // Both wrappers only fix the Editor type, so a lambda taking TbasefiltersForm& or Tadv3Form&
    // converts to the std::function without spelling the template argument.
    void EditBase(int id, const std::function<int(TbasefiltersForm&)>& use) { Edit<TbasefiltersForm>(id, use); }
    void EditDrawings(int id, const std::function<int(Tadv3Form&)>& use) { Edit<Tadv3Form>(id, use); }

    // Returns the text of a settings file under Test/, or an empty string when the file does not
    // exist.
    std::string Settings(const std::string& file) const {
        return folder.Exists("Test/" + file) ? folder.ReadFile("Test/" + file) : std::string();
    }
    // Joins each recorded message as "Caption: Text", so a whole message list compares with
    // entries such as "Error: 'x' is not a valid integer value".
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& message : dialogs->Messages()) texts.push_back(message.Caption + ": " + message.Text);
        return texts;
    }
};

// ===== Base filter dialog ==================================================

TEST_F(ConditionEditorsTest, ASimpleRowOpensTheBaseDialogAndOkStoresWhatWasTypedAndTicked) {
    Open(49, 5, 1, 30);
    // The condition and the positions are set in the row before the editor opens, so the dialog's
    // initial state is what the row holds.
    Set(OddRow, "Condition", "2-3");
    Set(OddRow, "IncludePos", "");
    EditBase(OddRow, [&](TbasefiltersForm& f) {
        // basefiltersForm points at the open dialog only while it is shown. It is null again once
        // EditBase returns.
        EXPECT_EQ(basefiltersForm, &f);
        EXPECT_EQ(FromQ(f.windowTitle()), "Base Filters: Odd");
        EXPECT_EQ(f.filterEdit->Text(), "2-3");
        EXPECT_EQ(f.Label1->Caption(), "Please input your condition:");
        EXPECT_EQ(f.Label2->Caption(), "Formate: 1-2 5 7");
        EXPECT_EQ(f.Label3->Caption(), "Filtering Contain Position:");
        // an empty IncludePos ticks the main positions, not the bonus one
        EXPECT_EQ(f.seposCheckList->Count(), 6);
        EXPECT_EQ(f.seposCheckList->Ticks(), (std::vector<bool>{true, true, true, true, true, false}));
        // The blanks and the "x" are kept. Ok stores the edit text as typed, without parsing it as
        // a range list.
        f.filterEdit->SetText(" 1-2 5 x ");  // stored as typed, not checked
        f.BitBtnOk->click();
        return QDialog::Accepted;
    });
    EXPECT_EQ(basefiltersForm, nullptr);
    EXPECT_EQ(Column(OddRow, "Condition"), " 1-2 5 x ");
    EXPECT_EQ(Column(OddRow, "IncludePos"), "1 2 3 4 5");
    // the edit over the cell shows the stored value
    EXPECT_EQ(FromQ(Window().condDBEditEh->text()), " 1-2 5 x ");
    EXPECT_TRUE(dialogs->Messages().empty());
}

// Open(39, 5, 0, 30) gives five positions. The stored "2 9" ticks only item 2, because there is no
// ninth item. Unticking it leaves none ticked, and Ok then stores an empty IncludePos.
TEST_F(ConditionEditorsTest, PositionsWithoutAnItemArePassedOverAndUntickingAllStoresNone) {
    Open(39, 5, 0, 30);
    Set(OddRow, "IncludePos", "2 9");
    EditBase(OddRow, [](TbasefiltersForm& f) {
        EXPECT_EQ(f.seposCheckList->Ticks(), (std::vector<bool>{false, true, false, false, false}));
        // Toggle(1) flips the second item, the only ticked one, so no position is ticked when Ok
        // is clicked.
        f.seposCheckList->Toggle(1);
        f.BitBtnOk->click();
        return QDialog::Accepted;
    });
    EXPECT_EQ(Column(OddRow, "IncludePos"), "");
    // the next show ticks the main positions again
    EditBase(OddRow, [](TbasefiltersForm& f) {
        EXPECT_EQ(f.seposCheckList->Ticks(), std::vector<bool>(5, true));
        return QDialog::Rejected;
    });
}

TEST_F(ConditionEditorsTest, EnterSavesLikeOkAndCancelOrTheCloseBoxWriteNothing) {
    Open(49, 6, 0, 30);
    Set(OddRow, "Condition", "1-3");
    Set(OddRow, "IncludePos", "1 2 3 4 5 6");
    // The two ways out are Cancel and the window's close box. In both the text and a tick are
    // changed first, and the row must keep "1-3" and all six positions afterwards.
    const std::function<void(TbasefiltersForm&)> leaves[] = {
        [](TbasefiltersForm& f) { f.BitBtnCnacel->click(); },
        [](TbasefiltersForm& f) { f.close(); },
    };
    for (const auto& leave : leaves) {
        EditBase(OddRow, [&](TbasefiltersForm& f) {
            f.filterEdit->SetText("4");
            f.seposCheckList->Toggle(0);
            leave(f);
            EXPECT_FALSE(f.isVisible());
            return QDialog::Rejected;
        });
        EXPECT_EQ(Column(OddRow, "Condition"), "1-3");
        EXPECT_EQ(Column(OddRow, "IncludePos"), "1 2 3 4 5 6");
    }
    EditBase(OddRow, [](TbasefiltersForm& f) {
        f.filterEdit->SetText("2-4");
        f.seposCheckList->Toggle(5);
        // A Return key press sent to the condition edit closes the dialog and stores like Ok. The
        // handler returns f.result(), so the modal result comes from the dialog itself.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(f.filterEdit, &enter);
        EXPECT_FALSE(f.isVisible());
        return f.result();
    });
    EXPECT_EQ(Column(OddRow, "Condition"), "2-4");
    // Toggle(5) unticked the sixth position, so five positions remain: "1 2 3 4 5".
    EXPECT_EQ(Column(OddRow, "IncludePos"), "1 2 3 4 5");
}

TEST_F(ConditionEditorsTest, TheParityKindShowsItsOwnHint) {
    Open(49, 6, 0, 30);
    EditBase(ParityRow, [](TbasefiltersForm& f) {
        // Row 22 is opened in the same dialog as row 1, but its second label shows the parity hint
        // instead of the range format.
        EXPECT_EQ(f.Label2->Caption(), "Even = 0; Odd = 1");
        return QDialog::Rejected;
    });
}

TEST_F(ConditionEditorsTest, ThePopupOffersCopyPasteAndTheRangesOfTheLottery) {
    struct Case {
        int main;
        std::vector<std::string> items;  // "-" a separator
    };
    // For each upper bound u, from main down to 1, the menu lists "0-u" up to "(u-1)-u", and each
    // group is followed by a separator. For main 3 that is 3 + 2 + 1 ranges. For main 6 it is 21
    // ranges, which with Copy and Past gives the 23 actions counted below.
    const Case cases[] = {
        {1, {"Copy", "Past", "-", "0-1", "-"}},
        {3, {"Copy", "Past", "-", "0-3", "1-3", "2-3", "-", "0-2", "1-2", "-", "0-1", "-"}},
    };
    for (const Case& c : cases) {
        Open(49, c.main, 0, 30);
        EditBase(OddRow, [&](TbasefiltersForm& f) {
            // Calling the popup handler twice must give the same list. The menu is rebuilt on each
            // call rather than appended to.
            for (int twice = 0; twice < 2; ++twice) {  // rebuilt, not added to
                f.conditionsPopupMenuPopup();
                std::vector<std::string> items;
                for (QAction* action : f.conditionsPopupMenu->actions())
                    items.push_back(action->isSeparator() ? "-" : FromQ(action->text()));
                EXPECT_EQ(items, c.items);
            }
            return QDialog::Rejected;
        });
        // The window is destroyed between cases, so the next Open builds a window that reads the
        // new lottery's main count.
        DestroyWindow();
    }
    Open(49, 6, 0, 30);
    EditBase(OddRow, [](TbasefiltersForm& f) {
        f.conditionsPopupMenuPopup();
        const QList<QAction*> actions = f.conditionsPopupMenu->actions();
        EXPECT_EQ(std::count_if(actions.begin(), actions.end(), [](QAction* a) { return !a->isSeparator(); }), 2 + 21);
        // Triggers every action whose text equals the caption. A range appears once in the menu,
        // so each choice fires a single action.
        auto choose = [&](const QString& caption) {
            for (QAction* action : actions)
                if (action->text() == caption) action->trigger();
        };
        choose("2-5");
        EXPECT_EQ(f.filterEdit->Text(), "2-5");
        // Copy puts the edit's text on the system clipboard. Past then replaces the edit's text
        // with the clipboard's text, here "7 9".
        choose("Copy");
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2-5"));
        QApplication::clipboard()->setText(QStringLiteral("7 9"));
        choose("Past");
        EXPECT_EQ(f.filterEdit->Text(), "7 9");
        return QDialog::Rejected;
    });
}

TEST_F(ConditionEditorsTest, ABadStoredPositionIsShownAsAnErrorAndNothingIsWritten) {
    Open(49, 6, 0, 30);
    // "1 x" cannot be read as positions. The editor reports the conversion error and closes
    // without writing either column.
    Set(OddRow, "IncludePos", "1 x");
    Set(OddRow, "Condition", "1-3");
    EditBase(OddRow, [](TbasefiltersForm&) {
        // Handling events lets the dialog's own close take effect. The handler's Rejected then
        // matches what the dialog did.
        QApplication::processEvents();  // the dialog closes again
        return QDialog::Rejected;
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error: 'x' is not a valid integer value"});
    EXPECT_EQ(Column(OddRow, "IncludePos"), "1 x");
    EXPECT_EQ(Column(OddRow, "Condition"), "1-3");
}

TEST_F(ConditionEditorsTest, TheTutorialButtonsOpenTheLinkOrSayWhyNot) {
    // The url is passed as a settings line through Open, and the ASSERT checks that the main
    // window read it into WatchVideoTutorialurl.
    Open(49, 6, 0, 30, std::nullopt, "WatchVideoTutorialurl=http://videos.invalid/filters\r\n");
    ASSERT_EQ(Window().WatchVideoTutorialurl, "http://videos.invalid/filters");
    const std::vector<std::function<void(TfrmMaim&)>> opens = {
        [&](TfrmMaim&) {
            EditBase(OddRow, [](TbasefiltersForm& f) {
                f.RzBitBtn2->click();
                // 0 is QDialog::Rejected's value. The tutorial button does not decide the editor's
                // result.
                return 0;
            });
        },
        [&](TfrmMaim&) {
            EditDrawings(HistoryRow, [](Tadv3Form& f) {
                f.RzBitBtn2->click();
                return 0;
            });
        },
    };
    for (const auto& open : opens) {
        dialogs->Clear();
        // The url is set again on each round because the third stage of the previous round cleared
        // it.
        Window().WatchVideoTutorialurl = "http://videos.invalid/filters";
        open(Window());
        EXPECT_EQ(dialogs->Documents(), std::vector<std::string>{"http://videos.invalid/filters"});
        EXPECT_TRUE(dialogs->Messages().empty());

        dialogs->Clear();
        // With the desktop open failing, the button reports one Error message that contains the
        // url instead of recording a document.
        dialogs->SetDesktopResult(false);
        open(Window());
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
        EXPECT_NE(dialogs->Messages()[0].Text.find("http://videos.invalid/filters"), std::string::npos);
        // The desktop result is restored so that the empty-url stage and the next editor start
        // from an open that succeeds.
        dialogs->SetDesktopResult(true);

        dialogs->Clear();
        Window().WatchVideoTutorialurl.clear();
        open(Window());
        EXPECT_TRUE(dialogs->Documents().empty());
        // With no url the button opens nothing and gives a Tip instead.
        EXPECT_EQ(Messages(), std::vector<std::string>{"Tip: No tutorial link is set."});
    }
}

// ===== Dispatch ============================================================

TEST_F(ConditionEditorsTest, HistoryMemosGiveTheMatchCountsBeforeTheShow) {
    Open(49, 5, 1, 30);
    struct Case {
        std::string memo;
        std::vector<int> counts;
        std::vector<bool> ticks;  // of the five match items
    };
    // A history memo is past drawings, each followed by "|", then positions, "&" and match counts.
    // The counts after "&" become HistoryMatchCounts as read. Ticks exist only for counts 1 to 5,
    // so a 7 ticks nothing. With "2 7 4" the expected ticks mark item 2 alone.
    const Case cases[] = {
        {"05 12 23 34 45 07|06 11 19 28 40 02|1 2 3 4 5&3 4 5", {3, 4, 5}, {false, false, true, true, true}},
        {"", {}, {false, false, false, false, false}},
        {"1 2 3 4 5&3", {3}, {false, false, true, false, false}},
        {"01 02|1 2 3 4 5&2 7 4", {2, 7, 4}, {false, true, false, false, false}},
    };
    for (const Case& c : cases) {
        Set(HistoryRow, "Condition_Memo", c.memo);
        EditDrawings(HistoryRow, [&](Tadv3Form& f) {
            EXPECT_EQ(adv3Form, &f);
            EXPECT_EQ(FromQ(f.windowTitle()), "Delete History Drawings");
            EXPECT_EQ(f.HistoryMatchCounts, c.counts) << c.memo;
            EXPECT_EQ(f.matchCheckList->Ticks(), c.ticks) << c.memo;
            // the list holds the stored range, not the memo's own drawings
            EXPECT_EQ(Entries(f.conListBox).front(), NumbersOf(10));
            // RzEdit1 is a hot-cold box. In the history mode it stays hidden.
            EXPECT_TRUE(f.RzEdit1->isHidden());
            return QDialog::Rejected;
        });
        // adv3Form is reset once the editor has closed, before the next memo is set.
        EXPECT_EQ(adv3Form, nullptr);
    }
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(ConditionEditorsTest, HotColdMemosFillTheNumbersAndConditions) {
    Open(49, 5, 0, 30);
    struct Case {
        std::string memo;
        std::vector<std::string> texts;  // hot, hot condition, cold, cold condition
    };
    // A hot-cold memo holds the hot item and the cold item, each written as
    // numbers[positions][condition] and separated by "|", then "|$1AND". The boxes take the
    // numbers and the condition text of each item.
    const Case cases[] = {
        {"01 05 09[1 2 3 4 5][1-3]|12 17 22[1 2 3 4 5][0-1]|$1AND", {"01 05 09", "1-3", "12 17 22", "0-1"}},
        {"", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        Set(HotColdRow, "Condition_Memo", c.memo);
        EditDrawings(HotColdRow, [&](Tadv3Form& f) {
            EXPECT_EQ(FromQ(f.windowTitle()), "Hot-Cold Filter");
            for (QWidget* shown :
                 std::initializer_list<QWidget*>{f.Label6, f.tjLabel, f.Label7, f.tjLabel2, f.RzEdit1, f.RzEdit2,
                                                 f.StatisticBitBtn, f.fconditionEdit, f.fconditionEdit2})
                EXPECT_TRUE(shown->isVisible()) << FromQ(shown->objectName());
            // The match list and its label belong to the history mode and are hidden here.
            EXPECT_FALSE(f.matchCheckList->isVisible());
            EXPECT_FALSE(f.rejectLabel->isVisible());
            // the show does not recompute them
            EXPECT_EQ((std::vector<std::string>{f.RzEdit1->Text(), f.fconditionEdit->Text(), f.RzEdit2->Text(),
                                                f.fconditionEdit2->Text()}),
                      c.texts);
            return QDialog::Rejected;
        });
    }
}

TEST_F(ConditionEditorsTest, AMemoThatCannotBeReadIsAnErrorAndNoEditorIsShown) {
    Open(49, 5, 0, 30);
    // The "x" among the counts makes the memo unreadable. The error is reported before any editor
    // is shown, so no modal is recorded and adv3Form stays null.
    Set(HistoryRow, "Condition_Memo", "01 02|1 2&3 x");
    OnRow(HistoryRow);
    Window().condDBEditEh->EditButtons0->trigger();
    EXPECT_TRUE(dialogs->Modals().empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error: 'x' is not a valid integer value"});
    EXPECT_EQ(adv3Form, nullptr);
}

TEST_F(ConditionEditorsTest, AnItemListRowOpensItsEditorAndAnEmptyPanelOpensNothing) {
    Open(49, 5, 0, 30);
    // Row 53's Condition_Tag is checked to be below 38, and such a row opens Tadv1Form, not the
    // drawings editor. That editor is only recorded by class, since no handler is queued.
    OnRow(50 + 3);  // an advanced row of kind 22 to 37
    ASSERT_LT(std::stoi(Column(53, "Condition_Tag")), 38);
    Window().condDBEditEh->EditButtons0->trigger();
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(dialogs->Modals().size(), 1u);
    EXPECT_EQ(dialogs->Modals()[0].ClassName, "Tadv1Form");

    dialogs->Clear();
    TADOQuery& filters = DataMod->QueFilters;
    filters.Close();
    // ID -1 selects no row, and the closed query after it has no record. In both states the button
    // must make no request.
    filters.SetSQL("select * from Filters where ID = -1");
    filters.Open();
    Window().condDBEditEh->EditButtons0->trigger();
    filters.Close();
    Window().condDBEditEh->EditButtons0->trigger();
    EXPECT_TRUE(dialogs->Requests().empty());
}

// ===== Line editor =========================================================

TEST(TextEditerTest, OkTakesTheLinesAsTypedAndEveryOtherWayOutKeepsTheItems) {
    // Without the table fixture, the scope supplies the scripted dialogs for EditItemsAsText.
    TScriptedDialogsScope dialogs;
    const std::vector<std::string> items = {"01 02 03", "04 05 06", "07 08 09"};
    struct Case {
        std::optional<std::string> typed;  // nullopt: left as shown
        std::function<void(TftexteditForm&)> leave;
        bool accepted;
        std::vector<std::string> result;
    };
    auto ok = [](TftexteditForm& f) { f.BitBtnOk->click(); };
    auto cancel = [](TftexteditForm& f) { f.BitBtnCnacel->click(); };
    auto closeBox = [](TftexteditForm& f) { f.close(); };
    // The cases cover Ok on the shown text, "" giving no items, a blank middle line kept as an
    // empty item, and a final line break adding no item. Cancel and the close box return false
    // with the items unchanged.
    const Case cases[] = {
        {std::nullopt, ok, true, items},
        {"", ok, true, {}},
        {"01 02 03\n\n07 08 09", ok, true, {"01 02 03", "", "07 08 09"}},
        {"10 11\n12 13\n", ok, true, {"10 11", "12 13"}},
        {"", cancel, false, items},
        {"x", closeBox, false, items},
    };
    for (const Case& c : cases) {
        dialogs->QueueModal([&](QDialog& dialog) {
            // The static_cast takes the queued dialog as the line editor. The next EXPECT checks
            // it against the ftexteditForm global.
            auto& f = static_cast<TftexteditForm&>(dialog);
            EXPECT_EQ(ftexteditForm, &f);
            EXPECT_EQ(FromQ(f.windowTitle()), "Text Editer");
            // TextAccepted is false at the show and only Ok sets it, so the refused-Ok test below
            // can read it to see that nothing was taken.
            EXPECT_FALSE(f.TextAccepted);
            EXPECT_EQ(f.Items(), items);
            if (c.typed) f.textMemo->setPlainText(ToQ(*c.typed));
            c.leave(f);
            return f.result();
        });
        std::vector<std::string> edited = items;
        // The return value says whether the items were replaced. edited is rewritten only on an
        // accepted Ok.
        EXPECT_EQ(EditItemsAsText(nullptr, edited), c.accepted);
        EXPECT_EQ(edited, c.result);
        EXPECT_EQ(ftexteditForm, nullptr);
    }
    // A dialog that ends in an error leaves no dangling editor behind.
    dialogs->QueueModal([](QDialog&) -> int { throw std::runtime_error("failed"); });
    std::vector<std::string> edited = items;
    EXPECT_THROW(EditItemsAsText(nullptr, edited), std::runtime_error);
    EXPECT_EQ(edited, items);
    EXPECT_EQ(ftexteditForm, nullptr);
}

// A line holding a character the caller's saved text cannot hold would come
// back as several items, or as another item: Ok refuses it, naming the line and
// the character and selecting the line, and the dialog stays open with the
// text as typed.
TEST(TextEditerTest, OkRefusesALineWithARefusedCharacterAndStaysOpen) {
    TScriptedDialogsScope dialogs;
    const std::vector<std::string> items = {"Odd[1 ][1]", "Even[1 ][2]"};
    struct Case {
        std::string typed;
        std::string message;
        std::string selected;
    };
    const Case cases[] = {
        {"Odd[1 ][1]\n|||$$$\nEven[1 ][2]",
         "Line 2 \"|||$$$\" cannot be an item: an item cannot contain \"|\", which separates the saved items.",
         "|||$$$"},
        {"Odd[1 2 3 4 5 ][2-3]|Even[9][1]",
         "Line 1 \"Odd[1 2 3 4 5 ][2-3]|Even[9][1]\" cannot be an item: an item cannot contain \"|\", which "
         "separates the saved items.",
         "Odd[1 2 3 4 5 ][2-3]|Even[9][1]"},
        {"\n\nOdd[1 ][1]$1AND\n|",
         "Line 3 \"Odd[1 ][1]$1AND\" cannot be an item: an item cannot contain \"$\", which begins the saved "
         "logical condition.",
         "Odd[1 ][1]$1AND"},
        {"Odd[1 ][1]\nEven[1 ][2]\x01|",
         "Line 2 \"Even[1 ][2]\\x01|\" cannot be an item: an item cannot contain the control character \\x01.",
         "Even[1 ][2]\x01|"},
        {"Odd[1 ]\t[1]\nEven[1 ][2]",
         "Line 1 \"Odd[1 ]\\x09[1]\" cannot be an item: an item cannot contain a tab (\\x09).", "Odd[1 ]\t[1]"},
    };
    for (const Case& c : cases) {
        dialogs->Clear();
        bool stayed = false;
        dialogs->QueueModal([&](QDialog& dialog) {
            auto& f = static_cast<TftexteditForm&>(dialog);
            f.textMemo->setPlainText(ToQ(c.typed));
            f.BitBtnOk->click();
            // Read right after the refused Ok: the dialog must still be visible with TextAccepted
            // false.
            stayed = f.isVisible() && !f.TextAccepted;
            EXPECT_EQ(FromQ(f.textMemo->toPlainText()), c.typed);
            EXPECT_EQ(FromQ(f.textMemo->textCursor().selectedText()), c.selected);
            // Cancel ends the dialog after the refusal, so EditItemsAsText returns false and the
            // items stay as they were.
            f.BitBtnCnacel->click();
            return f.result();
        });
        std::vector<std::string> edited = items;
        // Passing ItemCharacters turns on the refusal of characters the saved text uses. The first
        // test, without that argument, takes every line.
        EXPECT_FALSE(EditItemsAsText(nullptr, edited, ItemCharacters));
        EXPECT_TRUE(stayed) << c.typed;
        EXPECT_EQ(edited, items);
        ASSERT_EQ(dialogs->Messages().size(), 1u) << c.typed;
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Tip");
        EXPECT_EQ(dialogs->Messages()[0].Text, c.message);
    }
    // Mended, the same dialog takes the lines, empty ones included.
    dialogs->Clear();
    // The first Ok is refused for the "|", which gives the one message counted below. The second
    // Ok, on the mended text, is accepted with its empty line kept.
    dialogs->QueueModal([&](QDialog& dialog) {
        auto& f = static_cast<TftexteditForm&>(dialog);
        f.textMemo->setPlainText(QStringLiteral("Odd[1 ][1]|\n\nEven[1 ][2]"));
        f.BitBtnOk->click();
        EXPECT_TRUE(f.isVisible());
        f.textMemo->setPlainText(QStringLiteral("Odd[1 ][1]\n\nEven[1 ][2]"));
        f.BitBtnOk->click();
        return f.result();
    });
    std::vector<std::string> edited = items;
    EXPECT_TRUE(EditItemsAsText(nullptr, edited, ItemCharacters));
    EXPECT_EQ(edited, (std::vector<std::string>{"Odd[1 ][1]", "", "Even[1 ][2]"}));
    EXPECT_EQ(dialogs->Messages().size(), 1u);
}

// ===== Drawings filter editor ==============================================

TEST_F(ConditionEditorsTest, AFirstOpeningShowsTheLastTwentyDrawingsAndTheMainPositions) {
    // 300 drawings and no settings file: From stands on index 300 - 20 = 280, labelled
    // "281/1/2000" because labels count from 1, and To on 299. Each entry carries six numbers,
    // five main and one bonus.
    Open(49, 5, 1, 300);
    EditDrawings(HistoryRow, [&](Tadv3Form& f) {
        EXPECT_EQ(f.fromComboBox->count(), 300);
        EXPECT_EQ(f.fromComboBox->currentIndex(), 280);
        EXPECT_EQ(f.fromComboBox->Text(), "281/1/2000");
        EXPECT_EQ(f.toComboBox->currentIndex(), 299);
        std::vector<std::string> expected;
        for (int k = 280; k < 300; ++k) expected.push_back(NumbersOf(k, 6));
        EXPECT_EQ(Entries(f.conListBox), expected);
        EXPECT_EQ(f.totalLabel->Caption(), "Total: 20");
        // Only the five main positions are ticked, and the match list has one item for each of
        // them.
        EXPECT_EQ(f.seposCheckList->Ticks(), (std::vector<bool>{true, true, true, true, true, false}));
        EXPECT_EQ(f.matchCheckList->Count(), 5);
        EXPECT_EQ(f.Label1->Caption(), "From:");
        EXPECT_EQ(f.rejectLabel->Caption(), "Reject following lines which match:");
        return QDialog::Rejected;
    });
    // Cancel writes neither the row nor the settings
    EXPECT_EQ(Column(HistoryRow, "Condition_Memo"), "");
    EXPECT_FALSE(folder.Exists("Test/Delete History Drawings.ini"));
}

TEST_F(ConditionEditorsTest, FewerThanTwentyDrawingsSelectNoFromAndListNothing) {
    // With only 12 drawings there are not twenty to go back, so From selects nothing (-1) and the
    // list stays empty, while To still stands on the last drawing.
    Open(49, 5, 0, 12);
    EditDrawings(HistoryRow, [](Tadv3Form& f) {
        EXPECT_EQ(f.fromComboBox->currentIndex(), -1);
        EXPECT_EQ(f.toComboBox->currentIndex(), 11);
        EXPECT_EQ(f.conListBox->count(), 0);
        EXPECT_EQ(f.totalLabel->Caption(), "Total: 0");
        return QDialog::Rejected;
    });
}

TEST_F(ConditionEditorsTest, ChoosingARangeListsItsDrawingsAndToAtOrBeforeFromRunsToTheEnd) {
    Open(49, 5, 0, 40);
    EditDrawings(HistoryRow, [](Tadv3Form& f) {
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to run
        // the editor's reaction to a user choice.
        auto choose = [](TRzComboBox* box, int index) {
            box->setCurrentIndex(index);
            emit box->activated(index);
        };
        choose(f.fromComboBox, 30);
        // From 30 to 32 lists three drawings of five numbers, since this lottery has no bonus.
        choose(f.toComboBox, 32);
        EXPECT_EQ(Entries(f.conListBox),
                  (std::vector<std::string>{NumbersOf(30, 5), NumbersOf(31, 5), NumbersOf(32, 5)}));
        // A To at or before From, as 30 on 30 or 3 on 30, lists from From to the last drawing:
        // indexes 30 to 39, ten entries.
        choose(f.toComboBox, 30);
        EXPECT_EQ(f.totalLabel->Caption(), "Total: 10");
        choose(f.toComboBox, 3);
        EXPECT_EQ(f.conListBox->count(), 10);
        EXPECT_EQ(Entries(f.conListBox).back(), NumbersOf(39, 5));
        return QDialog::Rejected;
    });
}

TEST_F(ConditionEditorsTest, OkWritesTheHistoryMemoAndTheSettingsWhichTheNextShowReads) {
    Open(49, 5, 1, 300);
    EditDrawings(HistoryRow, [](Tadv3Form& f) {
        // From 297 with To on 299 gives three drawings.
        f.fromComboBox->setCurrentIndex(297);
        emit f.fromComboBox->activated(297);
        f.seposCheckList->Toggle(1);  // positions 1 3 4 5
        // With four positions ticked (1 3 4 5) the match list has four items, and only the fourth
        // is ticked. Toggle(2) then ticks the third, so the stored counts are "3 4".
        EXPECT_EQ(f.matchCheckList->Ticks(), (std::vector<bool>{false, false, false, true}));
        f.matchCheckList->Toggle(2);
        f.BitBtnOk->click();
        return f.result();
    });
    // The memo is each listed drawing followed by "|", then the ticked positions, "&" and the
    // ticked match counts.
    EXPECT_EQ(Column(HistoryRow, "Condition_Memo"),
              NumbersOf(297, 6) + "|" + NumbersOf(298, 6) + "|" + NumbersOf(299, 6) + "|1 3 4 5&3 4");
    EXPECT_EQ(Column(HistoryRow, "Condition"), "......");
    EXPECT_EQ(Column(HistoryRow, "IncludePos"), "1 2 3 4 5");  // not written
    // The history settings file keeps the range under [DHD], and pos<i> for position i + 1 counted
    // from 0: pos0 "1" is ticked, pos1 and the bonus pos5 are "0".
    const TIniFile settings(folder.File("Test/Delete History Drawings.ini"));
    EXPECT_EQ(settings.ReadInteger("DHD", "fromdate", -9), 297);
    EXPECT_EQ(settings.ReadInteger("DHD", "todate", -9), 299);
    EXPECT_EQ(settings.ReadString("DHD", "pos1", ""), "0");
    EXPECT_EQ(settings.ReadString("DHD", "pos5", ""), "0");
    EXPECT_EQ(settings.ReadString("DHD", "pos0", ""), "1");
    EXPECT_FALSE(folder.Exists("Test/Hot-Cold Filter.ini"));

    // The next show reads the file back: From 297, three entries, and the same position and match
    // ticks.
    EditDrawings(HistoryRow, [](Tadv3Form& f) {
        EXPECT_EQ(f.fromComboBox->currentIndex(), 297);
        EXPECT_EQ(f.conListBox->count(), 3);
        EXPECT_EQ(f.seposCheckList->Ticks(), (std::vector<bool>{true, false, true, true, true, false}));
        EXPECT_EQ(f.matchCheckList->Ticks(), (std::vector<bool>{false, false, true, true}));
        return QDialog::Rejected;
    });
}

// The From and To lists keep one item per line, as the stored indexes count
// them; the drawings listed, the default range and the hot and cold numbers
// pass over a line that is no drawing, and Ok stores the indexes unchanged.
TEST_F(ConditionEditorsTest, LinesThatAreNoDrawingStayInTheRangeListsAndAreNeverListed) {
    using Texts = std::vector<std::string>;
    // Drops the date label: everything up to and including the first blank.
    const auto numbersOf = [](const std::string& line) { return line.substr(line.find(' ') + 1); };
    struct Seen {
        Texts Listed;
        std::string Hot, Cold;
    };
    // The history editor over the default range, then the hot-cold editor's
    // numbers over that range.
    const auto look = [&](const Texts& lines) {
        // Both settings files are removed before each look, so each editor falls back to the
        // default range of the last twenty drawings.
        WriteDrawings(FileText(lines));
        std::remove(folder.File("Test/Delete History Drawings.ini").c_str());
        std::remove(folder.File("Test/Hot-Cold Filter.ini").c_str());
        Seen seen;
        EditDrawings(HistoryRow, [&](Tadv3Form& f) {
            EXPECT_EQ(f.fromComboBox->count(), static_cast<int>(lines.size()));
            EXPECT_EQ(f.toComboBox->count(), static_cast<int>(lines.size()));
            seen.Listed = Entries(f.conListBox);
            return QDialog::Rejected;
        });
        EditDrawings(HotColdRow, [&](Tadv3Form& f) {
            // Emitting activated on the current From index makes the hot-cold editor count the
            // listed drawings, so RzEdit1 and RzEdit2 hold the computed hot and cold numbers.
            emit f.fromComboBox->activated(f.fromComboBox->currentIndex());
            seen.Hot = f.RzEdit1->Text();
            seen.Cold = f.RzEdit2->Text();
            return QDialog::Rejected;
        });
        return seen;
    };
    Open(49, 5, 1, 30);
    // Each damaged file has Lines, the file as written, and Drawings, the lines among them that
    // are drawings. The damaged and the clean look must list, count and rank the same drawings,
    // and report nothing.
    for (const DamagedDrawingsFile& file : DamagedDrawingsFiles(TextLines(Drawings(30)))) {
        SCOPED_TRACE(file.Name);
        dialogs->Clear();
        const Seen damaged = look(file.Lines);
        EXPECT_TRUE(dialogs->Messages().empty());
        const Seen clean = look(file.Drawings);
        EXPECT_EQ(damaged.Listed, clean.Listed);
        EXPECT_EQ(damaged.Listed.size(), 20u);
        EXPECT_EQ(damaged.Hot, clean.Hot);
        EXPECT_EQ(damaged.Cold, clean.Cold);

        // A stored range from line 12 to the last line: its drawings are listed,
        // and Ok stores the same indexes.
        WriteDrawings(FileText(file.Lines));
        const int last = static_cast<int>(file.Lines.size()) - 1;
        folder.WriteFile("Test/Delete History Drawings.ini",
                         "[DHD]\r\nfromdate=12\r\ntodate=" + std::to_string(last) + "\r\n");
        Texts expected;
        // Only lines from index 12 on that are also in file.Drawings are expected in the list,
        // stripped of their date labels.
        for (std::size_t i = 12; i < file.Lines.size(); ++i) {
            const std::string& line = file.Lines[i];
            if (std::find(file.Drawings.begin(), file.Drawings.end(), line) != file.Drawings.end())
                expected.push_back(numbersOf(line));
        }
        EditDrawings(HistoryRow, [&](Tadv3Form& f) {
            EXPECT_EQ(f.fromComboBox->currentIndex(), 12);
            EXPECT_EQ(f.toComboBox->currentIndex(), last);
            EXPECT_EQ(Entries(f.conListBox), expected);
            f.BitBtnOk->click();
            return f.result();
        });
        const TIniFile settings(folder.File("Test/Delete History Drawings.ini"));
        EXPECT_EQ(settings.ReadInteger("DHD", "fromdate", -9), 12);
        EXPECT_EQ(settings.ReadInteger("DHD", "todate", -9), last);
        std::string memo;
        for (const std::string& entry : expected) memo += entry + "|";
        // Only the memo's leading drawings are compared. Positions, "&" and counts follow them.
        EXPECT_EQ(Column(HistoryRow, "Condition_Memo").substr(0, memo.size()), memo);
        EXPECT_TRUE(dialogs->Messages().empty());
    }
}

TEST_F(ConditionEditorsTest, OkOverAnEmptyListStillWritesTheSettings) {
    Open(49, 5, 0, 30);
    EditDrawings(HistoryRow, [](Tadv3Form& f) {
        // Emptying the list still lets Ok write the memo with no drawings, "1 2 3 4 5&", and the
        // settings with From at the default index 30 - 20 = 10.
        f.delallBitBtn->click();
        EXPECT_EQ(f.totalLabel->Caption(), "Total: 0");
        f.BitBtnOk->click();
        return f.result();
    });
    EXPECT_EQ(Column(HistoryRow, "Condition_Memo"), "1 2 3 4 5&");
    EXPECT_EQ(TIniFile(folder.File("Test/Delete History Drawings.ini")).ReadInteger("DHD", "fromdate", -9), 10);
}

TEST_F(ConditionEditorsTest, HotAndColdNumbersFollowTheListAndOkWritesTheirMemo) {
    Open(49, 6, 0, 30);
    EditDrawings(HotColdRow, [](Tadv3Form& f) {
        // With every count zero the hot numbers are the 16 lowest in rising order and the cold
        // numbers the 16 highest in falling order.
        f.delallBitBtn->click();  // all counts 0
        EXPECT_EQ(f.RzEdit1->Text(), "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16");
        EXPECT_EQ(f.RzEdit2->Text(), "49 48 47 46 45 44 43 42 41 40 39 38 37 36 35 34");
        EXPECT_EQ(FromQ(ToolTipText(f.RzEdit2)), f.RzEdit2->Text());
        f.fromComboBox->setCurrentIndex(29);
        // From 29 with To on 29 lists drawing 29 alone, whose numbers are 30 to 35.
        emit f.fromComboBox->activated(29);  // one drawing: 30 .. 35 are the most drawn
        EXPECT_EQ(f.RzEdit1->Text().substr(0, 17), "30 31 32 33 34 35");
        f.fconditionEdit->SetText("1-3");
        f.fconditionEdit2->SetText("0-1");
        f.BitBtnOk->click();
        return f.result();
    });
    const std::string memo = Column(HotColdRow, "Condition_Memo");
    // Hot: the six drawn numbers, then 01 to 10. Cold: 49 down to 36, then 29 and 28, passing over
    // 30 to 35. Each item carries the six ticked positions and its condition box's text.
    EXPECT_EQ(memo, "30 31 32 33 34 35 01 02 03 04 05 06 07 08 09 10[1 2 3 4 5 6][1-3]|"
                    "49 48 47 46 45 44 43 42 41 40 39 38 37 36 29 28[1 2 3 4 5 6][0-1]|$1AND");
    EXPECT_EQ(Column(HotColdRow, "Condition"), "......");
    EXPECT_TRUE(folder.Exists("Test/Hot-Cold Filter.ini"));
    EXPECT_FALSE(folder.Exists("Test/Delete History Drawings.ini"));
}

// Each of the four boxes becomes one field of an item: Ok refuses a text that
// would come back as other items or move one box's text into another, naming
// the box and the character, which it selects; the editor stays open, and
// neither the row nor the settings file is written.
TEST_F(ConditionEditorsTest, HotColdOkRefusesABoxHoldingACharacterAnItemCannotHold) {
    Open(49, 5, 0, 30);
    const std::string memo = "01 02 03[1 2 3 4 5][1-2]|10 11 12[1 2 3 4 5][0-1]|$1AND";
    Set(HotColdRow, "Condition_Memo", memo);
    // Each pair is a refused character and the words the message uses for it. Line breaks and tabs
    // are named by their escapes.
    const std::pair<std::string, std::string> characters[] = {
        {"|", "\"|\", which separates the saved items"},
        {"$", "\"$\", which begins the saved logical condition"},
        {"[", "\"[\", which opens a part of the saved item"},
        {"]", "\"]\", which closes a part of the saved item"},
        {"\n", "a line break (\\x0A)"},
        {"\t", "a tab (\\x09)"},
    };
    const char* const names[] = {"Hot Numbers", "Condition of the Hot Numbers", "Cold Numbers",
                                 "Condition of the Cold Numbers"};
    EditDrawings(HotColdRow, [&](Tadv3Form& f) {
        TRzEdit* const boxes[] = {f.RzEdit1, f.fconditionEdit, f.RzEdit2, f.fconditionEdit2};
        const std::vector<std::string> shown = {"01 02 03", "1-2", "10 11 12", "0-1"};
        for (int box = 0; box < 4; ++box) {
            for (const auto& [character, named] : characters) {
                SCOPED_TRACE(std::string(names[box]) + " " + QuoteForMessage(character));
                // The character goes after the first two characters of the shown text. For
                // example, "01 02 03" becomes "01|02 03" when "|" is tested.
                const std::string text = shown[box].substr(0, 2) + character + shown[box].substr(2);
                boxes[box]->SetText(text);
                const std::size_t before = dialogs->Messages().size();
                f.BitBtnOk->click();
                EXPECT_TRUE(f.isVisible());
                EXPECT_EQ(dialogs->Messages().size(), before + 1);
                // Without exactly one new message, back() could be an earlier message, so its
                // checks are skipped.
                if (dialogs->Messages().size() != before + 1) continue;
                EXPECT_EQ(dialogs->Messages().back().Caption, "Tip");
                EXPECT_EQ(dialogs->Messages().back().Text, std::string(names[box]) + " \"" + QuoteForMessage(text) +
                                                               "\" cannot be part of an item: the box cannot contain " +
                                                               named + ".");
                EXPECT_EQ(FromQ(boxes[box]->selectedText()), character);
                // The box gets its shown text back, so each later Ok refuses only the character
                // under test.
                boxes[box]->SetText(shown[box]);
            }
        }
        return QDialog::Rejected;
    });
    EXPECT_EQ(Column(HotColdRow, "Condition_Memo"), memo);
    EXPECT_FALSE(folder.Exists("Test/Hot-Cold Filter.ini"));

    // Mended, Ok stores the four texts as they were shown, and they come back.
    EditDrawings(HotColdRow, [&](Tadv3Form& f) {
        // The first Ok is refused for the "|". The second stores the mended hot numbers and writes
        // the Hot-Cold settings file.
        f.RzEdit1->SetText("01 02|03");
        f.BitBtnOk->click();
        f.RzEdit1->SetText("01 02 03 04");
        f.BitBtnOk->click();
        return f.result();
    });
    EXPECT_EQ(Column(HotColdRow, "Condition_Memo"), "01 02 03 04[1 2 3 4 5][1-2]|10 11 12[1 2 3 4 5][0-1]|$1AND");
    EXPECT_TRUE(folder.Exists("Test/Hot-Cold Filter.ini"));
    EditDrawings(HotColdRow, [&](Tadv3Form& f) {
        EXPECT_EQ((std::vector<std::string>{f.RzEdit1->Text(), f.fconditionEdit->Text(), f.RzEdit2->Text(),
                                            f.fconditionEdit2->Text()}),
                  (std::vector<std::string>{"01 02 03 04", "1-2", "10 11 12", "0-1"}));
        return QDialog::Rejected;
    });
}

// A stored condition that is not the hot and the cold item and the tail (one
// saved before the boxes refused "|" or "[") neither locks the editor nor
// comes back altered: the editor says so, naming the filter, and shows the
// items it can read in their places; closed, it leaves the row as it was, and
// Ok stores what it shows.
TEST_F(ConditionEditorsTest, AHotColdConditionTheEditorCannotReadOpensWithTheItemsItCanRead) {
    Open(49, 5, 0, 30);
    struct Case {
        std::string memo;
        std::vector<std::string> texts;  // hot, hot condition, cold, cold condition
        std::string opens;
    };
    // Extra "|" split the stored items. Only whole items found in their places are shown, so the
    // boxes hold none, the hot item only, or both. The third case's extra item is dropped.
    const Case cases[] = {
        {"01|02 03[1 2 3 4 5][]|10 11 12[1 2 3 4 5][0-1]|$1AND", {"", "", "", ""}, "with no item"},
        {"01 02 03[1 2 3 4 5][1-2]|10|11 12[1 2 3 4 5][0-1]|$1AND",
         {"01 02 03", "1-2", "", ""},
         "with the one item it can read"},
        {"01 02[1 2 3 4 5][1]|10 11[1 2 3 4 5][0]|20[1][1]|$1AND",
         {"01 02", "1", "10 11", "0"},
         "with the 2 items it can read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memo);
        Set(HotColdRow, "Condition_Memo", c.memo);
        // Each memo is opened once with Cancel and once with Ok. The warning comes at both shows.
        // Without Ok the memo stays; with Ok it is rebuilt from the four boxes.
        for (const bool ok : {false, true}) {
            dialogs->Clear();
            EditDrawings(HotColdRow, [&](Tadv3Form& f) {
                EXPECT_EQ((std::vector<std::string>{f.RzEdit1->Text(), f.fconditionEdit->Text(), f.RzEdit2->Text(),
                                                    f.fconditionEdit2->Text()}),
                          c.texts);
                if (ok) f.BitBtnOk->click();
                return ok ? f.result() : int(QDialog::Rejected);
            });
            EXPECT_EQ(Messages(),
                      std::vector<std::string>{
                          "Warning: The stored condition \"" + QuoteForMessage(c.memo) +
                          "\" of the filter \"Hot-Cold Filter\" cannot be read. The editor opens " + c.opens +
                          "; Ok replaces the stored condition with what the editor shows, and "
                          "without Ok it stays as it is."});
            // The rebuilt items carry the positions the editor ticked, 1 to 5 here, not those
            // inside the stored brackets.
            EXPECT_EQ(Column(HotColdRow, "Condition_Memo"), ok ? c.texts[0] + "[1 2 3 4 5][" + c.texts[1] + "]|" +
                                                                     c.texts[2] + "[1 2 3 4 5][" + c.texts[3] +
                                                                     "]|$1AND"
                                                               : c.memo);
        }
        dialogs->Clear();
        // After the Ok round the memo is readable, so this show gives no warning and returns the
        // stored hot numbers.
        EditDrawings(HotColdRow, [&](Tadv3Form& f) {
            EXPECT_EQ(f.RzEdit1->Text(), c.texts[0]);
            return QDialog::Rejected;
        });
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(ConditionEditorsTest, ATickedBonusPositionOverDrawingsWithoutBonusNumbersCountsOnlyWhatIsThere) {
    // Twelve numbers, five main plus one bonus, but every drawing carries five numbers. The three
    // drawings are 01-05, 02-06 and 03-07.
    Open(12, 5, 1, 3, 5);  // the drawings carry no bonus number
    EditDrawings(HotColdRow, [](Tadv3Form& f) {
        f.fromComboBox->setCurrentIndex(0);
        emit f.fromComboBox->activated(0);
        // Clearing unticks all six positions before the bonus position alone is ticked.
        f.clearBitBtn->click();
        EXPECT_EQ(f.seposCheckList->Ticks(), std::vector<bool>(6, false));
        f.seposCheckList->Toggle(5);  // the bonus position alone: nothing counted
        // Nothing is counted from the bonus position, so the texts match the all-zero order: the
        // lowest numbers rising, the highest falling.
        EXPECT_EQ(f.RzEdit1->Text(), "01 02 03 04");
        EXPECT_EQ(f.RzEdit2->Text(), "12 11 10 09");
        // an entry lengthened by hand reaches the bonus position
        f.conListBox->item(0)->setText("01 02 03 04 05 11");
        // Toggling position 1 on and off leaves the ticks as they were but makes the editor count
        // again. It now reads the lengthened entry, where 11 stands at the bonus position, so 11
        // leads the hot numbers.
        f.seposCheckList->Toggle(0);
        f.seposCheckList->Toggle(0);
        EXPECT_EQ(f.RzEdit1->Text(), "11 01 02 03");
        return QDialog::Rejected;
    });
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(ConditionEditorsTest, SelAllAndClearTickEveryPositionAndRebuildTheMatchList) {
    Open(49, 5, 1, 30);
    EditDrawings(HistoryRow, [](Tadv3Form& f) {
        // With no position ticked the match list has no item. Select all rebuilds it with six
        // items and ticks only the last.
        f.clearBitBtn->click();
        EXPECT_EQ(f.seposCheckList->Ticks(), std::vector<bool>(6, false));
        EXPECT_EQ(f.matchCheckList->Count(), 0);
        f.selallBitBtn->click();
        EXPECT_EQ(f.seposCheckList->Ticks(), std::vector<bool>(6, true));
        EXPECT_EQ(f.matchCheckList->Ticks(), (std::vector<bool>{false, false, false, false, false, true}));
        return QDialog::Rejected;
    });
}

TEST_F(ConditionEditorsTest, DeleteTakesTheSelectedEntryAndSelectsTheNextEditReplacesTheList) {
    Open(49, 5, 0, 30);
    EditDrawings(HistoryRow, [&](Tadv3Form& f) {
        const std::vector<std::string> before = Entries(f.conListBox);
        // Deleting row 18 of 20 leaves the selection on row 18, the former row 19. The action then
        // deletes that too, and a third delete finds nothing selected.
        f.conListBox->setCurrentRow(18);
        f.delBitBtn->click();
        EXPECT_EQ(f.conListBox->currentRow(), 18);
        f.DeleteSelected1->trigger();
        EXPECT_EQ(f.conListBox->count(), 18);
        f.delBitBtn->click();  // nothing selected now
        EXPECT_EQ(f.conListBox->count(), 18);
        EXPECT_EQ(f.totalLabel->Caption(), "Total: 18");
        EXPECT_EQ(Entries(f.conListBox), std::vector<std::string>(before.begin(), before.begin() + 18));

        // The line editor is opened with the 18 remaining entries. Its three lines, blank one
        // included, replace the whole list and the total.
        dialogs->QueueModal([](QDialog& dialog) {
            auto& editer = static_cast<TftexteditForm&>(dialog);
            EXPECT_EQ(editer.Items().size(), 18u);
            editer.textMemo->setPlainText("01 02 03 04 05\n\n06 07 08 09 10");
            editer.BitBtnOk->click();
            return int(QDialog::Accepted);
        });
        f.editBitBtn->click();
        EXPECT_EQ(Entries(f.conListBox), (std::vector<std::string>{"01 02 03 04 05", "", "06 07 08 09 10"}));
        EXPECT_EQ(f.totalLabel->Caption(), "Total: 3");
        dialogs->QueueModal([](QDialog& dialog) {
            static_cast<TftexteditForm&>(dialog).textMemo->setPlainText("");
            static_cast<TftexteditForm&>(dialog).BitBtnOk->click();
            return int(QDialog::Accepted);
        });
        // The Edit1 action opens the same line editor. An empty text leaves no entries, and Ok
        // stores the memo with no drawings.
        f.Edit1->trigger();
        EXPECT_EQ(f.totalLabel->Caption(), "Total: 0");
        f.BitBtnOk->click();
        return f.result();
    });
    EXPECT_EQ(Column(HistoryRow, "Condition_Memo"), "1 2 3 4 5&");
}

// The past drawings are saved one after another, each followed by "|": a line
// holding one would come back as two drawings.
TEST_F(ConditionEditorsTest, TheDrawingsFilterRefusesALineWithABar) {
    Open(49, 5, 1, 30);
    EditDrawings(HistoryRow, [&](Tadv3Form& f) {
        const std::vector<std::string> before = Entries(f.conListBox);
        // Ok on the line with "|" is refused and the editor stays open. Cancel then leaves the
        // drawings list as it was.
        dialogs->QueueModal([](QDialog& dialog) {
            auto& editer = static_cast<TftexteditForm&>(dialog);
            editer.textMemo->setPlainText(QStringLiteral("01 02 03 04 05\n06 07|08 09 10"));
            editer.BitBtnOk->click();
            EXPECT_TRUE(editer.isVisible());
            editer.BitBtnCnacel->click();
            return editer.result();
        });
        f.editBitBtn->click();
        EXPECT_EQ(Entries(f.conListBox), before);
        return QDialog::Rejected;
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{"Tip: Line 2 \"06 07|08 09 10\" cannot be an item: an item cannot "
                                                   "contain \"|\", which separates the saved items."});
}

TEST_F(ConditionEditorsTest, AnEntryThatIsNoNumberListIsAnErrorAndTheNumbersStay) {
    Open(49, 6, 0, 30);
    EditDrawings(HotColdRow, [&](Tadv3Form& f) {
        // The position is toggled first, so hot holds the numbers counted for the new ticks before
        // the edit.
        f.seposCheckList->Toggle(0);
        const std::string hot = f.RzEdit1->Text();
        dialogs->QueueModal([](QDialog& dialog) {
            static_cast<TftexteditForm&>(dialog).textMemo->setPlainText("01 02\nten");
            static_cast<TftexteditForm&>(dialog).BitBtnOk->click();
            return int(QDialog::Accepted);
        });
        f.editBitBtn->click();
        // Both lines enter the list, but "ten" cannot be read as a number: the error is shown, and
        // the hot numbers are not recounted.
        EXPECT_EQ(f.conListBox->count(), 2);
        EXPECT_EQ(f.RzEdit1->Text(), hot);
        return QDialog::Rejected;
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error: 'ten' is not a valid integer value"});
}

TEST_F(ConditionEditorsTest, AnUnreadableDrawingsFileIsAnErrorAndNothingIsWritten) {
    Open(49, 5, 0, 30);
    // With the drawings file gone the editor reports an Error naming it and closes. Neither the
    // memo nor the settings file is written.
    std::filesystem::remove(folder.File("Drawings/Test.Txt"));
    EditDrawings(HistoryRow, [](Tadv3Form&) {
        QApplication::processEvents();  // the editor closes again
        return QDialog::Rejected;
    });
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    EXPECT_NE(dialogs->Messages()[0].Text.find("Test.Txt"), std::string::npos);
    EXPECT_EQ(Column(HistoryRow, "Condition_Memo"), "");
    EXPECT_FALSE(folder.Exists("Test/Delete History Drawings.ini"));
}

TEST_F(ConditionEditorsTest, SaveAndLoadKeepPositionsAndDrawingsInAnFflFile) {
    Open(49, 5, 1, 30);
    struct Case {
        std::string chosen;
        std::string written;
    };
    // Save appends ".Ffl" unless the chosen name already ends in it with that exact case, so
    // "mine.ffl" becomes "mine.ffl.Ffl".
    const Case cases[] = {
        {"mine", "mine.Ffl"},
        {"mine.ffl", "mine.ffl.Ffl"},
        {"kept.Ffl", "kept.Ffl"},
    };
    EditDrawings(HistoryRow, [&](Tadv3Form& f) {
        f.seposCheckList->Toggle(0);
        f.seposCheckList->Toggle(5);  // positions 2 3 4 5 6
        for (const Case& c : cases) {
            dialogs->QueueFileName(folder.File(c.chosen));
            f.saveBitBtn->click();
            EXPECT_EQ(dialogs->FileDialogs().back().Filter, "Filter file(*.Ffl)|*.Ffl");
            EXPECT_TRUE(folder.Exists(c.written)) << c.written;
        }
        // A saved file is the ticked positions on the first line, then one CRLF-ended line for
        // each list entry.
        std::string expected = "2 3 4 5 6\r\n";
        for (const std::string& entry : Entries(f.conListBox)) expected += entry + "\r\n";
        EXPECT_EQ(folder.ReadFile("mine.Ffl"), expected);
        return QDialog::Rejected;
    });

    folder.WriteFile("other.Ffl", "1 3\r\n01 02 03 04 05 06\r\n\r\n07 08 09 10 11 12\r\n");
    folder.WriteFile("bad.Ffl", "1 9\r\n01 02\r\n");
    folder.WriteFile("empty.Ffl", "");
    EditDrawings(HistoryRow, [&](Tadv3Form& f) {
        const std::vector<bool> matches = f.matchCheckList->Ticks();
        // "bad.Ffl" names a position 9 that six positions do not have, and "empty.Ffl" has no
        // lines. Each is refused with a message, and the list and ticks stay as shown.
        for (const char* refused : {"bad.Ffl", "empty.Ffl"}) {
            dialogs->QueueFileName(folder.File(refused));
            f.loadBitBtn->click();
            EXPECT_EQ(f.conListBox->count(), 20) << refused;
            EXPECT_EQ(f.seposCheckList->Ticks(), (std::vector<bool>{true, true, true, true, true, false}));
        }
        EXPECT_EQ(dialogs->Messages().size(), 2u);
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");

        // "other.Ffl" ticks positions 1 and 3 and puts its three entries, blank one included, in
        // the list. The match ticks and From keep their values.
        dialogs->QueueFileName(folder.File("other.Ffl"));
        f.loadBitBtn->click();
        EXPECT_EQ(dialogs->FileDialogs().back().Filter, "Filter file(*.Ffl)|*.Ffl");
        EXPECT_EQ(f.seposCheckList->Ticks(), (std::vector<bool>{true, false, true, false, false, false}));
        EXPECT_EQ(Entries(f.conListBox), (std::vector<std::string>{"01 02 03 04 05 06", "", "07 08 09 10 11 12"}));
        EXPECT_EQ(f.totalLabel->Caption(), "Total: 3");
        EXPECT_EQ(f.matchCheckList->Ticks(), matches);  // positions loaded leave the match list
        EXPECT_EQ(f.fromComboBox->currentIndex(), 10);
        return QDialog::Rejected;
    });
}

// The history mode saves its drawings each followed by "|": a file line holding
// one is refused with the file and the line named, and the editor keeps what it
// showed. The hot-cold mode saves no drawing and loads the same file.
TEST_F(ConditionEditorsTest, TheHistoryModeRefusesAFileWhoseDrawingHoldsABar) {
    Open(49, 5, 1, 30);
    folder.WriteFile("bar.Ffl", "1 3\r\n01 02 03 04 05 06\r\n07 08|09 10 11 12\r\n");
    const std::vector<std::string> inFile{"01 02 03 04 05 06", "07 08|09 10 11 12"};
    struct Case {
        int row;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {HistoryRow,
         {"Error: " + folder.File("bar.Ffl") +
          ": Line 3 \"07 08|09 10 11 12\" cannot be an item: an item cannot contain \"|\", which "
          "separates the saved items."}},
        {HotColdRow, {}},
    };
    for (const Case& c : cases) {
        dialogs->Clear();
        dialogs->QueueFileName(folder.File("bar.Ffl"));
        EditDrawings(c.row, [&](Tadv3Form& f) {
            const std::vector<bool> ticks = f.seposCheckList->Ticks();
            const std::vector<std::string> shown = Entries(f.conListBox);
            f.loadBitBtn->click();
            // The hot-cold row loads the bar line as an entry with no message. The history row
            // refuses the file and keeps its ticks and twenty entries.
            if (c.messages.empty()) {
                EXPECT_EQ(f.seposCheckList->Ticks(), (std::vector<bool>{true, false, true, false, false, false}));
                EXPECT_EQ(Entries(f.conListBox), inFile);
                EXPECT_EQ(f.totalLabel->Caption(), "Total: 2");
            } else {
                EXPECT_EQ(shown.size(), 20u);
                EXPECT_EQ(f.seposCheckList->Ticks(), ticks);
                EXPECT_EQ(Entries(f.conListBox), shown);
                EXPECT_EQ(f.totalLabel->Caption(), "Total: " + std::to_string(shown.size()));
            }
            return QDialog::Rejected;
        });
        EXPECT_EQ(Messages(), c.messages) << c.row;
    }
}

// A drawing the filtering run cannot read as numbers, or one holding a control
// byte, is refused where it enters the history list: at the line editor's Ok,
// which names the line, selects it and stays open, and at Load, which names the
// file and the line. The list and the positions stay as they were, and Ok then
// stores the drawings shown before.
TEST_F(ConditionEditorsTest, TheHistoryListRefusesADrawingTheRunCannotReadAtEditAndAtLoad) {
    Open(49, 5, 1, 30);
    struct Case {
        std::string entry;
        std::string because;  // after "cannot be an item: "
    };
    const Case cases[] = {
        {"03\t07 12 18 21 25", "an item cannot contain a tab (\\x09)."},
        {"03 07 [12] 18 21 25", "'[12]' is not a valid integer value."},
        {"03 07 12] 18 21 25", "'12]' is not a valid integer value."},
        {"03 07 12 18 21 25\x01", "an item cannot contain the control character \\x01."},
        {"03 07 twelve 18 21 25", "'twelve' is not a valid integer value."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QuoteForMessage(c.entry));
        const std::string refusal = "Line 3 \"" + QuoteForMessage(c.entry) + "\" cannot be an item: " + c.because;
        folder.WriteFile("bad.Ffl", "1 3\r\n01 02 03 04 05 06\r\n" + c.entry + "\r\n");
        std::vector<std::string> shown;
        dialogs->Clear();
        EditDrawings(HistoryRow, [&](Tadv3Form& f) {
            shown = Entries(f.conListBox);
            const std::vector<bool> ticks = f.seposCheckList->Ticks();
            dialogs->QueueModal([&](QDialog& dialog) {
                auto& editer = static_cast<TftexteditForm&>(dialog);
                // The shown entries are typed back with the third one replaced, so only that line
                // is refused and selected.
                std::vector<std::string> lines = shown;
                lines[2] = c.entry;
                std::string typed;
                for (const std::string& line : lines) typed += line + "\n";
                editer.textMemo->setPlainText(ToQ(typed));
                editer.BitBtnOk->click();
                EXPECT_TRUE(editer.isVisible());
                EXPECT_EQ(FromQ(editer.textMemo->textCursor().selectedText()), c.entry);
                editer.BitBtnCnacel->click();
                return editer.result();
            });
            f.editBitBtn->click();
            EXPECT_EQ(Entries(f.conListBox), shown);

            dialogs->QueueFileName(folder.File("bad.Ffl"));
            f.loadBitBtn->click();
            EXPECT_EQ(Entries(f.conListBox), shown);
            EXPECT_EQ(f.seposCheckList->Ticks(), ticks);
            EXPECT_EQ(f.totalLabel->Caption(), "Total: 20");
            f.BitBtnOk->click();
            return f.result();
        });
        EXPECT_EQ(Messages(),
                  (std::vector<std::string>{"Tip: " + refusal, "Error: " + folder.File("bad.Ffl") + ": " + refusal}));
        std::string memo;
        for (const std::string& entry : shown) memo += entry + "|";
        // The stored memo is the twenty entries shown before, each followed by "|", then the
        // default five positions with no counts after "&".
        EXPECT_EQ(Column(HistoryRow, "Condition_Memo"), memo + "1 2 3 4 5&");
    }
}

// What the history list takes, the filtering run reads: an empty line and a
// line of blanks are drawings of no number, edge blanks are passed over, and
// the row Ok stores becomes one group per entry.
TEST_F(ConditionEditorsTest, TheDrawingsTheHistoryListTakesAreTheOnesTheRunReads) {
    Open(49, 5, 1, 30);
    // An empty line, a line of blanks and a line with edge blanks are taken as they are by both
    // Edit and Load.
    const std::vector<std::string> typed{"03 07 12 18 21 25", "", "   ", " 04 08 15 "};
    folder.WriteFile("good.Ffl", "1 2\r\n" + FileText(typed));
    for (const bool load : {false, true}) {
        SCOPED_TRACE(load ? "Load" : "Edit");
        dialogs->Clear();
        EditDrawings(HistoryRow, [&](Tadv3Form& f) {
            if (load) {
                dialogs->QueueFileName(folder.File("good.Ffl"));
                f.loadBitBtn->click();
            } else {
                dialogs->QueueModal([&](QDialog& dialog) {
                    auto& editer = static_cast<TftexteditForm&>(dialog);
                    // The same four lines as in typed, separated by line breaks.
                    editer.textMemo->setPlainText(ToQ("03 07 12 18 21 25\n\n   \n 04 08 15 "));
                    editer.BitBtnOk->click();
                    return editer.result();
                });
                f.editBitBtn->click();
            }
            EXPECT_EQ(Entries(f.conListBox), typed);
            f.BitBtnOk->click();
            return f.result();
        });
        EXPECT_TRUE(Messages().empty());

        // The stored row is read back through ReadFilterRow and BuildFilterRecord, the way a
        // filtering run gets it. The blank lines become empty groups and the edge blanks
        // disappear.
        TADOQuery row("testQuery", &DataMod->daConnect);
        row.SetSQL("select * from Filters where ID=" + std::to_string(HistoryRow));
        row.Open();
        const std::optional<TFilters_Structure> record = BuildFilterRecord(ReadFilterRow(row), 6);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->ItemGroups, (std::vector<std::vector<int>>{{3, 7, 12, 18, 21, 25}, {}, {}, {4, 8, 15}}));
        // Load ticks the file's positions 1 and 2. Edit keeps the five main positions of the first
        // opening.
        EXPECT_EQ(record->Positions, (load ? std::vector<int>{1, 2} : std::vector<int>{1, 2, 3, 4, 5}));
    }
}

// With no settings file the range is the last twenty drawings: From stands on
// the line of the twentieth drawing from the end and To on the newest
// drawing's line, whatever lines that are no drawing stand among or after them.
TEST_F(ConditionEditorsTest, TheDefaultRangeRunsFromTheTwentiethDrawingBackToTheNewestDrawing) {
    Open(49, 5, 1, 30);
    const std::vector<std::string> clean = TextLines(Drawings(30));
    std::vector<DamagedDrawingsFile> files = DamagedDrawingsFiles(clean);
    // The clean file, whose lines are all drawings, is checked alongside the damaged ones.
    files.push_back({"clean", clean, clean});
    for (const DamagedDrawingsFile& file : files) {
        SCOPED_TRACE(file.Name);
        WriteDrawings(FileText(file.Lines));
        const auto lineOf = [&](const std::string& drawing) {
            return static_cast<int>(std::find(file.Lines.begin(), file.Lines.end(), drawing) - file.Lines.begin());
        };
        // From is the line index of the twentieth drawing from the end and To the index of the
        // newest drawing's line, both found in the file's lines.
        const int from = lineOf(file.Drawings[file.Drawings.size() - 20]);
        const int to = lineOf(file.Drawings.back());
        // Both modes open with the same default range and list twenty drawings. Every show is
        // cancelled, so no history settings file is written.
        for (const int row : {HistoryRow, HotColdRow}) {
            EditDrawings(row, [&](Tadv3Form& f) {
                EXPECT_EQ(f.fromComboBox->currentIndex(), from) << row;
                EXPECT_EQ(f.toComboBox->currentIndex(), to) << row;
                EXPECT_EQ(f.conListBox->count(), 20) << row;
                return QDialog::Rejected;
            });
        }
    }
    EXPECT_FALSE(folder.Exists("Test/Delete History Drawings.ini"));
}

}  // namespace
