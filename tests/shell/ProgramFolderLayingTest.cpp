// A rebuild lays the shipped files into the program folder without replacing
// what the folder already holds: the user's databases, drawings and ini files.
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Wraps text in single quotes so that a path holding spaces reaches the shell as one word.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Hands the command to the shell with its output and errors discarded. std::system returns 0 only
// when the command ran and exited with status 0, and that is the value every caller checks for.
int Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

void MakeDatabase(const std::string& output, const std::vector<std::string>& scripts) {
    // The output's folder is made before the tool runs, so a database can be written into a stage
    // folder that does not exist yet.
    fs::create_directories(fs::path(output).parent_path());
    // The tool gets the output path first and then each script path in the order given.
    std::string command = Quoted(TAVELIUM_MAKE_DATABASE) + " " + Quoted(output);
    for (const auto& script : scripts) command += " " + Quoted(script);
    // ASSERT_EQ in a void helper returns only from this helper. The calling test goes on, and its
    // own later checks are the ones that fail.
    ASSERT_EQ(Run(command), 0) << command;
}

int LayProgramFolder(const std::string& stage, const std::string& program) {
    // Runs the laying script in CMake's -P script mode, passing the stage, the program folder and
    // the database tool as -D variables. The tests read a zero status as a successful build and a
    // nonzero one as a failed build.
    return Run(Quoted(TAVELIUM_CMAKE_COMMAND) + " -DSTAGE_DIR=" + Quoted(stage) + " -DPROGRAM_DIR=" + Quoted(program) +
               " -DMAKE_DATABASE=" + Quoted(TAVELIUM_MAKE_DATABASE) + " -P " + Quoted(TAVELIUM_LAY_SCRIPT));
}

// The rows of one text column, joined by "|"; "missing" when the query fails.
std::string Column(const std::string& database, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string rows = "missing";
    // The database is opened read-only so that checking it never changes it. If the open fails,
    // rows stays "missing".
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            // Rows are cleared only once the query is prepared. A table with no matching rows
            // therefore gives "", while a missing table gives "missing". For example, after the
            // first lay, "SELECT Pick FROM Prediction" gives "missing" because no script has made
            // that table yet.
            rows.clear();
            while (sqlite3_step(statement) == SQLITE_ROW) {
                if (!rows.empty()) rows += "|";
                rows += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            }
        }
        // sqlite3_finalize accepts a null statement, so it runs whether or not the prepare
        // succeeded.
        sqlite3_finalize(statement);
    }
    // SQLite may hand back a handle even when the open fails, and closing a null handle is
    // harmless, so the close runs on every path.
    sqlite3_close(db);
    return rows;
}

TEST(ProgramFolderLaying, ARebuildKeepsTheUsersFilesAndAddsWhatIsNew) {
    TempProgramFolder work;
    // The trailing slashes let every later path be formed by plain concatenation, as in stage +
    // "Data/...".
    const std::string stage = work.File("stage/"), program = work.File("program/");
    // The first script makes Filters with one row whose Condition is empty. The second script is
    // used only for the update and makes Prediction with one row.
    WriteBytes(work.File("sql/020_filters.sql"), "CREATE TABLE Filters (\"ID\" INTEGER, \"Condition\" TEXT);\n"
                                                 "INSERT INTO Filters VALUES (1, '');\n");
    WriteBytes(work.File("sql/090_more.sql"), "CREATE TABLE Prediction (\"Pick\" TEXT);\n"
                                              "INSERT INTO Prediction VALUES ('07 09');\n");

    // The first build: the program folder is laid from the stage.
    MakeDatabase(stage + "Data/Quorvant_data.mdb", {work.File("sql/020_filters.sql")});
    WriteBytes(stage + "Current_Set.ini", "[Shipped]\nA=1\n");
    WriteBytes(stage + "Drawings/Powerball.Txt", "1/1/2020 01 02 03 04 05 06\n");
    ASSERT_EQ(LayProgramFolder(stage, program), 0);
    EXPECT_EQ(ReadBytes(program + "Current_Set.ini"), "[Shipped]\nA=1\n");
    // One row holding empty text gives "", not "missing", because the table exists.
    EXPECT_EQ(Column(program + "Data/Quorvant_data.mdb", "SELECT Condition FROM Filters"), "");

    // The user works: a filter condition, their own drawings and settings.
    {
        sqlite3* db = nullptr;
        // The database is opened for writing to stand for the user's own edit of the laid
        // database.
        ASSERT_EQ(sqlite3_open((program + "Data/Quorvant_data.mdb").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "UPDATE Filters SET Condition = '1-4'", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    WriteBytes(program + "Current_Set.ini", "[User]\nB=2\n");
    // The user's drawings grow to two lines while the stage keeps one, so a replaced file would
    // show at once.
    WriteBytes(program + "Drawings/Powerball.Txt", "1/1/2020 01 02 03 04 05 06\n2/1/2020 07 08 09 10 11 12\n");

    // An update: a changed script gains a table, newer shipped files, a new file.
    MakeDatabase(stage + "Data/Quorvant_data.mdb", {work.File("sql/020_filters.sql"), work.File("sql/090_more.sql")});
    // The shipped settings change from A=1 to A=2, and the user's copy must still win.
    WriteBytes(stage + "Current_Set.ini", "[Shipped]\nA=2\n");
    WriteBytes(stage + "Drawings/Powerball.Txt", "1/1/2020 01 02 03 04 05 06\n");
    // This file is present only in the stage, to check that new files are added.
    WriteBytes(stage + "Formula/05-06-2if2.Wheels", "01 02 03 04 05\n");
    ASSERT_EQ(LayProgramFolder(stage, program), 0);

    // The user's condition survives even though the stage database was rebuilt from its scripts.
    EXPECT_EQ(Column(program + "Data/Quorvant_data.mdb", "SELECT Condition FROM Filters"), "1-4");
    // The table from the new script still reaches the user's database with its row, so the lay
    // merges into the existing database instead of skipping it.
    EXPECT_EQ(Column(program + "Data/Quorvant_data.mdb", "SELECT Pick FROM Prediction"), "07 09");
    EXPECT_EQ(ReadBytes(program + "Current_Set.ini"), "[User]\nB=2\n");
    EXPECT_EQ(ReadBytes(program + "Drawings/Powerball.Txt"),
              "1/1/2020 01 02 03 04 05 06\n2/1/2020 07 08 09 10 11 12\n");
    EXPECT_EQ(ReadBytes(program + "Formula/05-06-2if2.Wheels"), "01 02 03 04 05\n");

    // A file the user removed comes back; laying again changes nothing else.
    fs::remove(program + "Current_Set.ini");
    ASSERT_EQ(LayProgramFolder(stage, program), 0);
    // The restored file holds the stage's current content, A=2, not the first build's content.
    EXPECT_EQ(ReadBytes(program + "Current_Set.ini"), "[Shipped]\nA=2\n");
    // Column joins rows with "|". If this lay inserted the row again, the result would be "07
    // 09|07 09", so a single "07 09" shows the table is not filled twice.
    EXPECT_EQ(Column(program + "Data/Quorvant_data.mdb", "SELECT Pick FROM Prediction"), "07 09");
}

TEST(ProgramFolderLaying, ADamagedDatabaseInTheFolderFailsTheBuildAndStaysAsItIs) {
    TempProgramFolder work;
    const std::string stage = work.File("stage/"), program = work.File("program/");
    WriteBytes(work.File("sql/010.sql"), "CREATE TABLE T (\"A\" TEXT);\n");
    MakeDatabase(stage + "Data/Quorvant_data.mdb", {work.File("sql/010.sql")});
    // The database path in the program folder already holds bytes that SQLite cannot open as a
    // database.
    WriteBytes(program + "Data/Quorvant_data.mdb", "not a database, but the user's file");
    EXPECT_NE(LayProgramFolder(stage, program), 0);
    // The file must be byte for byte the same after the failed lay.
    EXPECT_EQ(ReadBytes(program + "Data/Quorvant_data.mdb"), "not a database, but the user's file");
}

}  // namespace
