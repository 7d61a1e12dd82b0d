#pragma once
// A main window over a fresh program folder with the lottery "Test" loaded, a
// ticket store and its first page in table Tickets.
#include "platform/db/Query.h"
#include "shell/ui/MainWindowFixture.h"
#include "tickets/StoreBytes.h"
#include "tickets/TicketStore.h"
#include "tickets/TicketsView.h"

#include <string>
#include <vector>

class TicketToolsTest : public MainWindowTest {
protected:
    // Lottery "Test" (49 numbers, 6 a drawing, no bonus ball unless given).
    void LoadLottery(const std::string& keys = "From=49\r\nMatch=6\r\nBouns=0\r\n") {
        UseTestLottery(keys);
        Window().LoadCurrentLottery();
    }
    // The store holds the tickets; table Tickets its first page.
    void PutTickets(const std::vector<TestTicket>& tickets) {
        folder.WriteFile("Data/Tickets.Txt", tickets.empty() ? std::string() : Paged(tickets));
        EmptyTicketsTable(DataMod->QueTickets);
        CurrentTicketPage = 1;
        LoadTicketsPage(1, DataMod->QueTickets, TicketsFile, "Tickets");
        TotalTickets = CountTickets(TicketsFile);
    }
    // The rows of a table, each as its texts joined by "|".
    std::vector<std::string> TableRows(const std::string& sql) {
        TADOQuery reader("reader", &DataMod->daConnect);
        reader.SetSQL(sql);
        reader.Open();
        std::vector<std::string> rows;
        for (; !reader.Eof(); reader.Next()) {
            std::string row;
            for (int i = 0; i < reader.FieldCount(); ++i) row += (i ? "|" : "") + reader.Fields(i).AsString();
            rows.push_back(row);
        }
        return rows;
    }
};
