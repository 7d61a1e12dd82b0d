#pragma once
// The analysis tables of the statistics window and the table work of one
// analysis run: the drawings of the From..To range, the page's routine, and the
// rows written into the page's table.
#include "statistics/AnalysisPage.h"
#include "statistics/DrawingsTrend.h"

#include <string>
#include <vector>

class TADOQuery;

// Page indexes of the statistics window.
enum AnalysisPageIndex : int {
    BasePage = 0,
    DrawingsDistributingPage = 1,
    DrawingsPage = 2,
    HotColdPage = 3,
    OddEvenPage = 4,
    LowHighPage = 5,
    SuccessivePage = 6,
    SumPage = 7,
    DistancePage = 8,
    RangePage = 9,
    ACPage = 10,
    DividedPage = 11,
    MultiplePage = 12,
    LockedNumberPage = 13,
    PriorDrawingsPage = 14,
    UnitsNumberPage = 15,
    NumberHitsPage = 16,
    AnalysisPageCount = 17,
};

// The table of a page ("ComprehensiveAnalyze" ... "UnitsNumbers", "NumbersHits"
// for page 16); "" for an index outside 0 to 16.
std::string AnalysisTableName(int page);
// How many fields the page's table has (0 for page 16 and outside 0 to 16).
int AnalysisFieldCount(int page);

// Fields of the Drawings table that hold positions (fields 2 onwards): one per
// position of the largest lottery of the catalogue.
constexpr int DrawingsPositionFields = 20;

// The drawings of the range, in file order: from the first line labelled like
// `from` to the first later line labelled like `to`, both included; a line whose
// label repeats the label of the line just before it is skipped. A later line
// labelled like `from` is copied and never ends the range, so with no later `to`
// line (To equal to From, or To before From) the range runs to the end of the
// lines. An empty `from` (none chosen) or one no line carries gives no drawings.
DrawingRange DrawingsInRange(const std::vector<std::string>& lines, const std::string& from, const std::string& to);

// The page's rows for the drawings of the range: fields 0 and 1 copied from the
// range, the page's measures after them (Locked Number: one row per number).
// Reads HighestNumber. Raises the conversion error of a numbers text that is no
// number list; page 16 and pages outside 0 to 15 give nothing.
AnalysisPage AnalyzePage(int page, const DrawingRange& range, const AnalysisOptions& options);

// Appends the rows to the table the query is open on, in order, all in one
// transaction, with the query's bound controls held still; an empty text leaves
// its field empty. A row wider than the table raises EDatabaseError before
// anything is written. The query is then opened again on its first row.
void WriteAnalysisRows(TADOQuery& query, const std::string& table, const std::vector<AnalysisRow>& rows);

// The table work of one analysis of a page 0 to 15: empties the page's table,
// computes the page from the range and writes its rows; the query is left open
// on the table, on its first row. When the page's computation fails, the range's
// drawings are written with fields 0 and 1 only and the failure goes on to the
// caller. Page 16 (and any other index) touches no table and gives nothing.
AnalysisPage RefreshAnalysisTable(TADOQuery& query, int page, const DrawingRange& range,
                                  const AnalysisOptions& options);

// The prediction window's trend table, and the statement that shows its rows in
// the order they were written.
inline constexpr const char* TrendTable = "DrawingsDistributing2";
inline constexpr const char* TrendSelect = "select * from DrawingsDistributing2 order by RowNo";

// The table work of one trend build: empties the trend table, writes the trend
// rows of the range (TrendRows) and the Next Drawing row of the picks, and
// leaves the query open on TrendSelect. When the trend cannot be computed, the
// drawings of the range stay on show by their labels alone, without marks or
// picks, and the failure goes on to the caller.
void RefreshTrendTable(TADOQuery& query, const DrawingRange& range, const std::vector<int>& positions,
                       const TrendMark& mark, const std::vector<std::string>& picks);
