/*
 * Builds the arrange dialog: a prompt, a memo that the caller fills with the current order, and OK
 * and Close buttons. OK splits the memo text, checks it against SelectedNumberList, and on success
 * writes the order and the summary's third line to the main window before accepting. Any problem
 * is shown in a box and the dialog stays open. Close only rejects.
 */
#include "wheels/ui/U_ArrangeNumbers.h"

#include "base/MainState.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "shell/ui/U_Main.h"
#include "wheels/WheelOptions.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// Points at whichever instance is current; arrangeButtonClick swaps in its own dialog while it
// runs and restores this one afterwards.
TcustomwheelForm* customwheelForm = nullptr;

namespace {

constexpr int clNavy = 0x800000;
constexpr int clBlue = 0xFF0000;
constexpr int clMemo = 14286847;  // light yellow

void StyleButton(TRzBitBtn* button) {
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    button->SetFontColor(clNavy);
    button->setMinimumWidth(73);
    // This keeps a focused button from becoming the dialog's default, so Enter is not tied to OK
    // or Close.
    button->setAutoDefault(false);
}

}  // namespace

TcustomwheelForm::TcustomwheelForm(QWidget* owner) : QDialog(owner) {
    setObjectName("customwheelForm");
    setWindowTitle("Arrange Your Chosen Numbers");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Label1 = new TLabel(std::string("Arrange Your Chosen Numbers:  formate: 09 02 20 11 33 35 40 "), this);
    Label1->setObjectName("Label1");
    Label1->SetFontColor(clBlue);
    MemInfo = new TRzMemo(this);
    MemInfo->setObjectName("MemInfo");
    MemInfo->setToolTip("Selected Numbers Information");
    MemInfo->setFixedHeight(60);
    QPalette memoColors = MemInfo->palette();
    // The colour constants hold red in the low byte and blue in the high byte (clBlue is
    // 0xFF0000), so the memo's base colour is unpacked low byte first.
    memoColors.setColor(QPalette::Base, QColor(clMemo & 0xFF, (clMemo >> 8) & 0xFF, (clMemo >> 16) & 0xFF));
    MemInfo->setPalette(memoColors);
    MemInfo->SetFontColor(TfrmMaim::SelectedNumberColor);
    BitBtnBuild = new TRzBitBtn(std::string("OK"), this);
    BitBtnBuild->setObjectName("BitBtnBuild");
    RzBitBtn1 = new TRzBitBtn(std::string("Close"), this);
    RzBitBtn1->setObjectName("RzBitBtn1");
    StyleButton(BitBtnBuild);
    StyleButton(RzBitBtn1);
    ConnectGuarded(BitBtnBuild, &QPushButton::clicked, this, &TcustomwheelForm::BitBtnBuildClick);
    ConnectGuarded(RzBitBtn1, &QPushButton::clicked, this, &TcustomwheelForm::RzBitBtn1Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtnBuild);
    buttons->addSpacing(12);
    buttons->addWidget(RzBitBtn1);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(MemInfo);
    layout->addLayout(buttons);
    resize(464, 179);
}

void TcustomwheelForm::BitBtnBuildClick() {
    const std::string typed = MemInfo->Text();
    // The typed text is split the same way the dialog reads it and must hold exactly the numbers
    // of SelectedNumberList.
    const ArrangedOrder order = CheckArrangedOrder(SplitArrangedText(typed), SelectedNumberList);
    if (!order.Problem.empty()) {
        ShowMessage(this, order.Problem, "Tip", MsgIcon::Information);
        return;
    }
    // If there is no main window, the dialog still accepts but stores nothing.
    if (TfrmMaim* window = frmMaim) {
        window->ArrangedNumbers = order.Numbers;
        window->arrangeButton->SetFontColor(TfrmMaim::OptionInForceColor);
        std::vector<std::string> lines = window->MemInfo->Lines();
        // Missing summary lines are added as empty ones so that index 2 exists: a one-line summary
        // gains an empty second line.
        if (lines.size() < 3) lines.resize(3);
        // The text is written as the user typed it, not in the two-digit form stored in
        // ArrangedNumbers.
        lines[2] = "Selected Numbers: " + typed;
        window->MemInfo->SetLines(lines);
    }
    accept();
}

void TcustomwheelForm::RzBitBtn1Click() { reject(); }
