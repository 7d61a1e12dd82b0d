/*
 * Presents a TADOQuery as a flat Qt table model. It caches the row count and field names, reads
 * each cell from the dataset on demand, and as the dataset's observer turns its notifications into
 * Qt's reset, insert, remove and change signals. Each notification runs inside a TDataSetCall that
 * raises inDataSetCall_. Most notifications end by emitting CurrentRowChanged with the cursor as a
 * 0-based row, or -1 when the dataset is inactive. Titles, bold fields and one check-box field are
 * keyed by field name without regard to case. The check-box column shows "1" and other values as
 * checked and unchecked, and writes clicks back directly or through the caller's update hook.
 */
#include "platform/ui/DataSetModel.h"

#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/QtText.h"

#include <QFont>

namespace {

// Marks the span of a dataset's call into the model.
class TDataSetCall {
public:
    // A count rather than a flag: nested notifications keep it raised until the outermost returns,
    // and the destructor lowers it even when an exception unwinds.
    explicit TDataSetCall(int& depth) : depth_(depth) { ++depth_; }
    ~TDataSetCall() { --depth_; }

private:
    int& depth_;
};

const char* const kChecked = "1";
const char* const kUnchecked = "0";

}  // namespace

bool TDataSetModel::NoCase::operator()(const std::string& a, const std::string& b) const {
    return UpperCase(a) < UpperCase(b);
}

TDataSetModel::TDataSetModel(TADOQuery* dataSet, QObject* parent) : QAbstractTableModel(parent), dataSet_(dataSet) {
    if (dataSet_) {
        dataSet_->AddObserver(this);
        // An inactive dataset leaves zero rows and no columns until the next Reload.
        if (dataSet_->Active()) {
            rows_ = dataSet_->RecordCount();
            columns_ = dataSet_->FieldNames();
        }
    }
}

TDataSetModel::~TDataSetModel() {
    // Unregisters so that the dataset never calls a deleted model.
    if (dataSet_) dataSet_->RemoveObserver(this);
}

std::string TDataSetModel::FieldName(int column) const {
    return column >= 0 && column < static_cast<int>(columns_.size()) ? columns_[column] : std::string();
}

int TDataSetModel::ColumnOfField(const std::string& fieldName) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (SameText(columns_[i], fieldName)) return static_cast<int>(i);
    return -1;
}

void TDataSetModel::SetColumnBold(const std::string& fieldName) { bold_.insert(fieldName); }

void TDataSetModel::SetColumnTitle(const std::string& fieldName, const std::string& title) {
    titles_[fieldName] = title;
    const int column = ColumnOfField(fieldName);
    // The title is kept even for an absent field; the header is notified only when the field is
    // now a column.
    if (column >= 0) emit headerDataChanged(Qt::Horizontal, column, column);
}

void TDataSetModel::SetCheckBoxField(const std::string& fieldName) {
    checkField_ = fieldName;
    // Any column may change between text and check box, so the whole table is reported as changed.
    if (rows_ > 0 && !columns_.empty())
        emit dataChanged(index(0, 0), index(rows_ - 1, static_cast<int>(columns_.size()) - 1));
}

bool TDataSetModel::IsCheckColumn(int column) const {
    return !checkField_.empty() && SameText(FieldName(column), checkField_);
}

int TDataSetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TDataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const {
    if (!dataSet_ || !index.isValid() || index.row() >= rows_ || index.column() >= static_cast<int>(columns_.size()))
        return QVariant();
    const TValue& value = dataSet_->CellValue(index.row(), index.column());
    if (IsCheckColumn(index.column())) {
        // The check column answers only CheckStateRole and has no display text: "1" is checked and
        // any other value unchecked.
        if (role == Qt::CheckStateRole) return value.AsString() == kChecked ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    }
    if (role == Qt::DisplayRole) return ToQ(value.AsString());
    if (role == Qt::FontRole && bold_.count(columns_[index.column()])) {
        QFont font;
        font.setBold(true);
        return font;
    }
    return QVariant();
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and other roles get nothing; a field without a title shows its own name.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QVariant();
    const std::string field = FieldName(section);
    const auto title = titles_.find(field);
    return ToQ(title != titles_.end() ? title->second : field);
}

Qt::ItemFlags TDataSetModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (IsCheckColumn(index.column())) flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool TDataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) try {
    if (!dataSet_ || !index.isValid() || role != Qt::CheckStateRole || !IsCheckColumn(index.column()) ||
        index.row() >= rows_)
        return false;
    const std::string text = value.toInt() == static_cast<int>(Qt::Checked) ? kChecked : kUnchecked;
    // The cursor is moved to the clicked row first, so that the hook, which receives only the
    // text, acts on that row. When there is no hook or it returns false, the cell is written
    // directly.
    if (dataSet_->RecNo() != index.row() + 1) dataSet_->SetRecNo(index.row() + 1);
    if (!checkUpdate_ || !checkUpdate_(text)) dataSet_->SetCellValue(index.row(), index.column(), TValue(text));
    return true;
} catch (...) {
    // An exception is reported and the call returns false, so the view keeps the old state.
    ShowCaughtException();
    return false;
}

void TDataSetModel::Reload() {
    // Counts change only between begin and end reset, so views never read them mid-change.
    beginResetModel();
    const bool active = dataSet_ && dataSet_->Active();
    rows_ = active ? dataSet_->RecordCount() : 0;
    columns_ = active ? dataSet_->FieldNames() : std::vector<std::string>();
    endResetModel();
}

void TDataSetModel::ReportCurrent() {
    emit CurrentRowChanged(dataSet_ && dataSet_->Active() ? dataSet_->RecNo() - 1 : -1);
}

void TDataSetModel::DataSetChanged(TADOQuery&) {
    TDataSetCall call(inDataSetCall_);
    Reload();
    ReportCurrent();
}

void TDataSetModel::RowInserted(TADOQuery& dataSet, int row) {
    TDataSetCall call(inDataSetCall_);
    // Only a single insert that matches the cache is applied in place: row within 0..rows_, one
    // more record and the same fields. For example, rows_ 10, row 10 and 11 records make an
    // append. Anything else reloads.
    if (row < 0 || row > rows_ || dataSet.RecordCount() != rows_ + 1 ||
        dataSet.FieldCount() != static_cast<int>(columns_.size())) {
        Reload();
    } else {
        beginInsertRows(QModelIndex(), row, row);
        ++rows_;
        endInsertRows();
    }
    ReportCurrent();
}

void TDataSetModel::RowRemoved(TADOQuery& dataSet, int row) {
    TDataSetCall call(inDataSetCall_);
    // Mirrors the insert: the row must exist, one record fewer and the same fields, or everything
    // reloads.
    if (row < 0 || row >= rows_ || dataSet.RecordCount() != rows_ - 1 ||
        dataSet.FieldCount() != static_cast<int>(columns_.size())) {
        Reload();
    } else {
        beginRemoveRows(QModelIndex(), row, row);
        --rows_;
        endRemoveRows();
    }
    ReportCurrent();
}

void TDataSetModel::RowChanged(TADOQuery& dataSet, int row) {
    TDataSetCall call(inDataSetCall_);
    // An in-range change only repaints that row and reports no cursor; a mismatch reloads and
    // reports it.
    if (row < 0 || row >= rows_ || dataSet.RecordCount() != rows_) {
        Reload();
        ReportCurrent();
    } else if (!columns_.empty()) {
        emit dataChanged(index(row, 0), index(row, static_cast<int>(columns_.size()) - 1));
    }
}

void TDataSetModel::CurrentChanged(TADOQuery&) {
    TDataSetCall call(inDataSetCall_);
    ReportCurrent();
}
