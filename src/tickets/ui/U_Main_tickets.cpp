// Ticket commands of the main window's tickets store.
#include "shell/ui/U_Main.h"

#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "platform/ui/DBGridEh.h"
#include "shell/MainState.h"
#include "shell/U_DataMod.h"
#include "tickets/TicketEdits.h"
#include "tickets/TicketsView.h"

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
