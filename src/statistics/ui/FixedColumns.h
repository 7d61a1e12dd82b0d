#pragma once
// The first columns of a grid kept in place while it scrolls sideways: a view
// of the same rows and selection laid over the grid's left edge, showing only
// those columns at the grid's widths.
#include <QTableView>

class TDBGridEh;

class TFixedColumns : public QTableView {
public:
    TFixedColumns(TDBGridEh* grid, int count);
    // Font, colours and row heights as the grid has them.
    void FollowLook();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow();

    TDBGridEh* grid_;
    int count_;
};
