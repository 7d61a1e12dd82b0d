/*
 * Couples a table view to a dataset through a TDataSetModel that it creates for each data source.
 * Column settings are kept in case-insensitive maps keyed by field name and pushed onto the
 * columns by ApplyColumns whenever a setting, the model, the font or the size changes, so they
 * outlast model resets. Widths fitted to texts come from sizeHintForColumn over a sample of rows;
 * they are cached in textWidths_, and the cache is cleared on every change of the rows. The view's
 * current row and the dataset's record number drive each other through FollowDataSet and
 * MoveDataSet, and following_ and the model's in-call state stop the echo. With kept columns, the
 * horizontal scroll bar counts columns, and scrollContentsBy, updateGeometries and scrollTo set
 * the header offset themselves.
 */
#include "platform/ui/DBGridEh.h"

#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/GridCellDelegate.h"
#include "platform/ui/QtText.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>

#include <algorithm>

// Compares upper-cased copies, so that "Name" and "NAME" share one entry in every settings map.
bool TDBGridEh::NoCase::operator()(const std::string& a, const std::string& b) const {
    return UpperCase(a) < UpperCase(b);
}

TDBGridEh::TDBGridEh(QWidget* parent) : QTableView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    // A text wider than its column is cut (and shows whole as its tooltip),
    // never wrapped onto a second line within the row.
    setWordWrap(false);
    setItemDelegate(new TGridCellDelegate(this));
    // Only a width the user drags is kept as theirs: the grid's own changes
    // and a stretched last column's follow the data and the window.
    horizontalHeader()->viewport()->installEventFilter(this);
    // Titles in another font take another width.
    horizontalHeader()->installEventFilter(this);
    // sectionResized also fires for the grid's own setColumnWidth calls. A width is stored as the
    // user's only while a mouse button is down on the header and ApplyColumns is not running. It
    // is keyed by field name so that it survives a reload.
    ConnectGuarded(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (dragging_ && !applying_ && model_) userWidths_[model_->FieldName(column)] = width;
    });
}

// The new model is built and given the stored titles, bold fields and check-box settings before
// setModel, so its first paint already shows them. The old model is deleted only after the view
// has switched away from it.
void TDBGridEh::SetDataSource(TDataSource* source) {
    source_ = source;
    TDataSetModel* old = model_;
    model_ = source && source->DataSet ? new TDataSetModel(source->DataSet, this) : nullptr;
    if (model_) {
        for (const auto& [field, title] : titles_) model_->SetColumnTitle(field, title);
        for (const std::string& field : bold_) model_->SetColumnBold(field);
        model_->SetCheckBoxField(checkField_);
        model_->SetCheckBoxUpdate(checkUpdate_);
    }
    QItemSelectionModel* oldSelection = selectionModel();
    setModel(model_);
    delete oldSelection;  // the view leaves the old one to its owner
    delete old;
    // With no model the view stays empty; there is nothing to connect or apply.
    if (!model_) return;
    // Connected after setModel, so that the header has rebuilt its sections
    // before the settings are applied again.
    ConnectGuarded(model_, &QAbstractItemModel::modelReset, this, [this] {
        // A reset can bring other fields and rows, so cached text widths are dropped and every
        // column setting is applied again.
        ForgetTextWidths();
        ApplyColumns();
    });
    // Changed rows are measured again at the next fit.
    ConnectGuarded(model_, &QAbstractItemModel::rowsInserted, this, &TDBGridEh::ForgetTextWidths);
    ConnectGuarded(model_, &QAbstractItemModel::rowsRemoved, this, &TDBGridEh::ForgetTextWidths);
    ConnectGuarded(model_, &QAbstractItemModel::dataChanged, this, &TDBGridEh::ForgetTextWidths);
    ForgetTextWidths();
    // A move of the dataset's cursor moves the view's current row; a move of the view's current
    // cell moves the cursor in turn.
    ConnectGuarded(model_, &TDataSetModel::CurrentRowChanged, this, &TDBGridEh::FollowDataSet);
    ConnectGuarded(selectionModel(), &QItemSelectionModel::currentChanged, this,
                   [this](const QModelIndex& current) { MoveDataSet(current); });
    ApplyColumns();
    const TADOQuery* dataSet = model_->DataSet();
    // RecNo counts from 1 and view rows from 0. An inactive dataset gives -1, which clears the
    // current index.
    FollowDataSet(dataSet->Active() ? dataSet->RecNo() - 1 : -1);
}

void TDBGridEh::SetColumnTitle(const std::string& fieldName, const std::string& title) {
    // The title is kept even without a model, so that a later SetDataSource applies it.
    titles_[fieldName] = title;
    if (model_) model_->SetColumnTitle(fieldName, title);
    if (!holdTitles_ || !model_) return;
    // Only this column's width follows its title, unless a column fits the room
    // the others leave.
    const int column = model_->ColumnOfField(fieldName);
    // A fitted column's room depends on every other width, so all columns are applied again, not
    // just this one.
    if (!fitField_.empty()) {
        ApplyColumns();
    } else if (column >= 0) {
        // applying_ makes sectionResized ignore this change, so it is never stored as the user's
        // width.
        applying_ = true;
        ApplyColumn(column);
        applying_ = false;
    }
}

void TDBGridEh::SetColumnBold(const std::string& fieldName) {
    bold_.insert(fieldName);
    if (model_) model_->SetColumnBold(fieldName);
    // Bold text is wider, so cached widths are dropped and measured again at the next fit.
    ForgetTextWidths();
}

void TDBGridEh::SetColumnWidth(const std::string& fieldName, int width) {
    // Kept as a least width; ApplyColumn widens the column past it to its texts and title.
    widths_[fieldName] = width;
    ApplyColumns();
}

// dragging_ follows mouse presses on the header viewport, where section edges are dragged. With
// held titles, a change of font or style in the header changes title widths, so the columns are
// applied again. The base result is returned so the events go on.
bool TDBGridEh::eventFilter(QObject* watched, QEvent* event) {
    if (watched == horizontalHeader()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) dragging_ = true;
        if (event->type() == QEvent::MouseButtonRelease) dragging_ = false;
    }
    if (watched == horizontalHeader() && holdTitles_ &&
        (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        ApplyColumns();
    return QTableView::eventFilter(watched, event);
}

void TDBGridEh::ForgetUserWidths() {
    userWidths_.clear();
    // Applies again at once, so columns fall back to their set or fitted widths.
    ApplyColumns();
}

void TDBGridEh::SetColumnVisible(const std::string& fieldName, bool visible) {
    visible_[fieldName] = visible;
    ApplyColumns();
}

void TDBGridEh::SetCheckBoxField(const std::string& fieldName, TDataSetModel::CheckBoxUpdate update) {
    checkField_ = fieldName;
    checkUpdate_ = std::move(update);
    if (model_) {
        model_->SetCheckBoxField(checkField_);
        model_->SetCheckBoxUpdate(checkUpdate_);
    }
}

void TDBGridEh::SetRowSelect(bool rowSelect) {
    setSelectionBehavior(rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void TDBGridEh::SetColumnsHoldTitles(bool hold) {
    holdTitles_ = hold;
    ApplyColumns();
}

void TDBGridEh::SetMeasuresEveryRow(bool every) {
    everyRow_ = every;
    // Drops the cached sample measures so that the next fit measures under the new rule.
    ForgetTextWidths();
    ApplyColumns();
}

int TDBGridEh::ColumnTextWidth(const std::string& fieldName) {
    const int column = model_ ? model_->ColumnOfField(fieldName) : -1;
    // Reads the cached TextWidth; an unknown or hidden field gives 0.
    return column >= 0 && !isColumnHidden(column) ? TextWidth(column) : 0;
}

std::string TDBGridEh::SelectedField() const {
    return model_ ? model_->FieldName(currentIndex().column()) : std::string();
}

void TDBGridEh::SetSelectedField(const std::string& fieldName) {
    if (!model_) return;
    const int column = model_->ColumnOfField(fieldName);
    // Keeps the current row, or row 0 when there is none. An unknown field or an empty table
    // leaves the current cell unchanged.
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    if (column >= 0 && row < model_->rowCount()) setCurrentIndex(model_->index(row, column));
}

// The first match wins: the user's width, then the set width raised to the text and title widths,
// then (with held titles) the default section size raised to the title width. Otherwise the width
// is left alone. For example, set 60, text 95 and title 70 give 95. A field without a visibility
// entry is shown, and a hidden column keeps its width.
void TDBGridEh::ApplyColumn(int column) {
    const std::string field = model_->FieldName(column);
    const auto visible = visible_.find(field);
    setColumnHidden(column, visible != visible_.end() && !visible->second);
    if (isColumnHidden(column)) return;
    const auto user = userWidths_.find(field);
    const auto width = widths_.find(field);
    if (user != userWidths_.end())
        setColumnWidth(column, user->second);
    else if (width != widths_.end())
        setColumnWidth(column, std::max({width->second, TextWidth(column), TitleWidth(column)}));
    else if (holdTitles_)
        setColumnWidth(column, std::max(horizontalHeader()->defaultSectionSize(), TitleWidth(column)));
}

void TDBGridEh::ApplyColumns() {
    if (!model_) return;
    applying_ = true;
    for (int column = 0; column < model_->columnCount(); ++column) ApplyColumn(column);
    const int fit = fitField_.empty() ? -1 : model_->ColumnOfField(fitField_);
    // A fitted column is narrowed to the room left by the others, but never below its set width.
    // For example, a viewport of 500, others 380, a fitted width of 160 and a set width of 80 give
    // max(80, min(160, 120)) = 120. If the room were 50, the width would be 80. A width set by the
    // user is left as it is.
    if (fit >= 0 && !isColumnHidden(fit) && !userWidths_.count(fitField_)) {
        const auto least = widths_.find(fitField_);
        const int minimum = least != widths_.end() ? least->second : 0;
        setColumnWidth(fit, std::max(minimum, std::min(columnWidth(fit), RoomForColumn(fit))));
    }
    applying_ = false;
}

void TDBGridEh::ForgetTextWidths() { textWidths_.clear(); }

int TDBGridEh::TitleWidth(int column) const {
    // The header measures a title in bold, as a highlighted section shows it.
    return holdTitles_ ? horizontalHeader()->sectionSizeHint(column) : 0;
}

int TDBGridEh::TextWidth(int column) {
    const size_t columns = static_cast<size_t>(model_->columnCount());
    // A change in column count resets every entry to -1, meaning not measured. Each column is
    // therefore measured at most once between changes of the rows.
    if (textWidths_.size() != columns) textWidths_.assign(columns, -1);
    int& width = textWidths_[static_cast<size_t>(column)];
    if (width < 0) width = sizeHintForColumn(column);
    return width;
}

// Hidden rows are skipped. With measure-every-row set, or at most MostRowsMeasured rows, every row
// is taken.
std::vector<int> TDBGridEh::RowsToMeasure() const {
    const int count = model_->rowCount();
    std::vector<int> rows;
    auto add = [this, &rows](int row) {
        if (!isRowHidden(row)) rows.push_back(row);
    };
    if (everyRow_ || count <= MostRowsMeasured) {
        for (int row = 0; row < count; ++row) add(row);
        return rows;
    }
    // The rows on show, half the sample at most ...
    const int top = rowAt(0);
    if (isVisible() && top >= 0) {
        int bottom = rowAt(viewport()->height() - 1);
        // A negative row means the viewport reaches past the last row, so the last row ends the
        // range.
        if (bottom < 0) bottom = count - 1;
        // The rows on show are capped at half the sample, starting at the top row.
        bottom = std::min(bottom, top + MostRowsMeasured / 2 - 1);
        for (int row = top; row <= bottom; ++row) add(row);
    }
    // ... and rows spread evenly from the first to the last.
    const int spread = MostRowsMeasured - static_cast<int>(rows.size());
    // Rows are spread as i*(count-1)/(spread-1), so the first and last rows are included; int64_t
    // keeps the product from overflowing. For example, with 1000 rows and 20 on show, spread is
    // 80, giving rows 0, 12, 25 and so on up to 999.
    for (int i = 0; i < spread; ++i) add(static_cast<int>(static_cast<int64_t>(i) * (count - 1) / (spread - 1)));
    std::sort(rows.begin(), rows.end());
    // Rows on show can coincide with spread rows, so duplicates are removed and the sample can
    // hold fewer than MostRowsMeasured rows.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Replaces Qt's measure of every row with the sample, and gives -1 for a column out of range.
int TDBGridEh::sizeHintForColumn(int column) const {
    if (!model_ || column < 0 || column >= model_->columnCount()) return -1;
    // Polishing first makes the style and font final before the option is built.
    ensurePolished();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const std::vector<int> rows = RowsToMeasure();
    int widest = 0;
    for (int row : rows) {
        const QModelIndex index = model_->index(row, column);
        widest = std::max(widest, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    if (!rows.empty()) {
        // Only calls that measured some rows are counted. measures_ is mutable because this method
        // is const.
        ++measures_.Columns;
        measures_.Rows += static_cast<int>(rows.size());
    }
    // Adds one pixel for the grid line when it is drawn.
    return showGrid() ? widest + 1 : widest;
}

void TDBGridEh::changeEvent(QEvent* event) {
    // Texts take another width in another font or style.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) ForgetTextWidths();
    QTableView::changeEvent(event);
}

// The first loop finds the last shown column. The second sums the other shown widths, counting a
// stretched last column at its set least width: its stretched width grows with the viewport and
// would otherwise leave no room. The result can be negative; ApplyColumns then applies the set
// minimum.
int TDBGridEh::RoomForColumn(int column) const {
    int others = 0, last = -1;
    for (int c = 0; c < model_->columnCount(); ++c)
        if (!isColumnHidden(c)) last = c;
    for (int c = 0; c < model_->columnCount(); ++c) {
        if (c == column || isColumnHidden(c)) continue;
        const auto least = widths_.find(model_->FieldName(c));
        // A stretched last column gives way down to its least width.
        if (c == last && horizontalHeader()->stretchLastSection() && least != widths_.end())
            others += least->second;
        else
            others += columnWidth(c);
    }
    return viewport()->width() - others;
}

void TDBGridEh::SetColumnFitsView(const std::string& fieldName) {
    fitField_ = fieldName;
    ApplyColumns();
}

void TDBGridEh::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // A resize changes the room a fitted column gets.
    if (!fitField_.empty()) ApplyColumns();
}

// The tooltip is shown only when the delegate wants more width than the column shows; returning
// true consumes the event. The check column shows no display text and so gets no tooltip.
bool TDBGridEh::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip && model_) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString text = index.isValid() ? index.data().toString() : QString();
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        // A rule is no value: cut, it still reads as a rule.
        if (!text.isEmpty() && !IsRuleText(text) &&
            itemDelegateForIndex(index)->sizeHint(option, index).width() > ShownColumnWidth(index.column())) {
            // The cell's text as it is, never read as markup.
            QToolTip::showText(help->globalPos(), PlainToolTip(text), viewport(), visualRect(index));
            return true;
        }
    }
    return QTableView::viewportEvent(event);
}

int TDBGridEh::FirstVisibleColumn() const {
    for (int column = 0; model_ && column < model_->columnCount(); ++column)
        if (!isColumnHidden(column)) return column;
    // Gives 0 when every column is hidden or there is no model.
    return 0;
}

void TDBGridEh::FollowDataSet(int row) {
    // following_ makes MoveDataSet ignore the currentChanged this move raises. The current column
    // is kept if it is shown; otherwise the first shown column is used.
    following_ = true;
    if (row < 0 || row >= model_->rowCount()) {
        selectionModel()->clearCurrentIndex();
    } else {
        const int column = currentIndex().isValid() && !isColumnHidden(currentIndex().column())
                               ? currentIndex().column()
                               : FirstVisibleColumn();
        setCurrentIndex(model_->index(row, column));
    }
    following_ = false;
}

void TDBGridEh::MoveDataSet(const QModelIndex& current) {
    // Rows shifting under a dataset change move the view's current index too;
    // the dataset reports its own cursor afterwards.
    if (following_ || !model_ || model_->InDataSetCall() || !current.isValid()) return;
    TADOQuery* dataSet = model_->DataSet();
    // Sets the record number only when it differs; RecNo counts from 1.
    if (dataSet->Active() && dataSet->RecNo() != current.row() + 1) dataSet->SetRecNo(current.row() + 1);
}

int TDBGridEh::WidthForColumns(int columns) const {
    // For example, 400 pixels of columns with a 16-pixel scroll bar and a 1-pixel frame give 418.
    return columns + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 2 * frameWidth();
}

void TDBGridEh::SetKeptColumns(int count) {
    kept_ = std::max(0, count);
    // Negative counts become 0. Recomputing the geometry resets the scroll range to the new count.
    updateGeometries();
}

int TDBGridEh::KeptWidth() const {
    // Only per-item scrolling is handled, because the scroll bar value is then read as a count of
    // columns.
    if (!model_ || horizontalScrollMode() != QAbstractItemView::ScrollPerItem) return 0;
    int width = 0;
    for (int column = 0; column < std::min(kept_, model_->columnCount()); ++column)
        if (!isColumnHidden(column)) width += columnWidth(column);
    // Kept columns that fill the viewport or more count as none, so every column then scrolls.
    return width < viewport()->width() ? width : 0;
}

int TDBGridEh::ShownColumnWidth(int column) const {
    const int width = columnWidth(column);
    const int keptWidth = KeptWidth();
    if (keptWidth == 0 || column < kept_ || isColumnHidden(column)) return width;
    if (width <= viewport()->width() - keptWidth) return width;
    // A column wider than the room beside the kept columns is shown up to the viewport's right
    // edge. For example, with a viewport of 600, kept width 200 and a 500-wide column at x 200, it
    // shows 400.
    return std::clamp(viewport()->width() - columnViewportPosition(column), 0, width);
}

std::vector<int> TDBGridEh::ScrolledColumns() const {
    std::vector<int> columns;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; model_ && visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        // Logical columns below kept_ are the kept ones, wherever the header shows them.
        if (column >= kept_ && !isColumnHidden(column)) columns.push_back(column);
    }
    return columns;
}

void TDBGridEh::FollowHorizontalScroll() {
    QHeaderView* header = horizontalHeader();
    const int before = header->offset();
    const QScrollBar* bar = horizontalScrollBar();
    // The offset is the sum of the first value scrolled widths. For example, widths 80, 120 and 90
    // at value 2 give an offset of 200, so the third column starts at the kept width.
    if (KeptWidth() > 0) {
        // At position v the v-th scrolled column starts where the kept ones end.
        const std::vector<int> scrolled = ScrolledColumns();
        int offset = 0;
        for (int i = 0; i < std::min(bar->value(), static_cast<int>(scrolled.size())); ++i)
            offset += columnWidth(scrolled[static_cast<size_t>(i)]);
        header->setOffset(offset);
    } else if (bar->maximum() > 0 && bar->value() == bar->maximum()) {
        header->setOffsetToLastSection();
    } else {
        header->setOffsetToSectionPosition(bar->value());
    }
    // Repaints only when the offset has moved.
    if (header->offset() != before) viewport()->update();
}

void TDBGridEh::scrollContentsBy(int dx, int dy) {
    // With kept columns, horizontal pixel scrolling is skipped: rows scroll as usual and the
    // header offset is set from the bar.
    if (kept_ == 0 || dx == 0) {
        QTableView::scrollContentsBy(dx, dy);
        return;
    }
    QTableView::scrollContentsBy(0, dy);
    FollowHorizontalScroll();
}

void TDBGridEh::updateGeometries() {
    QTableView::updateGeometries();
    const int keptWidth = KeptWidth();
    if (keptWidth > 0) {
        // As many steps as leave the last columns wholly in the room right of
        // the kept ones.
        const std::vector<int> scrolled = ScrolledColumns();
        const int room = viewport()->width() - keptWidth;
        int fit = 0;
        for (int i = static_cast<int>(scrolled.size()) - 1, width = 0; i >= 0; --i) {
            width += columnWidth(scrolled[static_cast<size_t>(i)]);
            if (width > room) break;
            ++fit;
        }
        fit = std::max(fit, 1);
        // The range ends where the last columns fit, and the page step is the count that fits. For
        // example, with room 300 and scrolled widths 100, 150, 120 and 90, the last two fit (210),
        // so the range is 0 to 2 with page step 2. At least 1 keeps the page step nonzero.
        horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(scrolled.size()) - fit));
        horizontalScrollBar()->setPageStep(fit);
    }
    // Once kept_ is nonzero, scrollContentsBy no longer moves columns, so the offset must be set
    // here even when KeptWidth is 0.
    if (kept_ > 0) FollowHorizontalScroll();
}

void TDBGridEh::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int keptWidth = KeptWidth();
    if (keptWidth == 0 || !index.isValid()) {
        QTableView::scrollTo(index, hint);
        return;
    }
    // The view scrolls the rows; the columns it would scroll to take no
    // account of the kept ones.
    QScrollBar* bar = horizontalScrollBar();
    const int value = bar->value();
    QTableView::scrollTo(index, hint);
    const std::vector<int> scrolled = ScrolledColumns();
    const auto at = std::find(scrolled.begin(), scrolled.end(), index.column());
    // A kept column is always visible, so the horizontal position is restored.
    if (at == scrolled.end()) {  // a kept column shows at any position
        bar->setValue(value);
        return;
    }
    const int target = static_cast<int>(at - scrolled.begin());
    // A cell left of the current position becomes the first scrolled column.
    if (target <= value) {
        bar->setValue(target);
        return;
    }
    // The first position from which the columns up to the cell's fit beside
    // the kept ones, unless they fit already.
    const int room = viewport()->width() - keptWidth;
    int first = target + 1;
    // Steps back from the cell's column while the widths still fit. For example, with room 300,
    // value 0, target 3 and widths 100, 150, 120 and 90, it adds 90, then 120 (210), then 150
    // (360, which overflows), so it stops at position 2. If the loop reaches value without
    // overflowing, the position stays; a cell too wide alone takes the target.
    for (int width = 0; first > value; --first) {
        width += columnWidth(scrolled[static_cast<size_t>(first - 1)]);
        if (width > room) break;
    }
    bar->setValue(std::min(first, target));
}
