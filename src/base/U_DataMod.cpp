/*
 * Sets the starting SQL of the data module's queries and opens its two connections, both built
 * from one connection-string form. DataModule hands callers the global instance, or throws when
 * none has been set.
 */
#include "base/U_DataMod.h"

#include "platform/Exceptions.h"
#include "platform/ProgramFolder.h"

// Stays null until the module is created and assigned; DataModule checks it before every use.
TDataMod* DataMod = nullptr;

TDataMod& DataModule() {
    if (!DataMod) throw EDatabaseError("The data module does not exist");
    return *DataMod;
}

namespace {
// Placeholder text of the queries whose users always set their own SQL.
const char* const kPlaceholderSQL = "select * from filters";
}  // namespace

TDataMod::TDataMod() {
    // These four queries start on their own tables; the rest share a placeholder that their users
    // replace.
    QueFilters.SetSQL("select * from filters");
    QueLottery.SetSQL("select * from lottery");
    QueLotteryEdit.SetSQL("select * from lottery");
    QueTickets.SetSQL("select * from Tickets");
    for (TADOQuery* query : {&tmpQuery, &tmpDrawings, &tmpStatistic, &checkQuery, &filterrepQuery, &nsADOQuery,
                             &QueFilters2, &tmpStatistic2, &tmpValidation, &perdictionQuery})
        query->SetSQL(kPlaceholderSQL);
}

std::string TDataMod::ConnectionStringFor(const std::string& databasePath) {
    return "Provider=Microsoft.Jet.OLEDB.4.0;Password=;User ID=admin;Data Source=" + databasePath +
           ";Persist Security Info=True;Jet OLEDB:Database Password=plumvextorn";
}

std::string TDataMod::MainDatabasePath() { return ProgramFileFolder() + "/Data/Quorvant_data.mdb"; }

void TDataMod::DataModuleCreate() {
    daConnect.SetConnectionString("");
    // The path is derived from the program's folder, so the main database must lie in its Data
    // folder.
    daConnect.SetConnectionString(ConnectionStringFor(MainDatabasePath()));
    daConnect.Open();
}

void TDataMod::ConnectFilterSet(const std::string& databasePath) {
    // Closing first lets a different filter-set database replace the one currently open.
    daConnectFilters.Close();
    daConnectFilters.SetConnectionString("");
    daConnectFilters.SetConnectionString(ConnectionStringFor(databasePath));
    daConnectFilters.Open();
}
