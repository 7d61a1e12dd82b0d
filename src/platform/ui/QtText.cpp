#include "platform/ui/QtText.h"

#include "platform/text/Ansi.h"
#include "platform/text/MessagePaths.h"

#include <QFile>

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
