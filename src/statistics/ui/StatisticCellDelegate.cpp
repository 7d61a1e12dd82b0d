/*
 * Adjusts a cell's style before the base delegate paints it. First the page's font colour rule for
 * the cell's column and text is applied. Then, for the view's current cell on a page with a focus
 * colour, that colour becomes the background and highlight, with a matching text colour.
 */
#include "statistics/ui/StatisticCellDelegate.h"

#include "platform/ui/Colors.h"
#include "platform/ui/QtText.h"
#include "statistics/GridLook.h"

#include <QAbstractItemView>

#include <optional>

TStatisticCellDelegate::TStatisticCellDelegate(int page, QAbstractItemView* view)
    : TGridCellDelegate(view), page_(page), view_(view) {}

void TStatisticCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    // The base options come first, so the colours set below override them.
    TGridCellDelegate::initStyleOption(option, index);
    const std::optional<int> colour =
        CellFontColor(page_, index.column(), FromQ(index.data(Qt::DisplayRole).toString()));
    if (colour) option->palette.setColor(QPalette::Text, ColorFromColorRef(*colour));
    const std::optional<int> focused = FocusedCellColor(page_);
    if (focused && index == view_->currentIndex()) {
        const QColor background = ColorFromColorRef(*focused);
        option->backgroundBrush = background;
        // The current cell is also selected: its highlight takes the same colours.
        option->palette.setColor(QPalette::Highlight, background);
        // A value written in the focus colour itself stands out in white.
        const int font = FocusedCellFontColor(ColorRefFromColor(option->palette.color(QPalette::Text)), *focused);
        option->palette.setColor(QPalette::Text, ColorFromColorRef(font));
        option->palette.setColor(QPalette::HighlightedText, ColorFromColorRef(font));
    }
}
