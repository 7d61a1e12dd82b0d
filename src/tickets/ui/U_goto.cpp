#include "tickets/ui/U_goto.h"

#include "platform/ui/WindowGlue.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <string>

TgotoForm::TgotoForm(QWidget* owner) : QDialog(owner) {
    setObjectName("gotoForm");
    setWindowTitle("Goto Specify Page");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Label1 = new TLabel(std::string("Specify Page:"), this);
    Label1->setObjectName("Label1");
    ComboPage = new TRzComboBox(this);
    ComboPage->setObjectName("ComboPage");
    ComboPage->setEditable(false);
    ComboPage->setMaxVisibleItems(15);
    ComboPage->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    ComboPage->setMinimumContentsLength(8);
    ComboPage->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboPage->installEventFilter(this);

    BitBtnOk = new TRzBitBtn(std::string("Ok(&O)"), this);
    BitBtnOk->setObjectName("BitBtnOk");
    BitBtnCnacel = new TRzBitBtn(std::string("Cancel(&C)"), this);
    BitBtnCnacel->setObjectName("BitBtnCnacel");
    for (TRzBitBtn* button : {BitBtnOk, BitBtnCnacel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(BitBtnOk, &QPushButton::clicked, this, &TgotoForm::BitBtnOkClick);
    connect(BitBtnCnacel, &QPushButton::clicked, this, &TgotoForm::BitBtnCnacelClick);

    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(ComboPage, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    buttons->addWidget(BitBtnCnacel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ComboPage->setFocus();
}

void TgotoForm::BitBtnOkClick() {
    Confirmed = true;
    accept();
}

void TgotoForm::BitBtnCnacelClick() {
    Confirmed = false;
    reject();
}

bool TgotoForm::ComboPageKeyDown(int key) { return ClickOnEnter(key, BitBtnOk); }

bool TgotoForm::eventFilter(QObject* watched, QEvent* event) {
    if (const int key = KeyPressedOn(watched, event, ComboPage); key && ComboPageKeyDown(key)) return true;
    return QDialog::eventFilter(watched, event);
}
