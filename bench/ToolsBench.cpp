// The ticket tools on a full wheel of 49 numbers taken 6, in a temporary
// folder: checking every ticket against one drawing with "at least 3" into
// table CheckWinning, and counting every triple of 1 to 49 over the store into
// table nsStat.
#include "BenchSupport.h"
#include "Benches.h"

#include "platform/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "tickets/CheckWinnings.h"
#include "tickets/CombinationStats.h"
#include "wheels/WheelWriters.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A database with the tables CheckWinning and nsStat of the main database.
void CreateToolsDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        throw Exception("cannot create " + path);
    const int rc = sqlite3_exec(db,
                                "CREATE TABLE CheckWinning (\"MatchNo\" INTEGER, \"TicketNo\" INTEGER, "
                                "\"TicketNumbers\" TEXT, \"Matched\" TEXT);"
                                "CREATE TABLE nsStat (\"StatNo\" INTEGER, \"Combination\" TEXT, "
                                "\"AppearCount\" INTEGER, \"AppearRate\" TEXT);",
                                nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw Exception("cannot create the tables");
}

// Tickets of 6 out of 49 holding at least 3 of one drawing's numbers.
int64_t AtLeastThreeOfSix() {
    const auto choose = [](int64_t n, int64_t k) {
        int64_t r = 1;
        for (int64_t i = 1; i <= k; ++i) r = r * (n - k + i) / i;
        return r;
    };
    int64_t total = 0;
    for (int m = 3; m <= 6; ++m) total += choose(6, m) * choose(43, 6 - m);
    return total;
}

}  // namespace

int RunToolsBench() {
    ScratchFolder folder;
    const std::string store = folder.File("Tickets.Txt");
    std::vector<std::string> texts;
    const char* slots[80] = {};
    for (int number = 1; number <= WheelNumbers; ++number)
        texts.push_back((number < 10 ? "0" : "") + std::to_string(number));
    for (int i = 0; i < WheelNumbers; ++i) slots[i] = texts[i].c_str();
    WriteFullWheel(slots, store, WheelNumbers, WheelK);
    const int64_t storeBytes = static_cast<int64_t>(fs::file_size(store));

    const std::string database = folder.File("tools.db");
    CreateToolsDatabase(database);
    TADOConnection connection("bench");
    connection.SetConnectionString("Data Source=" + database + ";");
    connection.Open();

    // 1. Check winnings: one drawing of 6 numbers, "at least 3", no bonus ball.
    TADOQuery checkQuery("checkQuery", &connection);
    WinningCheck check;
    check.Winning = {3, 11, 19, 26, 38, 45};
    check.Comparison = static_cast<int>(MatchComparison::AtLeast);
    check.Wanted = 3;
    check.BallsPerDrawing = WheelK;
    check.BonusBallCount = 0;
    int64_t steps = 0;
    WarmPageCache(folder, storeBytes);
    auto start = Clock::now();
    CheckWinningTickets(
        checkQuery, store, check, [&](int64_t) { ++steps; }, WheelTickets / 200);
    const double checkSeconds = SecondsSince(start);
    const int64_t rows = checkQuery.RecordCount();
    Check(rows == AtLeastThreeOfSix(), "rows of the check: " + std::to_string(rows));
    Check(steps <= 200, "progress steps");
    checkQuery.Close();

    // The walk alone, rows only counted: what the table's rows add.
    WarmPageCache(folder, storeBytes);
    start = Clock::now();
    int64_t scanned = 0;
    ScanWinningTickets(store, check, [&](const CheckWinningRow&) { ++scanned; });
    const double scanSeconds = SecondsSince(start);
    Check(scanned == rows, "rows of the walk");

    // 2. Combination statistics of 3 numbers: counting and the rows of nsStat.
    TADOQuery nsQuery("nsADOQuery", &connection);
    WarmPageCache(folder, storeBytes);
    start = Clock::now();
    const std::vector<int64_t> counts = CountTicketCombinations(store, WheelNumbers, 3);
    const double countSeconds = SecondsSince(start);
    WriteCombinationStats(nsQuery, WheelNumbers, 3, counts);
    const double statsSeconds = SecondsSince(start);
    Check(counts.size() == 18424, "triples of 49");
    // Every triple lies in C(46, 3) tickets of the wheel.
    for (const int64_t count : counts) Check(count == 15180, "tickets holding a triple");
    nsQuery.SetSQL("select * from nsStat");
    nsQuery.Open();
    Check(nsQuery.RecordCount() == 18424, "rows of nsStat");

    std::printf("check_winnings_s: %.3f\n", checkSeconds);
    std::printf("check_winnings_rows: %lld\n", static_cast<long long>(rows));
    std::printf("check_walk_s: %.3f\n", scanSeconds);
    std::printf("combination_stats_s: %.3f\n", statsSeconds);
    std::printf("combination_count_s: %.3f\n", countSeconds);
    std::printf("peak_mib: %.1f\n", PeakMiB());
    return 0;
}
