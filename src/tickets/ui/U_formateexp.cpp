/*
 * Builds the export dialog: a list of four sample line formats with Export and Close buttons. Each
 * show made by the program focuses the list on its first row. Export asks for a text file name and
 * passes the ticket store, that target and the chosen format to ExportFormattedTickets; Close only
 * closes. The format is the list row cast to TicketLineFormat, so the row order has to follow the
 * enum's order.
 */
#include "tickets/ui/U_formateexp.h"

#include "base/MainState.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "tickets/FormattedExport.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QShowEvent>
#include <QVBoxLayout>

// Starts null; nothing in this file assigns it.
TforexpForm* forexpForm = nullptr;

TforexpForm::TforexpForm(QWidget* owner) : QDialog(owner) {
    setObjectName("forexpForm");
    setWindowTitle(QStringLiteral("Formate Export..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    LabelTotal = new TLabel(std::string("Select Lines Formate:"), this);
    LabelTotal->setObjectName("LabelTotal");
    RzListBox = new QListWidget(this);
    RzListBox->setObjectName("RzListBox");
    RzListBox->addItems({QStringLiteral("XX XX XX XX XX XX"), QStringLiteral("XX-XX-XX-XX-XX-XX"),
                         QStringLiteral("NO. XX XX XX XX XX XX"), QStringLiteral("NO. XX-XX-XX-XX-XX-XX")});
    RzBitBtn2 = new TRzBitBtn(std::string("Export"), this);
    RzBitBtn2->setObjectName("RzBitBtn2");
    RzBitBtn3 = new TRzBitBtn(std::string("Close"), this);
    RzBitBtn3->setObjectName("RzBitBtn3");
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TforexpForm::RzBitBtn2Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TforexpForm::RzBitBtn3Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelTotal);
    layout->addWidget(RzListBox, 1);
    layout->addLayout(buttons);
    resize(300, 220);
}

void TforexpForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimized window,
    // so only a show() made by the program resets the selection to the first row.
    if (!event->spontaneous()) FormShow();
}

void TforexpForm::FormShow() {
    RzListBox->setFocus();
    RzListBox->setCurrentRow(0);
}

void TforexpForm::RzBitBtn2Click() {
    const std::optional<std::string> chosen = Dialogs().SaveFileName(this, "Txt File(*.txt)|*.txt", "");
    // A cancelled file dialog gives nullopt and nothing is exported.
    if (!chosen) return;
    // The list holds the four formats in the order of their values.
    const TicketLineFormat format = RzListBox->currentItem() && RzListBox->currentItem()->isSelected()
                                        ? static_cast<TicketLineFormat>(RzListBox->currentRow())
                                        : TicketLineFormat::None;
    ExportFormattedTickets(TicketsFile, FormattedExportTarget(*chosen), format);
}

void TforexpForm::RzBitBtn3Click() { close(); }
