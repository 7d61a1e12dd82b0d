/*
 * Runs the drawings filter dialog, whose caption picks one of two modes: deleting history drawings
 * or the hot-cold filter. On each show by the program, FormShow rebuilds the position ticks, fills
 * the From and To boxes with a label for every line of the drawings file, restores the stored
 * range and ticks, and fills conListBox with the drawings of that range. Later range, tick and
 * list changes rebuild what depends on them: the total, the match counts and the hot and cold
 * numbers. Ok writes the ini settings, then stores a memo built from the list and the ticks in the
 * current QueFilters row. Save and Load keep the ticks and the entries in an .Ffl file.
 */
#include "filters/definitions/ui/U_Adv3Form.h"

#include "base/DrawingsInFile.h"
#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "base/U_generalunit.h"
#include "filters/definitions/ConditionMemo.h"
#include "filters/definitions/EditorTexts.h"
#include "filters/definitions/HistoryDrawings.h"
#include "filters/definitions/ui/RefusedBoxText.h"
#include "filters/definitions/ui/U_FilterTextEditer.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "platform/text/MessagePaths.h"
#include "platform/ui/Application.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"
#include "base/TextFileLines.h"
#include "shell/ui/U_Main.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

// The shared instance pointer; this file only declares it, starting null.
Tadv3Form* adv3Form = nullptr;

// Description and pattern for the file dialogs, split at the bar; Save and Load both pass it with
// LotteryPath as the start folder.
const char* const EditorFileFilter = "Filter file(*.Ffl)|*.Ffl";

namespace {

// A mode is chosen only when the window title matches one of these captions exactly. Under any
// other title, FormShow and Ok do no mode work, so Ok then stores an empty memo.
const char* const HistoryCaption = "Delete History Drawings";
const char* const HotColdCaption = "Hot-Cold Filter";

// Sets the Qt object name and hands the control back, so a control can be created, named and
// stored in one expression.
template <class Control>
Control* Named(Control* control, const char* name) {
    control->setObjectName(name);
    return control;
}

TLabel* Label(QWidget* parent, const char* caption, const char* name) {
    return Named(new TLabel(std::string(caption), parent), name);
}

}  // namespace

// Appends the extension unless the name already ends with it, compared case-sensitively: "rules"
// becomes "rules.Ffl", "rules.Ffl" stays, and "rules.ffl" becomes "rules.ffl.Ffl".
std::string EditorFileName(const std::string& chosen) {
    if (chosen.size() >= 4 && chosen.compare(chosen.size() - 4, 4, ".Ffl") == 0) return chosen;
    return chosen + ".Ffl";
}

// Builds every control first, then connects and lays them out, since ConnectEvents and the layouts
// use the pointers the builders set.
Tadv3Form::Tadv3Form(QWidget* owner) : QDialog(owner) {
    setObjectName("adv3Form");
    setWindowTitle("Drawings Filter");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    RzPageControl1 = Named(new QTabWidget(this), "RzPageControl1");
    TabSheet1 = Named(new QWidget, "TabSheet1");
    RzPageControl1->addTab(TabSheet1, QStringLiteral("Advanced Filters"));
    // In the order of the controls on the page, then the row under it.
    BuildRangeList(TabSheet1);
    BuildPositionLists(TabSheet1);
    BuildHotColdControls(TabSheet1);
    BuildListButtons(TabSheet1);
    BuildBottomButtons();
    BuildPopupMenu();
    ConnectEvents();
    LayOutPage(TabSheet1);
    LayOutWindow();

    fromComboBox->setFocus();
}

void Tadv3Form::BuildRangeList(QWidget* page) {
    Label1 = Label(page, "From:", "Label1");
    fromComboBox = Named(new TRzComboBox(page), "fromComboBox");
    Label4 = Label(page, "To:", "Label4");
    toComboBox = Named(new TRzComboBox(page), "toComboBox");
    // Both boxes list one label per line of the drawings file; a dropped list shows twenty lines,
    // and each box keeps room for ten characters.
    for (TRzComboBox* box : {fromComboBox, toComboBox}) {
        box->setMaxVisibleItems(20);
        box->setMinimumContentsLength(10);
    }
    Label2 = Label(page, "History Drawings List:", "Label2");
    Label2->setToolTip("Lottery Name");
    conListBox = Named(new QListWidget(page), "conListBox");
    QFont bold = conListBox->font();
    bold.setBold(true);
    conListBox->setFont(bold);
    conListBox->setUniformItemSizes(true);
    totalLabel = Label(page, "Total: 0", "totalLabel");
    totalLabel->setToolTip("Lottery Name");
}

void Tadv3Form::BuildPositionLists(QWidget* page) {
    Label3 = Label(page, "Filtering Contain Positions:", "Label3");
    seposCheckList = Named(new TRzCheckList(page), "seposCheckList");
    rejectLabel = Label(page, "Reject following lines which match:", "rejectLabel");
    QFont boldLabel = rejectLabel->font();
    boldLabel.setBold(true);
    rejectLabel->setFont(boldLabel);
    matchCheckList = Named(new TRzCheckList(page), "matchCheckList");
}

void Tadv3Form::BuildHotColdControls(QWidget* page) {
    Label6 = Label(page, "Hot Numbers:", "Label6");
    RzEdit1 = Named(new TRzEdit(page), "RzEdit1");
    tjLabel = Label(page, "Condition:", "tjLabel");
    fconditionEdit = Named(new TRzEdit(page), "fconditionEdit");
    Label7 = Label(page, "Cold Numbers:", "Label7");
    RzEdit2 = Named(new TRzEdit(page), "RzEdit2");
    tjLabel2 = Label(page, "Condition:", "tjLabel2");
    fconditionEdit2 = Named(new TRzEdit(page), "fconditionEdit2");
    StatisticBitBtn = NewBitBtn(page, "StatisticBitBtn", "Statistic");
    // Shown by the hot-cold mode only.
    for (QWidget* hidden : std::initializer_list<QWidget*>{Label6, RzEdit1, tjLabel, fconditionEdit, Label7, RzEdit2,
                                                           tjLabel2, fconditionEdit2, StatisticBitBtn})
        hidden->hide();
    // QLineEdit has no click signal, so presses on the hot numbers are caught by eventFilter,
    // which then sets the box's tooltip.
    RzEdit1->installEventFilter(this);
}

void Tadv3Form::BuildListButtons(QWidget* page) {
    selallBitBtn = NewBitBtn(page, "selallBitBtn", "Sel All");
    clearBitBtn = NewBitBtn(page, "clearBitBtn", "Clear");
    delallBitBtn = NewBitBtn(page, "delallBitBtn", "Del All");
    delBitBtn = NewBitBtn(page, "delBitBtn", "Delete <=");
    editBitBtn = NewBitBtn(page, "editBitBtn", "Edit");
}

void Tadv3Form::BuildBottomButtons() {
    RzBitBtn2 = NewBitBtn(this, "RzBitBtn2", "Watch Video Tutorial");
    RzBitBtn2->setCursor(Qt::PointingHandCursor);
    saveBitBtn = NewBitBtn(this, "saveBitBtn", "Save");
    loadBitBtn = NewBitBtn(this, "loadBitBtn", "Load");
    BitBtnOk = NewBitBtn(this, "BitBtnOk", "Ok(&O)");
    BitBtnCnacel = NewBitBtn(this, "BitBtnCnacel", "Closel(&C)");
}

void Tadv3Form::BuildPopupMenu() {
    PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
    DeleteSelected1 = Named(PopupMenu1->addAction(QStringLiteral("Delete Selected")), "DeleteSelected1");
    DeleteAll1 = Named(PopupMenu1->addAction(QStringLiteral("Delete All")), "DeleteAll1");
    Edit1 = Named(PopupMenu1->addAction(QStringLiteral("Edit")), "Edit1");
    // Right clicks on the list open PopupMenu1, whose actions run the same handlers as the Delete,
    // Del All and Edit buttons.
    PopUpOnRightClick(conListBox, PopupMenu1);
}

void Tadv3Form::ConnectEvents() {
    // Changes made by the program run no handler: the combo boxes answer the
    // user's choice only, the positions list the user's ticks only.
    // The To box runs the range handler too.
    for (TRzComboBox* box : {fromComboBox, toComboBox})
        ConnectGuarded(box, &QComboBox::activated, this, &Tadv3Form::fromComboBoxChange);
    ConnectGuarded(seposCheckList, &TRzCheckList::ItemClicked, this, &Tadv3Form::seposCheckListChange);
    ConnectGuarded(delBitBtn, &QPushButton::clicked, this, &Tadv3Form::delBitBtnClick);
    ConnectGuarded(delallBitBtn, &QPushButton::clicked, this, &Tadv3Form::delallBitBtnClick);
    ConnectGuarded(editBitBtn, &QPushButton::clicked, this, &Tadv3Form::editBitBtnClick);
    ConnectGuarded(DeleteSelected1, &QAction::triggered, this, &Tadv3Form::delBitBtnClick);
    ConnectGuarded(DeleteAll1, &QAction::triggered, this, &Tadv3Form::delallBitBtnClick);
    ConnectGuarded(Edit1, &QAction::triggered, this, &Tadv3Form::editBitBtnClick);
    ConnectGuarded(selallBitBtn, &QPushButton::clicked, this, &Tadv3Form::selallBitBtnClick);
    ConnectGuarded(clearBitBtn, &QPushButton::clicked, this, &Tadv3Form::clearBitBtnClick);
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &Tadv3Form::BitBtnOkClick);
    ConnectGuarded(BitBtnCnacel, &QPushButton::clicked, this, &Tadv3Form::BitBtnCnacelClick);
    ConnectGuarded(saveBitBtn, &QPushButton::clicked, this, &Tadv3Form::saveBitBtnClick);
    ConnectGuarded(loadBitBtn, &QPushButton::clicked, this, &Tadv3Form::loadBitBtnClick);
    ConnectGuarded(StatisticBitBtn, &QPushButton::clicked, this, &Tadv3Form::StatisticBitBtnClick);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &Tadv3Form::RzBitBtn2Click);
    // The cold numbers follow text changes, while the hot numbers follow mouse presses through
    // eventFilter.
    ConnectGuarded(RzEdit2, &QLineEdit::textChanged, this, &Tadv3Form::RzEdit2Change);
}

void Tadv3Form::LayOutPage(QWidget* page) {
    // Left: the range and its drawings; right: positions, match counts or the
    // hot and cold numbers, and the list commands.
    auto* range = new QHBoxLayout;
    range->addWidget(Label1);
    range->addWidget(fromComboBox, 1);
    range->addWidget(Label4);
    range->addWidget(toComboBox, 1);
    auto* listHead = new QHBoxLayout;
    listHead->addWidget(Label2);
    listHead->addStretch();
    listHead->addWidget(totalLabel);
    auto* left = new QVBoxLayout;
    left->addLayout(range);
    left->addLayout(listHead);
    left->addWidget(conListBox, 1);

    auto* hotCold = new QGridLayout;
    hotCold->addWidget(Label6, 0, 0);
    hotCold->addWidget(RzEdit1, 0, 1);
    hotCold->addWidget(tjLabel, 1, 0);
    hotCold->addWidget(fconditionEdit, 1, 1);
    hotCold->addWidget(Label7, 2, 0);
    hotCold->addWidget(RzEdit2, 2, 1);
    hotCold->addWidget(tjLabel2, 3, 0);
    hotCold->addWidget(fconditionEdit2, 3, 1);
    hotCold->addWidget(StatisticBitBtn, 4, 1, Qt::AlignRight);
    auto* positionButtons = new QHBoxLayout;
    positionButtons->addStretch();
    positionButtons->addWidget(selallBitBtn);
    positionButtons->addWidget(clearBitBtn);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(delallBitBtn);
    listButtons->addWidget(delBitBtn);
    listButtons->addWidget(editBitBtn);
    auto* right = new QVBoxLayout;
    right->addWidget(Label3);
    right->addWidget(seposCheckList);
    right->addLayout(positionButtons);
    right->addWidget(rejectLabel);
    right->addWidget(matchCheckList);
    right->addLayout(hotCold);
    right->addStretch();
    right->addLayout(listButtons);
    // Each position list is fixed at three text lines plus 18 pixels; with a 16-pixel line height,
    // that is 66 pixels.
    const int listHeight = seposCheckList->fontMetrics().height() * 3 + 18;
    seposCheckList->setFixedHeight(listHeight);
    matchCheckList->setFixedHeight(listHeight);

    auto* pageLayout = new QHBoxLayout(page);
    pageLayout->addLayout(left, 1);
    pageLayout->addLayout(right, 1);
}

void Tadv3Form::LayOutWindow() {
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(RzBitBtn2);
    bottom->addStretch();
    bottom->addWidget(saveBitBtn);
    bottom->addWidget(loadBitBtn);
    bottom->addWidget(BitBtnOk);
    bottom->addWidget(BitBtnCnacel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(RzPageControl1, 1);
    layout->addLayout(bottom);
    // The window opens at least 548 by 365 pixels, larger only when the layout's size hint asks
    // for more.
    resize(std::max(548, sizeHint().width()), std::max(365, sizeHint().height()));
}

// The mode is read from the caption on every call, so the title in place when the dialog is shown
// decides what FormShow and Ok do.
bool Tadv3Form::HistoryMode() const { return windowTitle() == QLatin1String(HistoryCaption); }
bool Tadv3Form::HotColdMode() const { return windowTitle() == QLatin1String(HotColdCaption); }
// True once the hot-cold controls have been shown; they start hidden, so this follows their
// visibility rather than the caption.
bool Tadv3Form::HotColdShown() const { return !RzEdit1->isHidden(); }

// Only history mode checks entries, returning what FindUnreadableDrawing reports with the entries
// numbered from firstLine. The text editor counts from 1 and a loaded file from 2; the hot-cold
// mode refuses nothing.
std::optional<RefusedLine> Tadv3Form::RefusedEntry(std::span<const std::string> entries, int firstLine) const {
    if (!HistoryMode()) return std::nullopt;
    return FindUnreadableDrawing(entries, firstLine);
}

void Tadv3Form::ShowHotColdControls() {
    for (QWidget* control : std::initializer_list<QWidget*>{Label6, tjLabel, Label7, tjLabel2, RzEdit1, RzEdit2,
                                                            StatisticBitBtn, fconditionEdit, fconditionEdit2})
        control->show();
}

// Spontaneous shows come from the window system, such as restoring a minimised window, and leave
// the list as the user left it; only a show by the program reloads it.
void Tadv3Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    // On an error there is nothing to edit: it is shown and the editor closes
    // again once its modal show runs.
    if (!RunShowingException([this] { FormShow(); }))
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

// The sections DHD and HCF keep each mode's values apart, and each mode also has its own ini file
// under LotteryPath.
std::string Tadv3Form::SettingsSection() const { return HistoryMode() ? "DHD" : "HCF"; }

// Must run after FormShow fills the boxes and the positions list. A stored index outside the
// boxes, as after the drawings file shrank, clears the selection to -1. Unstored positions default
// to ticked for the main balls only: with 5 balls and 1 bonus, positions 1 to 5 tick and 6 does
// not.
void Tadv3Form::ReadSettings(int defaultFrom, int defaultTo) {
    RzRegIniFile.SetPath(LotteryPath + (HistoryMode() ? "Delete History Drawings.ini" : "Hot-Cold Filter.ini"));
    const std::string section = SettingsSection();
    auto select = [](TRzComboBox* box, int index) {
        box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
    };
    select(fromComboBox, RzRegIniFile.ReadInteger(section, "fromdate", defaultFrom));
    select(toComboBox, RzRegIniFile.ReadInteger(section, "todate", defaultTo));
    for (int i = 0; i < seposCheckList->Count(); ++i)
        seposCheckList->SetChecked(i, RzRegIniFile.ReadBool(section, "pos" + std::to_string(i), i < BallsPerDrawing));
}

// Stores the box indexes, -1 when nothing is chosen, so the next ReadSettings again selects
// nothing.
void Tadv3Form::WriteSettings() {
    RzRegIniFile.SetPath(LotteryPath + (HistoryMode() ? "Delete History Drawings.ini" : "Hot-Cold Filter.ini"));
    const std::string section = SettingsSection();
    RzRegIniFile.WriteInteger(section, "fromdate", fromComboBox->currentIndex());
    RzRegIniFile.WriteInteger(section, "todate", toComboBox->currentIndex());
    for (int i = 0; i < seposCheckList->Count(); ++i)
        RzRegIniFile.WriteBool(section, "pos" + std::to_string(i), seposCheckList->Checked(i));
}

// The positions are the main balls followed by the bonus balls, labelled 1 upward; TickedPositions
// parses these labels back.
void Tadv3Form::FormShow() {
    const int positions = BallsPerDrawing + BonusBallCount;
    seposCheckList->Clear();
    seposCheckList->SetColumns(positions);
    for (int i = 1; i <= positions; ++i) seposCheckList->Add(std::to_string(i));

    const std::vector<std::string> lines = ReadTextLines(DrawingsFile);
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) labels << ToQ(DrawingLabel(line));
    for (TRzComboBox* box : {fromComboBox, toComboBox}) {
        // Signals are blocked while each box is cleared and refilled, so only the explicit calls
        // below react to the new contents.
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(labels);
    }

    // The lists hold every line, as the stored indexes count them; the range
    // they give by default is the last drawings, lines that are none passed over.
    const DrawingsInFile drawings = SelectDrawings(lines, BallsPerDrawing);
    // For example, were DefaultRangeLength 10 and the file held 25 drawings, newest is 24 and From
    // gets the line of drawing 15. With 9 drawings or fewer, From gets -1, and with none both
    // defaults are -1.
    const int newest = static_cast<int>(drawings.Lines.size()) - 1;
    const auto lineOf = [&](int drawing) {
        return drawing >= 0 ? static_cast<int>(drawings.Lines[static_cast<std::size_t>(drawing)]) : -1;
    };
    const int defaultFrom = lineOf(newest >= DefaultRangeLength - 1 ? newest - (DefaultRangeLength - 1) : -1);
    const int defaultTo = lineOf(newest);
    if (HistoryMode()) {
        ReadSettings(defaultFrom, defaultTo);
        // Called by hand because the boxes answer user choices only; it fills the list for the
        // restored range.
        fromComboBoxChange();
        // The match list starts from the stored counts, one entry per ticked position.
        RebuildMatchList(static_cast<int>(TickedPositions().size()), HistoryMatchCounts, false);
    } else if (HotColdMode()) {
        rejectLabel->hide();
        matchCheckList->hide();
        ReadSettings(defaultFrom, defaultTo);
        // The hot and cold numbers keep what the stored memo gave them.
        FillRangeList();
    }
    ShowTotal();
}

// Rereads the file so the entries follow its current lines. With no From selection the start is
// left open; with no To selection an empty text is passed.
void Tadv3Form::FillRangeList() {
    const std::vector<std::string> lines = ReadTextLines(DrawingsFile);
    std::optional<std::string> from;
    if (fromComboBox->currentIndex() >= 0) from = fromComboBox->Text();
    const std::string to = toComboBox->currentIndex() >= 0 ? toComboBox->Text() : std::string();
    SetListEntries(DrawingsRangeEntries(lines, from, to, BallsPerDrawing));
}

void Tadv3Form::fromComboBoxChange() {
    FillRangeList();
    ShowTotal();
    if (HotColdShown()) RefreshHotColdNumbers();
}

// Ranks the numbers of the listed drawings at the ticked positions. It is called after list and
// tick changes while the controls are shown, as Ok stores these two texts.
void Tadv3Form::RefreshHotColdNumbers() {
    const HotColdNumbers numbers = RankHotColdNumbers(ListEntries(), TickedPositions());
    RzEdit1->SetText(numbers.Hot);
    RzEdit2->SetText(numbers.Cold);
    // The most and the least drawn are the ones to see first.
    RzEdit1->setCursorPosition(0);
    RzEdit2->setCursorPosition(0);
}

// Runs on user ticks only, so Sel All and Clear call it themselves. In history mode a tick change
// drops the stored match counts: three ticked positions give the entries 1 to 3, with only 3
// ticked.
void Tadv3Form::seposCheckListChange() {
    if (HotColdShown()) RunShowingException([this] { RefreshHotColdNumbers(); });
    if (HistoryMode()) RebuildMatchList(static_cast<int>(TickedPositions().size()), {}, true);
}

// There is one more column than entries, so ticking no positions gives an empty list with one
// column.
void Tadv3Form::RebuildMatchList(int ticked, const std::vector<int>& counts, bool tickLastOnly) {
    matchCheckList->Clear();
    for (int i = 1; i <= ticked; ++i) matchCheckList->Add(std::to_string(i));
    matchCheckList->SetColumns(ticked + 1);
    if (tickLastOnly) {
        if (ticked > 0) matchCheckList->SetChecked(ticked - 1, true);
    } else {
        matchCheckList->SetTicks(MatchCountTicks(ticked, counts));
    }
}

void Tadv3Form::selallBitBtnClick() {
    seposCheckList->SetTicks(std::vector<bool>(static_cast<std::size_t>(seposCheckList->Count()), true));
    seposCheckListChange();
}

void Tadv3Form::clearBitBtnClick() {
    seposCheckList->SetTicks({});
    seposCheckListChange();
}

// Deletes only when the current row is also selected. takeItem hands the item over, hence the
// delete. The row that moves into the place becomes current: deleting the last of five rows (index
// 4) leaves four rows and no current row.
void Tadv3Form::delBitBtnClick() {
    const int index = conListBox->currentRow();
    if (index >= 0 && conListBox->currentItem() && conListBox->currentItem()->isSelected()) {
        delete conListBox->takeItem(index);
        if (index < conListBox->count()) {
            conListBox->setCurrentRow(index);
        } else {
            conListBox->setCurrentRow(-1);
        }
    }
    ShowTotal();
    if (HotColdShown()) RunShowingException([this] { RefreshHotColdNumbers(); });
}

void Tadv3Form::delallBitBtnClick() {
    conListBox->clear();
    ShowTotal();
    if (HotColdShown()) RunShowingException([this] { RefreshHotColdNumbers(); });
}

void Tadv3Form::editBitBtnClick() {
    std::vector<std::string> entries = ListEntries();
    if (EditItemsAsText(this, entries, [this](std::span<const std::string> lines) { return RefusedEntry(lines, 1); })) {
        SetListEntries(entries);
        ShowTotal();
    }
    if (HotColdShown()) RunShowingException([this] { RefreshHotColdNumbers(); });
}

// The boxes array must keep the order of the texts, since the refused Box indexes both: 0 hot
// numbers, 1 hot condition, 2 cold numbers, 3 cold condition.
bool Tadv3Form::CheckHotColdBoxes() {
    const HotColdEditorTexts texts{RzEdit1->Text(), fconditionEdit->Text(), RzEdit2->Text(), fconditionEdit2->Text()};
    const std::optional<RefusedHotColdBox> refused = FindRefusedHotColdBox(texts);
    if (!refused) return true;
    TRzEdit* const boxes[] = {RzEdit1, fconditionEdit, RzEdit2, fconditionEdit2};
    ShowBoxRefusal(this, refused->Refusal, boxes[refused->Box], refused->Index);
    return false;
}

// In hot-cold mode a refused box stops Ok before anything is written. The settings go to the ini
// before the row is edited, the memo is trimmed and stored with the fixed Condition text, and the
// dialog accepts only after Post returns.
void Tadv3Form::BitBtnOkClick() {
    if (HotColdMode() && !CheckHotColdBoxes()) return;
    const std::string positions = TickedPositionsText(seposCheckList->Ticks());
    std::string memo;
    if (HistoryMode()) {
        WriteSettings();
        memo = WriteHistoryMemo(ListEntries(), positions, TickedPositionsText(matchCheckList->Ticks()));
    } else if (HotColdMode()) {
        WriteSettings();
        memo = WriteHotColdMemo(RzEdit1->Text(), RzEdit2->Text(), positions, fconditionEdit->Text(),
                                fconditionEdit2->Text());
    }
    TADOQuery& row = DataModule().QueFilters;
    row.Edit();
    row.FieldByName("Condition_Memo").SetAsString(Trim(memo));
    row.FieldByName("Condition").SetAsString("......");
    row.Post();
    accept();
}

void Tadv3Form::BitBtnCnacelClick() { reject(); }

// The file's first line is the ticked positions text, followed by one entry per line, each ending
// in CRLF. It is written through AtomicFileWriter and made final by Commit; a cancelled dialog
// writes nothing.
void Tadv3Form::saveBitBtnClick() {
    const std::optional<std::string> chosen = Dialogs().SaveFileName(this, EditorFileFilter, LotteryPath);
    if (!chosen) return;
    std::string text = TickedPositionsText(seposCheckList->Ticks()) + "\r\n";
    for (const std::string& entry : ListEntries()) text += entry + "\r\n";
    AtomicFileWriter file(EditorFileName(*chosen));
    file.Write(text.data(), text.size());
    file.Commit();
}

// The chosen name is read as it stands, with no extension added. An empty file throws, as does a
// position outside 1 to the positions count. In history mode an unreadable entry is refused
// through RefuseFileLine. Duplicate positions just tick the same box twice.
void Tadv3Form::loadBitBtnClick() {
    const std::optional<std::string> chosen = Dialogs().OpenFileName(this, EditorFileFilter, LotteryPath);
    if (!chosen) return;
    const std::vector<std::string> lines = ReadTextLines(*chosen);
    if (lines.empty()) throw EConvertError("The file " + PathInMessage(*chosen) + " holds no positions line.");
    const std::vector<int> positions = ParsePositionsText(Trim(lines[0]));
    // Checked whole before anything changes.
    for (int position : positions)
        if (position < 1 || position > seposCheckList->Count())
            throw EConvertError("Position " + std::to_string(position) + " of the file " + PathInMessage(*chosen) +
                                " is not a position of this lottery.");
    const std::vector<std::string> entries(lines.begin() + 1, lines.end());
    RefuseFileLine(*chosen, RefusedEntry(entries, 2));  // the entries stand from line 2 on
    std::vector<bool> ticks(static_cast<std::size_t>(seposCheckList->Count()), false);
    // Positions are 1-based, hence the minus one; the range check above keeps the index in bounds.
    for (int position : positions) ticks[position - 1] = true;
    seposCheckList->SetTicks(ticks);
    SetListEntries(entries);
    ShowTotal();
}

void Tadv3Form::RzBitBtn2Click() {
    // Without a main form, an empty address is passed.
    OpenOnDesktop(this, frmMaim ? frmMaim->WatchVideoTutorialurl : std::string(), "tutorial link");
}

void Tadv3Form::RzEdit1Click() { SetPlainToolTip(RzEdit1, RzEdit1->displayText()); }

void Tadv3Form::RzEdit2Change() { SetPlainToolTip(RzEdit2, RzEdit2->displayText()); }

// A press on RzEdit1 sets its tooltip, and the event still goes on, so the edit handles the click
// as usual.
bool Tadv3Form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == RzEdit1 && event->type() == QEvent::MouseButtonPress) RzEdit1Click();
    return QDialog::eventFilter(watched, event);
}

// Replaces all items in one go and scrolls to the top; updating the total is left to the caller.
void Tadv3Form::SetListEntries(const std::vector<std::string>& entries) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(entries.size()));
    for (const std::string& entry : entries) items << ToQ(entry);
    conListBox->clear();
    conListBox->addItems(items);
    conListBox->scrollToTop();
}

std::vector<std::string> Tadv3Form::ListEntries() const {
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(conListBox->count()));
    for (int i = 0; i < conListBox->count(); ++i) entries.push_back(FromQ(conListBox->item(i)->text()));
    return entries;
}

// Parses the item texts, so it relies on FormShow labelling the items 1 upward.
std::vector<int> Tadv3Form::TickedPositions() const {
    std::vector<int> positions;
    for (int i = 0; i < seposCheckList->Count(); ++i)
        if (seposCheckList->Checked(i)) positions.push_back(StrToInt(seposCheckList->ItemText(i)));
    return positions;
}

void Tadv3Form::ShowTotal() { totalLabel->SetCaption("Total: " + std::to_string(conListBox->count())); }
