#pragma once
// The data module: the one owner of every database connection, query and data
// source. Each user replaces the SQL text of the query that serves it, opens it,
// walks or edits the rows and closes it again.
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <string>

class TDataMod {
public:
    TDataMod();

    // Connects daConnect to the main database beside the program. Raises
    // EDatabaseError when the file is missing or unreadable; the module stays
    // usable without a connection.
    void DataModuleCreate();

    // "Provider=...;Data Source=<path>;...": the same form for every database.
    static std::string ConnectionStringFor(const std::string& databasePath);
    // The program's folder (trailing "/") followed by "/Data/Quorvant_data.mdb".
    static std::string MainDatabasePath();

    // Points daConnectFilters at a filter-set database and connects it.
    void ConnectFilterSet(const std::string& databasePath);

    // Declaration order is construction order: connections before their queries.
    TADOConnection daConnect{"daConnect"};
    TADOQuery QueFilters{"QueFilters", &daConnect};
    TADOQuery QueLottery{"QueLottery", &daConnect};
    TADOQuery QueLotteryEdit{"QueLotteryEdit", &daConnect};
    TADOQuery QueTickets{"QueTickets", &daConnect};
    TADOQuery tmpQuery{"tmpQuery", &daConnect};
    TADOQuery tmpDrawings{"tmpDrawings", &daConnect};
    TADOQuery tmpStatistic{"tmpStatistic", &daConnect};
    TADOTable createTable{"createTable", &daConnect};
    TADOQuery checkQuery{"checkQuery", &daConnect};
    TADOQuery filterrepQuery{"filterrepQuery", &daConnect};
    TADOQuery nsADOQuery{"nsADOQuery", &daConnect};
    TADOConnection daConnectFilters{"daConnectFilters"};
    TADOQuery QueFilters2{"QueFilters2", &daConnectFilters};
    TADOQuery tmpStatistic2{"tmpStatistic2", &daConnect};
    TADOQuery tmpValidation{"tmpValidation", &daConnect};
    TADOQuery perdictionQuery{"perdictionQuery", &daConnect};

    TDataSource TicketsSource{"TicketsSource", &QueTickets};
    TDataSource FiltersSource{"FiltersSource", &QueFilters};
    TDataSource LotterySource{"LotterySource", &QueLottery};
};

extern TDataMod* DataMod;

// The data module. Raises EDatabaseError when it does not exist.
TDataMod& DataModule();
