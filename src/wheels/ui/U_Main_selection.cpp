// The number buttons of the Standard page, the selection commands and the
// selection summary of the main window.
#include "shell/ui/U_Main.h"

#include "base/MainState.h"
#include "base/Random.h"
#include "base/U_generalunit.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "base/TextFileLines.h"
#include "tickets/ui/U_random.h"
#include "wheels/U_buildtickets.h"
#include "wheels/WheelOptions.h"
#include "wheels/ui/SelectionSummary.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <optional>
#include <string>
#include <vector>

namespace {

// The filter uses the "description|pattern" form that the Dialogs open and save calls take.
const char* const NumbersFilter = "Numbers file(*.Num)|*.Num";

// A number is selected exactly when its button's font has the selected colour; no other flag
// records a selection.
bool IsSelected(const TRzButton* button) { return button->FontColor() == TfrmMaim::SelectedNumberColor; }

// The visible number button of the number, or nullptr.
TRzButton* VisibleButton(TfrmMaim& window, int number) {
    // There are 80 number buttons, with number n at index n - 1, so any number outside 1 to 80 has
    // no button.
    if (number < 1 || number > 80) return nullptr;
    TRzButton* button = window.NumberButtons[number - 1];
    return button->isHidden() ? nullptr : button;
}

// Selects the first characters of the summary, as the summary routines leave it.
void MarkSummaryStart(TRzMemo* memo) {
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(1);
    // characterCount includes the closing paragraph separator, so the minus one keeps the end of
    // the mark inside the text. On a long summary the mark spans positions 1 to 4.
    cursor.setPosition(std::min(4, static_cast<int>(memo->document()->characterCount()) - 1), QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
}

// The last step of Input, Load Selected and ApplySelectedNumbers: the list and
// the selection text in the order the numbers were written.
void ListInWrittenOrder(TfrmMaim& window, const std::vector<int>& numbers) {
    // SelectedNumberList is shared state, not a window member. This replaces the button-order list
    // with the written order, so typing "12 3" gives the list "12", "03" and the edit text "12
    // 03".
    SelectedNumberList = NumberTexts(numbers);
    window.RzEditSel->SetText(JoinTexts(SelectedNumberList));
}

// Clear, then each listed number selected by a click on its button; then the
// list in the written order. Numbers that cannot be selected are named.
void SelectListedNumbers(TfrmMaim& window, const std::vector<int>& listed) {
    // Cleaning first means repeats and numbers above HighestNumber are never clicked and are named
    // in the message afterwards.
    const CleanedSelection cleaned = CleanSelection(listed, HighestNumber);
    // Clearing is done by clicking the Clear button, so RzButton83Click empties the selection, the
    // texts and any visible bonus memo.
    window.RzButton83->click();
    for (const int number : cleaned.Numbers) {
        TRzButton* button = VisibleButton(window, number);
        // Each click runs RzButton1Click, which toggles the colour and rebuilds the summary. The
        // guard stops a click from toggling a selected number back off.
        if (button && !IsSelected(button)) button->click();
    }
    // The clicks left the list in button order; this restores the order the numbers were written
    // in.
    ListInWrittenOrder(window, cleaned.Numbers);
    const std::string message = CleanedSelectionMessage(cleaned, HighestNumber);
    if (!message.empty()) ShowMessage(&window, message, "Tip", MsgIcon::Information);
}

}  // namespace

// ----- Construction -------------------------------------------------------

void TfrmMaim::BuildSelectionCommands() {
    auto* commands = new QHBoxLayout;
    commands->setSpacing(2);
    RzButton81 = new TRzButton(std::string("Random"), SelectionRegion);
    RzButton81->setObjectName("RzButton81");
    RzButton81->setToolTip("Random Select Numbers");
    RzButton82 = new TRzButton(std::string("Input"), SelectionRegion);
    RzButton82->setObjectName("RzButton82");
    RzButton82->setToolTip("Input Select Numbers");
    RzButton83 = new TRzButton(std::string("Clear"), SelectionRegion);
    RzButton83->setObjectName("RzButton83");
    RzButton83->setToolTip("Clear Selected All Numbers");
    MenuButtonOne = new TRzButton(std::string("Menu"), SelectionRegion);
    MenuButtonOne->setObjectName("MenuButtonOne");
    // The command buttons take no keyboard focus, so a click leaves the focus where it was.
    for (TRzButton* button : {RzButton81, RzButton82, RzButton83, MenuButtonOne}) {
        button->setFocusPolicy(Qt::NoFocus);
        commands->addWidget(button);
    }
    commands->addStretch(1);
    SelectionLayout->addLayout(commands);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    const auto item = [this](const char* objectName, const char* caption) {
        QAction* action = PopupMenu1->addAction(QString::fromLatin1(caption));
        action->setObjectName(objectName);
        return action;
    };
    SaveSelectedNumbers1 = item("SaveSelectedNumbers1", "Save Selected");
    LoadSelectedNumbers1 = item("LoadSelectedNumbers1", "Load Selected");
    PopupMenu1->addSeparator();
    SelectAllNumbers1 = item("SelectAllNumbers1", "Select All");
    ClearAllNumbers1 = item("ClearAllNumbers1", "Clear All...");
    RandomNumbers1 = item("RandomNumbers1", "Random Numbers");
    InputNumbers1 = item("InputNumbers1", "Input Numbers...");
    PopupMenu1->addSeparator();
    FullWheels1 = item("FullWheels1", "Full Generator");
    Wheels1 = item("Wheels1", "Wheels...");
    PopupMenu1->addSeparator();
    BuildeTickets1 = item("BuildeTickets1", "Generate Tickets");
    MenuButtonOne->setMenu(PopupMenu1);

    // A lambda captures each button because RzButton1Click needs to know which button was clicked.
    for (TRzButton* button : NumberButtons)
        ConnectGuarded(button, &QPushButton::clicked, this, [this, button] { RzButton1Click(button); });
    ConnectGuarded(RzButton83, &QPushButton::clicked, this, &TfrmMaim::RzButton83Click);
    ConnectGuarded(RzButton81, &QPushButton::clicked, this, &TfrmMaim::RzButton81Click);
    ConnectGuarded(RzButton82, &QPushButton::clicked, this, &TfrmMaim::RzButton82Click);
    ConnectGuarded(SaveSelectedNumbers1, &QAction::triggered, this, &TfrmMaim::SaveSelectedNumbers1Click);
    ConnectGuarded(LoadSelectedNumbers1, &QAction::triggered, this, &TfrmMaim::LoadSelectedNumbers1Click);
    ConnectGuarded(SelectAllNumbers1, &QAction::triggered, this, &TfrmMaim::SelectAllNumbers1Click);
    // The menu items reuse the handlers of the Clear, Random and Input buttons.
    ConnectGuarded(ClearAllNumbers1, &QAction::triggered, this, &TfrmMaim::RzButton83Click);
    ConnectGuarded(RandomNumbers1, &QAction::triggered, this, &TfrmMaim::RzButton81Click);
    ConnectGuarded(InputNumbers1, &QAction::triggered, this, &TfrmMaim::RzButton82Click);
    ConnectGuarded(FullWheels1, &QAction::triggered, this, &TfrmMaim::FullWheels1Click);
    ConnectGuarded(Wheels1, &QAction::triggered, this, &TfrmMaim::Wheels1Click);

    // The generator choice and the wheel options.
    auto* options = new QGroupBox(SelectionRegion);
    options->setObjectName("WheelOptionsGroup");
    auto* grid = new QGridLayout(options);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(4);
    RadFullWheels = new TRzRadioButton(std::string("Full Generator"), options);
    RadFullWheels->setObjectName("RadFullWheels");
    // This is checked before the toggled connection below exists, so RadFullWheelsClick does not
    // run during construction.
    RadFullWheels->setChecked(true);
    RadWheels = new TRzRadioButton(std::string("Wheels Generator"), options);
    RadWheels->setObjectName("RadWheels");
    LabFormula = new TLabel(std::string("Formula:"), options);
    LabFormula->setObjectName("LabFormula");
    // The formula label and list stay disabled until RadWheelsClick enables them.
    LabFormula->setEnabled(false);
    ComFormula = new TRzComboBox(options);
    ComFormula->setObjectName("ComFormula");
    ComFormula->setToolTip("Select Formula");
    ComFormula->setFixedWidth(60);
    ComFormula->setEnabled(false);
    advwheelCheckBox = new TRzCheckBox(std::string("Advanced Wheel"), options);
    advwheelCheckBox->setObjectName("advwheelCheckBox");
    arrangeButton = new TRzButton(std::string("Arrange Numbers"), options);
    arrangeButton->setObjectName("arrangeButton");
    customwheelCheckBox = new TRzCheckBox(std::string("Use Custom Wheel"), options);
    customwheelCheckBox->setObjectName("customwheelCheckBox");
    for (QWidget* option : std::initializer_list<QWidget*>{advwheelCheckBox, arrangeButton, customwheelCheckBox})
        option->setVisible(false);
    // The off colour matters: BitBtnBuildClick treats the arranged order and the custom wheel as
    // in force only in OptionInForceColor.
    arrangeButton->SetFontColor(OptionOffColor);
    customwheelCheckBox->SetFontColor(OptionOffColor);
    arrangeButton->setEnabled(false);
    customwheelCheckBox->setEnabled(false);
    grid->addWidget(RadFullWheels, 0, 0);
    grid->addWidget(RadWheels, 1, 0);
    auto* formulaRow = new QHBoxLayout;
    formulaRow->setSpacing(2);
    formulaRow->addWidget(LabFormula);
    formulaRow->addWidget(ComFormula);
    formulaRow->addStretch(1);
    grid->addLayout(formulaRow, 1, 1);
    grid->addWidget(advwheelCheckBox, 0, 1);
    grid->addWidget(arrangeButton, 2, 0);
    grid->addWidget(customwheelCheckBox, 2, 1);
    SelectionLayout->addWidget(options);

    // A radio button's handler runs when it becomes checked, by the user or by
    // code; a check box's whenever its state changes.
    ConnectGuarded(RadFullWheels, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadFullWheelsClick();
    });
    ConnectGuarded(RadWheels, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadWheelsClick();
    });
    // activated fires only on a user's choice, not on setCurrentIndex, so code that changes the
    // index calls ComFormulaChange itself.
    ConnectGuarded(ComFormula, &QComboBox::activated, this, &TfrmMaim::ComFormulaChange);
    ConnectGuarded(advwheelCheckBox, &QCheckBox::toggled, this, &TfrmMaim::advwheelCheckBoxClick);
    ConnectGuarded(arrangeButton, &QPushButton::clicked, this, &TfrmMaim::arrangeButtonClick);
    ConnectGuarded(customwheelCheckBox, &QCheckBox::toggled, this, &TfrmMaim::customwheelCheckBoxClick);

    RzEditSel = new TRzEdit(SelectionRegion);
    RzEditSel->setObjectName("RzEditSel");
    // The hidden edit holds the selection text that the summary shows and that Save Selected and
    // SaveGeneratorSelection write.
    RzEditSel->setVisible(false);
    MemInfo = new TRzMemo(SelectionRegion);
    MemInfo->setObjectName("MemInfo");
    MemInfo->setToolTip("Selected Numbers Information");
    MemInfo->SetFontColor(SelectedNumberColor);
    // Four lines: the two counts and the selected numbers, which the page's
    // width wraps once for up to a dozen numbers.
    // (The editor keeps one pixel more than its margins below the last line.)
    MemInfo->setFixedHeight(4 * MemInfo->fontMetrics().lineSpacing() +
                            2 * (MemInfo->frameWidth() + qRound(MemInfo->document()->documentMargin())) + 1);
    // The summary keeps its start marked, but the mark shows only while the
    // memo has the focus: unfocused it would read as a highlighted word.
    QPalette summaryColors = MemInfo->palette();
    summaryColors.setColor(QPalette::Inactive, QPalette::Highlight,
                           summaryColors.color(QPalette::Inactive, QPalette::Base));
    summaryColors.setColor(QPalette::Inactive, QPalette::HighlightedText,
                           summaryColors.color(QPalette::Inactive, QPalette::Text));
    MemInfo->setPalette(summaryColors);
    SelectionLayout->addWidget(MemInfo);
}

// ----- Summary ------------------------------------------------------------

namespace {

// The memo count is (trimmed length + 1) div 3: with "01 02 03" (length 8) that is 3, which is the
// multiplier when there is one bonus ball.
int32_t CurrentBonusMultiplier(TfrmMaim& window) {
    const bool allMode = !window.allbRadioButton->isHidden() && window.allbRadioButton->isChecked();
    return BonusMultiplier(allMode, window.bounsMemo->Text(), BonusBallCount);
}

// The third summary line is taken from RzEditSel, so the edit must already hold the new text when
// this runs.
void WriteSummary(TfrmMaim& window, int64_t combinations) {
    window.MemInfo->SetLines(
        SummaryLines(static_cast<int>(SelectedNumberList.size()), combinations, window.RzEditSel->Text()));
    MarkSummaryStart(window.MemInfo);
}

// The count is CountCombinations over the selection size and BallsPerDrawing, scaled by the bonus
// multiplier.
int64_t FullWheelCount(TfrmMaim& window) {
    return CountCombinations(static_cast<int>(SelectedNumberList.size()), BallsPerDrawing) *
           CurrentBonusMultiplier(window);
}

// The lines of the pattern file of the formula shown; none when it is missing.
std::vector<std::string> CurrentPatternLines(TfrmMaim& window) {
    // The key comes from BallsPerDrawing and the selection size: for 6 and 15 the file is AppPath
    // + "Formula/06-15-" + formula + ".Wheels".
    const std::string path = WheelPatternFile(
        AppPath, WheelKey(BallsPerDrawing, static_cast<int>(SelectedNumberList.size())), window.ComFormula->Text());
    if (!FileExists(path)) return {};
    return ReadTextLines(path);
}

}  // namespace

void UpdateSelectionSummary(TfrmMaim& window) {
    // Any change of the selection voids the arranged order and the custom wheel. Unchecking
    // advwheelCheckBox runs advwheelCheckBoxClick, which calls this function again; that inner
    // call finds the box already unchecked and completes first.
    if (window.WheelOptionsEnabled) {
        if (window.advwheelCheckBox->isChecked()) window.advwheelCheckBox->setChecked(false);
        if (window.customwheelCheckBox->isChecked()) window.customwheelCheckBox->setChecked(false);
        window.ArrangedNumbers.clear();
        window.arrangeButton->SetFontColor(TfrmMaim::OptionOffColor);
        window.customwheelCheckBox->SetFontColor(TfrmMaim::OptionOffColor);
    }
    // The list is rebuilt from the buttons in index order, which makes it ascending, and each
    // selected caption is followed by a blank.
    SelectedNumberList.clear();
    std::string text;
    for (TRzButton* button : window.NumberButtons) {
        if (button->isHidden() || !IsSelected(button)) continue;
        SelectedNumberList.push_back(button->Caption());
        text += button->Caption() + " ";
    }
    window.RzEditSel->SetText(text);
    // In Full mode the summary counts combinations directly. In Wheels mode the pattern file's
    // line count is used instead. If neither mode is checked, the summary is not rewritten.
    if (window.RadFullWheels->isChecked()) WriteSummary(window, FullWheelCount(window));
    // In Wheels mode the formulas are listed anew for the new count, the last
    // one chosen, and the summary written for it.
    if (window.RadWheels->isChecked()) window.RadWheelsClick();
    MarkSummaryStart(window.MemInfo);
    window.GenRzPageControlChange();
    if (BonusBallCount > 0) {
        // The Random page's "Bouns Max:" list, once that page has it: the
        // lottery's bonus numbers, the largest chosen.
        if (auto* bonusMax = window.findChild<TRzComboBox*>("bounmaxRzComboBox")) {
            bonusMax->clear();
            for (int number = 1; number <= HighestBonusNumber; ++number) bonusMax->addItem(QString::number(number));
            // The last entry is HighestBonusNumber. If there are no entries, the index becomes -1
            // and nothing is chosen.
            bonusMax->setCurrentIndex(bonusMax->count() - 1);
        }
    }
}

void ApplySelectedNumbers(TfrmMaim& window, const std::string& text) {
    std::vector<int> listed;
    try {
        // ParseNumberList raises EConvertError for unreadable text; that is treated as an empty
        // list, which just clears the selection.
        listed = ParseNumberList(Trim(text));
    } catch (const EConvertError&) {
        listed.clear();
    }
    window.RzButton83->click();
    for (const int number : listed)
        if (TRzButton* button = VisibleButton(window, number)) button->SetFontColor(TfrmMaim::SelectedNumberColor);
    UpdateSelectionSummary(window);
    // This runs after the summary, so the list and RzEditSel take the written order while the
    // memo's third line keeps the ascending text.
    ListInWrittenOrder(window, CleanSelection(listed, HighestNumber).Numbers);
}

// ----- Handlers -----------------------------------------------------------

void TfrmMaim::RzButton1Click(TRzButton* sender) {
    SelectedNumberList.clear();
    // The button toggles: a selected one gets colour 0 and any other gets the selected colour. The
    // summary then rebuilds the list.
    sender->SetFontColor(IsSelected(sender) ? 0 : SelectedNumberColor);
    UpdateSelectionSummary(*this);
}

void TfrmMaim::RzButton83Click() {
    // Clear empties the texts directly without calling UpdateSelectionSummary, so the wheel
    // options and the Build caption are left unchanged.
    SelectedNumberList.clear();
    for (TRzButton* button : NumberButtons)
        if (IsSelected(button)) button->SetFontColor(0);
    if (!bounsMemo->isHidden()) bounsMemo->SetText("");
    RzEditSel->SetText("");
    MemInfo->SetText("");
}

void TfrmMaim::RzButton81Click() {
    // The ini is pointed at the lottery's Current_Set.ini before the ask dialog runs.
    RzRegIniFile.SetPath(LotteryPath + "Current_Set.ini");
    const std::optional<std::string> text = AskOneValue(this, TRandomUse::Random);
    if (!text) return;
    const int count = StrToInt(*text);
    // Every draw lands on 1 to HighestNumber (1 when there is none); only the
    // visible buttons among them can be selected.
    const int highest = HighestNumber > 0 ? HighestNumber : 1;
    int available = 0;
    for (int number = 1; number <= highest; ++number)
        if (VisibleButton(*this, number)) ++available;
    if (count > available) {
        ShowMessage(this,
                    "Only " + IntToStr(available) + " numbers can be selected: " + IntToStr(count) +
                        " random numbers is too many.",
                    "Tip", MsgIcon::Information);
        return;
    }
    RzButton83->click();
    for (int i = 0; i < count; ++i) {
        for (;;) {
            // This draws again until it lands on a visible, unselected button. Each click goes
            // through RzButton1Click, so the summary follows every pick.
            const int r = HighestNumber > 0 ? RandomValue() % HighestNumber + 1 : 1;
            TRzButton* button = VisibleButton(*this, r);
            if (!button || IsSelected(button)) continue;
            button->click();
            break;
        }
    }
}

void TfrmMaim::RzButton82Click() {
    RzRegIniFile.SetPath(LotteryPath + "Current_Set.ini");
    const std::optional<std::string> text = AskOneValue(this, TRandomUse::InputNumbers);
    if (!text) return;
    // Unlike ApplySelectedNumbers, this does not catch an unreadable text here.
    SelectListedNumbers(*this, ParseNumberList(*text));
}

void TfrmMaim::SaveSelectedNumbers1Click() {
    const std::optional<std::string> chosen = Dialogs().SaveFileName(this, NumbersFilter, "");
    if (!chosen) return;
    AtomicFileWriter file(SelectedNumbersFileName(*chosen));
    // The file holds one line, the trimmed selection text ended by CR LF, which Load Selected
    // reads back as its first line.
    const std::string line = Trim(RzEditSel->Text()) + "\r\n";
    file.Write(line.data(), line.size());
    file.Commit();
}

void TfrmMaim::LoadSelectedNumbers1Click() {
    // The title is impOpenDialogTitle, which customwheelCheckBoxClick also sets when it loads a
    // wheel file.
    const std::optional<std::string> chosen = Dialogs().OpenFileName(this, NumbersFilter, "", impOpenDialogTitle);
    if (!chosen) return;
    const std::vector<std::string> lines = ReadTextLines(*chosen);
    // Only the first line is read; an empty file is parsed as an empty text.
    SelectListedNumbers(*this, ParseNumberList(lines.empty() ? std::string() : lines.front()));
}

void TfrmMaim::SelectAllNumbers1Click() {
    SelectedNumberList.clear();
    // The bound stays within the 80 buttons. Colours are set directly and the summary is built
    // once at the end.
    for (int number = 1; number <= std::min(HighestNumber, 80); ++number) {
        TRzButton* button = VisibleButton(*this, number);
        if (button && !IsSelected(button)) button->SetFontColor(SelectedNumberColor);
    }
    UpdateSelectionSummary(*this);
}

// ----- Wheel options ------------------------------------------------------

void TfrmMaim::RadWheelsClick() {
    LabFormula->setEnabled(true);
    ComFormula->setEnabled(true);
    // The advanced check box is enabled only while ShowWheelOptions has it shown.
    if (!advwheelCheckBox->isHidden()) advwheelCheckBox->setEnabled(true);
    const std::string key = WheelKey(BallsPerDrawing, static_cast<int>(SelectedNumberList.size()));
    ComFormula->clear();
    ComFormula->AddItems(ListFormulas(AppPath + "Formula", key));
    // The last formula listed is chosen. If the folder has none for the key, the index becomes -1
    // and the count is 0.
    ComFormula->setCurrentIndex(ComFormula->count() - 1);
    // setCurrentIndex does not emit activated, so the summary is recounted here explicitly.
    ComFormulaChange();
    MarkSummaryStart(MemInfo);
}

void TfrmMaim::ComFormulaChange() {
    // A missing pattern file gives 0 lines, which gives a count of 0.
    const int64_t lines = static_cast<int64_t>(CurrentPatternLines(*this).size());
    WriteSummary(*this, lines * CurrentBonusMultiplier(*this));
}

void TfrmMaim::RadFullWheelsClick() {
    // The controls are disabled but their checked states are kept.
    for (QWidget* control :
         std::initializer_list<QWidget*>{LabFormula, ComFormula, advwheelCheckBox, arrangeButton, customwheelCheckBox})
        control->setEnabled(false);
    WriteSummary(*this, FullWheelCount(*this));
}

// Setting the radio button checked triggers its toggled handler. If it is already checked, no
// signal fires and nothing runs.
void TfrmMaim::FullWheels1Click() { RadFullWheels->setChecked(true); }

void TfrmMaim::Wheels1Click() { RadWheels->setChecked(true); }

void ShowWheelOptions(TfrmMaim& window, bool flag) {
    window.advwheelCheckBox->setVisible(flag);
    window.customwheelCheckBox->setVisible(flag);
    window.arrangeButton->setVisible(flag);
    // The tickets grid's menu item that writes a custom wheel, with its
    // separator, once the tickets area has them.
    for (const char* name : {"ConvertTicketstoWheel1", "ConvertTicketstoWheel1Split"})
        if (auto* action = window.findChild<QAction*>(name)) action->setVisible(flag);
    const bool advanced = window.advwheelCheckBox->isChecked();
    // The arrange button and the custom wheel box are enabled only while the advanced box is
    // checked, whether or not they are shown.
    window.arrangeButton->setEnabled(advanced);
    window.customwheelCheckBox->setEnabled(advanced);
    // The formula list is narrowed to 60 pixels while the options share its area and widened to
    // 172 when they are hidden.
    window.ComFormula->setFixedWidth(flag ? 60 : 172);
}

void TfrmMaim::advwheelCheckBoxClick() {
    const bool checked = advwheelCheckBox->isChecked();
    arrangeButton->setEnabled(checked);
    customwheelCheckBox->setEnabled(checked);
    // Unchecking resets through UpdateSelectionSummary, which unchecks the custom wheel box and
    // clears ArrangedNumbers.
    if (!checked) UpdateSelectionSummary(*this);
}

void TfrmMaim::customwheelCheckBoxClick() {
    const auto setSecondLine = [this](const std::string& line) {
        std::vector<std::string> lines = MemInfo->Lines();
        // Missing summary lines are added as empty ones so that index 1, the combinations line,
        // exists.
        if (lines.size() < 2) lines.resize(2);
        lines[1] = line;
        MemInfo->SetLines(lines);
    };
    if (!customwheelCheckBox->isChecked()) {
        customwheelCheckBox->SetFontColor(OptionOffColor);
        // The second line goes back to the count saved when the box was checked.
        setSecondLine(SavedCombinationsLine);
        return;
    }
    const std::vector<std::string> summary = MemInfo->Lines();
    // The current combinations line is saved so that unchecking can restore it.
    SavedCombinationsLine = summary.size() > 1 ? summary[1] : std::string();
    impOpenDialogTitle = "Load Custom Wheel File...";
    const std::optional<std::string> chosen =
        Dialogs().OpenFileName(this, "Load Custom Wheel File(*.Txt)|*.Txt|*.txt", "", impOpenDialogTitle);
    if (!chosen) {
        // Unchecking re-enters this handler through toggled, which takes the branch above: off
        // colour and the saved line restored.
        customwheelCheckBox->setChecked(false);
        return;
    }
    // The old custom lines are dropped before reading, so a file with no lines leaves none behind.
    CustomWheelLines.clear();
    const std::vector<std::string> lines = ReadTextLines(*chosen);
    if (lines.empty()) {
        ShowMessage(this, "Load Custom Wheel File Error!", "Error!", MsgIcon::Information);
        customwheelCheckBox->setChecked(false);
        customwheelCheckBox->SetFontColor(OptionOffColor);
        return;
    }
    CustomWheelLines = lines;
    // BitBtnBuildClick uses the custom lines only while this colour is set and the list is not
    // empty.
    customwheelCheckBox->SetFontColor(OptionInForceColor);
    // For example, a file of 120 lines shows "Total: 120 Combinations."
    setSecondLine("Total: " + IntToStr(static_cast<int64_t>(lines.size())) + " Combinations.");
}

void TfrmMaim::bomclearButtonClick() {
    bounsMemo->SetText("");
    if (RadFullWheels->isChecked()) RadFullWheelsClick();
    // ComFormulaChange recounts without relisting, so the formula currently shown stays chosen.
    if (RadWheels->isChecked()) ComFormulaChange();
}
