#pragma once
// What a tooltip shows, read as Qt's tooltip label reads it: rich text when it
// looks like markup, else plain text. Formatting that markup brought is named
// after the text ("{image}", "{link}", "{bold}", "{sized}"), so that a tooltip
// that shows its text literally reads back as exactly that text.
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <set>
#include <string>

inline QString ShownToolTip(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument document;
    document.setHtml(tip);
    std::set<std::string> formats;
    const QTextCharFormat plain = document.begin().charFormat();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) formats.insert("{image}");
            if (format.isAnchor()) formats.insert("{link}");
            if (format.fontWeight() > QFont::Normal) formats.insert("{bold}");
            if (format.font().pointSizeF() != plain.font().pointSizeF() ||
                format.font().pixelSize() != plain.font().pixelSize())
                formats.insert("{sized}");
        }
    }
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    for (const std::string& format : formats) text += QString::fromStdString(format);
    return text;
}
