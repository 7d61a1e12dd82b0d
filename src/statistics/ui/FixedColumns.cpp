/*
 * Lays a second table view over the grid's first count columns, so those columns stay in place
 * while the grid scrolls sideways. The view uses the grid's own model, selection model and
 * delegate. Follow copies the column widths, header height and geometry again whenever the model
 * resets or changes layout, a grid column is resized, or the grid itself is resized. The two
 * vertical scroll bars set each other so the rows stay aligned.
 */
#include "statistics/ui/FixedColumns.h"

#include "platform/ui/Application.h"
#include "platform/ui/DBGridEh.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

TFixedColumns::TFixedColumns(TDBGridEh* grid, int count) : QTableView(grid), grid_(grid), count_(count) {
    setObjectName(grid->objectName() + QStringLiteral("Fixed"));
    setFocusPolicy(Qt::NoFocus);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(grid->wordWrap());
    setSelectionMode(grid->selectionMode());
    setFrameShape(QFrame::NoFrame);
    // Sharing the model and the selection model means a row selected in either view shows as
    // selected in both.
    setModel(grid->model());
    setSelectionModel(grid->selectionModel());
    setItemDelegate(grid->itemDelegate());
    ConnectGuarded(grid->model(), &QAbstractItemModel::modelReset, this, [this] { Follow(); });
    ConnectGuarded(grid->model(), &QAbstractItemModel::layoutChanged, this, [this] { Follow(); });
    ConnectGuarded(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { Follow(); });
    // Each scroll bar sets the other; setValue with an unchanged value emits nothing, so the pair
    // settles instead of looping.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, grid->verticalScrollBar(), &QAbstractSlider::setValue);
    connect(grid->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    // A click on the fixed columns is passed on as a click of the grid.
    connect(this, &QAbstractItemView::clicked, grid, &QAbstractItemView::clicked);
    grid->installEventFilter(this);
    // The grid scrolls its other columns in right of these.
    grid->SetKeptColumns(count);
    Follow();
    show();
}

void TFixedColumns::FollowLook() {
    setFont(grid_->font());
    setPalette(grid_->palette());
    horizontalHeader()->setFont(grid_->horizontalHeader()->font());
    horizontalHeader()->setPalette(grid_->horizontalHeader()->palette());
    verticalHeader()->setDefaultSectionSize(grid_->verticalHeader()->defaultSectionSize());
    Follow();
}

bool TFixedColumns::eventFilter(QObject* watched, QEvent* event) {
    // Only the grid's resizes trigger Follow; every event still goes on to the base filter.
    if (watched == grid_ && event->type() == QEvent::Resize) Follow();
    return QTableView::eventFilter(watched, event);
}

void TFixedColumns::Follow() {
    const QAbstractItemModel* model = grid_->model();
    if (!model) return;
    int width = 0;
    for (int column = 0; column < model->columnCount(); ++column) {
        const bool fixed = column < count_;
        setColumnHidden(column, !fixed);
        if (fixed) {
            setColumnWidth(column, grid_->columnWidth(column));
            width += grid_->columnWidth(column);
        }
    }
    horizontalHeader()->setFixedHeight(grid_->horizontalHeader()->height());
    const int frame = grid_->frameWidth();
    // The view sits inside the grid's frame, as tall as the grid's header plus its viewport and as
    // wide as the fixed columns.
    setGeometry(frame, frame, width, grid_->viewport()->height() + grid_->horizontalHeader()->height());
    verticalScrollBar()->setValue(grid_->verticalScrollBar()->value());
    // The view is hidden when there is nothing to show or when it would cover the whole viewport.
    // For example, two fixed columns 60 and 80 wide stay visible only while the viewport is wider
    // than 140.
    setVisible(width > 0 && width < grid_->viewport()->width());
}
