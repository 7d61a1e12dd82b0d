#pragma once
// Small helpers over the SQLite C API shared by the connection and the queries.
#include "platform/db/Value.h"

#include <sqlite3.h>

#include <string>

namespace db {

// Owns a prepared statement; finalizes it when it goes.
class Statement {
public:
    Statement() = default;
    // Prepares the first statement of sql; *tail (when given) receives the rest.
    // Raises EDatabaseError with SQLite's message when it does not compile.
    Statement(sqlite3* handle, const std::string& sql, const char** tail = nullptr);
    Statement(sqlite3* handle, const char* sql, int length, const char** tail);
    ~Statement();
    Statement(Statement&& other) noexcept : stmt_(other.stmt_) { other.stmt_ = nullptr; }
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Binds value at a 1-based position (texts keep their bytes).
void Bind(sqlite3* handle, sqlite3_stmt* stmt, int position, const TValue& value);
// The value of a result column of the current step.
TValue ReadColumn(sqlite3_stmt* stmt, int column);

// Steps a statement that returns no rows (or whose rows are skipped) to its end,
// then resets it. Raises EDatabaseError with SQLite's message.
void RunToEnd(sqlite3* handle, sqlite3_stmt* stmt);

// "name" with embedded quotes doubled.
std::string QuoteIdentifier(const std::string& name);

[[noreturn]] void RaiseError(sqlite3* handle, const std::string& context = {});

}  // namespace db
