/*
 * Maps each page of the statistics window to its table and analysis routine, and carries one run
 * from a drawing range to stored rows. RefreshAnalysisTable empties the page's table, calls
 * AnalyzePage, then calls WriteAnalysisRows, which appends in one transaction and reopens the
 * query. RefreshTrendTable does the same for the trend table, using TrendRows and a final Next
 * Drawing row. When the computation throws, both write the bare drawings before passing the error
 * on, so the table shows the range rather than nothing.
 */
#include "statistics/AnalysisTables.h"

#include "platform/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/text/Convert.h"
#include "statistics/AnalysisRows.h"
#include "statistics/CalculatorAnalyses.h"
#include "statistics/DrawingsAnalyses.h"
#include "statistics/MeasureAnalyses.h"

#include <exception>
#include <optional>

namespace {

struct PageTable {
    const char* Name;
    int Fields;
};

// Entry i is page i of AnalysisPageIndex, so this order must match the enum. Fields is the width
// that DrawingRows gives each row of the page.
constexpr PageTable PageTables[AnalysisPageCount] = {
    {"ComprehensiveAnalyze", 28},
    {"DrawingsDistributing", 82},
    {"DrawingsNumber", 2 + DrawingsPositionFields},
    {"hotcold", 8},
    {"OddEven", 9},
    {"BigSmall", 9},
    {"BeJoined", 6},
    {"SumA", 11},
    {"Apart", 6},
    {"IntervalA", 17},
    {"ACA", 3},
    {"Residue", 13},
    {"Multiple", 8},
    {"AppearCount", 9},
    {"BeforeDrawings", 10},
    {"UnitsNumbers", 38},
    {"NumbersHits", 0},
};

// Page 16 has a table name but zero fields, so only pages 0 to 15 count as table pages.
bool IsTablePage(int page) { return page >= 0 && page < NumberHitsPage; }

}  // namespace

std::string AnalysisTableName(int page) { return page >= 0 && page < AnalysisPageCount ? PageTables[page].Name : ""; }

int AnalysisFieldCount(int page) { return page >= 0 && page < AnalysisPageCount ? PageTables[page].Fields : 0; }

DrawingRange DrawingsInRange(const std::vector<std::string>& lines, const std::string& from, const std::string& to) {
    return DrawingsFromTo(lines, from, to, RepeatedLabels::Skip);
}

AnalysisPage AnalyzePage(int page, const DrawingRange& range, const AnalysisOptions& options) {
    const std::vector<int>& positions = options.Positions;
    switch (page) {
    case BasePage: return AnalyzeComprehensive(range, positions);
    case DrawingsDistributingPage: return AnalyzeDrawingsDistributing(range, positions);
    case DrawingsPage: return AnalyzeDrawingsNumber(range, positions);
    case HotColdPage: return AnalyzeHotCold(range, positions);
    case OddEvenPage: return AnalyzeOddEven(range, positions);
    case LowHighPage: return AnalyzeBigSmall(range, positions);
    case SuccessivePage: return AnalyzeBeJoined(range, positions);
    case SumPage: return AnalyzeSum(range, positions);
    case DistancePage: return AnalyzeApart(range, positions);
    case RangePage: return AnalyzeInterval(range, positions, options.RangeCount);
    case ACPage: return AnalyzeAC(range, positions);
    case DividedPage: return AnalyzeResidue(range, positions, options.Divisor);
    case MultiplePage: return AnalyzeMultiple(range, positions);
    case LockedNumberPage: return AnalyzeAppearCount(range, positions);
    case PriorDrawingsPage: return AnalyzeBeforeDrawings(range, positions);
    case UnitsNumberPage: return AnalyzeUnitsNumbers(range, positions);
    default: return {};
    }
}

void WriteAnalysisRows(TADOQuery& query, const std::string& table, const std::vector<AnalysisRow>& rows) {
    const int fields = query.FieldCount();
    // Every row is checked before the first Append, so a row that would send Fields(i) past the
    // last field never leaves a half-written table.
    for (const AnalysisRow& row : rows)
        if (static_cast<int>(row.size()) > fields)
            throw EDatabaseError("Table " + table + " has " + IntToStr(fields) + " fields, a row needs " +
                                 IntToStr(static_cast<int64_t>(row.size())));
    TControlsHeld held(query);
    {
        // The commit scope lives in this inner block, so it ends before the query is closed and
        // reopened below. A query without a connection writes without a transaction.
        std::optional<TCommitScope> commit;
        if (query.Connection()) commit.emplace(*query.Connection());
        for (const AnalysisRow& row : rows) {
            query.Append();
            // Every field is set, empty ones to null, so that all rows share one statement.
            for (size_t i = 0; i < row.size(); ++i) {
                TField& field = query.Fields(static_cast<int>(i));
                if (row[i].empty())
                    field.Clear();
                else
                    field.SetAsString(row[i]);
            }
            query.Post();
        }
    }
    // Reopening on a plain select puts the query back on the whole table, whatever statement it
    // had before.
    query.Close();
    query.SetSQL("select * from " + table);
    query.Open();
    query.First();
}

AnalysisPage RefreshAnalysisTable(TADOQuery& query, int page, const DrawingRange& range,
                                  const AnalysisOptions& options) {
    if (!IsTablePage(page)) return {};
    const std::string table = AnalysisTableName(page);
    // The table is emptied before the computation, so a failing page never shows the previous
    // run's rows.
    OpenEmptiedTable(query, table);
    AnalysisPage result;
    try {
        result = AnalyzePage(page, range, options);
    } catch (...) {
        // The drawings of the range stay on show without their measures.
        const std::exception_ptr failure = std::current_exception();
        try {
            WriteAnalysisRows(query, table, DrawingRows(range, 2));
        } catch (const std::exception&) {
        }
        std::rethrow_exception(failure);
    }
    // Rows are written only after the whole page is computed, so a failure never leaves part of
    // the measures in the table.
    WriteAnalysisRows(query, table, result.Rows);
    return result;
}

namespace {

void ReopenTrendTable(TADOQuery& query) {
    query.Close();
    query.SetSQL(TrendSelect);
    query.Open();
}

}  // namespace

void RefreshTrendTable(TADOQuery& query, const DrawingRange& range, const std::vector<int>& positions,
                       const TrendMark& mark, const std::vector<std::string>& picks) {
    // This table is also emptied before the computation. The fallback below uses width 1, which
    // keeps its rows to their labels.
    OpenEmptiedTable(query, TrendTable);
    std::vector<AnalysisRow> rows;
    try {
        rows = TrendRows(range, positions, mark);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        try {
            WriteAnalysisRows(query, TrendTable, DrawingRows(range, 1));
            // The fallback also reopens on TrendSelect, so its rows come back ordered by RowNo
            // like a normal build.
            ReopenTrendTable(query);
        } catch (const std::exception&) {
        }
        std::rethrow_exception(failure);
    }
    // The Next Drawing row goes after every drawing of the range.
    rows.push_back(NextDrawingRow(picks));
    WriteAnalysisRows(query, TrendTable, rows);
    ReopenTrendTable(query);
}
