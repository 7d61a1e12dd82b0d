#pragma once
// Filter sets: copies of table Filters between the main database and a
// filter-set database "Filters_Data.mdb" (same eleven columns, copied by
// position as text), and the moves of the filter set when the current lottery
// changes.
#include <string>
#include <vector>

// The columns every Filters table holds, copied by position.
inline constexpr int FilterSetColumns = 11;

// One row of a Filters table: its eleven columns as text.
using FilterSetRow = std::vector<std::string>;

// The template filter-set database beside the program: the program's folder
// followed by "/Data/Filters_Data.mdb".
std::string FilterSetTemplatePath();

// Reads every row of table Filters of the filter-set database at path, in the
// order the table returns them, and closes the database again. Raises
// EFileError "Cannot find file:  <path>" when there is no file, and
// EDatabaseError when it is no database or its table Filters does not have
// the eleven columns.
std::vector<FilterSetRow> ReadFilterSetRows(const std::string& path);

// Replaces every row of the main table Filters by rows, in one transaction:
// on any failure the table keeps the rows it had.
void ReplaceMainFilters(const std::vector<FilterSetRow>& rows);

// The main table Filters replaces the content of table Filters of the
// filter-set database at path, in one transaction of that database.
void WriteFilterSetDatabase(const std::string& path);

// The content of table Filters of the database at path replaces the main table
// Filters. The database is read whole and checked before the main table is
// touched; the main table is then replaced in one transaction. QueFilters is
// closed; the caller reopens it for the filter page on show.
void ReadFilterSetDatabase(const std::string& path);

// Writes the main table Filters into the template filter-set database and
// copies that file into the current lottery's folder as "Filters_Data.mdb".
// Returns false when the copy failed (a missing lottery folder): the folder
// then keeps its previous filter set. Database errors are raised.
bool SaveFilterSet();

// Replaces the main table Filters by the filter set at path. Raises Exception
// "Cannot find file:  <path>" when there is no such file, and changes nothing
// on any failure. QueFilters is left closed for the caller to reopen.
void LoadFilterSet(const std::string& path);

// "1 2 ... N" for the current lottery's main positions (N = BallsPerDrawing,
// 5 for the lottery "Wild Card 2").
std::string LotteryPositionsText();

// Sets IncludePos of every row of the main table Filters to
// LotteryPositionsText().
void ResetFilterPositions();
