// The prediction window's trend table and verification backtest over the last
// 2,000 drawings of a history of 49 numbers with 6 and a bonus: the range taken
// from the lines, the rows computed and written into their tables, and (for the
// backtest with "Formula-6", 50 drawings a window) the correct counts
// distributed into table tmp; then charting 2,000 points in the program's
// chart helper, and the whole work of the Verification page over 2,000
// drawings: backtest, rows written, distribution, and the 50-point correct-count
// chart laid out and painted (offscreen).
#include "BenchSupport.h"
#include "Benches.h"

#include "base/MainState.h"
#include "platform/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/text/Convert.h"
#include "platform/ui/Chart.h"
#include "statistics/AnalysisTables.h"
#include "statistics/ColumnDistribution.h"
#include "statistics/DrawingsTrend.h"
#include "statistics/Prediction.h"

#include <QApplication>
#include <QPixmap>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

void CreatePredictionDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        throw Exception("cannot create " + path);
    std::string sql = "CREATE TABLE tmp (a TEXT, b TEXT, c TEXT);"
                      "CREATE TABLE Validation (a TEXT, b TEXT, c TEXT, d TEXT, e TEXT, f TEXT);"
                      "CREATE TABLE DrawingsDistributing2 (Drawing TEXT";
    for (int n = 1; n <= TrendNumberColumns; ++n) sql += ", \"" + NumberText(n) + "\" TEXT";
    sql += ", RowNo INTEGER PRIMARY KEY);";
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw Exception("cannot create the prediction tables");
}

std::vector<std::string> History(int count) {
    std::mt19937 random(20140503);
    std::uniform_int_distribution<int> number(1, 49);
    std::vector<std::string> lines;
    for (int k = 0; k < count; ++k) {
        std::set<int> numbers;
        while (numbers.size() < 6) numbers.insert(number(random));
        std::string line = std::to_string(k / 365 + 1) + "/" + std::to_string(k % 365 + 1) + "/2000";
        for (int n : numbers) line += (n < 10 ? " 0" : " ") + std::to_string(n);
        line += " " + NumberText(number(random));
        lines.push_back(line);
    }
    return lines;
}

std::vector<TChart::Point> ChartPoints(const ColumnDistribution& distribution) {
    std::vector<TChart::Point> points;
    points.reserve(distribution.Points.size());
    for (const ChartPoint& point : distribution.Points)
        points.push_back({static_cast<double>(point.X), static_cast<double>(point.Y), point.Label, Qt::blue});
    return points;
}

}  // namespace

int RunPredictionBench() {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "tavelium_bench";
    static char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    TChart chart(TChart::SeriesKind::Line);
    chart.resize(800, 240);
    chart.SetPointsInView(50);
    chart.show();

    ScratchFolder folder;
    const std::string path = folder.File("prediction.db");
    CreatePredictionDatabase(path);
    TADOConnection connection("daConnect");
    connection.SetConnectionString("Data Source=" + path);
    connection.Open();
    TADOQuery trend("tmpStatistic", &connection);
    TADOQuery validation("tmpValidation", &connection);
    TADOQuery tmp("tmpQuery", &connection);
    HighestNumber = 49;

    const std::vector<std::string> lines = History(3000);
    const int first = static_cast<int>(lines.size()) - 2000;
    const std::string from = SplitTrendLine(lines[static_cast<size_t>(first)]).Label;
    const std::string to = SplitTrendLine(lines.back()).Label;
    for (int run = 0; run < 3; ++run) {
        Clock::time_point start = Clock::now();
        const DrawingRange range = SelectDrawingRange(lines, from, to);
        Check(range.size() == 2000, "range size");
        std::vector<AnalysisRow> rows = TrendRows(range, {1, 2, 3, 4, 5, 6}, {true, ""});
        rows.push_back(NextDrawingRow(ReadPicksFile(folder.File("none.nxt"), HighestNumber)));
        OpenEmptiedTable(trend, "DrawingsDistributing2");
        WriteAnalysisRows(trend, "DrawingsDistributing2", rows);
        trend.Close();
        trend.SetSQL("select * from DrawingsDistributing2 order by RowNo");
        trend.Open();
        std::printf("prediction trend 2000 drawings: %.3f s\n", SecondsSince(start));

        start = Clock::now();
        OpenEmptiedTable(validation, "Validation");
        BacktestLines backtest(lines, 6);
        const int last = static_cast<int>(lines.size()) - 1;
        const BacktestPlan plan = PlanBacktest(first, last, FormulaWindowSize(5), backtest.Count());
        Check(!plan.TooFew, "plan");
        std::vector<AnalysisRow> checked;
        for (int i = plan.First; i <= plan.Last; ++i) checked.push_back(BacktestRow(backtest, i, 50, HighestNumber));
        WriteAnalysisRows(validation, "Validation", checked);
        const ColumnDistribution distribution = WriteColumnDistribution(validation, 5, tmp);
        std::printf("prediction backtest 2000 drawings Formula-6: %.3f s\n", SecondsSince(start));

        const std::vector<TChart::Point> points = ChartPoints(distribution);
        Check(points.size() == 2000, "chart points");
        start = Clock::now();
        const int layouts = chart.Layouts();
        chart.SetPoints(points);
        QApplication::processEvents();
        Check(chart.Layouts() == layouts + 1 && !chart.grab().isNull(), "chart");
        std::printf("chart 2000 points (one layout, 50 in view, painted): %.3f s\n", SecondsSince(start));

        // The Verification page entered: the previous rows charted, the
        // backtest run again, its rows written and charted.
        start = Clock::now();
        chart.SetPoints(ChartPoints(WriteColumnDistribution(validation, 5, tmp)));
        OpenEmptiedTable(validation, "Validation");
        checked.clear();
        for (int i = plan.First; i <= plan.Last; ++i) checked.push_back(BacktestRow(backtest, i, 50, HighestNumber));
        WriteAnalysisRows(validation, "Validation", checked);
        chart.SetPoints(ChartPoints(WriteColumnDistribution(validation, 5, tmp)));
        QApplication::processEvents();
        Check(!chart.grab().isNull(), "page");
        std::printf("verification page 2000 drawings Formula-6 (backtest and both charts): %.3f s\n",
                    SecondsSince(start));
    }
    return 0;
}
