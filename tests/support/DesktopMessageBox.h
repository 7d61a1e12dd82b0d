#pragma once
// The desktop's message box as it is shown (offscreen): a look at the box once
// it is up, while its modal loop runs, then its default button pressed; and
// what a user sees of it: whether it fits the screen, whether its buttons are
// in view, the text it shows and the text it copies.
#include "platform/ui/Dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QPainter>
#include <QImage>
#include <QTimer>

#include <algorithm>
#include <functional>

// Shows text in the desktop's box owned by owner, gives the box to look once it
// is up and answers it with its default button (its first button without one).
// Returns whether the box was seen.
inline bool ShowInDesktopBox(QWidget* owner, const QString& text, MsgButtons buttons,
                             const std::function<void(QMessageBox&)>& look, MsgAnswer* answer = nullptr) {
    bool seen = false;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible() || seen) continue;
            // Looked at once the events its showing posted are done, and
            // after a layout request (a window system sends them as it maps
            // the box and as a scroll bar shows).
            ++ticks;
            if (ticks == 3) {
                QEvent request(QEvent::LayoutRequest);
                QCoreApplication::sendEvent(box, &request);
            }
            if (ticks < 5) return;
            seen = true;
            look(*box);
            QAbstractButton* button = box->defaultButton();
            if (!button && !box->buttons().isEmpty()) button = box->buttons().front();
            if (button) button->click();
            return;
        }
    });
    timer.start();
    TQtDialogs desktop;
    const MsgAnswer given = desktop.Message(owner, text, QStringLiteral("Warning"), MsgIcon::Warning, buttons);
    if (answer) *answer = given;
    return seen;
}

// The label that shows the box's text to the user (the one in view).
inline QLabel* ShownTextLabel(QMessageBox& box) {
    const QString text = box.text();
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (!label->isVisible()) continue;
        QString shown = label->text();
        shown.remove(QChar(0x200B));
        if (shown == text) return label;
    }
    return nullptr;
}

// What the box copies with Ctrl+C.
inline QString CopiedText(QMessageBox& box) {
    QApplication::clipboard()->clear();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    QCoreApplication::sendEvent(&box, &press);
    return QApplication::clipboard()->text();
}

// How many pixels of image are dark (text drawn in black on white).
inline qint64 DarkPixels(const QImage& image) {
    qint64 dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(line[x]) < 128) ++dark;
    }
    return dark;
}

// What widget draws of itself, on white.
inline QImage Drawn(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// text drawn in black on white in font, each line whole, as wide as it is.
inline QImage DrawnWhole(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(u'\n');
    int width = 1;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    QImage image(width + 2 * metrics.maxWidth(), (static_cast<int>(lines.size()) + 1) * metrics.lineSpacing(),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(metrics.maxWidth(), (i + 1) * metrics.lineSpacing(), lines[i]);
    return image;
}

// The box fits the available area of its owner's screen (or of the primary
// screen), with every button in view and its text shown whole: no line cut at
// the box's edge, and a text taller than the box in a scroll area.
inline void ExpectWithinScreen(QMessageBox& box, QWidget* owner) {
    QScreen* screen = owner ? owner->window()->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    EXPECT_TRUE(area.contains(box.frameGeometry()))
        << "box " << box.frameGeometry().width() << "x" << box.frameGeometry().height() << " at "
        << box.frameGeometry().x() << "," << box.frameGeometry().y() << ", screen " << area.width() << "x"
        << area.height();
    for (QAbstractButton* button : box.buttons()) {
        EXPECT_TRUE(button->isVisible()) << button->text().toStdString();
        EXPECT_TRUE(box.rect().contains(QRect(button->mapTo(&box, QPoint(0, 0)), button->size())))
            << button->text().toStdString();
    }
    QLabel* label = ShownTextLabel(box);
    ASSERT_NE(label, nullptr) << "no label shows the text as it is";
    EXPECT_LE(label->minimumSizeHint().width(), label->width()) << "a word runs past the label's edge";
    // Nothing is cut at its edges: it shows as much ink as the text drawn
    // whole, each line of it unwrapped.
    const qint64 shown = DarkPixels(Drawn(*label));
    const qint64 whole = DarkPixels(DrawnWhole(box.text(), label->font()));
    EXPECT_GT(shown, whole * 97 / 100) << "of the text's " << whole << " dark pixels the box shows " << shown;
    QWidget* view = label->parentWidget();
    auto* scroll = view ? qobject_cast<QScrollArea*>(view->parentWidget()) : nullptr;
    if (scroll) {
        // It scrolls over its text, no further.
        EXPECT_LE(label->width(), scroll->viewport()->width());
        EXPECT_EQ(label->height(), std::max(label->heightForWidth(label->width()), scroll->viewport()->height()));
    } else {
        EXPECT_TRUE(box.rect().contains(QRect(label->mapTo(&box, QPoint(0, 0)), label->size())));
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    }
}
