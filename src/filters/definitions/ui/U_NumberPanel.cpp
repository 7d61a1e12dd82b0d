/*
 * Builds and runs the number picker dialog: eighty toggle buttons ten to a row, a tool row (Input,
 * Clear, Random, statistics) and an edit showing the selection. Whether a number is selected lives
 * only in its button's font colour, and whether it is available lives in the button's hidden and
 * enabled flags; RebuildSelectionText reads both back to build the edit's text. Callers go through
 * PickNumbers, whose setUp sets the public members before the modal show, so FormShow sees them on
 * the first programmatic show event. Ok copies the edit's text into the editor or main-window
 * control that PanelMode and TargetLabel name, and every close passes done, which re-enables the
 * buttons.
 */
#include "filters/definitions/ui/U_NumberPanel.h"

#include "filters/definitions/ui/U_adv1filtersForm.h"
#include "filters/definitions/ui/U_adv2Form.h"

#include "base/MainState.h"
#include "base/U_generalunit.h"
#include "filters/definitions/NumberPicker.h"
#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"
#include "shell/ui/U_Main.h"
#include "tickets/ui/U_random.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

// PickNumbers points this at its own dialog for the length of the modal run and then puts the
// earlier value back.
TnumPanelForm* numPanelForm = nullptr;

namespace {

constexpr int clMaroon = 0x000080;
// The number of main-window position edits a TargetLabel can name; TargetPosition tries each one
// from 1 up.
constexpr int PositionTargets = 8;

// N for a target label "Position N" (1 .. 8); 0 for any other label.
int TargetPosition(const std::string& label) {
    // The comparison is against the exact text, so "Position 3" gives 3, while "Position 03",
    // "Position 9" and "position 3" all give 0.
    for (int position = 1; position <= PositionTargets; ++position)
        if (label == "Position " + std::to_string(position)) return position;
    return 0;
}

// Puts a text into one of the main window's edits, whatever its kind.
void SetControlText(QWidget* control, const std::string& text) {
    // qobject_cast yields null for a null control or for one of another kind, so a posRzEditN that
    // findChild did not find is left untouched.
    if (auto* edit = qobject_cast<TRzEdit*>(control)) {
        edit->SetText(text);
    } else if (auto* memo = qobject_cast<TRzMemo*>(control)) {
        memo->SetText(text);
    }
}

// autoDefault is off, so a focused tool button never becomes the button that Enter presses in the
// dialog.
TRzButton* ToolButton(const std::string& caption, const char* name, const char* hint, QWidget* parent) {
    auto* button = new TRzButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(QString::fromLatin1(hint));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TnumPanelForm::TnumPanelForm(QWidget* owner) : QDialog(owner) {
    setObjectName("numPanelForm");
    setWindowTitle("Select Panel");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    RzPageControl1->addTab(TabSheet1, QStringLiteral("Select Panel"));

    posLabel = new TLabel(std::string("[ Position ]"), TabSheet1);
    posLabel->setObjectName("posLabel");
    posLabel->SetFontColor(clMaroon);
    QFont bold = posLabel->font();
    bold.setBold(true);
    posLabel->setFont(bold);

    RzButton82 = ToolButton("Input", "RzButton82", "Input Numbers", TabSheet1);
    RzButton83 = ToolButton("Clear", "RzButton83", "Clear Selected All Numbers", TabSheet1);
    RzButton81 = ToolButton("Random", "RzButton81", "Random", TabSheet1);
    statRzButton = ToolButton("", "statRzButton", "Statistics", TabSheet1);
    statRzButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    roboRzButton = ToolButton("Smart", "roboRzButton", "Random", TabSheet1);
    roboRzButton->hide();
    ConnectGuarded(RzButton82, &QPushButton::clicked, this, &TnumPanelForm::RzButton82Click);
    ConnectGuarded(RzButton83, &QPushButton::clicked, this, &TnumPanelForm::RzButton83Click);
    ConnectGuarded(RzButton81, &QPushButton::clicked, this, &TnumPanelForm::RzButton81Click);
    ConnectGuarded(statRzButton, &QPushButton::clicked, this, &TnumPanelForm::statRzButtonClick);

    Panel1 = new QFrame(TabSheet1);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::HLine);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setLineWidth(2);

    auto* numbers = new QGridLayout;
    numbers->setSpacing(1);
    // Button n gets Tag n, which RzButton1Click and the hide and enable loops use to find its
    // number; NumberButtons[n - 1] points at the same button.
    for (int number = 1; number <= 80; ++number) {
        auto* button = new TRzButton(TwoDigitNumber(number), TabSheet1);
        button->setObjectName(QString("RzButton%1").arg(number));
        button->Tag = number;
        button->setFixedSize(24, 22);
        button->setFont(bold);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        // All eighty buttons share one slot, which finds the clicked button through sender().
        ConnectGuarded(button, &QPushButton::clicked, this, &TnumPanelForm::RzButton1Click);
        // Buttons run ten to a row from the top left, so 23 lands at row 2, column 2 and 80 at row
        // 7, column 9.
        numbers->addWidget(button, (number - 1) / 10, (number - 1) % 10);
        NumberButtons[number - 1] = button;
    }

    auto* tools = new QHBoxLayout;
    tools->addWidget(posLabel, 1);
    tools->addWidget(RzButton82);
    tools->addWidget(RzButton83);
    tools->addWidget(RzButton81);
    tools->addWidget(statRzButton);
    tools->addWidget(roboRzButton);
    // Each text button is capped at its caption's width plus 16 pixels, so posLabel's stretch
    // takes the spare room.
    for (TRzButton* button : {RzButton82, RzButton83, RzButton81})
        button->setMaximumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 16);
    auto* page = new QVBoxLayout(TabSheet1);
    page->setContentsMargins(4, 4, 4, 4);
    page->addLayout(tools);
    page->addWidget(Panel1);
    page->addLayout(numbers);

    RzEditSel = new TRzEdit(this);
    RzEditSel->setObjectName("RzEditSel");
    RzEditSel->setFont(bold);
    RzEditSel->SetFontColor(SelectedColor);

    QHBoxLayout* buttons = AddOkCancelButtons(this, BitBtnOk, BitBtnCnacel, "Closel(&C)");
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TnumPanelForm::BitBtnOkClick);
    ConnectGuarded(BitBtnCnacel, &QPushButton::clicked, this, &TnumPanelForm::BitBtnCnacelClick);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(RzPageControl1);
    layout->addWidget(RzEditSel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool TnumPanelForm::IsSelected(int number) const {
    // Out-of-range numbers are never selected, and the array is not indexed for them.
    return number >= 1 && number <= 80 && NumberButtons[number - 1]->FontColor() == SelectedColor;
}

bool TnumPanelForm::IsAvailable(int number) const {
    if (number < 1 || number > 80) return false;
    const TRzButton* button = NumberButtons[number - 1];
    // Hidden covers numbers past the mode's limit; disabled covers excluded numbers and any that a
    // caller disabled in setUp.
    return !button->isHidden() && button->isEnabled();
}

std::vector<bool> TnumPanelForm::Availability() const {
    std::vector<bool> available(80);
    for (int number = 1; number <= 80; ++number) available[number - 1] = IsAvailable(number);
    return available;
}

// Only BonusRangeMode switches to HighestBonusNumber; modes 0, 1 and 2 all use HighestNumber.
int TnumPanelForm::Limit() const { return PanelMode == BonusRangeMode ? HighestBonusNumber : HighestNumber; }

void TnumPanelForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system (for example, restoring a minimised
    // window), so the reset in FormShow runs only on programmatic shows and does not wipe the
    // selection on a restore.
    if (!event->spontaneous()) RunShowingException([this] { FormShow(); });
}

void TnumPanelForm::FormShow() {
    const int limit = Limit();
    for (TRzButton* button : NumberButtons) {
        // Colour 0 is the unselected state. Enabled flags are not touched here, so buttons
        // disabled in setUp stay disabled.
        button->setHidden(button->Tag > limit);
        button->SetFontColor(0);
    }
    RzEditSel->SetText("");
    // Excluded numbers past the limit are skipped because they are already hidden.
    if (!Trim(ExcludedNumbers).empty())
        for (int number : ParseNumberList(Trim(ExcludedNumbers)))
            if (number >= 1 && number <= 80 && !NumberButtons[number - 1]->isHidden())
                NumberButtons[number - 1]->setEnabled(false);
    // Initial numbers are clicked after the exclusions, so one that is also excluded or past the
    // limit is not selected; a number listed twice toggles back off.
    if (!Trim(InitialNumbers).empty())
        for (int number : ParseNumberList(Trim(InitialNumbers)))
            if (IsAvailable(number)) ClickNumber(number);
}

void TnumPanelForm::RzButton1Click() {
    if (auto* button = qobject_cast<TRzButton*>(sender())) ClickNumber(button->Tag);
}

void TnumPanelForm::ClickNumber(int number) {
    if (number < 1 || number > 80) return;
    TRzButton* button = NumberButtons[number - 1];
    // A selected number goes back to 0 and an unselected one to SelectedColor; for example,
    // clicking 7 twice leaves 7 unselected.
    button->SetFontColor(IsSelected(number) ? 0 : SelectedColor);
    RebuildSelectionText();
}

void TnumPanelForm::RebuildSelectionText() {
    std::vector<int> selected;
    // The walk runs from 1 to 80, so the text lists numbers in ascending order whatever the click
    // order, and it leaves out selected buttons that are hidden or disabled.
    for (int number = 1; number <= 80; ++number)
        if (IsSelected(number) && IsAvailable(number)) selected.push_back(number);
    RzEditSel->SetText(PickedNumbersText(selected));
}

void TnumPanelForm::RzButton83Click() {
    for (TRzButton* button : NumberButtons) button->SetFontColor(0);
    RzEditSel->SetText("");
}

void TnumPanelForm::RzButton82Click() {
    RunShowingException([this] {
        RzRegIniFile.SetPath(LotteryPath + "Current_Set.ini");
        const std::optional<std::string> typed = AskOneValue(this, TRandomUse::InputNumbers);
        if (!typed) return;
        // A text that is not a number list leaves the selection as it was.
        const std::vector<int> entered = ParseNumberList(*typed);
        // The entered numbers replace the selection rather than adding to it.
        RzButton83Click();
        const std::vector<bool> available = Availability();
        for (int number : entered)
            if (IsAvailable(number)) ClickNumber(number);
        // This overwrites the text that ClickNumber built with one made from the full entered list
        // and the availability snapshot; clearing reset only colours, so the snapshot matches what
        // was clicked.
        RzEditSel->SetText(EnteredNumbersText(entered, available));
    });
}

void TnumPanelForm::RzButton81Click() {
    RunShowingException([this] {
        RzRegIniFile.SetPath(LotteryPath + "Current_Set.ini");
        const std::optional<std::string> typed = AskOneValue(this, TRandomUse::Random);
        if (!typed) return;
        const int count = StrToInt(*typed);
        const std::vector<bool> available = Availability();
        const int drawable = DrawableCount(HighestNumber, available);
        // The count is checked before anything is cleared, so a refused draw keeps the current
        // selection.
        if (count > drawable) {
            ShowMessage(this, "Only " + std::to_string(drawable) + " numbers can be drawn here.", "Tip");
            return;
        }
        RzButton83Click();
        for (int number : DrawNumbers(count, HighestNumber, available)) ClickNumber(number);
    });
}

void TnumPanelForm::BitBtnOkClick() {
    PanelResult = true;
    const std::string text = RzEditSel->Text();
    // Only an editor that still exists is written.
    if (PanelMode == 1 && adv1Form) adv1Form->RzEdit1->SetText(text);
    // Modes 1 and 2 choose which editor's RzEdit1 gets the text; mode 0 and BonusRangeMode reach
    // neither editor and rely on TargetLabel alone.
    if (PanelMode == 2 && adv2Form) adv2Form->RzEdit1->SetText(text);
    if (frmMaim) {
        if (const int position = TargetPosition(TargetLabel))
            SetControlText(frmMaim->findChild<QWidget*>("posRzEdit" + QString::number(position)), text);
        // The bonus target is checked independently of the position target, against the bonus
        // label's current caption.
        if (frmMaim->bounsLabel && TargetLabel == frmMaim->bounsLabel->Caption()) frmMaim->bounsMemo->SetText(text);
    }
    // accept ends in done, so FormClose runs only after the text has been written.
    accept();
}

void TnumPanelForm::BitBtnCnacelClick() {
    PanelResult = false;
    reject();
}

void TnumPanelForm::statRzButtonClick() {
    // Statistics are offered only for position targets; any other label makes the click do
    // nothing.
    if (const int position = TargetPosition(TargetLabel))
        RunShowingException([this, position] { ShowPositionAnalysis(*this, position); });
}

void TnumPanelForm::done(int result) {
    // Accept, reject and the close box all arrive here; the isVisible check keeps FormClose from
    // running for a dialog that was never shown.
    if (isVisible()) FormClose();
    QDialog::done(result);
}

void TnumPanelForm::FormClose() {
    for (TRzButton* button : NumberButtons)
        if (button->Tag <= HighestNumber) button->setEnabled(true);
}

bool PickNumbers(QWidget* owner, const std::function<void(TnumPanelForm&)>& setUp) {
    // The earlier picker is saved so that it is current again once this one closes.
    TnumPanelForm* const previous = numPanelForm;
    std::unique_ptr<TnumPanelForm> panel(new TnumPanelForm(owner));
    numPanelForm = panel.get();
    // The guard's destructor restores numPanelForm on a normal return and on an exception. It is
    // declared after panel, so it runs first and numPanelForm never points at a destroyed dialog.
    struct Restore {
        TnumPanelForm* previous;
        ~Restore() { numPanelForm = previous; }
    } restore{previous};
    // setUp runs before the show, so FormShow already sees InitialNumbers, ExcludedNumbers and
    // PanelMode.
    if (setUp) setUp(*panel);
    Dialogs().ExecModal(*panel);
    // The result is read here, before panel is destroyed at the end of the scope.
    return panel->PanelResult;
}
