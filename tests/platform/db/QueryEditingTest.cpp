/*
 * Exercises editing through TADOQuery against the fixture's database and checks the table
 * afterwards with the fixture's Count and Column helpers. Each test opens a query with OpenQuery,
 * enters dsInsert or dsEdit through Append or Edit, sets fields, and leaves that state through
 * Post, Cancel, a move or Close, checking State, RecNo and RecordCount along the way. Most tests
 * expect the fixture's lottery table to start with 15 rows. Others cover which SELECT texts give a
 * modifiable result, a rejected Post that keeps the row pending, and a bulk append inside one
 * transaction.
 */
#include "DbFixture.h"

#include "platform/Exceptions.h"

TEST_F(MainDatabaseTest, AppendedRowsArePostedAndSeenAfterReopen) {
    // Emptying Filters first makes the three appended rows the only ones, so RecordCount ends at
    // exactly 3.
    connection.Execute("delete from Filters");
    TADOQuery filters("QueFilters", &connection);
    OpenQuery(filters, "Select * from Filters where Condition_Type = '1' order by ID asc");
    ASSERT_TRUE(filters.CanModify());
    // The IDs go in as 3, 1, 2 so the reopen below can show the ORDER BY at work: ID 1 comes first
    // only once the rows are read back from the table.
    for (int id : {3, 1, 2}) {
        filters.Append();
        EXPECT_EQ(filters.State(), TDataSetState::dsInsert);
        // The pending row already counts in RecordCount and sits last, so on the first pass RecNo
        // and RecordCount are both 1, then 2, then 3.
        EXPECT_EQ(filters.RecNo(), filters.RecordCount());
        EXPECT_TRUE(filters.FieldByName("ID").IsNull());
        filters.FieldByName("ID").SetAsInteger(id);
        // Condition_Type must be "1" or the rows would drop out of this query's WHERE once it is
        // reopened.
        filters.FieldByName("Condition_Type").SetAsString("1");
        filters.FieldByName("Condition").SetAsString("Sum 100-" + std::to_string(id));
        filters.Post();
        EXPECT_EQ(filters.State(), TDataSetState::dsBrowse);
        // After Post the cursor stays on the row just written.
        EXPECT_EQ(filters.FieldByName("ID").AsInteger(), id);
    }
    EXPECT_EQ(filters.RecordCount(), 3);

    // Close and Open run the SQL again, so the checks below read what reached the table rather
    // than the query's buffer.
    filters.Close();
    filters.Open();
    EXPECT_EQ(filters.RecordCount(), 3);
    EXPECT_EQ(filters.FieldByName("ID").AsInteger(), 1);
    EXPECT_EQ(filters.FieldByName("Condition").AsString(), "Sum 100-1");
    // Checked was never set, so the stored column stays NULL.
    EXPECT_TRUE(filters.FieldByName("Checked").IsNull());
}

// A Post with no field set still inserts one row; Count reads 1, so the fixture's Tickets table
// starts empty.
TEST_F(MainDatabaseTest, AppendWithNothingSetWritesADefaultRow) {
    TADOQuery tickets("QueTickets", &connection);
    OpenQuery(tickets, "select * from Tickets");
    tickets.Append();
    tickets.Post();
    EXPECT_EQ(Count("Tickets"), 1);
}

// From and Match are SQL keywords, so writing them back needs quoting; the check queries quote
// them in double quotes.
TEST_F(MainDatabaseTest, EditChangesOnlyTheCurrentRowIncludingKeywordColumns) {
    TADOQuery lottery("QueLotteryEdit", &connection);
    OpenQuery(lottery, "select * from lottery where Lottery_Name = 'UK Lotto'");
    lottery.Edit();
    EXPECT_EQ(lottery.State(), TDataSetState::dsEdit);
    lottery.FieldByName("From").SetAsInteger(60);
    lottery.FieldByName("Match").SetAsInteger(7);
    // Before Post the new value lives only in the edit buffer.
    EXPECT_EQ(lottery.FieldByName("From").AsInteger(), 60);  // the edit buffer
    lottery.Post();

    EXPECT_EQ(Column("select * from lottery where \"From\" = 60", "Lottery_Name"),
              std::vector<std::string>{"UK Lotto"});
    // Another row already held Match 7, so two names come back; the count of 15 shows the edit
    // added no row.
    EXPECT_EQ(Column("select * from lottery where \"Match\" = 7", "Lottery_Name"),
              (std::vector<std::string>{"UK Lotto", "Oz Lotto"}));
    EXPECT_EQ(Count("lottery"), 15);
}

// Setting a field in dsBrowse throws, and so does setting a field or appending once the query is
// closed.
TEST_F(MainDatabaseTest, WritingNeedsEditOrInsertState) {
    TADOQuery lottery("QueLottery", &connection);
    OpenQuery(lottery, "select * from lottery");
    EXPECT_THROW(lottery.FieldByName("Des").SetAsString("x"), EDatabaseError);
    lottery.Close();
    EXPECT_THROW(lottery.FieldByName("Des").SetAsString("x"), EDatabaseError);
    EXPECT_THROW(lottery.Append(), EDatabaseError);
}

TEST_F(MainDatabaseTest, MovingPostsThePendingRow) {
    TADOQuery lottery("QueLottery", &connection);
    OpenQuery(lottery, "select * from lottery");
    lottery.Edit();
    lottery.FieldByName("Des").SetAsString("moved");
    // Moving away from a row in dsEdit posts it first, so the state is back to dsBrowse.
    lottery.Next();
    EXPECT_EQ(lottery.State(), TDataSetState::dsBrowse);
    lottery.Append();
    lottery.FieldByName("Lottery_Name").SetAsString("appended");
    // First likewise posts the pending append, which is why the table ends with 16 rows.
    lottery.First();
    // The edit was made on the first row, the one the query shows right after opening.
    EXPECT_EQ(Column("select * from lottery where Des = 'moved'", "Lottery_Name"),
              std::vector<std::string>{"Powerball-PB553"});
    EXPECT_EQ(Count("lottery"), 16);
}

TEST_F(MainDatabaseTest, CancelForgetsAnAppendOrAnEdit) {
    TADOQuery lottery("QueLottery", &connection);
    OpenQuery(lottery, "select * from lottery");
    // Position 5 counts from 1; the checks below expect the cursor back here after each Cancel.
    lottery.SetRecNo(5);
    lottery.Append();
    lottery.FieldByName("Lottery_Name").SetAsString("never");
    lottery.Cancel();
    EXPECT_EQ(lottery.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(lottery.RecordCount(), 15);
    // Cancelling an append removes the pending row and returns to the record that was current
    // before Append.
    EXPECT_EQ(lottery.RecNo(), 5);

    lottery.Edit();
    lottery.FieldByName("Lottery_Name").SetAsString("never");
    lottery.Cancel();
    // Cancelling an edit brings back the value read from the row.
    EXPECT_EQ(lottery.FieldByName("Lottery_Name").AsString(), "SuperLotto Plus");
    lottery.Close();  // nothing pending reaches the file
    EXPECT_EQ(Count("lottery"), 15);
    EXPECT_TRUE(Column("select * from lottery where Lottery_Name = 'never'", "Lottery_Name").empty());
}

TEST_F(MainDatabaseTest, CloseCancelsAPendingRow) {
    TADOQuery lottery("QueLottery", &connection);
    OpenQuery(lottery, "select * from lottery");
    lottery.Append();
    lottery.FieldByName("Lottery_Name").SetAsString("never");
    // Close cancels a pending row rather than posting it: the query is dsInactive with no records
    // and the table keeps 15 rows.
    lottery.Close();
    EXPECT_EQ(lottery.State(), TDataSetState::dsInactive);
    EXPECT_EQ(lottery.RecordCount(), 0);
    EXPECT_EQ(Count("lottery"), 15);
}

TEST_F(MainDatabaseTest, DeleteKeepsTheCursorPosition) {
    TADOQuery lottery("QueLottery", &connection);
    OpenQuery(lottery, "select * from lottery");
    lottery.SetRecNo(2);
    // Delete keeps RecNo, so position 2 now shows the row that followed the deleted one.
    lottery.Delete();
    EXPECT_EQ(lottery.RecordCount(), 14);
    EXPECT_EQ(lottery.RecNo(), 2);
    EXPECT_EQ(lottery.FieldByName("Lottery_Name").AsString(), "Mega Millions");
    lottery.Last();
    lottery.Delete();
    // Deleting the last of 14 rows leaves 13; the cursor goes to the new last row, RecNo 13, and
    // Eof is set.
    EXPECT_EQ(lottery.RecNo(), 13);
    EXPECT_TRUE(lottery.Eof());
    EXPECT_EQ(Count("lottery"), 13);
    EXPECT_TRUE(Column("select * from lottery where Lottery_Name in ('Powerball', 'Keno 20-80')", "Des").empty());
}

TEST_F(MainDatabaseTest, DeleteOrNextLoopVisitsEveryRow) {
    TADOQuery lottery("QueLottery", &connection);
    OpenQuery(lottery, "select * from lottery");
    int visited = 0;
    lottery.First();
    // Delete already brings the next row under the cursor, so Next is called only for kept rows;
    // every one of the 15 rows is visited once, and five of them are in the group Other.
    while (!lottery.Eof()) {
        ++visited;
        if (lottery.FieldByName("Groups").AsString() == "Other")
            lottery.Delete();
        else
            lottery.Next();
    }
    EXPECT_EQ(visited, 15);
    EXPECT_EQ(Count("lottery"), 10);

    while (!lottery.IsEmpty()) lottery.Delete();
    EXPECT_EQ(Count("lottery"), 0);
    // Delete on an empty result throws.
    EXPECT_THROW(lottery.Delete(), EDatabaseError);
}

TEST_F(MainDatabaseTest, ResultsThatAreNotOneTableAreReadOnly) {
    // Aggregates, DISTINCT, GROUP BY, UNION, computed columns, joins and a subquery in FROM do not
    // give plain rows of one table, so each must open read-only.
    const char* readOnly[] = {
        "select count(*) from lottery",
        "select distinct \"Groups\" from lottery",
        "select \"Groups\" from lottery group by \"Groups\"",
        "select Lottery_Name from lottery union select Condition from Filters",
        "select Lottery_Name, \"From\" + 1 from lottery",
        "select a.Lottery_Name from lottery a join lottery b on a.Lottery_Name = b.Lottery_Name",
        "select l.Lottery_Name, f.ID from lottery l left join Filters f on f.ID = l.\"From\"",
        "select * from (select * from lottery)",
    };
    TADOQuery query("tmpQuery", &connection);
    for (const char* sql : readOnly) {
        OpenQuery(query, sql);
        EXPECT_FALSE(query.CanModify()) << sql;
        EXPECT_THROW(query.Append(), EDatabaseError) << sql;
        EXPECT_THROW(query.Edit(), EDatabaseError) << sql;
        EXPECT_THROW(query.Delete(), EDatabaseError) << sql;
        EXPECT_THROW(query.Post(), EDatabaseError) << sql;
        // Each rejected call leaves the query browsing.
        EXPECT_EQ(query.State(), TDataSetState::dsBrowse) << sql;
        // Each result holds rows, so the throws above cannot come from an empty set.
        EXPECT_GT(query.RecordCount(), 0) << sql;
        query.Close();
    }
    EXPECT_EQ(Count("lottery"), 15);
}

TEST_F(MainDatabaseTest, PlainSelectsOfOneTableAreUpdatable) {
    // Comments, ALL, an alias, WHERE, ORDER BY by position and a subquery inside WHERE still
    // select rows of one table, so these must stay updatable.
    const char* updatable[] = {
        "select * from lottery",
        "SELECT ALL * FROM lottery",
        "/* catalogue */ select Lottery_Name, Des from lottery l where l.\"From\" > 1 order by 1",
        "select Des, Lottery_Name from lottery where rowid in (select max(rowid) from lottery group by \"Groups\")",
    };
    TADOQuery query("tmpQuery", &connection);
    for (const char* sql : updatable) {
        OpenQuery(query, sql);
        ASSERT_TRUE(query.CanModify()) << sql;
        // The hidden rowid is no field.
        EXPECT_EQ(query.FindField("tavelium$rowid"), nullptr);
        // The row's Lottery_Name is kept to find the row again after Des is overwritten with the
        // SQL text.
        query.Last();
        const std::string name = query.FieldByName("Lottery_Name").AsString();
        query.Edit();
        query.FieldByName("Des").SetAsString(sql);
        query.Post();
        EXPECT_EQ(Column("select * from lottery where Lottery_Name = '" + name + "'", "Des"),
                  std::vector<std::string>{sql});
        query.Close();
    }
}

// A Post the database rejects throws EDatabaseError carrying the database's message and leaves the
// row pending with its values, so it can be completed and posted again.
TEST_F(MainDatabaseTest, FailedPostKeepsTheRowPending) {
    connection.Execute("create table Strict (A integer not null, B text)");
    TADOQuery query("tmpQuery", &connection);
    OpenQuery(query, "select * from Strict");
    query.Append();
    query.FieldByName("B").SetAsString("no A");
    try {
        query.Post();
        ADD_FAILURE() << "posted";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(e.Message().find("NOT NULL constraint failed: Strict.A"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(query.State(), TDataSetState::dsInsert);
    EXPECT_EQ(query.FieldByName("B").AsString(), "no A");
    query.FieldByName("A").SetAsInteger(1);
    query.Post();

    query.Edit();
    // Clear makes A NULL, which breaks the NOT NULL rule on the next Post.
    query.FieldByName("A").Clear();
    EXPECT_THROW(query.Post(), EDatabaseError);
    EXPECT_EQ(query.State(), TDataSetState::dsEdit);
    query.Cancel();
    // Cancel brings back the stored value 1, and the table still has one row.
    EXPECT_EQ(query.FieldByName("A").AsInteger(), 1);
    EXPECT_EQ(Count("Strict"), 1);
}

TEST_F(MainDatabaseTest, PostOfARowDeletedMeanwhileFails) {
    TADOQuery lottery("QueLottery", &connection);
    OpenQuery(lottery, "select * from lottery");
    // The row is deleted behind the query's back, so the query still shows it; Post finds nothing
    // to update, throws, and stays in dsEdit.
    connection.Execute("delete from lottery where Lottery_Name = 'Powerball-PB553'");
    lottery.Edit();
    lottery.FieldByName("Des").SetAsString("gone");
    EXPECT_THROW(lottery.Post(), EDatabaseError);
    EXPECT_EQ(lottery.State(), TDataSetState::dsEdit);
}

TEST_F(MainDatabaseTest, IntegerPrimaryKeyIsFilledInAfterAppend) {
    connection.Execute("create table Keyed (ID integer primary key, Name text)");
    TADOQuery query("tmpQuery", &connection);
    OpenQuery(query, "select * from Keyed");
    for (const char* name : {"first", "second"}) {
        query.Append();
        query.FieldByName("Name").SetAsString(name);
        query.Post();
    }
    // The database fills the integer primary key, and after Post the query shows it: 2 for the
    // second row.
    EXPECT_EQ(query.FieldByName("ID").AsInteger(), 2);
    query.First();
    query.Edit();
    query.FieldByName("ID").SetAsInteger(10);
    query.Post();
    query.Edit();  // still finds its row under the new key
    query.FieldByName("Name").SetAsString("renamed");
    query.Post();
    // Ordered by ID: 2 for "second", then 10 for the renamed first row.
    EXPECT_EQ(Column("select * from Keyed order by ID", "Name"), (std::vector<std::string>{"second", "renamed"}));
}

// SetCellValue takes a 0-based row and a field index, moves there and posts at once: row 1 is
// RecNo 2, and the state is back to dsBrowse.
TEST_F(MainDatabaseTest, SetCellValuePostsAtOnce) {
    TADOQuery filters("QueFilters", &connection);
    connection.Execute("delete from Filters");
    connection.Execute("insert into Filters (ID, Checked) values (1, '0'), (2, '0'), (3, '0')");
    OpenQuery(filters, "select * from Filters order by ID");
    const int checked = filters.FieldByName("Checked").Index();
    filters.SetCellValue(1, checked, TValue("1"));
    EXPECT_EQ(filters.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(filters.RecNo(), 2);
    EXPECT_EQ(filters.CellValue(1, checked).AsString(), "1");
    // Only the second row changed from 0 to 1.
    EXPECT_EQ(Column("select * from Filters order by ID", "Checked"), (std::vector<std::string>{"0", "1", "0"}));
}

TEST_F(MainDatabaseTest, BulkAppendInOneTransaction) {
    TADOQuery tickets("QueTickets", &connection);
    OpenQuery(tickets, "select * from Tickets");
    constexpr int kRows = 100000;
    {
        TTransaction transaction(connection);
        tickets.DisableControls();
        for (int i = 1; i <= kRows; ++i) {
            tickets.Append();
            // Fields(0) and Fields(1) are taken by position; the query at the end expects them to
            // be the ID and Tickets columns.
            tickets.Fields(0).SetAsInteger(i);
            // For ID 77777 the suffix is 77777 % 50 = 27, which the check at the end reads back.
            tickets.Fields(1).SetAsString("01 02 03 04 05 " + std::to_string(i % 50));
            tickets.Post();
        }
        tickets.EnableControls();
        transaction.Commit();
    }
    tickets.Close();
    // Close comes after the commit, so Count reads committed rows.
    EXPECT_EQ(Count("Tickets"), kRows);
    EXPECT_EQ(Column("select * from Tickets where ID = 77777", "Tickets"),
              std::vector<std::string>{"01 02 03 04 05 27"});
}
