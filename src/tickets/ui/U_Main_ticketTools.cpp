// Launchers of the ticket tool windows: check winnings, number-combination
// statistics, formatted export and print.
#include "shell/ui/U_Main.h"

#include "base/U_DataMod.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "tickets/ui/U_CheckWinningForm.h"
#include "tickets/ui/U_PrintForm.h"
#include "tickets/ui/U_UumberStat.h"
#include "tickets/ui/U_formateexp.h"

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Shows a window modally through the dialog seam, with its global form
// variable set while it lives, and frees it.
template <class Form>
void ShowOwnedModal(QWidget* owner, Form*& global) {
    // The form is built with owner as its parent and freed by the unique_ptr when this returns, so
    // each launch gets a new window that lives only for this call.
    auto form = std::make_unique<Form>(owner);
    // The earlier value is kept so that the global goes back to it afterwards instead of being
    // left null or pointing at this window.
    Form* previous = global;
    global = form.get();
    // Restore is constructed after form, so it is destroyed first: the global is reset before the
    // form is freed, even when ExecModal throws, and it is never left pointing at a deleted
    // window.
    struct Restore {
        Form*& global;
        Form* previous;
        ~Restore() { global = previous; }
    } restore{global, previous};
    Dialogs().ExecModal(*form);
}

// Builds one icon button for the tool column. The hint is both the tooltip and the accessible
// name, and parent becomes the Qt owner; the caller puts it into the layout.
TRzBitBtn* ToolColumnButton(QWidget* parent, const char* name, const char* hint, QStyle::StandardPixmap icon) {
    auto* button = new TRzBitBtn(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(QString::fromLatin1(hint));
    button->setAccessibleName(QString::fromLatin1(hint));
    return button;
}

}  // namespace

void TfrmMaim::BuildTicketToolCommands() {
    // PopupMenu3 has to exist already, since BuildTicketCommands creates it; these items are
    // appended at its end.
    NumbersStatistics1 = PopupMenu3->addAction(QStringLiteral("Tickets Numbers Statistics"));
    NumbersStatistics1->setObjectName("NumbersStatistics1");
    FormateExport1 = PopupMenu3->addAction(QStringLiteral("Formate Export..."));
    FormateExport1->setObjectName("FormateExport1");
    PrintTickets1 = PopupMenu3->addAction(QStringLiteral("Print Tickets"));
    PrintTickets1->setObjectName("PrintTickets1");
    ConnectGuarded(NumbersStatistics1, &QAction::triggered, this, &TfrmMaim::NumbersStatistics1Click);
    ConnectGuarded(FormateExport1, &QAction::triggered, this, &TfrmMaim::FormateExport1Click);
    // The popup's print item runs the print command like the menu's.
    ConnectGuarded(PrintTickets1, &QAction::triggered, this, &TfrmMaim::RzBitBtn3Click);

    CheckWinning1 = MainMenuTickets->addAction(QStringLiteral("Check Winning"));
    CheckWinning1->setObjectName("CheckWinning1");
    // F12 reaches the same handler as RzBitBtn1 and BtnOK.
    CheckWinning1->setShortcut(QKeySequence(Qt::Key_F12));
    PrintTickets2 = MainMenuTickets->addAction(QStringLiteral("Print Tickets"));
    PrintTickets2->setObjectName("PrintTickets2");
    ConnectGuarded(CheckWinning1, &QAction::triggered, this, &TfrmMaim::RzBitBtn1Click);
    ConnectGuarded(PrintTickets2, &QAction::triggered, this, &TfrmMaim::RzBitBtn3Click);

    // The tool column: Check Win and the statistics above "Delete 'x' Tag
    // Tickets", the export and print below it.
    RzBitBtn1 = ToolColumnButton(Panel12, "RzBitBtn1", "Check Win", QStyle::SP_DialogApplyButton);
    RzBitBtn7 = ToolColumnButton(Panel12, "RzBitBtn7", "Tickets Numbers Statistics", QStyle::SP_FileDialogListView);
    RzBitBtn9 = ToolColumnButton(Panel12, "RzBitBtn9", "Formate Export", QStyle::SP_DialogSaveButton);
    RzBitBtn3 = ToolColumnButton(Panel12, "RzBitBtn3", "Print to paper", QStyle::SP_FileIcon);
    // Export after the text file buttons, print at the end of the column.
    Panel12Layout->insertWidget(Panel12Layout->indexOf(RzBitBtn10), RzBitBtn1);
    Panel12Layout->insertWidget(Panel12Layout->indexOf(RzBitBtn10), RzBitBtn7);
    // The +1 puts the export button directly after RzBitBtn2, the save-to-text button, and the
    // print button directly after RzBitBtn5, the clear button.
    Panel12Layout->insertWidget(Panel12Layout->indexOf(RzBitBtn2) + 1, RzBitBtn9);
    Panel12Layout->insertWidget(Panel12Layout->indexOf(RzBitBtn5) + 1, RzBitBtn3);
    ConnectGuarded(RzBitBtn1, &QPushButton::clicked, this, &TfrmMaim::RzBitBtn1Click);
    ConnectGuarded(RzBitBtn7, &QPushButton::clicked, this, &TfrmMaim::NumbersStatistics1Click);
    ConnectGuarded(RzBitBtn9, &QPushButton::clicked, this, &TfrmMaim::FormateExport1Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TfrmMaim::RzBitBtn3Click);

    BtnOK = new QToolButton(MainToolBar);
    BtnOK->setObjectName("BtnOK");
    BtnOK->setText(QStringLiteral("Check Win"));
    BtnOK->setToolTip(QStringLiteral("Check Winnings"));
    BtnOK->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    BtnOK->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The first action serves as the anchor, so BtnOK becomes the leftmost toolbar item; on an
    // empty toolbar it is appended instead.
    const QList<QAction*> tools = MainToolBar->actions();
    if (tools.isEmpty())
        MainToolBar->addWidget(BtnOK);
    else
        MainToolBar->insertWidget(tools.front(), BtnOK);
    ConnectGuarded(BtnOK, &QToolButton::clicked, this, &TfrmMaim::BtnOKClick);
}

void TfrmMaim::NumbersStatistics1Click() { ShowOwnedModal(this, numstatForm); }

void TfrmMaim::FormateExport1Click() { ShowOwnedModal(this, forexpForm); }

void TfrmMaim::RzBitBtn3Click() {
    // Only the loaded page of QueTickets is tested. A null DataMod counts as no tickets, so the
    // print window is not opened without the data module.
    if (!DataMod || DataMod->QueTickets.RecordCount() <= 0) {
        ShowMessage(this, "Tickets is emptry!", "Information");
        return;
    }
    ShowOwnedModal(this, printForm);
}

// The menu item, the tool button and BtnOK all end here, and checkForm points at the window only
// while it is open.
void TfrmMaim::RzBitBtn1Click() { ShowOwnedModal(this, checkForm); }

void TfrmMaim::BtnOKClick() { RzBitBtn1Click(); }
