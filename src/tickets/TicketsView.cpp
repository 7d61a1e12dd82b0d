/*
 * Keeps table Tickets and the page and ticket counters in step with TicketsFile, by emptying the
 * table, recounting, and loading one page.
 */
#include "tickets/TicketsView.h"

#include "platform/db/Query.h"
#include "base/MainState.h"
#include "tickets/TicketStore.h"

void EmptyTicketsTable(TADOQuery& query) {
    query.Close();
    query.SetSQL("delete from Tickets");
    query.ExecSQL();
}

void RecountTicketStore() {
    TotalTicketPages = CountTicketPages(TicketsFile);
    TotalTickets = CountTickets(TicketsFile);
}

void ReloadCurrentTicketsPage(TADOQuery& query) {
    EmptyTicketsTable(query);
    LoadTicketsPage(CurrentTicketPage, query, TicketsFile, "Tickets");
}

void RefreshTicketsStoreView(TADOQuery& query) {
    EmptyTicketsTable(query);
    RecountTicketStore();
    // Set before the load because LoadTicketsPage numbers its rows from CurrentTicketPage.
    CurrentTicketPage = 1;
    LoadTicketsPage(1, query, TicketsFile, "Tickets");
}
