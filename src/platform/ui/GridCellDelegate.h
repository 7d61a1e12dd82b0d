#pragma once
// Draws the cells of a TDBGridEh: a text wider than the room it shows in is cut
// with an ellipsis at the room's edge (the column's edge, or for a column wider
// than the room right of the grid's kept columns, the view's right edge), and
// a rule (a cell of "=" or "-" only, as a report's separator row writes it)
// fills its cell without an ellipsis. A grid that draws its cells its own way
// derives its delegate from this one.
#include <QStyledItemDelegate>

// A text made only of rule characters ("=", "-", "_"), blanks around them aside.
bool IsRuleText(const QString& text);

class TGridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
