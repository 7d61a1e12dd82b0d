/*
 * Tests TADOConnection over the database file named by a connection string's Data Source: opening
 * and its failures, the journal settings, transactions with and without the TTransaction guard,
 * and what closing, destroying or repointing a connection does to its queries. MainDatabaseTest
 * opens a fresh copy trimmed to fifteen lottery rows, so the counts below start from 15. The
 * failure reasons are given in SQLite's own wording.
 */
#include "DbFixture.h"

#include "platform/Exceptions.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>

TEST_F(MainDatabaseTest, OpensThroughDoubledSlashAndReadsOnlyTheDataSource) {
    EXPECT_TRUE(connection.Connected());
    // DatabasePath returns the Data Source text exactly as it was built, with the other keys of
    // the string ignored.
    EXPECT_EQ(connection.DatabasePath(), folder.Path() + "/Data/Quorvant_data.mdb");
    EXPECT_EQ(Count("lottery"), 15);
}

TEST_F(ProgramFolderTest, FailingOpenNamesTheFileAndCreatesNothing) {
    folder.WriteFile("Data/NotADatabase.mdb", std::string(4096, 'x'));
    const struct {
        std::string file;
        std::string reason;
    } cases[] = {
        {"Data/Missing.mdb", "unable to open database file"},
        {"Data/NotADatabase.mdb", "file is not a database"},
    };
    for (const auto& c : cases) {
        TADOConnection connection;
        connection.SetConnectionString(ConnectionText(folder.File(c.file)));
        try {
            // Each open must throw EDatabaseError naming the full path and the reason; reaching
            // the next line means it opened.
            connection.Open();
            ADD_FAILURE() << c.file << " opened";
        } catch (const EDatabaseError& e) {
            EXPECT_NE(e.Message().find(folder.File(c.file)), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find(c.reason), std::string::npos) << e.Message();
        }
        EXPECT_FALSE(connection.Connected());
    }
    // Opening must neither create a missing file nor rewrite a file that is no database.
    EXPECT_FALSE(folder.Exists("Data/Missing.mdb"));
    EXPECT_EQ(folder.ReadFile("Data/NotADatabase.mdb"), std::string(4096, 'x'));
}

TEST(TADOConnectionTest, ConnectionStringWithoutDataSourceIsRefused) {
    TADOConnection connection;
    connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;User ID=admin");
    EXPECT_THROW(connection.Open(), EDatabaseError);
    EXPECT_FALSE(connection.Connected());
    // Handle also throws while unconnected instead of handing out a handle.
    EXPECT_THROW(connection.Handle(), EDatabaseError);
}

TEST_F(MainDatabaseTest, KeepsTheRollbackJournal) {
    TADOQuery pragma("pragma", &connection);
    // The rollback journal is deleted at the end of each transaction and synchronous is 1, so a
    // closed file stands alone, which the copy test below relies on.
    EXPECT_EQ(OpenQuery(pragma, "PRAGMA journal_mode").Fields(0).AsString(), "delete");
    EXPECT_EQ(OpenQuery(pragma, "PRAGMA synchronous").Fields(0).AsInteger(), 1);  // NORMAL
}

TEST_F(MainDatabaseTest, RollbackUndoesAndCommitKeeps) {
    connection.BeginTrans();
    EXPECT_TRUE(connection.InTransaction());
    connection.Execute("delete from lottery");
    EXPECT_EQ(Count("lottery"), 0);
    // Rollback brings back all 15 rows; the committed delete of the five 'Other' rows survives a
    // close and reopen, leaving 10.
    connection.RollbackTrans();
    EXPECT_FALSE(connection.InTransaction());
    EXPECT_EQ(Count("lottery"), 15);

    connection.BeginTrans();
    connection.Execute("delete from lottery where \"Groups\" = 'Other'");
    connection.CommitTrans();
    connection.Close();
    connection.Open();
    EXPECT_EQ(Count("lottery"), 10);
}

TEST_F(MainDatabaseTest, TransactionGuardRollsBackWhenLeftByAnException) {
    try {
        TTransaction transaction(connection);
        connection.Execute("delete from lottery");
        // Leaving the scope through the throw destroys the guard without Commit, which rolls the
        // delete back; after Commit, the guard's destructor keeps the change.
        throw EDatabaseError("failure on the way");
    } catch (const EDatabaseError&) {
    }
    EXPECT_FALSE(connection.InTransaction());
    EXPECT_EQ(Count("lottery"), 15);

    {
        TTransaction transaction(connection);
        connection.Execute("delete from lottery");
        transaction.Commit();
    }
    EXPECT_EQ(Count("lottery"), 0);
}

TEST_F(MainDatabaseTest, ClosingTheConnectionDeactivatesItsQueriesAndRollsBack) {
    TADOQuery lottery("QueLottery", &connection);
    OpenQuery(lottery, "select * from lottery");
    connection.BeginTrans();
    lottery.Edit();
    lottery.FieldByName("Lottery_Name").SetAsString("uncommitted");
    lottery.Post();
    lottery.Edit();
    lottery.FieldByName("Lottery_Name").SetAsString("pending");

    // Close ends the transaction and deactivates the query holding one posted and one pending
    // edit. Its fields then read empty and it cannot reopen until the connection does. After that,
    // the first row shows its old name because the posted edit was rolled back.
    connection.Close();
    EXPECT_FALSE(connection.Connected());
    EXPECT_FALSE(lottery.Active());
    EXPECT_EQ(lottery.State(), TDataSetState::dsInactive);
    EXPECT_EQ(lottery.FieldByName("Lottery_Name").AsString(), "");
    EXPECT_THROW(lottery.Open(), EDatabaseError);

    connection.Open();
    lottery.Open();
    EXPECT_EQ(lottery.RecordCount(), 15);
    EXPECT_EQ(lottery.FieldByName("Lottery_Name").AsString(), "Powerball-PB553");
}

TEST_F(MainDatabaseTest, ClosedConnectionLeavesAFileThatCanBeReplaced) {
    TADOQuery lottery("QueLottery", &connection);
    OpenQuery(lottery, "select * from lottery");
    lottery.Append();
    lottery.FieldByName("Lottery_Name").SetAsString("Copied");
    lottery.Post();
    connection.Close();

    // No journal or WAL left beside the file; a copy carries every row.
    namespace fs = std::filesystem;
    const std::string path = folder.File("Data/Quorvant_data.mdb");
    // Only the main file remains after Close, so copying it alone carries the appended row.
    EXPECT_FALSE(fs::exists(path + "-journal"));
    EXPECT_FALSE(fs::exists(path + "-wal"));
    fs::copy_file(path, folder.File("Data/Copy.mdb"));
    TADOConnection copy;
    copy.SetConnectionString(ConnectionText(folder.File("Data/Copy.mdb")));
    copy.Open();
    TADOQuery reader("reader", &copy);
    reader.SetSQL("select count(*) from lottery where Lottery_Name = 'Copied'");
    reader.Open();
    EXPECT_EQ(reader.Fields(0).AsInteger(), 1);
}

TEST(TADOConnectionTest, QueryOutlivingItsConnectionIsSafe) {
    TempProgramFolder folder;
    TADOQuery query("tmpQuery");
    {
        TADOConnection connection;
        connection.SetConnectionString(ConnectionText(folder.File("Data/Quorvant_data.mdb")));
        connection.Open();
        query.SetConnection(&connection);
        query.SetSQL("select * from lottery");
        query.Open();
        query.Append();
    }
    // Destroying the connection detaches and closes the query, which then throws on Open and
    // ExecSQL instead of reaching the freed connection.
    EXPECT_EQ(query.Connection(), nullptr);
    EXPECT_FALSE(query.Active());
    EXPECT_THROW(query.Open(), EDatabaseError);
    EXPECT_THROW(query.ExecSQL(), EDatabaseError);
}

TEST(TADOConnectionTest, ConnectionOutlivingItsQueryIsSafe) {
    TempProgramFolder folder;
    TADOConnection connection;
    connection.SetConnectionString(ConnectionText(folder.File("Data/Quorvant_data.mdb")));
    connection.Open();
    {
        auto query = std::make_unique<TADOQuery>("tmpQuery", &connection);
        query->SetSQL("select * from lottery");
        query->Open();
        query->Edit();
        query->Fields(0).SetAsString("x");
        query->Post();  // leaves a prepared statement behind
    }
    // The query's destruction must leave nothing that keeps Close from succeeding.
    connection.Close();
    EXPECT_FALSE(connection.Connected());
}

TEST(TADOConnectionTest, NewConnectionStringClosesTheOldDatabase) {
    TempProgramFolder folder;
    TADOConnection connection("daConnectFilters");
    connection.SetConnectionString(ConnectionText(folder.File("Data/Quorvant_data.mdb")));
    connection.Open();
    TADOQuery filters("QueFilters2", &connection);
    filters.SetSQL("select * from Filters");
    filters.Open();

    // An empty string closes the open database and deactivates its queries; the same query then
    // opens its unchanged SQL against the new file.
    connection.SetConnectionString("");
    EXPECT_FALSE(connection.Connected());
    EXPECT_FALSE(filters.Active());
    connection.SetConnectionString(ConnectionText(folder.File("Data/Filters_Data.mdb")));
    connection.Open();
    filters.Open();
    EXPECT_TRUE(filters.Active());
}
