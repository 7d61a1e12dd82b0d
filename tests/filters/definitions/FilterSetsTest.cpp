/*
 * Tests for saving, reading, loading, saving-to-lottery and position reset of filter sets, all run
 * against the filter table of a fresh data module. The fixture creates that module and installs it
 * as the global DataMod. It also sets the global lottery name, path and ball count to a test
 * lottery whose folder starts out missing, and restores all of them when each test ends. Each test
 * changes the main Filters table through Exec, or a set file through ExecIn. It then calls the
 * filter-set functions and compares MainRows snapshots taken before and after.
 */
#include "filters/definitions/FilterSets.h"

#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sqlite3.h>

namespace {

class FilterSetsTest : public ProgramFolderTest {
protected:
    // The module is created before DataMod points at it. The three globals are saved before they
    // are overwritten, so the destructor can put back what other tests expect. LotteryPath sits
    // under the temporary folder but is not created here; the save test depends on it being absent
    // at first.
    FilterSetsTest() {
        module.DataModuleCreate();
        DataMod = &module;
        savedName = CurrentLotteryName;
        savedPath = LotteryPath;
        savedBalls = BallsPerDrawing;
        CurrentLotteryName = "Test";
        LotteryPath = folder.Path() + "Test/";
        BallsPerDrawing = 6;
    }
    // DataMod is cleared first so no global pointer to the member module survives the fixture.
    ~FilterSetsTest() override {
        DataMod = nullptr;
        CurrentLotteryName = savedName;
        LotteryPath = savedPath;
        BallsPerDrawing = savedBalls;
    }

    // Every column is read as text in the table's own column order, so row[7] is the IncludePos
    // column in the shipped layout. Comparing whole snapshots catches a change in any column, in
    // the row count or in the row order.
    std::vector<FilterSetRow> MainRows() {
        TADOQuery query("rows", &module.daConnect);
        query.SetSQL("select * from Filters");
        query.Open();
        std::vector<FilterSetRow> rows;
        for (query.First(); !query.Eof(); query.Next()) {
            FilterSetRow row;
            for (int column = 0; column < query.FieldCount(); ++column) row.push_back(query.Fields(column).AsString());
            rows.push_back(row);
        }
        return rows;
    }
    void Exec(const std::string& sql) { module.daConnect.Execute(sql); }
    // A copy of the template database to work on.
    std::string SetCopy(const std::string& name) {
        // The parent folders are created because copy_file does not create them. copy_file throws
        // if the target already exists, so each test copies to its own distinct path.
        const std::string path = folder.File(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::filesystem::copy_file(FilterSetTemplatePath(), path);
        return path;
    }
    // Works on the set file directly with sqlite, bypassing the module, and sqlite3_exec runs
    // every statement in the string. A failing ASSERT here returns only from this helper, not from
    // the calling test.
    static void ExecIn(const std::string& path, const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    TDataMod module;
    std::string savedName, savedPath;
    int savedBalls = 0;
};

// Row 5 is deleted and every third row is edited, so the round trip must keep gaps in the IDs and
// the edited text. Row 999 is added only after the write, so the read must also remove rows the
// set does not hold. The last two checks require the filter-set query and connection to be closed
// afterwards.
TEST_F(FilterSetsTest, ASavedSetComesBackRowForRowWithEveryColumn) {
    Exec("update Filters set Checked = '1', Condition = '3-9', IncludePos = '2 4', Condition_Note = 'kept' "
         "where ID % 3 = 0");
    Exec("delete from Filters where ID = 5");
    const std::vector<FilterSetRow> before = MainRows();
    // More than 60 rows shows the shipped table of 68 rows, less the deleted one, is loaded rather
    // than an empty one.
    ASSERT_GT(before.size(), 60u);

    const std::string set = SetCopy("Sets/Week12/Filters_Data.mdb");
    WriteFilterSetDatabase(set);
    Exec("update Filters set Checked = '0', IncludePos = '1'");
    Exec("insert into Filters (ID, Condition_Caption) values (999, 'extra')");

    ReadFilterSetDatabase(set);
    EXPECT_EQ(MainRows(), before);
    EXPECT_FALSE(module.QueFilters.Active());
    EXPECT_FALSE(module.daConnectFilters.Connected());
}

// Three failures are tried: a missing file with an exact message, a table with only two columns,
// and a file that is not a database. None of them may touch the main table.
TEST_F(FilterSetsTest, AnUnreadableSetLeavesTheMainTableAsItWas) {
    Exec("update Filters set Checked = '1' where ID = 2");
    const std::vector<FilterSetRow> before = MainRows();

    const std::string missing = folder.File("Sets/None/Filters_Data.mdb");
    try {
        LoadFilterSet(missing);
        FAIL() << "a missing set loaded";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Cannot find file:  " + missing);
    }

    const std::string narrow = SetCopy("Sets/Narrow/Filters_Data.mdb");
    ExecIn(narrow, "drop table Filters; create table Filters (ID INTEGER, Checked TEXT); "
                   "insert into Filters values (1, '1');");
    EXPECT_THROW(LoadFilterSet(narrow), EDatabaseError);

    const std::string garbage = folder.File("Sets/Garbage/Filters_Data.mdb");
    WriteBytes(garbage, "this is not a database at all, only some text that goes on for a while........");
    EXPECT_THROW(LoadFilterSet(garbage), EDatabaseError);

    EXPECT_EQ(MainRows(), before);
}

// An empty set empties the main table. A set holding seven positions loads them unchanged even
// though BallsPerDrawing is 5, so loading does not trim positions to the ball count.
TEST_F(FilterSetsTest, AnEmptySetEmptiesTheTableAndKeepsStoredPositions) {
    const std::string empty = SetCopy("Sets/Empty/Filters_Data.mdb");
    ExecIn(empty, "delete from Filters");
    LoadFilterSet(empty);
    EXPECT_TRUE(MainRows().empty());

    const std::string seven = SetCopy("Sets/Seven/Filters_Data.mdb");
    ExecIn(seven, "update Filters set IncludePos = '1 2 3 4 5 6 7'");
    BallsPerDrawing = 5;
    LoadFilterSet(seven);
    for (const FilterSetRow& row : MainRows()) EXPECT_EQ(row[7], "1 2 3 4 5 6 7");
}

// With no lottery folder, SaveFilterSet returns false but the template already holds the current
// rows. Once the folder exists, the same call returns true and the lottery copy matches.
TEST_F(FilterSetsTest, SaveWritesTheTemplateAndCopiesItIntoTheLotteryFolder) {
    Exec("update Filters set Checked = '1' where ID = 7");
    const std::vector<FilterSetRow> rows = MainRows();

    // No lottery folder: the template is written, the copy fails quietly.
    EXPECT_FALSE(SaveFilterSet());
    EXPECT_EQ(ReadFilterSetRows(FilterSetTemplatePath()), rows);
    EXPECT_FALSE(folder.Exists("Test/Filters_Data.mdb"));

    std::filesystem::create_directories(LotteryPath);
    EXPECT_TRUE(SaveFilterSet());
    EXPECT_EQ(ReadFilterSetRows(LotteryPath + "Filters_Data.mdb"), rows);
}

TEST_F(FilterSetsTest, ResetWritesTheLotteryPositionsIntoEveryRow) {
    struct Case {
        std::string lottery;
        int balls;
        std::string positions;
    };
    // With "Test", the positions follow BallsPerDrawing. "Wild Card 2" gets "1 2 3 4 5" whatever
    // the ball count, 7 or 3. The lowercase name falls back to the ball count, so the name match
    // is case-sensitive.
    for (const Case& c :
         {Case{"Test", 7, "1 2 3 4 5 6 7"}, Case{"Test", 5, "1 2 3 4 5"}, Case{"Wild Card 2", 7, "1 2 3 4 5"},
          Case{"Wild Card 2", 3, "1 2 3 4 5"}, Case{"wild card 2", 3, "1 2 3"}}) {
        CurrentLotteryName = c.lottery;
        BallsPerDrawing = c.balls;
        ResetFilterPositions();
        const std::vector<FilterSetRow> rows = MainRows();
        ASSERT_FALSE(rows.empty());
        for (const FilterSetRow& row : rows) EXPECT_EQ(row[7], c.positions) << c.lottery << " " << c.balls;
    }
}

}  // namespace
