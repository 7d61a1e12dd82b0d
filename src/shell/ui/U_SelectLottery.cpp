/*
 * Builds the catalogue window over DataMod->QueLottery. The group combo decides which states
 * FillStates lists, and the group and state text decide which rows OpenRows opens. The current
 * grid row fills the four number combos, and Save checks them and writes them through
 * QueLotteryEdit. Ok writes the chosen row and the window's group, state and row indices to
 * Lottery_Set.ini, which FormShow reads back in the same order. Every way of closing passes
 * through done, which closes both queries.
 */
#include "shell/ui/U_SelectLottery.h"

#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "platform/Exceptions.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"
#include "shell/LotteryCatalogue.h"
#include "shell/LotteryFileNames.h"
#include "base/TextFileLines.h"
#include "shell/ui/U_Main.h"
#include "shell/ui/U_NewLottery.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

TLotteryForm* LotteryForm = nullptr;

namespace {

const char* const SelectForm = "SelectForm";

// Editable combo listing from..to, so 10..80 gives 71 items. NoInsert keeps a typed value out of
// the list; text is the starting value.
TRzComboBox* NumberCombo(QWidget* parent, const char* name, int from, int to, const char* text) {
    auto* combo = new TRzComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (int value = from; value <= to; ++value) combo->addItem(QString::number(value));
    combo->SetText(text);
    return combo;
}

// Falls back to ProgramFileFolder while AppPath has not been set.
std::string LotterySetPath() { return (AppPath.empty() ? ProgramFileFolder() : AppPath) + "Lottery_Set.ini"; }

}  // namespace

TLotteryForm::TLotteryForm(QWidget* owner) : QDialog(owner) {
    setObjectName("LotteryForm");
    setWindowTitle("Select Lottery");

    ComboGroups = new TRzComboBox(this);
    ComboGroups->setObjectName("ComboGroups");
    ComboGroups->AddItems(CatalogueGroups());
    ComboGroups->setCurrentIndex(0);
    auto* groupLabel = new TLabel(std::string("Group:"), this);
    Label1 = new TLabel(std::string("State:"), this);
    Label1->setObjectName("Label1");
    ComboBoxState = new TRzComboBox(this);
    ComboBoxState->setObjectName("ComboBoxState");
    ComboBoxState->setMinimumContentsLength(18);
    multistateCheck = new TRzCheckBox(std::string("Multi-State"), this);
    multistateCheck->setObjectName("multistateCheck");
    multistateCheck->setChecked(true);
    // Stays hidden until ComboGroupsChange finds the United States group.
    multistateCheck->setVisible(false);

    DBGridEhFBase = new TDBGridEh(this);
    DBGridEhFBase->setObjectName("DBGridEhFBase");
    DBGridEhFBase->SetRowSelect(true);
    DBGridEhFBase->setStyleSheet("QTableView { selection-background-color: rgb(0, 128, 0); }");
    DBGridEhFBase->SetColumnTitle("Lottery_Name", "Lottery");
    DBGridEhFBase->SetColumnBold("Lottery_Name");
    DBGridEhFBase->SetColumnTitle("PB_Max", "Bouns-From");
    for (const char* hidden : {"Groups", "Country_State", "Lottery_File", "Des"})
        DBGridEhFBase->SetColumnVisible(hidden, false);
    DBGridEhFBase->SetColumnWidth("Lottery_Name", 170);
    for (const char* narrow : {"From", "Match", "Bouns"}) DBGridEhFBase->SetColumnWidth(narrow, 56);
    DBGridEhFBase->SetColumnWidth("PB_Max", 80);
    DBGridEhFBase->setMinimumSize(470, 260);

    RzComboBox2 = NumberCombo(this, "RzComboBox2", 10, 80, "40");
    RzComboBox3 = NumberCombo(this, "RzComboBox3", 2, 15, "5");
    RzComboBox4 = NumberCombo(this, "RzComboBox4", 0, 3, "0");
    RzComboBox1 = NumberCombo(this, "RzComboBox1", 0, 80, "0");
    BitBtnBuild = new TRzBitBtn(std::string("Save"), this);
    BitBtnBuild->setObjectName("BitBtnBuild");
    RzBitBtn1 = new TRzBitBtn(std::string("New(&N)"), this);
    RzBitBtn1->setObjectName("RzBitBtn1");
    // Creates RzBitBtn2 and RzBitBtn3 and returns their row; New is inserted in front of them
    // further down.
    QHBoxLayout* buttons = AddOkCloseButtons(this, RzBitBtn2, RzBitBtn3);

    auto* top = new QHBoxLayout;
    top->addWidget(groupLabel);
    top->addWidget(ComboGroups);
    top->addSpacing(12);
    top->addWidget(Label1);
    top->addWidget(ComboBoxState, 1);
    top->addWidget(multistateCheck);

    auto* editRow = new QHBoxLayout;
    const std::pair<const char*, TRzComboBox*> edits[] = {
        {"From:", RzComboBox2}, {"Match:", RzComboBox3}, {"Bouns:", RzComboBox4}, {"Bouns-From:", RzComboBox1}};
    for (const auto& [caption, combo] : edits) {
        editRow->addWidget(new TLabel(std::string(caption), this));
        editRow->addWidget(combo);
    }
    editRow->addWidget(BitBtnBuild);
    editRow->addStretch(1);

    buttons->insertWidget(0, RzBitBtn1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGridEhFBase, 1);
    layout->addLayout(editRow);
    layout->addLayout(buttons);

    // activated fires only on a user choice, not on setCurrentIndex, so code that changes these
    // combos calls the handlers itself.
    ConnectGuarded(ComboGroups, &QComboBox::activated, this, &TLotteryForm::ComboGroupsChange);
    ConnectGuarded(ComboBoxState, &QComboBox::activated, this, &TLotteryForm::ComboBoxStateChange);
    // Also when code changes the box: the handler runs once per actual change.
    ConnectGuarded(multistateCheck, &QCheckBox::toggled, this, &TLotteryForm::multistateCheckClick);
    ConnectGuarded(DBGridEhFBase, &QAbstractItemView::clicked, this, &TLotteryForm::DBGridEhFBaseCellClick);
    ConnectGuarded(BitBtnBuild, &QPushButton::clicked, this, &TLotteryForm::BitBtnBuildClick);
    ConnectGuarded(RzBitBtn1, &QPushButton::clicked, this, &TLotteryForm::RzBitBtn1Click);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TLotteryForm::RzBitBtn2Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TLotteryForm::RzBitBtn3Click);

    // Without DataMod the grid has no source, and HasRow stays false in every handler.
    if (DataMod) {
        DBGridEhFBase->SetDataSource(&DataMod->LotterySource);
        // A row reached with the keyboard (or any other way) fills the edit row
        // too, so that Save always writes the numbers of the row on show.
        ConnectGuarded(DBGridEhFBase->Model(), &TDataSetModel::CurrentRowChanged, this,
                       [this](int) { DBGridEhFBaseCellClick(); });
        // A row selected without moving the current cell (accessibility tools)
        // becomes the current row as well.
        ConnectGuarded(DBGridEhFBase->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
            // Grid rows count from 0 and RecNo counts from 1, so grid row 2 is record 3. The
            // inequality check skips moving to the record that is already current.
            const QModelIndexList rows = DBGridEhFBase->selectionModel()->selectedRows();
            TADOQuery& query = DataMod->QueLottery;
            if (rows.size() == 1 && query.Active() && rows.first().row() + 1 != query.RecNo())
                query.SetRecNo(rows.first().row() + 1);
        });
    }
    resize(560, 420);
}

TLotteryForm::~TLotteryForm() {
    // Clears the global only when it still refers to this window.
    if (LotteryForm == this) LotteryForm = nullptr;
    // The shared query outlives the window: the grid lets go of it first.
    DBGridEhFBase->SetDataSource(nullptr);
}

// Guard for every handler that reads the current row: the module exists and the query is open and
// has rows.
bool TLotteryForm::HasRow() const { return DataMod && DataMod->QueLottery.Active() && !DataMod->QueLottery.IsEmpty(); }

// Refills the states for the current group text and selects the first one, or nothing (-1) when
// the group has none.
void TLotteryForm::FillStates() {
    ComboBoxState->clear();
    ComboBoxState->AddItems(CatalogueStates(DataModule().QueLottery, ComboGroups->Text()));
    ComboBoxState->setCurrentIndex(ComboBoxState->count() > 0 ? 0 : -1);
}

// Reopens QueLottery filtered by the group and state text as they stand.
void TLotteryForm::OpenRows() {
    OpenCatalogueRows(DataModule().QueLottery, ComboGroups->Text(), ComboBoxState->Text());
}

void TLotteryForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Shows the window system makes itself, such as a restore from minimised, do not run FormShow
    // again and reset the filters. Errors from FormShow are reported through RunShowingException.
    if (!event->spontaneous()) RunShowingException([this] { FormShow(); });
}

// Restores in the order group, state, row, because each step refills the list the next index picks
// from. An out-of-range index is ignored and keeps what the handler selected. Example: a stored
// State of 30 with only 12 states leaves state 0.
void TLotteryForm::FormShow() {
    FillStates();
    OpenRows();
    const std::string settings = LotterySetPath();
    if (FileExists(settings)) {
        RzRegIniFile.SetPath(settings);
        const int group = RzRegIniFile.ReadInteger(SelectForm, "Group", 0);
        if (group >= 0 && group < ComboGroups->count()) ComboGroups->setCurrentIndex(group);
        // Called even when the index did not change, because setCurrentIndex emits no activated
        // signal.
        ComboGroupsChange();
        const int state = RzRegIniFile.ReadInteger(SelectForm, "State", 0);
        if (state >= 0 && state < ComboBoxState->count()) ComboBoxState->setCurrentIndex(state);
        ComboBoxStateChange();
        const int recNo = RzRegIniFile.ReadInteger(SelectForm, "RecNo", 0);
        TADOQuery& rows = DataModule().QueLottery;
        // Records run from 1 to RecordCount, so the default 0 leaves the query where OpenRows put
        // it.
        if (recNo >= 1 && recNo <= rows.RecordCount()) rows.SetRecNo(recNo);
    }
    // Fills the edit row from whichever row ended up current, with or without a settings file.
    DBGridEhFBaseCellClick();
}

void TLotteryForm::ComboGroupsChange() {
    // Only this exact group text switches the caption to State and shows the check box.
    const bool unitedStates = ComboGroups->Text() == "United States";
    Label1->SetCaption(unitedStates ? "State:" : "Country:");
    multistateCheck->setVisible(unitedStates);
    FillStates();
    OpenRows();
    DBGridEhFBaseCellClick();
}

void TLotteryForm::ComboBoxStateChange() {
    // Changing the box from code runs its handler once, only on a real change.
    multistateCheck->setChecked(ComboBoxState->Text() == "Multi-State");
    OpenRows();
    DBGridEhFBaseCellClick();
}

void TLotteryForm::multistateCheckClick() {
    // Unchecking does nothing; only checking jumps to the multi-state rows.
    if (!multistateCheck->isChecked()) return;
    ComboGroups->setCurrentIndex(0);
    // The 24th state of the shipped catalogue; found by its name when states
    // added by the user have moved it.
    int index = ComboBoxState->findText(QStringLiteral("Multi-State"));
    if (index < 0) index = 23;
    // With fewer than 24 states the box is left with no selection.
    ComboBoxState->setCurrentIndex(index < ComboBoxState->count() ? index : -1);
    // If the selected state is not Multi-State, this unchecks the box again, and the handler that
    // toggle re-enters returns at once.
    ComboBoxStateChange();
}

// No row leaves the combos as they are.
void TLotteryForm::DBGridEhFBaseCellClick() {
    if (!HasRow()) return;
    const CatalogueRow row = ReadCatalogueRow(DataMod->QueLottery);
    RzComboBox2->SetText(std::to_string(row.From));
    RzComboBox3->SetText(std::to_string(row.Match));
    RzComboBox4->SetText(std::to_string(row.Bouns));
    RzComboBox1->SetText(std::to_string(row.PbMax));
}

// Saves the four numbers to the current row, then reopens the rows so the grid shows what was
// written.
void TLotteryForm::BitBtnBuildClick() {
    // The catalogue's own messages, titled as those of the new-lottery dialog.
    if (!HasRow()) {
        ShowMessage(this, "There is no lottery row to save: choose a state that has lotteries.", "Tavelium",
                    MsgIcon::None, MsgButtons::Ok);
        return;
    }
    // The combos are editable, so these texts may be typed in. A non-empty result from the check
    // is the message to show, and nothing is saved.
    const CatalogueNumbers numbers{RzComboBox2->Text(), RzComboBox3->Text(), RzComboBox4->Text(), RzComboBox1->Text()};
    const std::string problem = CheckCatalogueNumbers(numbers);
    if (!problem.empty()) {
        ShowMessage(this, problem, "Tavelium", MsgIcon::None, MsgButtons::Ok);
        return;
    }
    // The row to update is named by the Name column of the current row.
    const std::string name = ReadCatalogueRow(DataMod->QueLottery).Name;
    SaveCatalogueNumbers(DataMod->QueLotteryEdit, name, numbers);
    DataMod->QueLotteryEdit.Close();
    ComboBoxStateChange();
}

// Opens the new-lottery dialog on the same group and state as this window. After it closes, the
// rows are reopened and the cursor goes back to the record it was on.
void TLotteryForm::RzBitBtn1Click() {
    TDataMod& module = DataModule();
    {
        std::unique_ptr<TNewLotteryForm> dialog(new TNewLotteryForm(this));
        // NewLotteryForm refers to the dialog only while it runs modally and is cleared once the
        // dialog has been freed.
        NewLotteryForm = dialog.get();
        for (int i = 0; i < ComboGroups->count(); ++i) dialog->ComboGroups->addItem(ComboGroups->itemText(i));
        for (int i = 0; i < ComboBoxState->count(); ++i) dialog->ComboBoxState->addItem(ComboBoxState->itemText(i));
        dialog->ComboGroups->setCurrentIndex(ComboGroups->currentIndex());
        dialog->ComboBoxState->setCurrentIndex(ComboBoxState->currentIndex());
        dialog->Label1->SetCaption(Label1->Caption());
        Dialogs().ExecModal(*dialog);
        dialog.reset();
        NewLotteryForm = nullptr;
    }
    // Read after the dialog has closed; 0 when the query is not open.
    const int recNo = module.QueLottery.Active() ? module.QueLottery.RecNo() : 0;
    ComboBoxStateChange();
    // Example: record 5 was current. If the reopened rows still number 5 or more, record 5 becomes
    // current again; otherwise the query stays where it opened.
    if (recNo >= 1 && recNo <= module.QueLottery.RecordCount()) module.QueLottery.SetRecNo(recNo);
}

// Without a row, Ok closes like Close. Otherwise the main window's settings are saved first, then
// the choice is written, then the main window loads the new lottery.
void TLotteryForm::RzBitBtn2Click() {
    if (!HasRow()) {
        close();
        return;
    }
    const CatalogueRow row = ReadCatalogueRow(DataMod->QueLottery);
    // Taken before the main window's calls, which could move the query.
    const int recNo = DataMod->QueLottery.RecNo();
    // The lottery being left keeps its own window state. A state that cannot
    // be written is reported; it does not keep the user in that lottery.
    if (frmMaim) {
        try {
            frmMaim->SaveCurrentSettings();
        } catch (const std::exception& error) {
            ShowException(error);
        }
    }

    // Same file that FormShow reads the three indices from.
    RzRegIniFile.SetPath(LotterySetPath());
    WritePlayLottery(RzRegIniFile, row);
    RzRegIniFile.WriteInteger(SelectForm, "Group", ComboGroups->currentIndex());
    RzRegIniFile.WriteInteger(SelectForm, "State", ComboBoxState->currentIndex());
    RzRegIniFile.WriteInteger(SelectForm, "RecNo", recNo);

    if (frmMaim) {
        frmMaim->LoadCurrentLottery();
        // Each lottery keeps its filter set in its own folder; without that file the filter
        // positions are reset.
        const std::string filterSet = LotteryFolderPath(AppPath, row.Name) + "Filters_Data.mdb";
        if (FileExists(filterSet))
            frmMaim->LoadFilterSet(filterSet);
        else
            frmMaim->ResetFilterPositions();
        // The new lottery's own window state comes back.
        frmMaim->FormShow();
        frmMaim->ReportUnreadableFiles();
    }
    close();
}

// close ends in done, so the queries are closed here as well.
void TLotteryForm::RzBitBtn3Click() { close(); }

// Overridden because accept, reject and closing all end in done, so FormClose runs once on each of
// these paths.
void TLotteryForm::done(int result) {
    FormClose();
    QDialog::done(result);
}

// Does nothing without DataMod.
void TLotteryForm::FormClose() {
    if (!DataMod) return;
    DataMod->QueLottery.Close();
    DataMod->QueLotteryEdit.Close();
}
