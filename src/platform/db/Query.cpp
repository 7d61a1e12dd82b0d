// Opening, closing, the cursor, fields and observers of a query.
#include "platform/db/Query.h"

#include "platform/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/SelectShape.h"
#include "platform/db/SqliteCall.h"
#include "platform/text/Convert.h"

#include <algorithm>

namespace {

// The name of the rowid column added to updatable results; never a field.
constexpr const char* kRowidColumn = "\"tavelium$rowid\"";

// Strips one leading ':', '@' or '$' and upper-cases the rest, so SetParam("id") and ":Id" in the
// SQL text both meet at the key "ID".
std::string ParamKey(const std::string& name) {
    const bool prefixed = !name.empty() && (name[0] == ':' || name[0] == '@' || name[0] == '$');
    return UpperCase(prefixed ? name.substr(1) : name);
}

// SQLite's column metadata calls give null for an expression column; turning that into "" lets an
// expression compare unequal to any real table or origin name.
const char* Text(const char* text) { return text ? text : ""; }

}  // namespace

TValue TField::Value() const { return owner_->CurrentValue(index_); }

void TField::SetValue(const TValue& value) { owner_->SetCurrentValue(index_, value); }

// Attaching through SetConnection registers the query with the connection, so that closing the
// connection can reach it.
TADOQuery::TADOQuery(std::string name, TADOConnection* connection) : Name(std::move(name)) {
    SetConnection(connection);
}

TADOQuery::~TADOQuery() {
    // No notifications from a query that is going away.
    CloseRows();
    // Detaching keeps the connection from holding a pointer to a destroyed query when it later
    // closes its queries.
    if (connection_) connection_->Detach(this);
}

void TADOQuery::SetConnection(TADOConnection* connection) {
    // Setting the same connection again is a no-op, so the open result survives; any other change
    // first closes it, with a notification.
    if (connection == connection_) return;
    Close();
    if (connection_) connection_->Detach(this);
    connection_ = connection;
    if (connection_) connection_->Attach(this);
}

void TADOQuery::SetSQL(const std::string& sql) {
    sql_ = sql;
    // Bound parameters belong to one SQL text, so a new text starts with none; stale_ makes the
    // next Open rerun even while the result is active.
    params_.clear();
    stale_ = true;
}

void TADOQuery::SetParam(const std::string& name, const TValue& value) {
    // stale_ makes a later Open rerun the text with the new value instead of returning early on an
    // active result.
    params_[ParamKey(name)] = value;
    stale_ = true;
}

void TADOQuery::BindParams(sqlite3_stmt* stmt) const {
    sqlite3* handle = sqlite3_db_handle(stmt);
    // Every parameter slot is bound, 1-based; an unnamed "?" or a name without a SetParam value
    // gets a null TValue.
    for (int i = 1; i <= sqlite3_bind_parameter_count(stmt); ++i) {
        const char* name = sqlite3_bind_parameter_name(stmt, i);
        const auto found = name ? params_.find(ParamKey(name)) : params_.end();
        db::Bind(handle, stmt, i, found != params_.end() ? found->second : TValue());
    }
}

void TADOQuery::Open() {
    // Open on an open result whose SQL text changed runs the new text, as a
    // Close before the change would have.
    if (active_ && !stale_) return;
    // CloseRows sends no notification, so on failure observers hear only if they had been showing
    // an open result.
    const bool wasActive = active_;
    CloseRows();
    try {
        OpenRows();
    } catch (...) {
        if (wasActive) NotifyChanged();
        throw;
    }
    NotifyChanged();
}

void TADOQuery::OpenRows() {
    // Everything is built in locals and stored only after the last row is read, so a failure
    // leaves the query closed, as CloseRows left it.
    if (!connection_) Fail("No connection");
    sqlite3* handle = connection_->Handle();

    db::Statement statement(handle, sql_);
    if (!statement) Fail("The SQL text is empty");
    const int columns = sqlite3_column_count(statement.get());
    if (columns == 0) Fail("CommandText does not return a result set");

    std::vector<std::string> names;
    std::vector<std::string> origins;
    // Column 0's table and schema are the candidate; any column from elsewhere, or with no origin,
    // clears it in the loop below.
    std::string table = Text(sqlite3_column_table_name(statement.get(), 0));
    std::string schema = Text(sqlite3_column_database_name(statement.get(), 0));
    for (int c = 0; c < columns; ++c) {
        names.push_back(Text(sqlite3_column_name(statement.get(), c)));
        origins.push_back(Text(sqlite3_column_origin_name(statement.get(), c)));
        // An expression, or a column of another table, makes the result read-only.
        if (origins.back().empty() || table != Text(sqlite3_column_table_name(statement.get(), c)) ||
            schema != Text(sqlite3_column_database_name(statement.get(), c)))
            table.clear();
    }

    // Each row of an updatable result carries its table rowid in a hidden last
    // column; a text that does not take it (joins) stays read-only, and so does
    // a subquery or view, whose rowid has no table behind it.
    int rowidColumn = -1;
    // PlainSelectColumnsEnd gives where the select list ends, or npos when the text is not a plain
    // select, which keeps the result read-only.
    const size_t position = table.empty() ? std::string::npos : db::PlainSelectColumnsEnd(sql_);
    if (position != std::string::npos) {
        const std::string withRowid =
            sql_.substr(0, position) + ", rowid AS " + kRowidColumn + " " + sql_.substr(position);
        db::Statement keyed;
        try {
            // A rewritten text that fails to prepare is not an error; the original statement is
            // used and the result stays read-only.
            keyed = db::Statement(handle, withRowid);
        } catch (const EDatabaseError&) {
        }
        // The rowid is accepted only when exactly one column was added and SQLite reports it from
        // the same table and schema, which a view or subquery does not.
        if (keyed && sqlite3_column_count(keyed.get()) == columns + 1 &&
            table == Text(sqlite3_column_table_name(keyed.get(), columns)) &&
            schema == Text(sqlite3_column_database_name(keyed.get(), columns))) {
            statement = std::move(keyed);
            rowidColumn = columns;
        }
    }
    if (rowidColumn < 0) table.clear();

    BindParams(statement.get());
    std::vector<std::vector<TValue>> rows;
    std::vector<int64_t> rowids;
    int rc;
    // Each row's cells go to rows and its rowid to rowids; a read-only result stores 0 as the
    // rowid.
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        std::vector<TValue>& row = rows.emplace_back();
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) row.push_back(db::ReadColumn(statement.get(), c));
        rowids.push_back(rowidColumn < 0 ? 0 : sqlite3_column_int64(statement.get(), rowidColumn));
    }
    // A step error discards the rows read so far and raises.
    if (rc != SQLITE_DONE) db::RaiseError(handle);

    MakeFields(names);
    originColumns_ = std::move(origins);
    table_ = std::move(table);
    tableSchema_ = std::move(schema);
    rows_ = std::move(rows);
    rowids_ = std::move(rowids);
    // The rowid-alias lookup belongs to the old table, so it is marked as not looked up.
    rowidAliasField_ = -2;
    active_ = true;
    stale_ = false;
    state_ = TDataSetState::dsBrowse;
    // On a non-empty result the cursor is on row 1 with Bof set; Eof is set only when there are no
    // rows.
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
}

void TADOQuery::MakeFields(const std::vector<std::string>& names) {
    const int count = static_cast<int>(names.size());
    // Field objects are reused by position, so references taken before stay valid.
    while (FieldCount() > count) {
        spareFields_.push_back(std::move(fields_.back()));
        fields_.pop_back();
    }
    while (FieldCount() < count) {
        if (!spareFields_.empty()) {
            fields_.push_back(std::move(spareFields_.back()));
            spareFields_.pop_back();
        } else {
            fields_.push_back(std::unique_ptr<TField>(new TField(this, FieldCount(), {})));
        }
    }
    // Names are rewritten every time, since a reused field may now sit over a different column.
    for (int i = 0; i < count; ++i) fields_[i]->name_ = names[i];
}

void TADOQuery::Close() {
    // Closing a closed query sends no notification.
    if (!active_) return;
    CloseRows();
    NotifyChanged();
}

void TADOQuery::CloseRows() {
    // Cached INSERT/UPDATE/DELETE statements name the old table, so they are finalized; the field
    // objects are kept so references to them stay valid.
    FinalizeStatements();
    active_ = false;
    state_ = TDataSetState::dsInactive;
    table_.clear();
    rows_.clear();
    rowids_.clear();
    // A pending append or edit is dropped without being written.
    editBuffer_.clear();
    editChanged_.clear();
    current_ = -1;
    eof_ = bof_ = true;
}

void TADOQuery::ConnectionClosing() { Close(); }

int TADOQuery::ExecSQL() {
    if (!connection_) Fail("No connection");
    sqlite3* handle = connection_->Handle();
    // Each statement of the text runs in turn; tail points just past the one prepared, and an open
    // result is neither read nor changed.
    const char* next = sql_.c_str();
    const char* end = next + sql_.size();
    int changed = 0;
    while (next < end) {
        const char* tail = nullptr;
        db::Statement statement(handle, next, static_cast<int>(end - next), &tail);
        next = tail;
        if (!statement) continue;  // blanks or a comment
        BindParams(statement.get());
        const int64_t before = sqlite3_total_changes64(handle);
        db::RunToEnd(handle, statement.get());
        // sqlite3_changes keeps the count of the last INSERT/UPDATE/DELETE, so a
        // statement that changed nothing must not repeat it.
        if (sqlite3_total_changes64(handle) != before) changed += sqlite3_changes(handle);
    }
    return changed;
}

void TADOQuery::Requery() {
    CheckActive();
    CheckBrowseMode();
    // Requery posts a pending edit first; on row 5 of 10, a result of 3 rows puts the cursor on
    // row 3, and RecNo 0 or 1 stays on the first row with Bof set.
    const int recNo = RecNo();
    CloseRows();
    try {
        OpenRows();
    } catch (...) {
        NotifyChanged();
        throw;
    }
    if (recNo > 1 && !rows_.empty()) {
        current_ = std::min(recNo, RecordCount()) - 1;
        bof_ = eof_ = false;
    }
    NotifyChanged();
}

// Cursor

int TADOQuery::RecNo() const { return active_ && current_ >= 0 ? current_ + 1 : 0; }

void TADOQuery::First() {
    CheckActive();
    CheckBrowseMode();
    // MoveTo notifies only when the row changes; Bof and Eof are set here either way.
    MoveTo(rows_.empty() ? -1 : 0);
    bof_ = true;
    eof_ = rows_.empty();
}

void TADOQuery::Last() {
    CheckActive();
    CheckBrowseMode();
    // On an empty result this moves to -1 and leaves both Eof and Bof set.
    MoveTo(RecordCount() - 1);
    eof_ = true;
    bof_ = rows_.empty();
}

void TADOQuery::Next() { MoveBy(1); }

void TADOQuery::Prior() { MoveBy(-1); }

void TADOQuery::MoveBy(int distance) {
    CheckActive();
    CheckBrowseMode();
    // Moving past an end that is already reached, or by 0, changes nothing, including the flags.
    if ((distance > 0 && eof_) || (distance < 0 && bof_) || distance == 0 || rows_.empty()) return;
    bof_ = eof_ = false;
    // The sum is taken in 64 bits so a large distance cannot overflow; on row index 8 of 10,
    // MoveBy(5) gives 13, clamped to 9 with Eof set.
    int64_t target = static_cast<int64_t>(current_) + distance;
    if (target >= RecordCount()) {
        target = RecordCount() - 1;
        eof_ = true;
    } else if (target < 0) {
        target = 0;
        bof_ = true;
    }
    MoveTo(static_cast<int>(target));
}

void TADOQuery::SetRecNo(int recNo) {
    CheckActive();
    CheckBrowseMode();
    if (rows_.empty()) return;
    // Out-of-range numbers clamp: 0 goes to row 1 and 99 on 10 rows to row 10, and both flags are
    // cleared.
    MoveTo(std::clamp(recNo, 1, RecordCount()) - 1);
    bof_ = eof_ = false;
}

void TADOQuery::MoveTo(int row) {
    if (row == current_) return;
    current_ = row;
    NotifyCurrent();
}

void TADOQuery::CheckActive() const {
    if (!active_) Fail("Cannot perform this operation on a closed dataset");
}

void TADOQuery::CheckBrowseMode() {
    // Moving posts a pending row first; a failing Post raises and the cursor does not move.
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) Post();
}

void TADOQuery::Fail(const std::string& message) const {
    // The query's Name, when set, prefixes the message so errors from different queries can be
    // told apart.
    throw EDatabaseError(Name.empty() ? message : Name + ": " + message);
}

// Fields

TField& TADOQuery::Fields(int index) {
    if (index < 0 || index >= FieldCount()) Fail("Field index out of range");
    return *fields_[index];
}

TField* TADOQuery::FindField(const std::string& name) {
    for (auto& field : fields_)
        if (SameText(field->FieldName(), name)) return field.get();
    return nullptr;
}

TField& TADOQuery::FieldByName(const std::string& name) {
    TField* field = FindField(name);
    if (!field) Fail("Field '" + name + "' not found");
    return *field;
}

std::vector<std::string> TADOQuery::FieldNames() const {
    std::vector<std::string> names;
    for (const auto& field : fields_) names.push_back(field->FieldName());
    return names;
}

const TValue& TADOQuery::CurrentValue(int column) const {
    // A reference to one static null serves every out-of-range or closed read, so callers always
    // get a valid reference.
    static const TValue null;
    if (!active_ || current_ < 0 || column < 0 || column >= FieldCount()) return null;
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) return editBuffer_[column];
    return rows_[current_][column];
}

const TValue& TADOQuery::CellValue(int row, int column) const {
    static const TValue null;
    if (!active_ || row < 0 || row >= RecordCount() || column < 0 || column >= FieldCount()) return null;
    // While active, a state other than dsBrowse means edit or insert, so the current row shows its
    // pending values.
    if (row == current_ && state_ != TDataSetState::dsBrowse) return editBuffer_[column];
    return rows_[row][column];
}

void OpenEmptiedTable(TADOQuery& query, const std::string& table) {
    // The table name is pasted into the SQL text as given; setting the text marks it stale so Open
    // runs the select anew.
    query.Close();
    query.SetSQL("delete from " + table);
    query.ExecSQL();
    query.Close();
    query.SetSQL("select * from " + table);
    query.Open();
}
