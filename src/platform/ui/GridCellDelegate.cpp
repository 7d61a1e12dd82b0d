#include "platform/ui/GridCellDelegate.h"

#include "platform/ui/DBGridEh.h"

bool IsRuleText(const QString& text) {
    const QString rule = text.trimmed();
    if (rule.isEmpty()) return false;
    for (const QChar c : rule)
        if (c != QLatin1Char('=') && c != QLatin1Char('-') && c != QLatin1Char('_')) return false;
    return true;
}

void TGridCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (IsRuleText(option->text)) option->textElideMode = Qt::ElideNone;
    // The kept columns' own view draws them whole; the grid cuts its texts at
    // the view's edge where a column runs past it.
    const auto* grid = qobject_cast<const TDBGridEh*>(option->widget);
    if (!grid || !index.isValid()) return;
    const int cut = grid->columnWidth(index.column()) - grid->ShownColumnWidth(index.column());
    if (cut > 0) option->rect.setWidth(std::max(0, option->rect.width() - cut));
}
