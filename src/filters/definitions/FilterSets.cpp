/*
 * Copies table Filters between the main database and a filter-set database of eleven columns,
 * moving every column as text by position. Reading from a filter-set file collects all its rows
 * and closes that database before the main table is replaced in one transaction; writing copies
 * the main table into the file's table in a transaction of the filter-set connection.
 * SaveFilterSet writes the template file beside the program and then copies it into the lottery
 * folder. Helper code opens and closes the filter-set connection and appends rows.
 */
#include "filters/definitions/FilterSets.h"

#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "platform/Exceptions.h"
#include "platform/FileCopy.h"
#include "platform/ProgramFolder.h"
#include "platform/text/MessagePaths.h"

#include <filesystem>

namespace {

bool IsFile(const std::string& path) {
    std::error_code error;
    // The error_code overload reports a failed check as false instead of throwing.
    return std::filesystem::is_regular_file(path, error);
}

// where: "the main database", or a path as PathInMessage gives it.
void CheckColumns(TADOQuery& query, const std::string& where) {
    // Both the main and the filter-set tables are checked, so a row never lands in a table of
    // another shape.
    if (query.FieldCount() != FilterSetColumns)
        throw EDatabaseError("Table Filters of " + where + " has " + std::to_string(query.FieldCount()) +
                             " columns instead of " + std::to_string(FilterSetColumns));
}

// Closes the filter-set connection on every way out.
class FilterSetConnection {
public:
    explicit FilterSetConnection(const std::string& path) : module_(DataModule()) { module_.ConnectFilterSet(path); }
    // Declared after this object, a TTransaction is destroyed before it, so its work on the
    // filter-set connection ends before the connection closes.
    ~FilterSetConnection() { module_.daConnectFilters.Close(); }
    FilterSetConnection(const FilterSetConnection&) = delete;
    FilterSetConnection& operator=(const FilterSetConnection&) = delete;

private:
    TDataMod& module_;
};

void AppendRow(TADOQuery& target, const FilterSetRow& row) {
    // The row must hold at least FilterSetColumns texts; each goes into the field of the same
    // position.
    target.Append();
    for (int column = 0; column < FilterSetColumns; ++column)
        target.Fields(column).SetAsString(row[static_cast<size_t>(column)]);
    target.Post();
}

}  // namespace

std::string FilterSetTemplatePath() { return ProgramFileFolder() + "/Data/Filters_Data.mdb"; }

std::vector<FilterSetRow> ReadFilterSetRows(const std::string& path) {
    if (!IsFile(path)) throw EFileError("Cannot find file:  " + PathInMessage(path));
    TDataMod& module = DataModule();
    FilterSetConnection connection(path);
    TADOQuery& source = module.QueFilters2;
    source.Close();
    source.SetSQL("select * from Filters");
    source.Open();
    // A wrong column count throws here, and the connection's destructor still closes the
    // filter-set database.
    CheckColumns(source, PathInMessage(path));
    std::vector<FilterSetRow> rows;
    rows.reserve(static_cast<size_t>(source.RecordCount()));
    for (source.First(); !source.Eof(); source.Next()) {
        FilterSetRow row;
        row.reserve(FilterSetColumns);
        for (int column = 0; column < FilterSetColumns; ++column) row.push_back(source.Fields(column).AsString());
        rows.push_back(std::move(row));
    }
    source.Close();
    return rows;
}

void ReplaceMainFilters(const std::vector<FilterSetRow>& rows) {
    TDataMod& module = DataModule();
    // QueFilters is closed before the rows change and is left closed for the caller to reopen.
    module.QueFilters.Close();
    TADOQuery& target = module.tmpQuery;
    target.Close();
    TTransaction transaction(module.daConnect);
    target.SetSQL("delete from Filters");
    // Deleting and appending happen in the same transaction, so a failed append or column check
    // leaves the old rows once the transaction is left without Commit.
    target.ExecSQL();
    target.Close();
    target.SetSQL("select * from Filters");
    target.Open();
    CheckColumns(target, "the main database");
    for (const FilterSetRow& row : rows) AppendRow(target, row);
    target.Close();
    transaction.Commit();
}

void WriteFilterSetDatabase(const std::string& path) {
    TDataMod& module = DataModule();
    FilterSetConnection connection(path);
    TADOQuery& source = module.tmpQuery;
    source.Close();
    source.SetSQL("select * from Filters");
    source.Open();
    // The main table is checked before the filter-set table is emptied.
    CheckColumns(source, "the main database");

    TADOQuery& target = module.QueFilters2;
    TTransaction transaction(module.daConnectFilters);
    target.Close();
    target.SetSQL("delete from Filters");
    target.ExecSQL();
    target.Close();
    target.SetSQL("select * from Filters");
    target.Open();
    CheckColumns(target, PathInMessage(path));
    // One row buffer is sized once and overwritten for each record.
    FilterSetRow row(FilterSetColumns);
    for (source.First(); !source.Eof(); source.Next()) {
        for (int column = 0; column < FilterSetColumns; ++column)
            row[static_cast<size_t>(column)] = source.Fields(column).AsString();
        AppendRow(target, row);
    }
    target.Close();
    transaction.Commit();
    source.Close();
}

// The filter-set file is read whole and closed before the main table is touched, so a bad file
// changes nothing.
void ReadFilterSetDatabase(const std::string& path) { ReplaceMainFilters(ReadFilterSetRows(path)); }

bool SaveFilterSet() {
    const std::string templatePath = FilterSetTemplatePath();
    // The template is written even when there is no lottery folder to copy it into.
    WriteFilterSetDatabase(templatePath);
    // Without a current lottery there is no folder to keep the set in.
    if (LotteryPath.empty()) return false;
    try {
        // LotteryPath is joined with no separator, so it must end in one. Only a copy error
        // becomes false; a database error from the write above propagates.
        CopyFileReplacing(templatePath, LotteryPath + "Filters_Data.mdb");
    } catch (const EFileError&) {
        return false;
    }
    return true;
}

void LoadFilterSet(const std::string& path) {
    // Checked here so a missing file raises Exception, not the EFileError of ReadFilterSetRows.
    if (!IsFile(path)) throw Exception("Cannot find file:  " + PathInMessage(path));
    ReadFilterSetDatabase(path);
}

std::string LotteryPositionsText() {
    const int count = CurrentLotteryName == "Wild Card 2" ? 5 : BallsPerDrawing;
    std::string text;
    for (int position = 1; position <= count; ++position) {
        // Blanks go only between numbers: 6 positions give "1 2 3 4 5 6", 0 give "".
        if (!text.empty()) text += ' ';
        text += std::to_string(position);
    }
    return text;
}

void ResetFilterPositions() {
    TDataMod& module = DataModule();
    TADOQuery& query = module.tmpQuery;
    query.Close();
    // With no where clause the update sets every row; the text goes in as a parameter rather than
    // being pasted into the SQL.
    query.SetSQL("update Filters set IncludePos = :IncludePos");
    query.SetParam(":IncludePos", LotteryPositionsText());
    query.ExecSQL();
    query.Close();
}
