// Ticket commands of the main window's tickets store.
#include "shell/ui/U_Main.h"

#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "platform/ui/DBGridEh.h"
#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "tickets/TicketEdits.h"
#include "tickets/TicketsView.h"
#include "tickets/ui/U_NumbersFrequency.h"

#include <QMenu>

// The tickets grid's popup and the Tickets menu.
void TfrmMaim::BuildTicketCommands() {
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName("PopupMenu3");
    StatNumbersCont1 = PopupMenu3->addAction(QStringLiteral("Numbers Hits"));
    StatNumbersCont1->setObjectName("StatNumbersCont1");
    connect(StatNumbersCont1, &QAction::triggered, this, &TfrmMaim::StatNumbersCont1Click);
    DBGridEhTickets->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGridEhTickets, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu3->popup(DBGridEhTickets->viewport()->mapToGlobal(at)); });

    NumbersFrequency1 = MainMenuTickets->addAction(QStringLiteral("Numbers Frequency"));
    NumbersFrequency1->setObjectName("NumbersFrequency1");
    connect(NumbersFrequency1, &QAction::triggered, this, &TfrmMaim::StatNumbersCont1Click);
}

void TfrmMaim::StatNumbersCont1Click() { ShowNumberHitsReport(this); }

// Delete 'x' Tag Tickets: the tickets that failed the last filtering run leave
// the store; page 1 is shown. Nothing happens while table Tickets is empty.
void TfrmMaim::DeleteTagX1Click() {
    if (!DataMod) throw EDatabaseError("The data module does not exist");
    TADOQuery& tickets = DataMod->QueTickets;
    if (tickets.RecordCount() <= 0) return;
    DeleteXTaggedTickets(TicketsFile);
    RefreshTicketsStoreView(tickets);
    LabelPage->SetCaption("Total: " + IntToStr(TotalTicketPages) + " Pages.");
    LabelTotal->SetCaption("Total: " + IntToStr(TotalTickets) + " Tickets.");
    DBGridEhTickets->setToolTip(QStringLiteral("Current Page: %1").arg(CurrentTicketPage));
    if (tickets.Active()) tickets.First();
    DBGridEhTickets->viewport()->update();
}
