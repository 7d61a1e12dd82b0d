/*
 * Wraps the SQLite calls the database layer repeats. Statement owns a prepared statement from
 * prepare to finalize. Bind and ReadColumn convert between TValue and SQLite's storage types, and
 * RunToEnd drives a statement through all its steps and resets it. RaiseError turns the
 * connection's last error into EDatabaseError, which is why each helper takes the same connection
 * handle the statement was prepared on.
 */
#include "platform/db/SqliteCall.h"

#include "platform/Exceptions.h"

namespace db {

Statement::Statement(sqlite3* handle, const std::string& sql, const char** tail)
    : Statement(handle, sql.c_str(), static_cast<int>(sql.size()), tail) {}

Statement::Statement(sqlite3* handle, const char* sql, int length, const char** tail) {
    // sqlite3_finalize accepts a null statement, so this works whether or not a failed prepare
    // left one behind. Text holding no SQL at all prepares successfully with a null statement,
    // which operator bool then reports as false.
    if (sqlite3_prepare_v2(handle, sql, length, &stmt_, tail) != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        RaiseError(handle);
    }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

// Without the self-check, assigning a statement to itself would finalize it and then keep the
// dangling pointer.
Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = other.stmt_;
        other.stmt_ = nullptr;
    }
    return *this;
}

void Bind(sqlite3* handle, sqlite3_stmt* stmt, int position, const TValue& value) {
    int rc = SQLITE_OK;
    switch (value.kind()) {
    case TValue::Kind::Null: rc = sqlite3_bind_null(stmt, position); break;
    case TValue::Kind::Integer: rc = sqlite3_bind_int64(stmt, position, value.AsLargeInt()); break;
    case TValue::Kind::Real: rc = sqlite3_bind_double(stmt, position, value.AsFloat()); break;
    case TValue::Kind::Text: {
        const std::string text = value.AsString();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because text is a local
        // that dies at the end of this case. The explicit size keeps embedded zero bytes.
        rc = sqlite3_bind_text64(stmt, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    }
    if (rc != SQLITE_OK) RaiseError(handle);
}

TValue ReadColumn(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: return TValue(static_cast<int64_t>(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT: return TValue(sqlite3_column_double(stmt, column));
    case SQLITE_NULL: return TValue();
    // Both SQLITE_TEXT and SQLITE_BLOB land here. sqlite3_column_bytes is called after column_blob
    // so the size matches that form. A zero-length value may come back as a null pointer, which is
    // read as an empty string.
    default: {  // text, and blobs read as their bytes
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
        const int size = sqlite3_column_bytes(stmt, column);
        return TValue(std::string(bytes ? bytes : "", static_cast<size_t>(size)));
    }
    }
}

void RunToEnd(sqlite3* handle, sqlite3_stmt* stmt) {
    int rc;
    // Rows produced along the way are discarded.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc == SQLITE_DONE) {
        // Resetting lets the statement run again with new bindings.
        sqlite3_reset(stmt);
        return;
    }
    // The message is copied before sqlite3_reset, which reports the same failure again and may
    // touch the connection's error state.
    const std::string reason = sqlite3_errmsg(handle);
    sqlite3_reset(stmt);
    throw EDatabaseError(reason);
}

std::string QuoteIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        // Each quote is doubled, so a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void RaiseError(sqlite3* handle, const std::string& context) {
    // A null handle has no message to read, so it is reported as out of memory.
    const std::string reason = handle ? sqlite3_errmsg(handle) : "out of memory";
    throw EDatabaseError(context.empty() ? reason : context + ": " + reason);
}

}  // namespace db
