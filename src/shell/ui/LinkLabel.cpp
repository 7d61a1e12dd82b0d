/*
 * Styles a QLabel as a link and recognises, from an event filter's arguments, a left-button
 * release inside a label.
 */
#include "shell/ui/LinkLabel.h"

#include <QLabel>
#include <QMouseEvent>

void StyleAsLink(QLabel* label) {
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
}

bool IsLinkClick(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const auto* label = qobject_cast<QLabel*>(watched);
    // The release must fall inside the label's rectangle, so a press moved off the label before
    // release is no click; an object that is not a label gives false.
    return label && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint());
}
