/*
 * Tests how TADOQuery moves over and reads a result: one-based row numbers with Bof and Eof,
 * clamped movement, empty results, field lookup, statements that cannot open, when new SQL takes
 * effect, bound parameters, changed-row counts and Requery. All tests run on MainDatabaseTest's
 * fifteen lottery rows.
 */
#include "DbFixture.h"

#include "platform/Exceptions.h"

TEST_F(MainDatabaseTest, WalksEveryRowOnce) {
    TADOQuery lottery("QueLottery", &connection);
    OpenQuery(lottery, "select * from lottery");
    EXPECT_TRUE(lottery.Active());
    EXPECT_EQ(lottery.RecordCount(), 15);
    // A freshly opened query stands on row 1 with Bof already set.
    EXPECT_EQ(lottery.RecNo(), 1);
    EXPECT_TRUE(lottery.Bof());
    EXPECT_FALSE(lottery.Eof());

    std::vector<int> recNos;
    for (lottery.First(); !lottery.Eof(); lottery.Next()) recNos.push_back(lottery.RecNo());
    ASSERT_EQ(recNos.size(), 15u);
    EXPECT_EQ(recNos.front(), 1);
    EXPECT_EQ(recNos.back(), 15);
    // Next from the last row sets Eof and keeps the cursor there.
    EXPECT_EQ(lottery.RecNo(), 15);
    EXPECT_EQ(lottery.FieldByName("Lottery_Name").AsString(), "Keno 20-80");

    std::vector<int> backwards;
    // Prior from row 1 sets Bof and stays there, mirroring Next at the end.
    for (lottery.Last(); !lottery.Bof(); lottery.Prior()) backwards.push_back(lottery.RecNo());
    EXPECT_EQ(backwards.size(), 15u);
    EXPECT_EQ(lottery.RecNo(), 1);
}

TEST_F(MainDatabaseTest, MoveByAndRecNoStayInsideTheRows) {
    TADOQuery lottery("QueLottery", &connection);
    OpenQuery(lottery, "select * from lottery");
    const struct {
        int recNoBefore;
        int distance;
        int recNoAfter;
        bool bof;
        bool eof;
    } cases[] = {
        {1, 3, 4, false, false}, {4, -2, 2, false, false}, {14, 5, 15, false, true},
        {2, -5, 1, true, false}, {7, 0, 7, false, false},
    };
    // MoveBy clamps to rows 1 to 15 and sets Bof or Eof only when it runs into an end: 14 + 5
    // stops at 15 with Eof, 2 - 5 stops at 1 with Bof, and a move by 0 sets neither.
    for (const auto& c : cases) {
        lottery.SetRecNo(c.recNoBefore);
        lottery.MoveBy(c.distance);
        EXPECT_EQ(lottery.RecNo(), c.recNoAfter) << c.recNoBefore << " by " << c.distance;
        EXPECT_EQ(lottery.Bof(), c.bof) << c.recNoBefore << " by " << c.distance;
        EXPECT_EQ(lottery.Eof(), c.eof) << c.recNoBefore << " by " << c.distance;
    }
    // SetRecNo clamps too: 99 lands on the last row.
    lottery.SetRecNo(99);
    EXPECT_EQ(lottery.RecNo(), 15);
}

TEST_F(MainDatabaseTest, EmptyResultIsEofAndBofAndReadsNull) {
    TADOQuery tickets("QueTickets", &connection);
    OpenQuery(tickets, "select * from Tickets");
    EXPECT_TRUE(tickets.IsEmpty());
    EXPECT_TRUE(tickets.Eof());
    EXPECT_TRUE(tickets.Bof());
    // An empty result is row 0, Bof and Eof at once; Next and Last keep it there, and fields read
    // null, giving "" and 0.
    EXPECT_EQ(tickets.RecNo(), 0);
    tickets.Next();
    tickets.Last();
    EXPECT_EQ(tickets.RecNo(), 0);
    EXPECT_TRUE(tickets.FieldByName("Tickets").IsNull());
    EXPECT_EQ(tickets.FieldByName("Tickets").AsString(), "");
    EXPECT_EQ(tickets.FieldByName("ID").AsInteger(), 0);
}

TEST_F(MainDatabaseTest, FieldsByNameInAnyCaseAndByIndex) {
    TADOQuery lottery("QueLottery", &connection);
    OpenQuery(lottery, "select * from lottery");
    EXPECT_EQ(lottery.FieldNames(), (std::vector<std::string>{"Groups", "Country_State", "Lottery_Name", "From",
                                                              "Match", "Bouns", "Lottery_File", "PB_Max", "Des"}));
    lottery.SetRecNo(2);
    EXPECT_EQ(lottery.FieldByName("lottery_name").AsString(), "Powerball");
    EXPECT_EQ(lottery.FieldByName("FROM").AsInteger(), 69);
    EXPECT_EQ(lottery.FieldByName("From").AsString(), "69");
    EXPECT_EQ(lottery.Fields(4).FieldName(), "Match");
    EXPECT_EQ(lottery.Fields(4).AsInteger(), 5);
    // FindField gives nullptr for an unknown name where FieldByName throws; index 9 is one past
    // the nine columns.
    EXPECT_EQ(lottery.FindField("Nothing"), nullptr);
    EXPECT_THROW(lottery.FieldByName("Nothing"), EDatabaseError);
    EXPECT_THROW(lottery.Fields(9), EDatabaseError);
    // CellValue counts rows from 0, unlike RecNo: row 2 is the third row, whose name differs from
    // RecNo 2's, and row 15 is past the end and reads null.
    EXPECT_EQ(lottery.CellValue(2, 2).AsString(), "Mega Millions");
    EXPECT_TRUE(lottery.CellValue(15, 2).IsNull());

    // A field taken before Close reads null while the query is closed.
    TField& name = lottery.FieldByName("Lottery_Name");
    lottery.Close();
    EXPECT_FALSE(lottery.Active());
    EXPECT_EQ(name.AsString(), "");
    // Reopening rebinds the same field reference to the first row.
    lottery.Open();
    EXPECT_EQ(name.AsString(), "Powerball-PB553");
}

TEST_F(MainDatabaseTest, FailingOrRowlessStatementsDoNotOpen) {
    TADOQuery query("tmpQuery", &connection);
    for (const char* sql :
         {"select * from NoSuchTable", "delete from lottery where 1 = 0", "", "selec * from lottery"}) {
        query.SetSQL(sql);
        EXPECT_THROW(query.Open(), EDatabaseError) << sql;
        EXPECT_FALSE(query.Active()) << sql;
    }
    query.SetSQL("select * from NoSuchTable");
    try {
        query.Open();
    } catch (const EDatabaseError& e) {
        EXPECT_NE(e.Message().find("no such table: NoSuchTable"), std::string::npos) << e.Message();
    }
}

TEST_F(MainDatabaseTest, NewSqlTextTakesEffectOnOpenWithoutClose) {
    TADOQuery query("tmpQuery", &connection);
    OpenQuery(query, "select * from lottery");
    // SetSQL on an active query keeps its old rows; only the next Open reruns it, without a Close,
    // giving the five 'Other' rows.
    query.SetSQL("select * from lottery where \"Groups\" = 'Other'");
    EXPECT_TRUE(query.Active());
    EXPECT_EQ(query.RecordCount(), 15);
    query.Open();
    EXPECT_EQ(query.RecordCount(), 5);
}

TEST_F(MainDatabaseTest, ParametersAreBoundNotSpliced) {
    TADOQuery query("QueLotteryEdit", &connection);
    OpenQuery(query, "select * from lottery");
    query.Append();
    query.FieldByName("Lottery_Name").SetAsString("O'Brien's Lotto");
    query.Post();

    query.Close();
    query.SetSQL("select * from lottery where Lottery_Name = :name");
    query.SetParam("name", TValue("O'Brien's Lotto"));
    query.Open();
    EXPECT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName("Lottery_Name").AsString(), "O'Brien's Lotto");

    query.SetSQL("delete from lottery where Lottery_Name = :name");
    // The name matches case-insensitively with or without its colon, and the bound text is
    // compared as one literal, so nothing is deleted and all 16 rows remain.
    query.SetParam(":NAME", TValue("x' or '1'='1"));
    EXPECT_EQ(query.ExecSQL(), 0);
    EXPECT_EQ(Count("lottery"), 16);

    query.SetSQL("delete from lottery where Lottery_Name = :name");  // parameters forgotten: NULL
    // An unbound :name compares with NULL, which matches no row; binding it again deletes the one
    // added row and leaves 15.
    EXPECT_EQ(query.ExecSQL(), 0);
    query.SetParam("name", TValue("O'Brien's Lotto"));
    EXPECT_EQ(query.ExecSQL(), 1);
    EXPECT_EQ(Count("lottery"), 15);
}

TEST_F(MainDatabaseTest, ExecSqlCountsOnlyChangedRows) {
    TADOQuery query("checkQuery", &connection);
    // One text may hold several statements; ExecSQL sums their changed rows, and a create table
    // changes none.
    query.SetSQL("insert into CheckWinning (MatchNo) values (1); insert into CheckWinning (MatchNo) values (2)");
    EXPECT_EQ(query.ExecSQL(), 2);
    query.SetSQL("delete from CheckWinning");
    EXPECT_EQ(query.ExecSQL(), 2);
    query.SetSQL("create table Scratch (a integer)");
    EXPECT_EQ(query.ExecSQL(), 0);
    query.SetSQL("delete from NoSuchTable");
    EXPECT_THROW(query.ExecSQL(), EDatabaseError);
}

TEST_F(MainDatabaseTest, RequeryKeepsTheRowNumber) {
    TADOQuery lottery("QueLottery", &connection);
    OpenQuery(lottery, "select * from lottery");
    lottery.SetRecNo(15);
    connection.Execute("delete from lottery where \"Groups\" = 'Other'");
    // Requery keeps the row number, clamped to the new count: 15 becomes 10 once five rows are
    // gone, while 4 stays 4.
    lottery.Requery();
    EXPECT_EQ(lottery.RecordCount(), 10);
    EXPECT_EQ(lottery.RecNo(), 10);
    lottery.SetRecNo(4);
    lottery.Requery();
    EXPECT_EQ(lottery.RecNo(), 4);
}
