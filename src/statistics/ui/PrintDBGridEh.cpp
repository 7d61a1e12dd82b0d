/*
 * Prints a grid's visible columns on paper pages and shows them in a print preview. PrintedColumns
 * scales each screen width by the printer-to-screen DPI ratio. Print hands those widths to
 * GridPrintPages, which cuts the columns into bands and the rows into pages, then draws each
 * page's header, title, column titles, rows and footer. Preview connects the dialog's paint
 * request to Print, so the pages are drawn again whenever the preview asks.
 */
#include "statistics/ui/PrintDBGridEh.h"

#include "platform/ui/Application.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"

#include <QAbstractItemModel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

#include <algorithm>

std::vector<TPrintDBGridEh::PrintedColumn> TPrintDBGridEh::PrintedColumns(const QPaintDevice& printer) const {
    std::vector<PrintedColumn> columns;
    const QAbstractItemModel* model = DBGridEh ? DBGridEh->model() : nullptr;
    if (!model) return columns;
    // For example, a 600 dpi printer and a 96 dpi screen give a scale of 6.25, so a 64-pixel
    // column becomes 400 printer pixels.
    const double scale = static_cast<double>(printer.logicalDpiX()) / DBGridEh->logicalDpiX();
    for (int c = 0; c < model->columnCount(); ++c)
        if (!DBGridEh->isColumnHidden(c)) columns.push_back({c, DBGridEh->columnWidth(c) * scale});
    return columns;
}

std::vector<GridPrintPage> TPrintDBGridEh::Print(QPrinter& printer) const {
    const QAbstractItemModel* model = DBGridEh ? DBGridEh->model() : nullptr;
    if (!model) return {};
    printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    QPainter painter(&printer);
    // Without an active painter nothing is drawn and no pages are returned.
    if (!painter.isActive()) return {};
    const QRectF page = painter.viewport();
    const QFont headerFont(QStringLiteral("MS Sans Serif"), 8);
    const QFont titleFont(QStringLiteral("Arial"), 12, QFont::Bold);
    const QFont cellFont(QStringLiteral("Arial"), std::max(1, DBGridEh->font().pointSize()));

    const std::vector<PrintedColumn> columns = PrintedColumns(printer);
    std::vector<double> widths;
    for (const PrintedColumn& column : columns) widths.push_back(column.Width);
    const double lineHeight = QFontMetricsF(cellFont, &printer).height() * 1.3;
    const double titleHeight = QFontMetricsF(titleFont, &printer).height() * 1.5;
    // Between the page header and the footer: the title on the first pages,
    // the column titles, then the rows.
    const double top = page.top() + lineHeight * 1.5;
    const double bottom = page.bottom() - lineHeight * 1.5;
    // One line is held back for the column titles. The pages that start at row 0 also lose the
    // title's height.
    const int rowsPerPage = static_cast<int>((bottom - top) / lineHeight) - 1;
    const int rowsOnFirstPages = static_cast<int>((bottom - top - titleHeight) / lineHeight) - 1;
    const std::vector<GridPrintPage> pages =
        GridPrintPages(widths, FixedColumns, page.width(), model->rowCount(), rowsOnFirstPages, rowsPerPage);

    for (size_t p = 0; p < pages.size(); ++p) {
        const GridPrintPage& sheet = pages[p];
        // Every page after the first starts on a new sheet.
        if (p > 0) printer.newPage();
        painter.setFont(headerFont);
        painter.setPen(QColor(128, 0, 0));
        painter.drawText(QRectF(page.left(), page.top(), page.width(), lineHeight), Qt::AlignHCenter,
                         ToQ(PageHeaderCenter));
        double y = top;
        // The title is drawn only on pages whose rows start at row 0, matching the
        // rowsOnFirstPages count they were cut with.
        if (sheet.FirstRow == 0) {
            painter.setFont(titleFont);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(page.left(), y, page.width(), titleHeight), Qt::AlignHCenter, ToQ(Title));
            y += titleHeight;
        }
        painter.setFont(cellFont);
        painter.setPen(Qt::black);
        // One line of texts, each clipped to its column.
        const auto drawLine = [&](const auto& text) {
            double x = page.left();
            for (int index : sheet.Columns) {
                // sheet.Columns holds positions in columns, not grid column numbers;
                // columns[index].Column maps each one back to the model.
                const double w = columns[index].Width;
                painter.drawText(QRectF(x + 2, y, w - 4, lineHeight), Qt::AlignVCenter, text(columns[index].Column));
                x += w;
            }
            return x;
        };
        const double right =
            drawLine([model](int column) { return model->headerData(column, Qt::Horizontal).toString(); });
        y += lineHeight;
        // The rule under the column titles ends at the last column drawn, but never past the
        // page's right edge.
        painter.drawLine(QPointF(page.left(), y), QPointF(std::min(right, page.right()), y));
        // y moves down by one line after each row is drawn.
        for (int row = sheet.FirstRow; row < sheet.FirstRow + sheet.RowCount; ++row, y += lineHeight)
            drawLine([model, row](int column) { return model->index(row, column).data().toString(); });
        painter.setFont(headerFont);
        const QRectF footer(page.left(), page.bottom() - lineHeight, page.width(), lineHeight);
        // Both footer texts share one rectangle, one aligned left and one right.
        painter.drawText(footer, Qt::AlignLeft, ToQ(PageFooterLeft));
        painter.drawText(footer, Qt::AlignRight, ToQ(PageFooterRight));
    }
    return pages;
}

void TPrintDBGridEh::Preview(QWidget* owner) {
    if (!DBGridEh) return;
    QPrintPreviewDialog dialog(owner);
    dialog.setObjectName("PrintPreview");
    // The preview calls Print for every repaint and ignores the pages it returns.
    ConnectGuarded(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [this](QPrinter* printer) { Print(*printer); });
    // Wide enough for its whole tool bar and as tall as the screen allows, so
    // that a page reads at a useful size.
    const QScreen* screen = owner && owner->screen() ? owner->screen() : dialog.screen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        int width = dialog.sizeHint().width();
        // When the tool bar needs more room than the dialog's size hint, its width plus 24 pixels
        // is used.
        if (const auto* bar = dialog.findChild<QToolBar*>()) width = std::max(width, bar->sizeHint().width() + 24);
        dialog.resize(width, available.height());
        FitInto(&dialog, available, owner ? owner->window() : nullptr);
    }
    Dialogs().ExecModal(dialog);
}
