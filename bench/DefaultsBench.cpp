// Default conditions for the fifty simple filters (and a few advanced ones that
// only get their positions) over the last 50 and the last 2,000 drawings of a
// history of 2,000 drawings, written row by row into table Filters of a
// temporary database, as the filter panel's entries run them.
#include "BenchSupport.h"
#include "Benches.h"

#include "assistant/DefaultConditions.h"
#include "base/MainState.h"
#include "platform/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <sqlite3.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Builds one SQL script, the table plus 68 inserts, and runs it with a single sqlite3_exec call,
// which executes the semicolon-separated statements in turn.
void CreateFiltersDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        throw Exception("cannot create " + path);
    std::string sql =
        "CREATE TABLE Filters (\"ID\" INTEGER, \"Checked\" TEXT, \"Condition_Type\" TEXT, "
        "\"Condition_Caption\" TEXT, \"Condition_Name\" TEXT, \"Condition\" TEXT, \"Condition_Tag\" TEXT, "
        "\"IncludePos\" TEXT, \"HoldRemove\" TEXT, \"Condition_Memo\" TEXT, \"Condition_Note\" TEXT);";
    // IDs follow insertion order: 1-21 hold kinds 1-21, 22-50 hold kinds 41-69, and 51-68 hold
    // kinds 22-39.
    int id = 0;
    auto add = [&](int kind, const char* type) {
        ++id;
        sql += "INSERT INTO Filters VALUES (" + std::to_string(id) + ", '0', '" + type + "', 'F', 'F', '', '" +
               std::to_string(kind) + "', '', '1', '', '');";
    };
    // Rows of type "1" come to 21 + 29 = 50, the count of measured rows checked below.
    for (int kind = 1; kind <= 21; ++kind) add(kind, "1");
    for (int kind = 41; kind <= 69; ++kind) add(kind, "1");
    for (int kind = 22; kind <= 39; ++kind) add(kind, "2");
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    // The handle is closed before the result is checked, so a failed script does not leave it
    // open.
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw Exception("cannot create table Filters");
}

// count drawings of 6 distinct numbers of 1 to 49 and one bonus number.
std::vector<std::string> History(int count) {
    // A fixed seed gives the same drawings on every run; the set keeps the six distinct and
    // ascending, and 7 is written as " 07".
    std::mt19937 random(20140503);
    std::uniform_int_distribution<int> number(1, 49);
    std::vector<std::string> lines;
    for (int k = 0; k < count; ++k) {
        std::set<int> drawn;
        while (drawn.size() < 6) drawn.insert(number(random));
        std::string line = "1/1/2000";
        for (int n : drawn) line += (n < 10 ? " 0" : " ") + std::to_string(n);
        // The bonus is drawn on its own, unpadded, and can repeat one of the six.
        line += " " + std::to_string(number(random));
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

int RunDefaultsBench() {
    ScratchFolder folder;
    const std::string database = folder.File("Filters.db");
    CreateFiltersDatabase(database);
    TADOConnection connection("daConnect");
    connection.SetConnectionString("Data Source=" + database);
    connection.Open();
    TADOQuery filters("QueFilters", &connection);
    filters.SetSQL("select * from Filters");
    filters.Open();

    HighestNumber = 49;
    const std::vector<std::string> lines = History(2000);
    // Index 1999 is the last of the 2,000 lines, so both windows end at the newest drawing.
    for (int n : {50, 2000}) {
        int measured = 0;
        const Clock::time_point start = Clock::now();
        {
            // The commit scope closes inside the timed span, so each figure includes the commit of
            // the written rows.
            TCommitScope commit(connection);
            const DefaultConditionWindow window = PlaceDefaultConditionWindow(lines, 1999, n, 6);
            WriteDefaultConditions(filters, window, n, 6, [&] { ++measured; });
        }
        const double seconds = SecondsSince(start);
        Check(measured == 50, "fifty measured rows");
        filters.First();
        Check(!filters.FieldByName("Condition").AsString().empty(), "a condition written");
        std::printf("defaults_last_%d_s: %.4f\n", n, seconds);
    }
    return 0;
}
