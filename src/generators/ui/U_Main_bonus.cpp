// The main window's bonus numbers: the Standard page's bonus panel (the memo
// filled through the number picker, the three modes), the bonus numbers
// attached to every Standard build, their restore and save, and the
// "Add Bonus Number" command with its dialog.
#include "shell/ui/U_Main.h"

#include "base/MainState.h"
#include "filters/definitions/ui/U_NumberPanel.h"
#include "generators/BonusAttachment.h"
#include "generators/ui/U_addbonus.h"
#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QMenu>

#include <memory>

namespace {

constexpr int BonusMemoColor = 0x45FF;  // orange red
const char* const BonusSection = "bounCheckBox";
const char* const Param = "LotteryParam";

// The selection summary follows the bonus mode and memo: its count of tickets
// holds the bonus factor of the All mode.
void RefreshBonusSummary(TfrmMaim& window) {
    if (window.RadFullWheels->isChecked()) window.RadFullWheelsClick();
    if (window.RadWheels->isChecked()) window.ComFormulaChange();
}

// The item of menu that follows after, or null at the end.
QAction* ItemAfter(QMenu* menu, QAction* after) {
    const QList<QAction*> items = menu->actions();
    const qsizetype at = items.indexOf(after);
    return at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
}

QAction* InsertItem(QMenu* menu, QAction* after, const char* objectName) {
    auto* item = new QAction(QStringLiteral("Add Bonus Number"), menu);
    item->setObjectName(objectName);
    menu->insertAction(ItemAfter(menu, after), item);
    return item;
}

}  // namespace

void TfrmMaim::BuildBonusCommands() {
    QFont bold = bounsMemo->font();
    bold.setBold(true);
    bounsMemo->setFont(bold);
    bounsMemo->SetFontColor(BonusMemoColor);
    bounsMemo->setToolTip(QStringLiteral("Selected Numbers Information"));
    bounsselButton->setCursor(Qt::PointingHandCursor);
    bomclearButton->setCursor(Qt::PointingHandCursor);
    allbRadioButton->setToolTip(QStringLiteral("Full Wheels"));
    inbRadioButton->setToolTip(QStringLiteral("Wheels"));
    randonRadioButton->setToolTip(QStringLiteral("Wheels"));

    ConnectGuarded(bounsselButton, &QPushButton::clicked, this, &TfrmMaim::bounsselButtonClick);
    // A mode's handler runs whenever its button becomes the chosen one, by a
    // click or by the restore.
    ConnectGuarded(allbRadioButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on) allbRadioButtonClick();
    });
    ConnectGuarded(inbRadioButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on) inbRadioButtonClick();
    });
    ConnectGuarded(randonRadioButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on) randonRadioButtonClick();
    });

    AddBounsNumber1 = InsertItem(MainMenuTickets, ArraySmallBig2, "AddBounsNumber1");
    AddBonusNumber1 = InsertItem(PopupMenu3, CopySelected1, "AddBonusNumber1");
    ConnectGuarded(AddBounsNumber1, &QAction::triggered, this, &TfrmMaim::AddBonusNumber1Click);
    ConnectGuarded(AddBonusNumber1, &QAction::triggered, this, &TfrmMaim::AddBonusNumber1Click);
}

void TfrmMaim::bounsselButtonClick() {
    const std::string target = bounsLabel->Caption();
    const std::string memo = bounsMemo->Text();
    PickNumbers(this, [&](TnumPanelForm& panel) {
        panel.PanelMode = BonusRangeMode;
        panel.RzButton81->setVisible(false);
        panel.statRzButton->setVisible(false);
        panel.posLabel->setVisible(true);
        panel.ExcludedNumbers.clear();
        panel.TargetLabel = target;
        panel.InitialNumbers = memo;
        panel.posLabel->SetCaption(target);
    });
    bounsMemo->setFocus();
    RefreshBonusSummary(*this);
}

void TfrmMaim::allbRadioButtonClick() { RefreshBonusSummary(*this); }
void TfrmMaim::inbRadioButtonClick() { RefreshBonusSummary(*this); }
void TfrmMaim::randonRadioButtonClick() { RefreshBonusSummary(*this); }

void TfrmMaim::AttachBonusNumbers() {
    BonusCombinations = Combinations{};
    BonusCombinations = BuildBonusCombinations(bounsMemo->Text(), BonusBallCount);
    BonusMode mode;
    if (allbRadioButton->isChecked())
        mode = BonusMode::All;
    else if (inbRadioButton->isChecked())
        mode = BonusMode::InTurn;
    else if (randonRadioButton->isChecked())
        mode = BonusMode::Random;
    else
        return;  // the three buttons are one group: one of them is always chosen
    AppendBonusNumbers(TicketsFile, BonusCombinations, mode);
}

void TfrmMaim::RestoreBonusOptions() {
    // The last one read as true stays chosen: with no keys, Random.
    if (RzRegIniFile.ReadBool(BonusSection, "allbRadioButton", true)) allbRadioButton->setChecked(true);
    if (RzRegIniFile.ReadBool(BonusSection, "randombRadioButton", true)) randonRadioButton->setChecked(true);
    if (RzRegIniFile.ReadBool(BonusSection, "inbRadioButton", false)) inbRadioButton->setChecked(true);
    bounsMemo->SetText(RzRegIniFile.ReadString(Param, "bounsMemo", ""));
    // The mode's handler ran before the memo came back: the summary counts it now.
    RefreshBonusSummary(*this);
}

void TfrmMaim::SaveBonusMemo() {
    RzRegIniFile.WriteBool(BonusSection, "allbRadioButton", allbRadioButton->isChecked());
    RzRegIniFile.WriteBool(BonusSection, "randombRadioButton", randonRadioButton->isChecked());
    RzRegIniFile.WriteBool(BonusSection, "inbRadioButton", inbRadioButton->isChecked());
    RzRegIniFile.WriteString(Param, "bounsMemo", bounsMemo->Text());
}

void TfrmMaim::AddBonusNumber1Click() {
    std::unique_ptr<TbounsForm> dialog(new TbounsForm(this));
    bounsForm = dialog.get();
    RunTicketCommand([&] {
        RzRegIniFile.SetPath(LotteryPath + "Current_Set.ini");
        const int count = RzRegIniFile.ReadInteger("AddBouns", "Count", 0);
        if (count >= 0 && count < dialog->RzComboBox1->count()) dialog->RzComboBox1->setCurrentIndex(count);
        dialog->RzEdit1->SetText(RzRegIniFile.ReadString("AddBouns", "Bumbers", ""));
        dialog->RzCheckBox1->setChecked(RzRegIniFile.ReadInteger("AddBouns", "RandomChecked", 1) != 0);
        Dialogs().ExecModal(*dialog);
        if (dialog->ResultFlag != 1) return;
        dialog->AddBonusNumbersToTickets();
        RefreshTicketsView();
        LabelPage->SetCaption("Total " + IntToStr(TotalTicketPages) + " Pages.");
        LabelTotal->SetCaption("Total " + IntToStr(TotalTickets) + " Tickets.");
    });
    dialog.reset();
    bounsForm = nullptr;
}
