#pragma once
// Draws the cells of a statistics page's analysis grid: small values in their
// colour, the focused cell on its own background.
#include "platform/ui/GridCellDelegate.h"

class TStatisticCellDelegate : public TGridCellDelegate {
public:
    TStatisticCellDelegate(int page, QAbstractItemView* view);
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int page_;
    QAbstractItemView* view_;
};
