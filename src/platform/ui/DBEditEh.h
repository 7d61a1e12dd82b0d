#pragma once
// A data-aware edit: shows one field of the current row of a data source's
// dataset and follows the dataset's cursor and changes. Read-only here (the
// program never types into it); one edit button at its right end
// (EditButtons0) runs the caller's command.
#include "platform/db/Query.h"

#include <QLineEdit>

#include <string>

class QAction;

class TDBEditEh : public QLineEdit, private TDataSetObserver {
    Q_OBJECT
public:
    explicit TDBEditEh(QWidget* parent = nullptr);
    ~TDBEditEh() override;

    // Binds the edit to a field of a data source (nullptr: shows nothing).
    void SetDataSource(TDataSource* source, const std::string& fieldName);
    TDataSource* DataSource() const { return source_; }
    const std::string& DataField() const { return field_; }

    // The ellipsis button.
    QAction* EditButtons0;

    // Shows the field of the dataset's current row again.
    void Refresh();

private:
    void DataSetChanged(TADOQuery& dataSet) override;
    void RowChanged(TADOQuery& dataSet, int row) override;
    void CurrentChanged(TADOQuery& dataSet) override;
    void Unbind();

    TDataSource* source_ = nullptr;
    TADOQuery* dataSet_ = nullptr;
    std::string field_;
};
