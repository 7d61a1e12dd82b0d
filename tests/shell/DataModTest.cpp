/*
 * Checks TDataMod in the temporary program folder that ProgramFolderTest provides.
 * DataModuleCreate must open the main database under Data, and each query and data source must be
 * wired to its connection or data set. A missing or unreadable database file must raise
 * EDatabaseError and leave the main connection closed. The filter-set connection must serve
 * QueFilters2 apart from the main one. Each test builds its own module, so no connection state
 * passes from one test to the next.
 */
#include "base/U_DataMod.h"

#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class DataModTest : public ProgramFolderTest {};

TEST_F(DataModTest, ConnectsToTheMainDatabaseThroughTheDoubledSeparator) {
    TDataMod module;
    module.DataModuleCreate();
    EXPECT_TRUE(module.daConnect.Connected());
    EXPECT_EQ(TDataMod::MainDatabasePath(), folder.Path() + "/Data/Quorvant_data.mdb");
    // The connection string joins the folder and the database name with a doubled separator, while
    // MainDatabasePath, checked just above, has a single one.
    EXPECT_NE(module.daConnect.ConnectionString().find("//Data/Quorvant_data.mdb"), std::string::npos);
    EXPECT_NE(module.daConnect.ConnectionString().find("Database Password=plumvextorn"), std::string::npos);

    module.QueLottery.Open();
    EXPECT_GT(module.QueLottery.RecordCount(), 0);
    module.QueTickets.Open();
    EXPECT_EQ(module.QueTickets.FieldNames(), (std::vector<std::string>{"ID", "Tickets", "Tag"}));
}

TEST_F(DataModTest, QueriesCarryTheirDesignTextAndConnection) {
    TDataMod module;
    EXPECT_EQ(module.QueFilters.SQL(), "select * from filters");
    EXPECT_EQ(module.QueLottery.SQL(), "select * from lottery");
    EXPECT_EQ(module.QueTickets.SQL(), "select * from Tickets");
    EXPECT_EQ(module.nsADOQuery.Connection(), &module.daConnect);
    EXPECT_EQ(module.QueFilters2.Connection(), &module.daConnectFilters);
    EXPECT_EQ(module.TicketsSource.DataSet, &module.QueTickets);
    EXPECT_EQ(module.FiltersSource.DataSet, &module.QueFilters);
    EXPECT_EQ(module.LotterySource.DataSet, &module.QueLottery);
}

TEST_F(DataModTest, MissingDatabaseIsReportedWithItsPathAndTheModuleLives) {
    // The file is removed before the module is built, and the failed connect does not create it
    // again, as the check after the catch shows.
    std::filesystem::remove(folder.File("Data/Quorvant_data.mdb"));
    TDataMod module;
    try {
        module.DataModuleCreate();
        FAIL() << "no error for a missing database";
    } catch (const EDatabaseError& error) {
        EXPECT_NE(std::string(error.what()).find("Quorvant_data.mdb"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(module.daConnect.Connected());
    EXPECT_FALSE(folder.Exists("Data/Quorvant_data.mdb"));
    // With no connection open, opening a query throws as well, rather than reading from nowhere.
    EXPECT_THROW(module.QueTickets.Open(), EDatabaseError);
}

TEST_F(DataModTest, UnreadableDatabaseIsReported) {
    folder.WriteFile("Data/Quorvant_data.mdb", "this is not a database file, just text");
    TDataMod module;
    EXPECT_THROW(module.DataModuleCreate(), EDatabaseError);
    EXPECT_FALSE(module.daConnect.Connected());
}

TEST_F(DataModTest, FilterSetConnectionReachesTheTemplate) {
    TDataMod module;
    module.DataModuleCreate();
    module.ConnectFilterSet(folder.File("Data/Filters_Data.mdb"));
    module.QueFilters2.Open();
    EXPECT_EQ(module.QueFilters2.FieldCount(), 11);
    // Closing the filter-set connection deactivates QueFilters2 but leaves the main connection
    // open: the two connections are independent.
    module.daConnectFilters.Close();
    EXPECT_FALSE(module.QueFilters2.Active());
    EXPECT_TRUE(module.daConnect.Connected());
}

}  // namespace
