#pragma once
// A table model over a dataset query: one column per field (titled with the field
// name unless a title is set), one row per row of the query's buffer, texts as
// the program holds them. One field can be shown as a check box over its "1"/"0"
// text. The model follows the dataset through its observer calls.
#include "platform/db/Query.h"

#include <QAbstractTableModel>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class TDataSetModel : public QAbstractTableModel, private TDataSetObserver {
    Q_OBJECT
public:
    explicit TDataSetModel(TADOQuery* dataSet, QObject* parent = nullptr);
    ~TDataSetModel() override;

    TADOQuery* DataSet() const { return dataSet_; }

    // Columns are addressed by field name, letter case ignored.
    std::string FieldName(int column) const;
    int ColumnOfField(const std::string& fieldName) const;  // -1 when absent
    void SetColumnTitle(const std::string& fieldName, const std::string& title);
    // The field's cells in a bold font.
    void SetColumnBold(const std::string& fieldName);

    // The field shown as a check box ("" for none). A tick first makes its row
    // the dataset's current row, then hands the new text ("1" or "0") to the
    // update handler; when there is none, or it returns false, the model writes
    // the text to the row and posts it.
    using CheckBoxUpdate = std::function<bool(const std::string& newText)>;
    void SetCheckBoxField(const std::string& fieldName);
    void SetCheckBoxUpdate(CheckBoxUpdate handler) { checkUpdate_ = std::move(handler); }

    // True while the dataset is telling the model of a change: a view must not
    // move the dataset's cursor then.
    bool InDataSetCall() const { return inDataSetCall_ > 0; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The dataset's current row (0-based; -1 when there is none) after a cursor
    // move or a change of rows.
    void CurrentRowChanged(int row);

private:
    void DataSetChanged(TADOQuery& dataSet) override;
    void RowInserted(TADOQuery& dataSet, int row) override;
    void RowRemoved(TADOQuery& dataSet, int row) override;
    void RowChanged(TADOQuery& dataSet, int row) override;
    void CurrentChanged(TADOQuery& dataSet) override;

    void Reload();
    void ReportCurrent();
    bool IsCheckColumn(int column) const;

    struct NoCase {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    TADOQuery* dataSet_;
    // What the views were last told, kept apart from the dataset so that the
    // model stays consistent between a change and its notification.
    int rows_ = 0;
    std::vector<std::string> columns_;
    std::map<std::string, std::string, NoCase> titles_;
    std::set<std::string, NoCase> bold_;
    std::string checkField_;
    CheckBoxUpdate checkUpdate_;
    int inDataSetCall_ = 0;
};
