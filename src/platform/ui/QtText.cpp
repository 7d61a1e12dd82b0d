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

QString MessageToQ(const std::string& message) {
    QString text;
    for (const MessagePiece& piece : SplitMessagePaths(message)) {
        const std::string bytes(piece.Bytes);
        text += piece.IsPath ? PathToQ(bytes) : ToQ(bytes);
    }
    return text;
}
