/*
 * Builds the pick dialog in code: a bold, coloured memo of fixed height above a centred button
 * that accepts the dialog, in a box of fixed size.
 */
#include "statistics/ui/U_getnumForm.h"

#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"

#include <QVBoxLayout>

TgetmnuForm* getmnuForm = nullptr;

TgetmnuForm::TgetmnuForm(QWidget* owner) : QDialog(owner) {
    setObjectName("getmnuForm");
    setWindowTitle(QStringLiteral("Pick Next Drawing Numbers"));
    // Only a title and a close button, and no resize grip; setFixedSize below keeps the size.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    Memo = new TRzMemo(this);
    Memo->setObjectName("Memo");
    QFont bold = Memo->font();
    bold.setBold(true);
    Memo->setFont(bold);
    Memo->SetFontColor(17919);
    Memo->setFixedHeight(161);
    RzBitBtn2 = new TRzBitBtn(std::string("Ok(&S)"), this);
    RzBitBtn2->setObjectName("RzBitBtn2");
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TgetmnuForm::RzBitBtn2Click);
    auto* layout = new QVBoxLayout(this);
    // No margins except 8 pixels below the button.
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(Memo);
    layout->addWidget(RzBitBtn2, 0, Qt::AlignHCenter);
    setFixedSize(324, 209);
}

void TgetmnuForm::RzBitBtn2Click() { accept(); }
