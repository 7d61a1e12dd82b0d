#pragma once
// Draws the cells of a statistics page's analysis grid: small values in their
// colour, the focused cell on its own background.
#include <QStyledItemDelegate>

class TStatisticCellDelegate : public QStyledItemDelegate {
public:
    TStatisticCellDelegate(int page, QAbstractItemView* view);
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int page_;
    QAbstractItemView* view_;
};
