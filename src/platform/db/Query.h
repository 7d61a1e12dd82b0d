#pragma once
// A query over a connection with a static cursor: Open runs the SQL text and holds
// every row in memory; the cursor walks them; Append/Edit/Post/Delete change the
// current row in the buffer and in the table it came from.
//
// A result whose columns all come from one table (a plain "select ... from T
// where ... order by ...") is updatable; any other result is read-only and its
// editing calls raise EDatabaseError.
#include "platform/db/Value.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3_stmt;
class TADOConnection;
class TADOQuery;

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

// Told of changes so that bound controls (grids) can follow them. No call is made
// while the controls are disabled; EnableControls then sends DataSetChanged once.
class TDataSetObserver {
public:
    virtual ~TDataSetObserver() = default;
    // Opened, closed, or changed in a way that needs a full reload.
    virtual void DataSetChanged(TADOQuery& dataSet) = 0;
    virtual void RowInserted(TADOQuery& dataSet, int row) {
        (void)dataSet;
        (void)row;
        DataSetChanged(dataSet);
    }
    virtual void RowRemoved(TADOQuery& dataSet, int row) {
        (void)dataSet;
        (void)row;
        DataSetChanged(dataSet);
    }
    virtual void RowChanged(TADOQuery& dataSet, int row) {
        (void)dataSet;
        (void)row;
        DataSetChanged(dataSet);
    }
    virtual void CurrentChanged(TADOQuery& dataSet) { (void)dataSet; }
};

// A column of the current row. Reading works in every state (an empty or closed
// dataset reads null); writing needs dsEdit or dsInsert.
class TField {
public:
    const std::string& FieldName() const { return name_; }
    int Index() const { return index_; }

    TValue Value() const;
    bool IsNull() const { return Value().IsNull(); }
    std::string AsString() const { return Value().AsString(); }
    int32_t AsInteger() const { return Value().AsInteger(); }
    int64_t AsLargeInt() const { return Value().AsLargeInt(); }
    double AsFloat() const { return Value().AsFloat(); }

    void SetValue(const TValue& value);
    void SetAsString(const std::string& value) { SetValue(TValue(value)); }
    void SetAsInteger(int64_t value) { SetValue(TValue(value)); }
    void Clear() { SetValue(TValue()); }

private:
    friend class TADOQuery;
    TField(TADOQuery* owner, int index, std::string name) : owner_(owner), index_(index), name_(std::move(name)) {}
    TADOQuery* owner_;
    int index_;
    std::string name_;
};

class TADOQuery {
public:
    explicit TADOQuery(std::string name = {}, TADOConnection* connection = nullptr);
    ~TADOQuery();
    TADOQuery(const TADOQuery&) = delete;
    TADOQuery& operator=(const TADOQuery&) = delete;

    std::string Name;

    void SetConnection(TADOConnection* connection);
    TADOConnection* Connection() const { return connection_; }

    // Setting the SQL text closes nothing and forgets the bound parameters.
    void SetSQL(const std::string& sql);
    const std::string& SQL() const { return sql_; }

    // Binds ":name" in the SQL text; kept until the SQL text changes.
    void SetParam(const std::string& name, const TValue& value);

    // Runs the SQL text and holds its rows; the cursor goes to the first row.
    // Raises EDatabaseError when the statement fails or returns no result set.
    void Open();
    // Cancels a pending append or edit, then forgets the rows.
    void Close();
    bool Active() const { return active_; }
    // Runs the SQL text as a command; returns the number of rows it changed.
    int ExecSQL();
    // Close and Open again, keeping the cursor's row number where it still exists.
    void Requery();

    // Cursor. RecNo is 1-based (0 when there are no rows); Eof is true on an empty
    // dataset or after Next from the last row, Bof after Prior from the first;
    // First sets Bof and Last sets Eof. Moving while in dsEdit or dsInsert posts first.
    void First();
    void Last();
    void Next();
    void Prior();
    void MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const { return rows_.empty(); }
    int RecNo() const;
    void SetRecNo(int recNo);
    int RecordCount() const { return static_cast<int>(rows_.size()); }

    // Fields, by position or by name (letter case ignored).
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TField& Fields(int index);
    TField& FieldByName(const std::string& name);  // raises EDatabaseError
    TField* FindField(const std::string& name);
    std::vector<std::string> FieldNames() const;
    bool CanModify() const { return !table_.empty(); }

    // Editing of the current row.
    TDataSetState State() const { return state_; }
    void Append();  // a new empty row at the end becomes current (dsInsert)
    void Edit();    // dsEdit on the current row
    void Post();    // writes the pending row to the table
    void Cancel();  // forgets the pending changes (an appended row disappears)
    void Delete();  // deletes the current row from the table and the buffer

    // Bound controls.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }
    void AddObserver(TDataSetObserver* observer);
    void RemoveObserver(TDataSetObserver* observer);

    // The value at (row, column) of the buffer, for grids; row is 0-based.
    const TValue& CellValue(int row, int column) const;
    // Writes one cell of a row and posts it at once (a grid's check-box column).
    void SetCellValue(int row, int column, const TValue& value);

private:
    friend class TField;
    friend class TADOConnection;

    const TValue& CurrentValue(int column) const;
    void SetCurrentValue(int column, const TValue& value);
    void CheckActive() const;
    void CheckCanModify() const;
    void CheckBrowseMode();
    void MoveTo(int row);
    void OpenRows();
    void CloseRows();
    void MakeFields(const std::vector<std::string>& names);
    void BindParams(sqlite3_stmt* stmt) const;
    void PostInsert();
    void PostEdit();
    std::vector<int> ChangedColumns() const;
    std::string QualifiedTable() const;
    int RowidAliasField();
    sqlite3_stmt* CachedStatement(const std::string& sql);
    void FinalizeStatements();
    [[noreturn]] void Fail(const std::string& message) const;
    void NotifyChanged();
    void NotifyInserted(int row);
    void NotifyRemoved(int row);
    void NotifyRowChanged(int row);
    void NotifyCurrent();
    void ConnectionClosing();

    TADOConnection* connection_ = nullptr;
    std::string sql_;
    std::map<std::string, TValue> params_;
    bool active_ = false;
    bool stale_ = false;  // SQL text or parameters changed since Open
    TDataSetState state_ = TDataSetState::dsInactive;

    // The buffer: one vector of cells per row, and the table's rowid of each row.
    std::vector<std::unique_ptr<TField>> fields_;
    std::vector<std::unique_ptr<TField>> spareFields_;  // kept so old references stay valid
    std::vector<std::string> originColumns_;            // table column behind each field
    std::string table_;                                 // empty: read-only result
    std::string tableSchema_;                           // "main", "temp" or an attached name
    std::vector<std::vector<TValue>> rows_;
    std::vector<int64_t> rowids_;
    std::vector<TValue> editBuffer_;  // pending values of the current row
    std::vector<bool> editChanged_;
    int current_ = -1;
    int rowBeforeAppend_ = -1;
    int rowidAliasField_ = -2;  // field of the table's INTEGER PRIMARY KEY; -1 none, -2 not looked up
    bool eof_ = true;
    bool bof_ = true;

    // Prepared INSERT/UPDATE/DELETE statements of the open result, by SQL text.
    std::map<std::string, sqlite3_stmt*> statements_;

    int disableCount_ = 0;
    bool changedWhileDisabled_ = false;
    std::vector<TDataSetObserver*> observers_;
};

// A query's bound controls held still while it lives: they follow every change
// made meanwhile at once, when it ends (also by an exception).
class TControlsHeld {
public:
    explicit TControlsHeld(TADOQuery& query) : query_(query) { query_.DisableControls(); }
    ~TControlsHeld() { query_.EnableControls(); }
    TControlsHeld(const TControlsHeld&) = delete;
    TControlsHeld& operator=(const TControlsHeld&) = delete;

private:
    TADOQuery& query_;
};

// Empties the table and opens the query on it ("select * from " and its name).
void OpenEmptiedTable(TADOQuery& query, const std::string& table);

// Links a dataset to the controls that show it.
class TDataSource {
public:
    explicit TDataSource(std::string name = {}, TADOQuery* dataSet = nullptr)
        : Name(std::move(name)), DataSet(dataSet) {}
    std::string Name;
    TADOQuery* DataSet;
};

// Present for completeness of the data module; nothing uses it.
class TADOTable {
public:
    explicit TADOTable(std::string name = {}, TADOConnection* connection = nullptr)
        : Name(std::move(name)), Connection(connection) {}
    std::string Name;
    TADOConnection* Connection;
};
