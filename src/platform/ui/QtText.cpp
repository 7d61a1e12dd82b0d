#include "platform/ui/QtText.h"

#include "platform/text/Ansi.h"
#include "platform/text/MessagePaths.h"

#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>  // Qt::mightBeRichText
#include <QToolTip>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

// The widget property that keeps the text SetPlainToolTip was given.
const char* const PlainToolTipProperty = "plainToolTip";

}  // namespace

QString ToQ(const std::string& ansi) {
    const std::string utf8 = AnsiToUtf8(ansi);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQ(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToAnsi(std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
}

QString PathToQ(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathFromQ(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString FileNameToQ(const std::string& path) {
    const std::string utf8 = FileNameToUtf8(path);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString MessageToQ(const std::string& message) {
    QString text;
    for (const MessagePiece& piece : SplitMessagePaths(message)) {
        const std::string bytes(piece.Bytes);
        text += piece.IsPath ? FileNameToQ(bytes) : ToQ(bytes);
    }
    return text;
}

std::optional<QString> CharacterOutsideCodePage(const QString& text) {
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        if (code == U'?' || FromQ(character) != "?") continue;
        const bool prints = QChar::isPrint(code) && QChar::category(code) != QChar::Mark_NonSpacing &&
                            QChar::category(code) != QChar::Mark_Enclosing;
        if (prints) return QLatin1Char('"') + character + QLatin1Char('"');
        return QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
    }
    return std::nullopt;
}

QString PlainToolTip(const QString& text) {
    // Qt shows such a text as plain text already (its tooltip label decides by
    // the same test).
    if (!Qt::mightBeRichText(text)) return text;
    QString escaped = text.toHtmlEscaped();
    // A line break of its own, so that blank lines at either end stay.
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    // One line for each of the text's lines, as a plain tooltip shows them,
    // unless one is wider than the screen: then they wrap.
    const QFontMetrics metrics(QToolTip::font());
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const bool wraps = screen && widest > screen->availableGeometry().width();
    return QLatin1String(wraps ? "<p style=\"white-space:pre-wrap\">" : "<p style=\"white-space:pre\">") + escaped +
           QLatin1String("</p>");
}

void SetPlainToolTip(QWidget* widget, const QString& text) {
    widget->setProperty(PlainToolTipProperty, text);
    widget->setToolTip(PlainToolTip(text));
}

QString ToolTipText(const QWidget* widget) {
    const QVariant plain = widget->property(PlainToolTipProperty);
    // A tooltip set since without SetPlainToolTip is read as it is.
    if (plain.isValid()) {
        const QString text = plain.toString();
        if (widget->toolTip() == PlainToolTip(text)) return text;
    }
    return widget->toolTip();
}
