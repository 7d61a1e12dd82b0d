// The prediction window's trend table and verification backtest over the last
// 2,000 drawings of a history of 49 numbers with 6 and a bonus: the range taken
// from the lines, the rows computed and written into their tables, and (for the
// backtest with "Formula-6", 50 drawings a window) the correct counts
// distributed into table tmp; then charting 2,000 points in the program's
// chart helper, and the whole work of the Verification page over 2,000
// drawings: backtest, rows written, distribution, and the 50-point correct-count
// chart laid out and painted (offscreen). Then the trend grid fitted to its
// 2,001 rows, and the whole window opened over a program folder with the last
// 2,000 drawings as its stored range: opening, a From change, Formula changes
// and the Verification page, each painted.
#include "BenchSupport.h"
#include "Benches.h"

#include "base/DrawingsInFile.h"
#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "platform/Exceptions.h"
#include "platform/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/text/Convert.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGridEh.h"
#include "statistics/AnalysisTables.h"
#include "statistics/ColumnDistribution.h"
#include "statistics/DrawingsTrend.h"
#include "statistics/Prediction.h"
#include "statistics/ui/U_Prediction.h"

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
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

// The whole window over a program folder laid out as the build lays it out, its
// range stored as the last 2,000 drawings of the history: opened, shown and
// painted; the From list moved by one drawing; the formula changed; the
// Verification page entered (the backtest with its progress dialog); the
// formula changed there.
void TimeWindow(const std::vector<std::string>& lines) {
    ScratchFolder program;
    std::filesystem::copy(TAVELIUM_STAGE_DIR, program.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::filesystem::create_directories(program.File("Bench"));
    {
        std::ofstream drawings(program.File("Drawings/Bench.Txt"), std::ios::binary);
        for (const std::string& line : lines) drawings << line << "\r\n";
    }
    SetProgramFolder(program.Path());
    AppPath = program.Path();
    LotteryPath = program.File("Bench/");
    DrawingsFile = program.File("Drawings/Bench.Txt");
    HighestNumber = 49;
    BallsPerDrawing = 6;
    BonusBallCount = 1;
    const int first = static_cast<int>(lines.size()) - 2000;
    {
        TDataMod data;
        DataMod = &data;
        data.DataModuleCreate();
        for (int run = 0; run < 3; ++run) {
            {
                std::ofstream settings(program.File("Current_Set.ini"), std::ios::binary);
                settings << "[LotteryParam]\r\nDraingsIndex=" << first << "\r\nDraingsIndex2=" << lines.size() - 1
                         << "\r\n";
            }
            Clock::time_point start = Clock::now();
            auto form = std::make_unique<TPredictionForm>();
            PredictionForm = form.get();
            form->show();
            QApplication::processEvents();
            Check(!form->grab().isNull(), "window painted");
            Check(form->LabelTotal->Caption() == "Total Drawings: 2000", "stored range");
            std::printf("prediction window open, 2000 drawings: %.3f s\n", SecondsSince(start));

            start = Clock::now();
            form->fromComboBox->setCurrentIndex(first + 1);
            QApplication::processEvents();
            Check(!form->grab().isNull(), "range painted");
            std::printf("prediction range change, 1999 drawings: %.3f s\n", SecondsSince(start));

            start = Clock::now();
            form->formulaComboBox->setCurrentIndex(1 + run);
            QApplication::processEvents();
            Check(!form->grab().isNull(), "formula painted");
            std::printf("prediction formula change, 1999 drawings: %.3f s\n", SecondsSince(start));

            start = Clock::now();
            form->formulaComboBox->setCurrentIndex(5);
            form->RzPageControl->setCurrentIndex(2);
            QApplication::processEvents();
            Check(!form->grab().isNull(), "verification painted");
            std::printf("verification page entered, 1999 drawings Formula-6: %.3f s\n", SecondsSince(start));

            start = Clock::now();
            form->formulaComboBox->setCurrentIndex(4);
            QApplication::processEvents();
            Check(!form->grab().isNull(), "verification formula painted");
            std::printf("verification formula change, 1999 drawings: %.3f s\n", SecondsSince(start));
            form->close();
            form.reset();
            PredictionForm = nullptr;
        }
        DataMod = nullptr;
    }
    SetProgramFolder("");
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
    const std::string from = DrawingLabel(lines[static_cast<size_t>(first)]);
    const std::string to = DrawingLabel(lines.back());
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

        // The trend grid fitted to the rows just written, as the window fits it
        // at every build: reopened, then the numbers of the lottery shown and
        // the others hidden.
        TDataSource source("trendSource", &trend);
        TDBGridEh grid;
        grid.resize(700, 400);
        grid.SetDataSource(&source);
        grid.SetColumnWidth("Drawing", 100);
        for (int n = 1; n <= TrendNumberColumns; ++n) grid.SetColumnWidth(NumberText(n), 28);
        for (int n = 1; n <= TrendNumberColumns; ++n) grid.SetColumnVisible(NumberText(n), n <= HighestNumber);
        grid.SetColumnVisible("RowNo", false);
        grid.show();
        QApplication::processEvents();
        start = Clock::now();
        grid.ResetMeasureCounts();
        trend.Close();
        trend.Open();
        for (int n = 1; n <= TrendNumberColumns; ++n) grid.SetColumnVisible(NumberText(n), n <= HighestNumber);
        grid.SetColumnVisible("RowNo", false);
        QApplication::processEvents();
        Check(!grid.grab().isNull(), "grid painted");
        const TDBGridEh::Measures measures = grid.MeasureCounts();
        Check(measures.Columns == HighestNumber + 1, "each shown column fitted once");
        std::printf("trend grid fitted, 2001 rows, %d columns (%d rows measured a column): %.3f s\n", measures.Columns,
                    measures.Rows / measures.Columns, SecondsSince(start));
        grid.SetDataSource(nullptr);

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
    TimeWindow(lines);
    return 0;
}
