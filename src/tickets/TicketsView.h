#pragma once
// The store-side steps with which the ticket commands bring table Tickets and
// the counters up to date; the grid's own steps belong to the main window.
class TADOQuery;

// Closes the query and empties table Tickets ("delete from Tickets").
void EmptyTicketsTable(TADOQuery& query);

// TotalTicketPages and TotalTickets recounted from TicketsFile. The counting
// routines' exceptions pass to the caller.
void RecountTicketStore();

// Table Tickets emptied and page CurrentTicketPage of TicketsFile loaded into it.
void ReloadCurrentTicketsPage(TADOQuery& query);

// After a command replaced the whole store: table Tickets emptied, counters
// recounted, CurrentTicketPage set to 1 and page 1 loaded. A failure of the
// count or of the page load passes to the caller, with the table left empty.
void RefreshTicketsStoreView(TADOQuery& query);
