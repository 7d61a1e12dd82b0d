// The Standard page's "Pick" menu: the numbers of the last drawings, and the
// hot or cold numbers of the last drawings, become the selection.
#include "shell/ui/U_Main.h"

#include "base/MainState.h"
#include "generators/PastDrawings.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "base/TextFileLines.h"
#include "wheels/ui/SelectionSummary.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>

#include <string>
#include <vector>

namespace {

// Ties a hot/cold menu action's object name and caption to the member function its trigger calls.
// BuildPickMenu turns each entry into one action of PopupMenu4.
struct HotColdItem {
    const char* Name;
    const char* Caption;
    void (TfrmMaim::*Handler)();
};

// The four hot entries, in menu order for 10, 20, 30 and 50 drawings. Their handlers call
// PickHotColdNumbers with kind 1 and that count. The object name "PickHotNumbers1" is the
// 20-drawing one.
const HotColdItem HotItems[] = {
    {"PickHotNumbersLast10Drawings1", "Pick Hot Numbers (Last 10 Drawings)",
     &TfrmMaim::PickHotNumbersLast10Drawings1Click},
    {"PickHotNumbers1", "Pick Hot Numbers (Last 20 Drawings)", &TfrmMaim::PickHotNumbers1Click},
    {"PickHotNumbersLast30Drawings1", "Pick Hot Numbers (Last 30 Drawings)",
     &TfrmMaim::PickHotNumbersLast30Drawings1Click},
    {"PickHotNumbersLast50Drawings1", "Pick Hot Numbers (Last 50 Drawings)",
     &TfrmMaim::PickHotNumbersLast50Drawings1Click},
};
// The cold counterparts of HotItems. Their handlers pass kind 2 with the same four counts.
const HotColdItem ColdItems[] = {
    {"PickColdNumbersLast10Drawings1", "Pick Cold Numbers (Last 10 Drawings)",
     &TfrmMaim::PickColdNumbersLast10Drawings1Click},
    {"PickColdNumbers1", "Pick Cold Numbers (Last 20 Drawings)", &TfrmMaim::PickColdNumbers1Click},
    {"PickColdNumbersLast30Drawings1", "Pick Cold Numbers (Last 30 Drawings)",
     &TfrmMaim::PickColdNumbersLast30Drawings1Click},
    {"PickColdNumbersLast50Drawings1", "Pick Cold Numbers (Last 50 Drawings)",
     &TfrmMaim::PickColdNumbersLast50Drawings1Click},
};

// The fifteen last-drawings items in menu order; the item's Tag is its place.
const char* const LastDrawingsItems[] = {
    "Before1Numbers1",          "Before3Numbers1",          "Before5Numbers1",          "Before10Numbers1",
    "Before20Numbers1",         "Before30Numbers1",         "Before6Numbers1",          "Before6Numbers2",
    "Before6Numbers3",          "Before10Numbers2",         "Before11DrawingsNumbers1", "Before12DrawingsNumbers1",
    "Before13DrawingsNumbers1", "Before14DrawingsNumbers1", "Before15DrawingsNumbers1",
};

// Builds the caption from the item's place, not its object name. 1 gives "Last Drawing Numbers"
// and 5 gives "Last 5 Drawings Numbers", even though the fifth item is named "Before20Numbers1".
std::string LastDrawingsCaption(int n) {
    return n == 1 ? std::string("Last Drawing Numbers") : "Last " + IntToStr(n) + " Drawings Numbers";
}

// The selection replaced by the numbers, in their order: Clear, the buttons
// marked, the summary rebuilt, then the list and the selection text in the
// picker's own order.
void SelectPicked(TfrmMaim& window, const std::vector<int>& numbers) {
    // Every earlier mark is cleared first, so the picked numbers replace the selection instead of
    // adding to it.
    window.RzButton83Click();
    for (const int number : numbers) {
        // Only 1 to 80 index the button array: number 7 marks NumberButtons[6].
        if (number < 1 || number > 80) continue;
        TRzButton* button = window.NumberButtons[number - 1];
        // A hidden button is not coloured, but its number can still enter the list below.
        if (!button->isHidden()) button->SetFontColor(TfrmMaim::SelectedNumberColor);
    }
    // The summary is rebuilt from the buttons just coloured, before the list is filled.
    UpdateSelectionSummary(window);
    SelectedNumberList.clear();
    std::string text;
    for (const int number : numbers) {
        // The list and the text keep numbers from 1 to HighestNumber in the picker's order,
        // duplicates included. An empty pick leaves both empty.
        if (number < 1 || number > HighestNumber) continue;
        SelectedNumberList.push_back(NumberText(number));
        text += NumberText(number) + " ";
    }
    // Each number is followed by a space, so Trim drops the last one.
    window.RzEditSel->SetText(Trim(text));
}

}  // namespace

// Creates the "Pick" button and its menu. The menu holds the four hot items, a separator, the four
// cold items, a separator and the fifteen last-drawings items.
void TfrmMaim::BuildPickMenu() {
    pickRzMenuButton = new TRzButton("Pick", SelectionRegion);
    pickRzMenuButton->setObjectName("pickRzMenuButton");
    pickRzMenuButton->setToolTip("Pick numbers from the last drawings");
    pickRzMenuButton->setFocusPolicy(Qt::NoFocus);
    // Beside "Menu" in the row of selection commands.
    for (int i = 0; i < SelectionLayout->count(); ++i) {
        // Items of SelectionLayout that are not box layouts give null here and are passed over.
        // Only the first row holding MenuButtonOne receives the button. When no row holds it, the
        // button stays a child of SelectionRegion but is placed in no layout.
        auto* row = qobject_cast<QBoxLayout*>(SelectionLayout->itemAt(i)->layout());
        const int at = row ? row->indexOf(MenuButtonOne) : -1;
        if (at >= 0) {
            row->insertWidget(at + 1, pickRzMenuButton);
            break;
        }
    }

    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName("PopupMenu4");
    const auto addHotCold = [this](const HotColdItem& item) {
        QAction* action = PopupMenu4->addAction(QString::fromLatin1(item.Caption));
        action->setObjectName(item.Name);
        ConnectGuarded(action, &QAction::triggered, this, item.Handler);
    };
    for (const HotColdItem& item : HotItems) addHotCold(item);
    PopupMenu4->addSeparator()->setObjectName("N41");
    for (const HotColdItem& item : ColdItems) addHotCold(item);
    PopupMenu4->addSeparator()->setObjectName("N40");
    // The tag runs 1 to 15 in the order of LastDrawingsItems and is stored as the action's data.
    int tag = 0;
    for (const char* name : LastDrawingsItems) {
        ++tag;
        QAction* action = PopupMenu4->addAction(QString::fromLatin1(LastDrawingsCaption(tag).c_str()));
        action->setObjectName(name);
        action->setData(tag);
        // The lambda passes its own action, so one shared handler can read which item was chosen.
        ConnectGuarded(action, &QAction::triggered, this, [this, action] { Before1Numbers1Click(action); });
    }
    // The menu pops up from the button itself; no click handler is needed.
    pickRzMenuButton->setMenu(PopupMenu4);
}

// The action's data is the item's place, which becomes the count: the tenth item passes 10.
void TfrmMaim::Before1Numbers1Click(QAction* sender) { PickLastDrawingsNumbers(sender->data().toInt()); }

void TfrmMaim::PickLastDrawingsNumbers(int n) {
    std::vector<int> numbers;
    try {
        // Unlike the hot/cold pick, nothing tests the file first, so reading and picking are both
        // left to the try. The current index of ComboDrawndata goes to the picker as it stands.
        numbers = LastDrawingsNumbers(ReadTextLines(DrawingsFile), BallsPerDrawing, ComboDrawndata->currentIndex(), n);
    } catch (const Exception& error) {
        // After an error the selection is left as it was, because SelectPicked is skipped.
        ShowMessage(this, std::string(error.what()), "Error", MsgIcon::Error);
        return;
    }
    SelectPicked(*this, numbers);
}

void TfrmMaim::PickHotColdNumbers(int kind, int n) {
    std::vector<int> numbers;
    try {
        // An empty file name or a missing file skips the picker. SelectPicked then gets no
        // numbers, so the selection and its text are cleared without a message.
        if (!DrawingsFile.empty() && FileExists(DrawingsFile)) {
            const HotColdLottery lottery{HighestNumber, BallsPerDrawing, CurrentLotteryName};
            // The kind is passed as the menu chose it: 1 from the hot items and 2 from the cold
            // ones.
            numbers = HotColdNumbers(ReadTextLines(DrawingsFile), static_cast<HotCold>(kind), n,
                                     ComboDrawndata->currentIndex(), lottery);
        }
    } catch (const Exception& error) {
        ShowMessage(this, std::string(error.what()), "Error", MsgIcon::Error);
        return;
    }
    SelectPicked(*this, numbers);
}

// Each handler passes the count named in its caption.
void TfrmMaim::PickHotNumbersLast10Drawings1Click() { PickHotColdNumbers(1, 10); }
void TfrmMaim::PickHotNumbers1Click() { PickHotColdNumbers(1, 20); }
void TfrmMaim::PickHotNumbersLast30Drawings1Click() { PickHotColdNumbers(1, 30); }
void TfrmMaim::PickHotNumbersLast50Drawings1Click() { PickHotColdNumbers(1, 50); }
void TfrmMaim::PickColdNumbersLast10Drawings1Click() { PickHotColdNumbers(2, 10); }
void TfrmMaim::PickColdNumbers1Click() { PickHotColdNumbers(2, 20); }
void TfrmMaim::PickColdNumbersLast30Drawings1Click() { PickHotColdNumbers(2, 30); }
void TfrmMaim::PickColdNumbersLast50Drawings1Click() { PickHotColdNumbers(2, 50); }
