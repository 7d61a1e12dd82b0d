// Every analysis page of the statistics window over the last 2,000 and 10,000
// drawings of a history, every position ticked: the range taken from the lines,
// the page computed and written into its table, and the first column
// distributed into table tmp, as one analysis run does it. Two lotteries: 49
// numbers with 6 and a bonus, and 80 numbers with 20.
#include "BenchSupport.h"
#include "Benches.h"

#include "base/MainState.h"
#include "platform/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "statistics/AnalysisTables.h"
#include "statistics/ColumnDistribution.h"

#include <sqlite3.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Builds the whole schema as one SQL script: table tmp, then one table per page below
// NumberHitsPage with AnalysisFieldCount(page) TEXT columns f0, f1 and so on. A page of 3 fields
// gets "(f0 TEXT, f1 TEXT, f2 TEXT)". The handle is closed before rc is checked, so the close also
// happens when the script fails.
void CreateAnalysisDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        throw Exception("cannot create " + path);
    std::string sql = "CREATE TABLE tmp (a TEXT, b TEXT, c TEXT);";
    for (int page = 0; page < NumberHitsPage; ++page) {
        sql += "CREATE TABLE " + AnalysisTableName(page) + " (";
        for (int field = 0; field < AnalysisFieldCount(page); ++field)
            sql += (field ? ", f" : "f") + std::to_string(field) + " TEXT";
        sql += ");";
    }
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw Exception("cannot create the analysis tables");
}

// count drawings of `drawn` distinct numbers of 1 to highest, and `bonus` more.
std::vector<std::string> History(int count, int highest, int drawn, int bonus) {
    // The fixed seed gives every run the same history, so timings can be compared between runs.
    std::mt19937 random(20140503);
    std::uniform_int_distribution<int> number(1, highest);
    std::vector<std::string> lines;
    for (int k = 0; k < count; ++k) {
        std::set<int> numbers;
        while (static_cast<int>(numbers.size()) < drawn) numbers.insert(number(random));
        // k=0 gives "1/1/2000" and k=365 gives "2/1/2000". Each k gets its own label, so the range
        // lookup by label is unambiguous.
        std::string line = std::to_string(k / 365 + 1) + "/" + std::to_string(k % 365 + 1) + "/2000";
        // Main numbers are padded to two digits (7 becomes " 07"). Bonus numbers are not padded
        // and may repeat a main number.
        for (int n : numbers) line += (n < 10 ? " 0" : " ") + std::to_string(n);
        for (int b = 0; b < bonus; ++b) line += " " + std::to_string(number(random));
        lines.push_back(line);
    }
    return lines;
}

// The column each page charts after its analysis.
int ChartedField(int page) {
    // Pages not listed here chart column 2.
    switch (page) {
    case HotColdPage: return 5;
    case OddEvenPage:
    case LowHighPage: return 4;
    default: return 2;
    }
}

}  // namespace

int RunStatisticsBench() {
    ScratchFolder folder;
    const std::string path = folder.File("analysis.db");
    CreateAnalysisDatabase(path);
    TADOConnection connection("daConnect");
    connection.SetConnectionString("Data Source=" + path);
    connection.Open();
    TADOQuery query("tmpStatistic", &connection);
    TADOQuery tmp("tmpQuery", &connection);

    const struct { int highest, drawn, bonus; } lotteries[] = {{49, 6, 1}, {80, 20, 0}};
    const int history = 12000;
    for (const auto& lottery : lotteries) {
        HighestNumber = lottery.highest;
        const std::vector<std::string> lines = History(history, lottery.highest, lottery.drawn, lottery.bonus);
        AnalysisOptions options;
        // Every position is ticked: 7 positions for 49/6 with its bonus, and 20 for 80/20.
        for (int p = 1; p <= lottery.drawn + lottery.bonus; ++p) options.Positions.push_back(p);
        for (int drawings : {2000, 10000}) {
            const std::string from = lines[lines.size() - drawings].substr(0, lines[lines.size() - drawings].find(' '));
            const std::string to = lines.back().substr(0, lines.back().find(' '));
            double worst = 0;
            for (int page = 0; page < NumberHitsPage; ++page) {
                // The clock starts before DrawingsInRange, so each page's time includes taking the
                // range, as an analysis run does.
                const Clock::time_point start = Clock::now();
                const DrawingRange range = DrawingsInRange(lines, from, to);
                Check(static_cast<int>(range.size()) == drawings, "range size");
                RefreshAnalysisTable(query, page, range, options);
                // These two pages are computed but their first column is not distributed into tmp.
                if (page != DrawingsDistributingPage && page != LockedNumberPage)
                    WriteColumnDistribution(query, ChartedField(page), tmp);
                const double seconds = SecondsSince(start);
                worst = std::max(worst, seconds);
                std::printf("statistics %d/%d %d drawings page %2d %-20s: %.3f s\n", lottery.highest, lottery.drawn,
                            drawings, page, AnalysisTableName(page).c_str(), seconds);
            }
            std::printf("statistics %d/%d %d drawings slowest page: %.3f s\n", lottery.highest, lottery.drawn, drawings,
                        worst);
        }
    }
    return 0;
}
