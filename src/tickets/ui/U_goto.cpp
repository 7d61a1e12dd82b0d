/*
 * Builds the page picker: a non-editable combo box for the page numbers, with OK and Cancel
 * buttons, laid out at a fixed size. The caller fills ComboPage, runs the dialog, then reads
 * Confirmed and the combo's current item. Enter pressed in the combo is caught by the event filter
 * and clicks OK.
 */
#include "tickets/ui/U_goto.h"

#include "platform/ui/Application.h"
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
    // With this style the popup is a scrolling list, so the 15-item limit set above is kept
    // instead of a full-height popup.
    ComboPage->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    ComboPage->setMinimumContentsLength(8);
    ComboPage->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboPage->installEventFilter(this);

    QHBoxLayout* buttons = AddOkCancelButtons(this, BitBtnOk, BitBtnCnacel);
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TgotoForm::BitBtnOkClick);
    ConnectGuarded(BitBtnCnacel, &QPushButton::clicked, this, &TgotoForm::BitBtnCnacelClick);

    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(ComboPage, 1);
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

// Closing with the title-bar box reaches neither slot, so Confirmed keeps its last value, which is
// false on a new dialog.
void TgotoForm::BitBtnCnacelClick() {
    Confirmed = false;
    reject();
}

bool TgotoForm::ComboPageKeyDown(int key) { return ClickOnEnter(key, BitBtnOk); }

bool TgotoForm::eventFilter(QObject* watched, QEvent* event) {
    if (const int key = KeyPressedOn(watched, event, ComboPage); key && ComboPageKeyDown(key)) return true;
    return QDialog::eventFilter(watched, event);
}
