#pragma once
// A data-aware grid: shows the dataset of a data source through a TDataSetModel
// and keeps the view's current row and the dataset's cursor in step. Column
// titles, widths, visibility and the check-box column are set by field name and
// hold across reopening the dataset.
//
// A column fitted to its texts measures a bounded sample of its rows, not every
// row: the rows on show and rows spread evenly over the whole table, the first
// and the last among them (a small grid may measure every row). It measures
// once after each change of the rows; a text wider than its column then shows
// whole as the cell's tooltip. Every row is one line of text: a cell never
// wraps its text. The cells are drawn by a TGridCellDelegate (a rule cell is
// not cut with an ellipsis, nor given a tooltip).
#include "platform/db/Query.h"
#include "platform/ui/DataSetModel.h"

#include <QTableView>

#include <map>
#include <set>
#include <string>
#include <vector>

class TDBGridEh : public QTableView {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TDBGridEh(QWidget* parent = nullptr);
    int Tag = 0;

    // Binds the grid to a data source (nullptr: shows nothing). The source's
    // dataset is taken as it is now.
    void SetDataSource(TDataSource* source);
    TDataSource* DataSource() const { return source_; }
    TDataSetModel* Model() const { return model_; }

    void SetColumnTitle(const std::string& fieldName, const std::string& title);
    // The width a column takes at least: it widens to fit the widest text it
    // shows, unless the user has set its width.
    void SetColumnWidth(const std::string& fieldName, int width);
    // Forgets the widths the user set (a new lottery's tickets and filters).
    void ForgetUserWidths();
    // The column widens to its widest text only as far as the view leaves room
    // beside the other columns (the last one at its least width); a text it
    // cuts shows whole as the cell's tooltip.
    void SetColumnFitsView(const std::string& fieldName);
    // The grid's width for columns pixels of columns beside a vertical scroll
    // bar, frame included.
    int WidthForColumns(int columns) const;
    void SetColumnBold(const std::string& fieldName);
    void SetColumnVisible(const std::string& fieldName, bool visible);
    void SetCheckBoxField(const std::string& fieldName, TDataSetModel::CheckBoxUpdate update = nullptr);
    // Whole rows selected instead of single cells.
    void SetRowSelect(bool rowSelect);
    // Every shown column at least as wide as its title (the title's text with
    // the header's margins, and the sort indicator when shown), unless the
    // user has set its width; the widths follow the titles and the title font.
    void SetColumnsHoldTitles(bool hold);
    // The columns fitted to their texts measure every row instead of a sample:
    // for a grid whose rows are few enough to measure them all.
    void SetMeasuresEveryRow(bool every);
    // The width of the widest text of the column over the rows it measures
    // (0 for a field the grid does not show).
    int ColumnTextWidth(const std::string& fieldName);

    // The most rows a column's fit to its texts measures.
    static constexpr int MostRowsMeasured = 100;
    // The work of fitting columns to their texts since the last reset: how many
    // columns were measured over some rows, and how many rows in all.
    struct Measures {
        int Columns = 0;
        int Rows = 0;
    };
    const Measures& MeasureCounts() const { return measures_; }
    void ResetMeasureCounts() { measures_ = {}; }

    // The field of the current column ("" when there is none); selecting a field
    // makes its column current on the current row.
    std::string SelectedField() const;
    void SetSelectedField(const std::string& fieldName);

    // The first count columns are kept at the left edge while the others
    // scroll sideways, as a view laid over them shows them (0: every column
    // scrolls). Scrolled by one column at a time, the grid then places the
    // first column scrolled in at the kept columns' right edge, none partly
    // under them, and the last column scrolls wholly into view beside them.
    // Kept columns that leave no room beside them scroll with the others.
    void SetKeptColumns(int count);
    // The width of the kept columns; 0 when none are kept or they leave no
    // room beside them.
    int KeptWidth() const;
    // The width of the column's part its texts show in: the column's width,
    // but for a column wider than the room right of the kept columns, the part
    // up to the view's right edge, where its texts are cut with an ellipsis
    // (and show whole as the cell's tooltip).
    int ShownColumnWidth(int column) const;
    // Beside kept columns, a cell is scrolled into the room right of them.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    // The width of the widest text of the column's sample of rows.
    int sizeHintForColumn(int column) const override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    void ApplyColumns();
    // The column's visibility and width as set, fitted and titled.
    void ApplyColumn(int column);
    // The column's sizeHintForColumn, measured once after each change of the rows.
    int TextWidth(int column);
    // The width the column's title needs; 0 unless the columns hold their titles.
    int TitleWidth(int column) const;
    void ForgetTextWidths();
    std::vector<int> RowsToMeasure() const;
    int RoomForColumn(int column) const;
    void FollowDataSet(int row);
    void MoveDataSet(const QModelIndex& current);
    int FirstVisibleColumn() const;
    // The shown columns right of the kept ones, in the order shown.
    std::vector<int> ScrolledColumns() const;
    // Places the columns at the horizontal scroll bar's position.
    void FollowHorizontalScroll();

    struct NoCase {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    TDataSource* source_ = nullptr;
    TDataSetModel* model_ = nullptr;
    std::map<std::string, std::string, NoCase> titles_;
    std::set<std::string, NoCase> bold_;
    std::map<std::string, int, NoCase> widths_;
    std::map<std::string, int, NoCase> userWidths_;
    std::string fitField_;
    std::map<std::string, bool, NoCase> visible_;
    std::string checkField_;
    TDataSetModel::CheckBoxUpdate checkUpdate_;
    std::vector<int> textWidths_;  // by column; -1: not measured since the rows changed
    mutable Measures measures_;
    bool holdTitles_ = false;
    bool everyRow_ = false;
    bool following_ = false;  // the view is being moved to the dataset's cursor
    bool applying_ = false;   // the grid itself is setting the widths
    bool dragging_ = false;   // a mouse button is down on the column titles
    int kept_ = 0;            // columns kept at the left edge
};
