#include "platform/ui/OneLineLabel.h"

#include "platform/text/Convert.h"
#include "platform/ui/QtText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>

#include <algorithm>

TOneLineLabel::TOneLineLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // The layout gives the pane the room beside the others; its text takes no part.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void TOneLineLabel::SetCaption(const std::string& caption) {
    caption_ = caption;
    ShowCaption();
}

QSize TOneLineLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    return {std::max(minimumWidth(), 0), fontMetrics().height() + 2 * margin() + margins.top() + margins.bottom()};
}

QSize TOneLineLabel::minimumSizeHint() const { return sizeHint(); }

void TOneLineLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) ShowCaption();
}

void TOneLineLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateGeometry();
        ShowCaption();
    }
}

void TOneLineLabel::ShowCaption() {
    const QString line = ToQ(EscapeForMessage(caption_));
    const int room = contentsRect().width() - 2 * margin();
    const QString shown = fontMetrics().elidedText(line, Qt::ElideRight, std::max(room, 0));
    setText(shown);
    // The tooltip carries the whole text where the pane cuts it; hovering the
    // pane then shows that same text as the hint.
    SetPlainToolTip(this, shown != line ? ToQ(caption_) : QString());
}
