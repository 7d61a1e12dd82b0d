/*
 * Implements the one-value dialog and the sequence that runs it. AskOneValue creates the dialog
 * and lets SetUse set the caption and prompts. It then loads the remembered text from
 * Current_Set.ini into Edit1, runs the dialog modally and returns the trimmed text only when
 * Confirmed is set. The window title is the state the methods share: BitBtnOkClick checks it to
 * demand an integer, and FormClose maps it back to a use to choose the ini section and key. Ending
 * the dialog goes through done(), which writes the text before QDialog closes it.
 */
#include "tickets/ui/U_random.h"

#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"
#include "base/MainState.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <exception>
#include <memory>

TrandomForm* randomForm = nullptr;

namespace {

constexpr int clNavy = 0x800000;

// These texts are both the window titles and the use tags: UseOfCaption compares the current title
// against them, so the caption decides which ini key is written.
const char* const CaptionRandom = "Random";
const char* const CaptionInputNumbers = "Input Numbers";
const char* const CaptionAddTicket = "Add a Ticket";

// LotteryPath is joined with no separator added.
std::string SettingsPath() { return LotteryPath + "Current_Set.ini"; }

// The use a caption names; nullopt for any other caption.
std::optional<TRandomUse> UseOfCaption(const std::string& caption) {
    if (caption == CaptionRandom) return TRandomUse::Random;
    if (caption == CaptionInputNumbers) return TRandomUse::InputNumbers;
    if (caption == CaptionAddTicket) return TRandomUse::AddTicket;
    return std::nullopt;
}

}  // namespace

TRememberedKey RememberedKeyOf(TRandomUse use) {
    switch (use) {
    case TRandomUse::Random: return {"Ramdom", "RamdomNumbers"};
    case TRandomUse::InputNumbers: return {"Select", "SelectNumbers"};
    case TRandomUse::AddTicket: return {"AddSelect", "AddNumbers"};
    }
    // Reached only by a value outside the three enumerators; it falls back to the Random key.
    return {"Ramdom", "RamdomNumbers"};
}

TrandomForm::TrandomForm(QWidget* owner) : QDialog(owner) {
    setObjectName("randomForm");
    setWindowTitle(CaptionRandom);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Label1 = new TLabel(std::string("Please input random numbers count:"), this);
    Label1->setObjectName("Label1");
    Label2 = new TLabel(std::string("It's must be integer!"), this);
    Label2->setObjectName("Label2");
    Label2->SetFontColor(clNavy);
    Edit1 = new TRzEdit(this);
    Edit1->setObjectName("Edit1");
    QFont bold = Edit1->font();
    bold.setBold(true);
    Edit1->setFont(bold);
    Edit1->setMinimumWidth(300);
    Edit1->installEventFilter(this);

    QHBoxLayout* buttons = AddOkCancelButtons(this, BitBtnOk, BitBtnCnacel);
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TrandomForm::BitBtnOkClick);
    ConnectGuarded(BitBtnCnacel, &QPushButton::clicked, this, &TrandomForm::BitBtnCnacelClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Edit1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Edit1->setFocus();
}

void TrandomForm::SetUse(TRandomUse use) {
    switch (use) {
    case TRandomUse::Random: break;
    case TRandomUse::InputNumbers:
        setWindowTitle(CaptionInputNumbers);
        Label1->SetCaption("Please inpute your numbers:");
        Label2->SetCaption("Formate: 4 7 13 16 20-26 36 52");
        break;
    case TRandomUse::AddTicket:
        setWindowTitle(CaptionAddTicket);
        Label1->SetCaption("Please inpute your numbers:");
        Label2->SetCaption("Formate: 4 7 13 16 6 52");
        break;
    }
}

void TrandomForm::BitBtnOkClick() {
    const std::string text = Edit1->Text();
    if (text.empty()) return;
    // Only the Random caption requires an integer, judged by TryStrToInt on the untrimmed text;
    // the other uses accept any non-empty text.
    if (windowTitle() == QLatin1String(CaptionRandom) && !TryStrToInt(text)) {
        // The plain message box: captioned with the application's title.
        ShowMessage(this, QStringLiteral("Formate error!"), QApplication::applicationName(), MsgIcon::None);
        return;
    }
    Confirmed = true;
    accept();
}

void TrandomForm::BitBtnCnacelClick() {
    Confirmed = false;
    reject();
}

bool TrandomForm::Edit1KeyDown(int key) { return ClickOnEnter(key, BitBtnOk); }

bool TrandomForm::eventFilter(QObject* watched, QEvent* event) {
    if (const int key = KeyPressedOn(watched, event, Edit1); key && Edit1KeyDown(key)) return true;
    return QDialog::eventFilter(watched, event);
}

void TrandomForm::done(int result) {
    // accept, reject and the close box all end here. The isVisible check keeps a call on an
    // already hidden dialog from writing the value again.
    if (isVisible()) FormClose();
    QDialog::done(result);
}

void TrandomForm::FormClose() {
    const std::optional<TRandomUse> use = UseOfCaption(FromQ(windowTitle()));
    if (!use) return;
    // The path is set on every close, so the write goes to the current LotteryPath.
    RzRegIniFile.SetPath(SettingsPath());
    const TRememberedKey key = RememberedKeyOf(*use);
    try {
        RzRegIniFile.WriteString(key.Section, key.Key, Edit1->Text());
    } catch (const std::exception&) {
        // Remembering is a convenience: a settings file that cannot be written
        // (no lottery folder) must not keep the dialog from closing.
    }
}

std::optional<std::string> AskOneValue(QWidget* owner, TRandomUse use) {
    std::unique_ptr<TrandomForm> dialog(new TrandomForm(owner));
    randomForm = dialog.get();
    dialog->SetUse(use);
    // A missing file or key gives the empty default, so Edit1 starts empty.
    const TIniFile settings(SettingsPath());
    const TRememberedKey key = RememberedKeyOf(use);
    dialog->Edit1->SetText(settings.ReadString(key.Section, key.Key, ""));
    Dialogs().ExecModal(*dialog);
    std::optional<std::string> value;
    // The text is copied out before the dialog, and Edit1 with it, is destroyed. Cancel and the
    // close box leave Confirmed false on this new dialog and give nullopt.
    if (dialog->Confirmed) value = Trim(dialog->Edit1->Text());
    dialog.reset();
    randomForm = nullptr;
    return value;
}
