#pragma once
// A connection to one database file. The connection string keeps the shape the
// program builds ("...;Data Source=<path>;..."); only the Data Source is used.
#include <string>
#include <vector>

struct sqlite3;
class TADOQuery;

class TADOConnection {
public:
    explicit TADOConnection(std::string name = {});
    ~TADOConnection();
    TADOConnection(const TADOConnection&) = delete;
    TADOConnection& operator=(const TADOConnection&) = delete;

    std::string Name;

    void SetConnectionString(const std::string& text);
    const std::string& ConnectionString() const { return connectionString_; }
    // The Data Source of the connection string.
    std::string DatabasePath() const;

    // Opens the existing database file (never creates one). Raises EDatabaseError
    // naming the file and the reason when it is missing or not a database.
    void Open();
    // Closes every open query of this connection, then the file.
    void Close();
    bool Connected() const { return handle_ != nullptr; }

    // Transactions: bulk appends run inside one. Nesting is not supported.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool InTransaction() const;

    // Runs one or more plain statements without parameters.
    void Execute(const std::string& sql);

    sqlite3* Handle() const;  // raises EDatabaseError when not connected

private:
    friend class TADOQuery;
    void Attach(TADOQuery* query);
    void Detach(TADOQuery* query);

    std::string connectionString_;
    sqlite3* handle_ = nullptr;
    std::vector<TADOQuery*> queries_;
};

// Commits on Commit(); rolls back when left without it (an exception on the way).
class TTransaction {
public:
    explicit TTransaction(TADOConnection& connection);
    ~TTransaction();
    void Commit();

private:
    TADOConnection& connection_;
    bool done_ = false;
};

// Row-by-row edits of one command in one transaction: what was posted is
// committed when the scope ends, also when the work ends by an exception (the
// rows passed keep their new values). Inside an open transaction, or without a
// connection, it does nothing.
class TCommitScope {
public:
    explicit TCommitScope(TADOConnection& connection);
    ~TCommitScope();
    TCommitScope(const TCommitScope&) = delete;
    TCommitScope& operator=(const TCommitScope&) = delete;

private:
    TADOConnection& connection_;
    bool began_ = false;
};
