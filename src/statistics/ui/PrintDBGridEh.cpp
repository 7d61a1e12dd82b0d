#include "statistics/ui/PrintDBGridEh.h"

#include "platform/ui/DBGridEh.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"

#include <QAbstractItemModel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>
#include <vector>

void TPrintDBGridEh::Preview(QWidget* owner) {
    if (!DBGridEh) return;
    QPrintPreviewDialog dialog(owner);
    dialog.setObjectName("PrintPreview");
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this](QPrinter* printer) {
        printer->setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
        QPainter painter(printer);
        const QRectF page = painter.viewport();
        QFont headerFont(QStringLiteral("MS Sans Serif"), 8);
        QFont titleFont(QStringLiteral("Arial"), 12, QFont::Bold);
        QFont cellFont(QStringLiteral("Arial"), 8);
        QAbstractItemModel* model = DBGridEh->model();
        std::vector<int> columns;
        for (int c = 0; model && c < model->columnCount(); ++c)
            if (!DBGridEh->isColumnHidden(c)) columns.push_back(c);
        double totalWidth = 0;
        for (int c : columns) totalWidth += std::max(20, DBGridEh->columnWidth(c));
        const double scale = totalWidth > page.width() ? page.width() / totalWidth : 1.0;
        const int rows = model ? model->rowCount() : 0;
        const double lineHeight = QFontMetricsF(cellFont, printer).height() * 1.3;
        int row = 0;
        bool firstPage = true;
        do {
            if (!firstPage) printer->newPage();
            double y = page.top();
            painter.setFont(headerFont);
            painter.setPen(QColor(128, 0, 0));
            painter.drawText(QRectF(page.left(), y, page.width(), lineHeight), Qt::AlignHCenter, ToQ(PageHeaderCenter));
            y += lineHeight * 1.5;
            if (firstPage) {
                painter.setFont(titleFont);
                painter.setPen(Qt::black);
                const double titleHeight = QFontMetricsF(titleFont, printer).height() * 1.5;
                painter.drawText(QRectF(page.left(), y, page.width(), titleHeight), Qt::AlignHCenter, ToQ(Title));
                y += titleHeight;
            }
            painter.setFont(cellFont);
            painter.setPen(Qt::black);
            double x = page.left();
            for (int c : columns) {
                const double w = std::max(20, DBGridEh->columnWidth(c)) * scale;
                painter.drawText(QRectF(x + 2, y, w - 4, lineHeight), Qt::AlignVCenter,
                                 model->headerData(c, Qt::Horizontal).toString());
                x += w;
            }
            y += lineHeight;
            painter.drawLine(QPointF(page.left(), y), QPointF(page.left() + totalWidth * scale, y));
            const double bottom = page.bottom() - lineHeight * 1.5;
            for (; row < rows && y + lineHeight <= bottom; ++row) {
                x = page.left();
                for (int c : columns) {
                    const double w = std::max(20, DBGridEh->columnWidth(c)) * scale;
                    painter.drawText(QRectF(x + 2, y, w - 4, lineHeight), Qt::AlignVCenter,
                                     model->index(row, c).data().toString());
                    x += w;
                }
                y += lineHeight;
            }
            painter.setFont(headerFont);
            const QRectF footer(page.left(), page.bottom() - lineHeight, page.width(), lineHeight);
            painter.drawText(footer, Qt::AlignLeft, ToQ(PageFooterLeft));
            painter.drawText(footer, Qt::AlignRight, ToQ(PageFooterRight));
            firstPage = false;
        } while (row < rows);
    });
    Dialogs().ExecModal(dialog);
}
