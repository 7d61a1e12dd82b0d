/*
 * Builds the "Add Bouns Numbers" dialog, checks its fields when Ok is pressed, and rewrites the
 * ticket store on request. Ok turns the edit text and the count text into a Combinations value
 * with BuildAddedBonusCombinations, runs the lottery and mode checks, then sets ResultFlag and
 * accepts. Every close passes through done, which saves the three fields to "Current_Set.ini"
 * first. AddBonusNumbersToTickets rebuilds the same value from the fields and appends it to
 * TicketsFile. It also updates the global AddedBonusCombinations, but only in the non-random mode.
 */
#include "generators/ui/U_addbonus.h"

#include "base/MainState.h"
#include "base/U_generalunit.h"
#include "generators/BonusAttachment.h"
#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

TbounsForm* bounsForm = nullptr;
Combinations AddedBonusCombinations;

namespace {

constexpr int clNavy = 0x800000;
const char* const Section = "AddBouns";

// A ticked "Random " box gives BonusMode::Random; an unticked one gives BonusMode::All, the
// every-combination mode.
BonusMode ModeOf(const TbounsForm& form) { return form.RzCheckBox1->isChecked() ? BonusMode::Random : BonusMode::All; }

}  // namespace

TbounsForm::TbounsForm(QWidget* owner) : QDialog(owner) {
    setObjectName("bounsForm");
    setWindowTitle("Add Bouns Numbers");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    RzPageControl1->addTab(TabSheet1, "Add Bouns Numbers");

    Label3 = new TLabel(std::string("Add Count:"), TabSheet1);
    Label3->setObjectName("Label3");
    RzComboBox1 = new TRzComboBox(TabSheet1);
    RzComboBox1->setObjectName("RzComboBox1");
    // The items "1" to "10" sit at indexes 0 to 9. FormClose saves the index, not the text, so "3"
    // is stored as 2.
    for (int count = 1; count <= 10; ++count) RzComboBox1->addItem(QString::number(count));
    RzComboBox1->setCurrentIndex(0);
    RzComboBox1->setMaxVisibleItems(10);
    Label1 = new TLabel(std::string("Add Number:"), TabSheet1);
    Label1->setObjectName("Label1");
    RzEdit1 = new TRzEdit(TabSheet1);
    RzEdit1->setObjectName("RzEdit1");
    RzEdit1->setFixedWidth(248);
    Label2 = new TLabel(std::string("Example: 01 02 10-12"), TabSheet1);
    Label2->setObjectName("Label2");
    Label2->SetFontColor(clNavy);
    RzCheckBox1 = new TRzCheckBox(std::string("Random "), TabSheet1);
    RzCheckBox1->setObjectName("RzCheckBox1");
    // Random starts ticked each time the dialog is built.
    RzCheckBox1->setChecked(true);
    Label3->setBuddy(RzComboBox1);
    Label1->setBuddy(RzEdit1);

    auto* fields = new QGridLayout(TabSheet1);
    fields->addWidget(Label3, 0, 0);
    fields->addWidget(RzComboBox1, 0, 1, Qt::AlignLeft);
    fields->addWidget(Label1, 1, 0);
    fields->addWidget(RzEdit1, 1, 1, Qt::AlignLeft);
    fields->addWidget(Label2, 2, 1);
    fields->addWidget(RzCheckBox1, 3, 1);
    fields->setColumnStretch(1, 1);

    RzBitBtn1 = new TRzBitBtn(std::string("Ok(&O)"), this);
    RzBitBtn1->setObjectName("RzBitBtn1");
    RzBitBtn3 = new TRzBitBtn(std::string("Close(&C)"), this);
    RzBitBtn3->setObjectName("RzBitBtn3");
    for (TRzBitBtn* button : {RzBitBtn1, RzBitBtn3}) {
        // No button is default or auto-default, so Enter pressed in a field presses neither Ok nor
        // Close.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    ConnectGuarded(RzBitBtn1, &QPushButton::clicked, this, &TbounsForm::RzBitBtn1Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TbounsForm::RzBitBtn3Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn3);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl1);
    layout->addLayout(buttons);
    // The dialog takes the size its layout needs and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(348);

    // Tab goes from the number list to the count and on to the check box, while the first focus
    // lands on the count.
    setTabOrder(RzEdit1, RzComboBox1);
    setTabOrder(RzComboBox1, RzCheckBox1);
    RzComboBox1->setFocus();
}

void TbounsForm::RzBitBtn1Click() {
    try {
        // Building and both checks run inside the try, so any std::exception they throw ends up in
        // the catch below.
        const Combinations list = BuildAddedBonusCombinations(RzEdit1->Text(), RzComboBox1->Text());
        // When K exceeds the size of Pool, the click returns with no message, ResultFlag stays 0
        // and the dialog stays open.
        if (list.K > static_cast<int>(list.Pool.size())) return;  // fewer numbers than the count: not yet
        CheckBonusNumbersFitLottery(list.Pool, CurrentLotteryShape());
        CheckBonusNumbers(list, ModeOf(*this));
    } catch (const std::exception& error) {
        // A list that cannot be read or added: said, and the dialog stays open.
        ShowException(error);
        return;
    }
    // ResultFlag is set before accept so that the caller reads 1 as soon as the dialog's exec
    // returns.
    ResultFlag = 1;
    accept();
}

void TbounsForm::RzBitBtn3Click() { reject(); }

void TbounsForm::done(int result) {
    // FormClose runs only while the dialog is shown, so a done on a hidden dialog leaves the
    // settings file untouched.
    if (isVisible()) FormClose();
    QDialog::done(result);
}

void TbounsForm::FormClose() {
    // The path is set anew on each close, so the fields go to whatever lottery LotteryPath names
    // at that moment.
    RzRegIniFile.SetPath(LotteryPath + "Current_Set.ini");
    try {
        RzRegIniFile.WriteInteger(Section, "Count", RzComboBox1->currentIndex());
        RzRegIniFile.WriteString(Section, "Bumbers", RzEdit1->Text());
        RzRegIniFile.WriteInteger(Section, "RandomChecked", RzCheckBox1->isChecked() ? 1 : 0);
    } catch (const std::exception&) {
        // Remembering the fields is a convenience: a settings file that cannot
        // be written must not keep the dialog from closing.
    }
}

void TbounsForm::AddBonusNumbersToTickets() {
    // The fields are read again rather than reused from Ok. The build and the fit check are
    // repeated, but CheckBonusNumbers and the count test are not. Nothing here is caught, so any
    // exception reaches the caller.
    const Combinations list = BuildAddedBonusCombinations(RzEdit1->Text(), RzComboBox1->Text());
    CheckBonusNumbersFitLottery(list.Pool, CurrentLotteryShape());
    const BonusMode mode = ModeOf(*this);
    // Only the every-combination mode records its list. A random rewrite leaves
    // AddedBonusCombinations as the last such rewrite set it.
    if (mode == BonusMode::All) AddedBonusCombinations = list;
    AppendBonusNumbers(TicketsFile, list, mode);
}
