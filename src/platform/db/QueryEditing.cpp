// Append, Edit, Post, Cancel and Delete of a query's current row.
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/SqliteCall.h"
#include "platform/text/Convert.h"

#include <algorithm>

namespace {

bool Editing(TDataSetState state) { return state == TDataSetState::dsEdit || state == TDataSetState::dsInsert; }

}  // namespace

// A closed query fails with the closed-dataset error before the read-only check.
void TADOQuery::CheckCanModify() const {
    CheckActive();
    if (!CanModify()) Fail("Cannot modify a read-only dataset");
}

void TADOQuery::SetCurrentValue(int column, const TValue& value) {
    CheckActive();
    if (!Editing(state_)) Fail("Dataset not in edit or insert mode");
    if (column < 0 || column >= FieldCount()) Fail("Field index out of range");
    editBuffer_[column] = value;
    // Only flagged columns go into the INSERT or UPDATE, so a column set to its old value is still
    // written.
    editChanged_[column] = true;
}

void TADOQuery::Append() {
    CheckCanModify();
    CheckBrowseMode();
    // Remembered so that Cancel can return the cursor to where it was before the append.
    rowBeforeAppend_ = current_;
    // A placeholder row of nulls with rowid 0 stands in the buffer until Post stores the real
    // values and rowid.
    rows_.emplace_back(FieldCount());
    rowids_.push_back(0);
    editBuffer_.assign(FieldCount(), TValue());
    editChanged_.assign(FieldCount(), false);
    state_ = TDataSetState::dsInsert;
    current_ = RecordCount() - 1;
    bof_ = eof_ = false;
    NotifyInserted(current_);
    NotifyCurrent();
}

void TADOQuery::Edit() {
    CheckCanModify();
    // Already editing keeps the pending changes instead of reloading the row.
    if (Editing(state_)) return;
    // Editing an empty dataset starts a new row instead.
    if (rows_.empty()) {
        Append();
        return;
    }
    // The edit buffer starts as a copy of the current row, so unset columns keep their values on
    // Post.
    editBuffer_ = rows_[current_];
    editChanged_.assign(FieldCount(), false);
    state_ = TDataSetState::dsEdit;
}

void TADOQuery::Post() {
    CheckCanModify();
    // In dsBrowse Post only checks that the result is open and writable.
    if (state_ == TDataSetState::dsInsert)
        PostInsert();
    else if (state_ == TDataSetState::dsEdit)
        PostEdit();
}

std::string TADOQuery::QualifiedTable() const {
    return db::QuoteIdentifier(tableSchema_) + "." + db::QuoteIdentifier(table_);
}

// The fields set in the edit buffer; of two fields over one table column, the later.
std::vector<int> TADOQuery::ChangedColumns() const {
    std::vector<int> columns;
    for (int i = 0; i < FieldCount(); ++i) {
        if (!editChanged_[i]) continue;
        // Two fields over one table column, compared case-insensitively, keep the first one's
        // place but the later one's index: set fields 0 and 2 over "name" give {2}.
        const auto same = std::find_if(columns.begin(), columns.end(),
                                       [&](int c) { return SameText(originColumns_[c], originColumns_[i]); });
        if (same != columns.end())
            *same = i;
        else
            columns.push_back(i);
    }
    return columns;
}

// The field over the table's INTEGER PRIMARY KEY (its rowid under another name), or -1.
int TADOQuery::RowidAliasField() {
    // The answer is cached per open result; OpenRows resets it to -2.
    if (rowidAliasField_ != -2) return rowidAliasField_;
    rowidAliasField_ = -1;
    sqlite3* handle = connection_->Handle();
    db::Statement info(handle, "PRAGMA " + db::QuoteIdentifier(tableSchema_) + ".table_info(" +
                                   db::QuoteIdentifier(table_) + ")");
    int keys = 0;
    std::string key;
    std::string keyType;
    while (sqlite3_step(info.get()) == SQLITE_ROW) {
        // In the table_info rows, column 5 is the key position, 1 the name and 2 the declared
        // type; non-key columns are skipped.
        if (sqlite3_column_int(info.get(), 5) == 0) continue;
        ++keys;
        key = db::ReadColumn(info.get(), 1).AsString();
        keyType = db::ReadColumn(info.get(), 2).AsString();
    }
    // A composite key, no key, or a type other than INTEGER is not a rowid alias.
    if (keys != 1 || !SameText(keyType, "INTEGER")) return rowidAliasField_;
    // When several fields show the key column, the last one is used.
    for (int i = 0; i < FieldCount(); ++i)
        if (SameText(originColumns_[i], key)) rowidAliasField_ = i;
    return rowidAliasField_;
}

void TADOQuery::PostInsert() {
    sqlite3* handle = connection_->Handle();
    const std::vector<int> columns = ChangedColumns();
    std::string sql = "INSERT INTO " + QualifiedTable();
    // An append with no field set inserts the table's defaults; otherwise the columns follow
    // ChangedColumns' order, one "?" each.
    if (columns.empty()) {
        sql += " DEFAULT VALUES";
    } else {
        std::string names;
        std::string marks;
        for (int c : columns) {
            if (!names.empty()) {
                names += ',';
                marks += ',';
            }
            names += db::QuoteIdentifier(originColumns_[c]);
            marks += '?';
        }
        sql += " (" + names + ") VALUES (" + marks + ")";
    }
    // Statements are cached by their text, so repeated appends setting the same columns reuse one
    // prepared statement.
    sqlite3_stmt* stmt = CachedStatement(sql);
    for (size_t i = 0; i < columns.size(); ++i)
        db::Bind(handle, stmt, static_cast<int>(i) + 1, editBuffer_[columns[i]]);
    db::RunToEnd(handle, stmt);

    // If the insert raised above, the row is still pending in dsInsert; on success the new rowid
    // is kept for later edits and deletes.
    rowids_[current_] = sqlite3_last_insert_rowid(handle);
    const int alias = RowidAliasField();
    // An unset rowid-alias field shows the generated key; other unset columns keep null in the
    // buffer rather than their table defaults.
    if (alias >= 0 && !editChanged_[alias]) editBuffer_[alias] = TValue(rowids_[current_]);
    rows_[current_] = std::move(editBuffer_);
    editBuffer_.clear();
    state_ = TDataSetState::dsBrowse;
    NotifyRowChanged(current_);
}

void TADOQuery::PostEdit() {
    sqlite3* handle = connection_->Handle();
    const std::vector<int> columns = ChangedColumns();
    // An edit that set nothing writes nothing and sends no row notification.
    if (!columns.empty()) {
        std::string sql = "UPDATE " + QualifiedTable() + " SET ";
        for (size_t i = 0; i < columns.size(); ++i) {
            if (i) sql += ',';
            sql += db::QuoteIdentifier(originColumns_[columns[i]]);
            sql += "=?";
        }
        sql += " WHERE rowid=?";
        sqlite3_stmt* stmt = CachedStatement(sql);
        for (size_t i = 0; i < columns.size(); ++i)
            db::Bind(handle, stmt, static_cast<int>(i) + 1, editBuffer_[columns[i]]);
        db::Bind(handle, stmt, static_cast<int>(columns.size()) + 1, TValue(rowids_[current_]));
        db::RunToEnd(handle, stmt);
        // Zero changed rows means the rowid no longer matches; the edit stays pending in dsEdit.
        if (sqlite3_changes(handle) == 0) Fail("Row cannot be located for updating");
        const int alias = RowidAliasField();
        // Changing the INTEGER PRIMARY KEY changes the rowid, so later updates and deletes use the
        // new value.
        if (alias >= 0 && editChanged_[alias]) rowids_[current_] = editBuffer_[alias].AsLargeInt();
    }
    rows_[current_] = std::move(editBuffer_);
    editBuffer_.clear();
    state_ = TDataSetState::dsBrowse;
    if (!columns.empty()) NotifyRowChanged(current_);
}

void TADOQuery::Cancel() {
    if (state_ == TDataSetState::dsInsert) {
        const int row = current_;
        rows_.erase(rows_.begin() + row);
        rowids_.erase(rowids_.begin() + row);
        editBuffer_.clear();
        state_ = TDataSetState::dsBrowse;
        // The cursor returns to the row before the append, clamped to the rows that remain.
        current_ = rows_.empty() ? -1 : std::clamp(rowBeforeAppend_, 0, RecordCount() - 1);
        bof_ = eof_ = rows_.empty();
        NotifyRemoved(row);
        NotifyCurrent();
    } else if (state_ == TDataSetState::dsEdit) {
        const bool changed = std::find(editChanged_.begin(), editChanged_.end(), true) != editChanged_.end();
        editBuffer_.clear();
        state_ = TDataSetState::dsBrowse;
        // Observers hear only if a value was set, since only then could CellValue have shown
        // something different.
        if (changed) NotifyRowChanged(current_);
    }
}

void TADOQuery::Delete() {
    CheckCanModify();
    // Deleting a pending append only drops it; nothing has been written to the table yet.
    if (state_ == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (rows_.empty()) Fail("Cannot perform this operation on an empty dataset");
    // A pending edit is dropped before the row is deleted.
    Cancel();
    sqlite3* handle = connection_->Handle();
    sqlite3_stmt* stmt = CachedStatement("DELETE FROM " + QualifiedTable() + " WHERE rowid=?");
    db::Bind(handle, stmt, 1, TValue(rowids_[current_]));
    db::RunToEnd(handle, stmt);

    const int row = current_;
    rows_.erase(rows_.begin() + row);
    rowids_.erase(rowids_.begin() + row);
    // The cursor stays at the same position; past the end it is on the last row
    // with Eof set, so "while not Eof: Delete or Next" loops end.
    bof_ = eof_ = false;
    if (rows_.empty()) {
        current_ = -1;
        bof_ = eof_ = true;
    } else if (row >= RecordCount()) {
        current_ = RecordCount() - 1;
        eof_ = true;
    }
    NotifyRemoved(row);
    NotifyCurrent();
}

void TADOQuery::SetCellValue(int row, int column, const TValue& value) {
    CheckCanModify();
    if (row < 0 || row >= RecordCount()) Fail("Row index out of range");
    // A pending row is posted before moving, so Edit below starts from dsBrowse on the chosen row.
    CheckBrowseMode();
    MoveTo(row);
    bof_ = eof_ = false;
    Edit();
    SetCurrentValue(column, value);
    try {
        Post();
    } catch (...) {
        // A failed write drops the pending value, so the row shows what the table still holds, and
        // the error goes on to the caller.
        Cancel();
        throw;
    }
}

sqlite3_stmt* TADOQuery::CachedStatement(const std::string& sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        sqlite3* handle = connection_->Handle();
        sqlite3_stmt* stmt = nullptr;
        // The statement is prepared as persistent since it is kept and reused until the result
        // closes.
        if (sqlite3_prepare_v3(handle, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                               nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt);
            db::RaiseError(handle);
        }
        found = statements_.emplace(sql, stmt).first;
    }
    // Old bindings are cleared so every use binds afresh.
    sqlite3_clear_bindings(found->second);
    return found->second;
}

void TADOQuery::FinalizeStatements() {
    // Called by CloseRows so no cached statement outlives the result whose table it names.
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    statements_.clear();
}
