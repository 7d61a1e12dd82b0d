/*
 * Wraps a SQLite handle as a connection that opens the database named by the Data Source part of
 * its connection string. It keeps a list of attached queries and tells each one when it closes.
 * TTransaction and TCommitScope are scope guards over BEGIN, COMMIT and ROLLBACK. The first rolls
 * back unless Commit ran; the second commits only what it began itself and rolls back when that
 * commit fails.
 */
#include "platform/db/Connection.h"

#include "platform/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/SqliteCall.h"
#include "platform/text/Convert.h"
#include "platform/text/MessagePaths.h"

#include <algorithm>

namespace {

constexpr int kBusyTimeoutMs = 5000;

}  // namespace

TADOConnection::TADOConnection(std::string name) : Name(std::move(name)) {}

TADOConnection::~TADOConnection() {
    Close();
    // Every query still attached is left without a connection pointer once this object is gone.
    for (TADOQuery* query : queries_) query->connection_ = nullptr;
}

void TADOConnection::SetConnectionString(const std::string& text) {
    if (text == connectionString_) return;
    // A new database: whatever was open belongs to the old one.
    Close();
    connectionString_ = text;
}

std::string TADOConnection::DatabasePath() const {
    size_t start = 0;
    // Parts are split at ';', and the loop passes once beyond the last ';', so a string without
    // one is still read as one part. The first Data Source part wins. Example: "x=1; Data Source =
    // \"/a/b.db\"" gives /a/b.db.
    while (start <= connectionString_.size()) {
        size_t end = connectionString_.find(';', start);
        if (end == std::string::npos) end = connectionString_.size();
        const std::string part = connectionString_.substr(start, end - start);
        const size_t equals = part.find('=');
        if (equals != std::string::npos && SameText(Trim(part.substr(0, equals)), "Data Source")) {
            std::string value = Trim(part.substr(equals + 1));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            return value;
        }
        start = end + 1;
    }
    return {};
}

void TADOConnection::Open() {
    if (handle_) return;
    const std::string path = DatabasePath();
    const std::string context = "Cannot open database \"" + PathInMessage(path) + "\"";
    // SQLite would open a temporary database for an empty name.
    if (path.empty()) throw EDatabaseError(context + ": no Data Source in the connection string");

    sqlite3* handle = nullptr;
    // FULLMUTEX serializes use of the handle across threads. Without SQLITE_OPEN_CREATE, a missing
    // file fails here instead of becoming a new empty database.
    const int rc = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    try {
        // sqlite3_open_v2 can hand back a handle even when it fails; the catch below closes it.
        if (rc != SQLITE_OK) db::RaiseError(handle, context);
        sqlite3_busy_timeout(handle, kBusyTimeoutMs);
        // Reading the schema is what tells a database from any other file.
        if (sqlite3_exec(handle, "select count(*) from sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
            db::RaiseError(handle, context);
        // Row-by-row appends stay fast; the rollback journal stays (the files
        // are copied as files once disconnected).
        if (sqlite3_exec(handle, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK)
            db::RaiseError(handle, context);
    } catch (...) {
        sqlite3_close_v2(handle);
        throw;
    }
    handle_ = handle;
}

void TADOConnection::Close() {
    if (!handle_) return;
    // Queries may detach themselves while they close.
    const std::vector<TADOQuery*> queries = queries_;
    for (TADOQuery* query : queries) query->ConnectionClosing();
    sqlite3_close_v2(handle_);  // rolls back an open transaction
    handle_ = nullptr;
}

void TADOConnection::BeginTrans() { Execute("BEGIN"); }
void TADOConnection::CommitTrans() { Execute("COMMIT"); }
void TADOConnection::RollbackTrans() { Execute("ROLLBACK"); }

// sqlite3_get_autocommit is zero only inside an open transaction; a closed connection counts as
// none.
bool TADOConnection::InTransaction() const { return handle_ && !sqlite3_get_autocommit(handle_); }

void TADOConnection::Execute(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(Handle(), sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // The message from sqlite3_exec is preferred; sqlite3_free accepts the null it gets when
        // none was set.
        const std::string reason = message ? message : sqlite3_errmsg(handle_);
        sqlite3_free(message);
        throw EDatabaseError(reason);
    }
}

sqlite3* TADOConnection::Handle() const {
    if (!handle_) {
        throw EDatabaseError((Name.empty() ? std::string() : Name + ": ") +
                             "The connection to the database is not open");
    }
    return handle_;
}

void TADOConnection::Attach(TADOQuery* query) {
    // Attaching twice keeps a single entry, so one Detach removes the query completely.
    if (std::find(queries_.begin(), queries_.end(), query) == queries_.end()) queries_.push_back(query);
}

void TADOConnection::Detach(TADOQuery* query) { std::erase(queries_, query); }

TTransaction::TTransaction(TADOConnection& connection) : connection_(connection) { connection_.BeginTrans(); }

TTransaction::~TTransaction() {
    // Nothing is rolled back after Commit, or when the transaction has already ended, for example
    // through a ROLLBACK run elsewhere or a closed connection.
    if (done_ || !connection_.InTransaction()) return;
    try {
        connection_.RollbackTrans();
    } catch (...) {
        // Leaving a scope must not throw; the connection rolls back when it closes.
    }
}

void TTransaction::Commit() {
    connection_.CommitTrans();
    done_ = true;
}

TCommitScope::TCommitScope(TADOConnection& connection) : connection_(connection) {
    // Joins an outer transaction instead of nesting, so only the scope that issued BEGIN commits;
    // on a closed connection it does nothing.
    if (!connection_.Connected() || connection_.InTransaction()) return;
    connection_.BeginTrans();
    began_ = true;
}

TCommitScope::~TCommitScope() {
    if (!began_ || !connection_.InTransaction()) return;
    try {
        connection_.CommitTrans();
    } catch (...) {
        try {
            connection_.RollbackTrans();
        } catch (...) {
        }
    }
}
