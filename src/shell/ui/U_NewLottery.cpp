#include "shell/ui/U_NewLottery.h"

#include "base/U_DataMod.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"
#include "shell/LotteryCatalogue.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TNewLotteryForm* NewLotteryForm = nullptr;

namespace {

TRzComboBox* NumberCombo(QWidget* parent, const char* name, int from, int to, bool editable) {
    auto* combo = new TRzComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(editable);
    if (editable) combo->setInsertPolicy(QComboBox::NoInsert);
    for (int value = from; value <= to; ++value) combo->addItem(QString::number(value));
    return combo;
}

// The plain message box of the dialog, with an OK button.
void Tell(QWidget* owner, const std::string& text) {
    ShowMessage(owner, text, "Tavelium", MsgIcon::None, MsgButtons::Ok);
}

}  // namespace

TNewLotteryForm::TNewLotteryForm(QWidget* owner) : QDialog(owner) {
    setObjectName("NewLotteryForm");
    setWindowTitle("Create a New Lottery");

    ComboGroups = new TRzComboBox(this);
    ComboGroups->setObjectName("ComboGroups");
    Label1 = new TLabel(std::string("State:"), this);
    Label1->setObjectName("Label1");
    ComboBoxState = new TRzComboBox(this);
    ComboBoxState->setObjectName("ComboBoxState");
    ComboBoxState->setMinimumContentsLength(18);
    RzComboBox2 = NumberCombo(this, "RzComboBox2", 10, 80, true);
    RzComboBox2->setCurrentIndex(30);  // "40"
    RzComboBox3 = NumberCombo(this, "RzComboBox3", 2, 15, true);
    RzComboBox3->SetText("5");
    RzComboBox4 = NumberCombo(this, "RzComboBox4", 0, 3, true);
    RzComboBox4->SetText("0");
    RzComboBox1 = NumberCombo(this, "RzComboBox1", 0, 80, false);
    // Bouns-From starts at the From on show, so that a lottery saved without
    // touching From still gets its highest bonus number.
    RzComboBox1->setCurrentIndex(40);
    Edit1 = new TRzEdit(this);
    Edit1->setObjectName("Edit1");
    QHBoxLayout* buttons = AddOkCloseButtons(this, RzBitBtn2, RzBitBtn3);

    auto* form = new QFormLayout;
    form->addRow(new TLabel(std::string("Group:"), this), ComboGroups);
    form->addRow(Label1, ComboBoxState);
    form->addRow(new TLabel(std::string("From:"), this), RzComboBox2);
    form->addRow(new TLabel(std::string("Match:"), this), RzComboBox3);
    form->addRow(new TLabel(std::string("Bouns:"), this), RzComboBox4);
    form->addRow(new TLabel(std::string("Bouns-From:"), this), RzComboBox1);
    form->addRow(new TLabel(std::string("Name:"), this), Edit1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    ConnectGuarded(ComboGroups, &QComboBox::activated, this, &TNewLotteryForm::ComboGroupsChange);
    ConnectGuarded(RzComboBox2, &QComboBox::currentTextChanged, this, &TNewLotteryForm::RzComboBox2Change);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TNewLotteryForm::RzBitBtn2Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TNewLotteryForm::RzBitBtn3Click);
    ComboBoxState->setFocus();
    resize(360, 300);
}

TNewLotteryForm::~TNewLotteryForm() {
    if (NewLotteryForm == this) NewLotteryForm = nullptr;
}

void TNewLotteryForm::ComboGroupsChange() {
    Label1->SetCaption(ComboGroups->Text() == "United States" ? "Satete:" : "Country:");
    if (!DataMod) return;
    ComboBoxState->clear();
    ComboBoxState->AddItems(CatalogueStates(DataMod->QueLotteryEdit, ComboGroups->Text()));
    ComboBoxState->setCurrentIndex(ComboBoxState->count() > 0 ? 0 : -1);
}

void TNewLotteryForm::RzComboBox2Change() {
    // A From picked from the list or typed selects the same Bouns-From; a text
    // that is no entry of the Bouns-From list leaves it as it is.
    const int index = RzComboBox1->findText(ToQ(Trim(RzComboBox2->Text())));
    if (index >= 0) RzComboBox1->setCurrentIndex(index);
}

void TNewLotteryForm::RzBitBtn2Click() {
    // The name goes into the catalogue, the ini files and the drawings file's
    // name in the files' code page: a character it lacks is refused before the
    // conversion would turn it into "?". An accent typed as a letter and a
    // combining mark is one character of the code page.
    const QString typed = Edit1->text().normalized(QString::NormalizationForm_C);
    if (const std::optional<QString> character = CharacterOutsideCodePage(typed)) {
        const QString text = QStringLiteral("A lottery name cannot contain the character %1: the lottery's files "
                                            "cannot store it.")
                                 .arg(*character);
        ShowMessage(this, text, QStringLiteral("Tavelium"), MsgIcon::None, MsgButtons::Ok);
        Edit1->setFocus();
        return;
    }
    const std::string name = Trim(FromQ(typed));
    const CatalogueNumbers numbers{RzComboBox2->Text(), RzComboBox3->Text(), RzComboBox4->Text(), RzComboBox1->Text()};
    const std::string nameProblem = CheckLotteryName(name, Trim(numbers.Match), Trim(numbers.From));
    if (!nameProblem.empty()) {
        Tell(this, nameProblem);
        Edit1->setFocus();
        return;
    }
    const std::string numbersProblem = CheckCatalogueNumbers(numbers, true);
    if (!numbersProblem.empty()) {
        Tell(this, numbersProblem);
        return;
    }
    if (ComboBoxState->Text().empty()) {
        Tell(this, "Choose a state or country for the new lottery.");
        return;
    }
    if (!DataMod) throw EDatabaseError("The data module does not exist");
    if (LotteryNameExists(DataMod->QueLotteryEdit, name)) {
        Tell(this, "Lottery Name already exist!");
        Edit1->setFocus();
        return;
    }
    // Two lotteries never share a drawings file, and no lottery takes a file
    // or folder of the program's own for its folder.
    const std::string file = NewLotteryFileName(name, numbers);
    if (const std::optional<std::string> owner = LotteryOfDrawingsFile(DataMod->QueLotteryEdit, file)) {
        Tell(this, "The drawings file " + QuoteForMessage(file) + " already belongs to the lottery " +
                       QuoteForMessage(*owner) + ".");
        Edit1->setFocus();
        return;
    }
    if (IsProgramFolderName(name)) {
        Tell(this,
             "A lottery cannot be named " + QuoteForMessage(name) + ": the program uses that name in its folder.");
        Edit1->setFocus();
        return;
    }
    AppendLottery(DataMod->QueLotteryEdit, ComboGroups->Text(), ComboBoxState->Text(), name, numbers);
    accept();
}

void TNewLotteryForm::RzBitBtn3Click() { close(); }
