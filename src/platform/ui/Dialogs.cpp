#include "platform/ui/Dialogs.h"

#include "platform/text/Convert.h"
#include "platform/text/MessagePaths.h"
#include "platform/ui/QtText.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace {

TDialogs* installed = nullptr;

TQtDialogs& DesktopDialogs() {
    static TQtDialogs desktop;
    return desktop;
}

QMessageBox::Icon QtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons QtButtons(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

// Closing a box with its window button counts as its cancelling answer.
MsgAnswer AnswerOf(int button, MsgButtons buttons) {
    switch (button) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: break;
    }
    if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
    if (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoDefaultNo) return MsgAnswer::No;
    return MsgAnswer::Cancel;
}

QStringList Split(const std::string& text, char separator) {
    QStringList parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts << ToQ(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

QUrl DocumentUrl(const std::string& target) {
    const QString text = ToQ(target);
    if (text.contains("://") || text.startsWith("mailto:", Qt::CaseInsensitive)) return QUrl(text);
    // The desktop shell takes a bare "www." address for a web link.
    if (text.startsWith("www.", Qt::CaseInsensitive)) return QUrl("http://" + text);
    return QUrl::fromLocalFile(QFileInfo(PathToQ(target)).absoluteFilePath());
}

}  // namespace

MsgAnswer TDialogs::Message(QWidget* owner, const std::string& text, const std::string& caption, MsgIcon icon,
                            MsgButtons buttons) {
    return ShowMessageBox(owner, MessageToQ(text), ToQ(caption), icon, buttons);
}

MsgAnswer TDialogs::Message(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon,
                            MsgButtons buttons) {
    return ShowMessageBox(owner, text, caption, icon, buttons);
}

MsgAnswer TQtDialogs::ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon,
                                     MsgButtons buttons) {
    QMessageBox box(QtIcon(icon), caption, text, QtButtons(buttons), owner);
    // A message often quotes a file, a server's answer or what the user typed:
    // it is shown character for character, never read as markup.
    box.setTextFormat(Qt::PlainText);
    if (buttons == MsgButtons::YesNoDefaultNo) box.setDefaultButton(QMessageBox::No);
    return AnswerOf(box.exec(), buttons);
}

int TQtDialogs::ExecModal(QDialog& dialog) { return dialog.exec(); }

std::optional<std::string> TQtDialogs::OpenFileName(QWidget* owner, const std::string& filter,
                                                    const std::string& initialDir, const std::string& title) {
    const QString name = QFileDialog::getOpenFileName(owner, ToQ(title), PathToQ(initialDir), QtFileFilter(filter));
    if (name.isEmpty()) return std::nullopt;
    return PathFromQ(name);
}

std::optional<std::string> TQtDialogs::SaveFileName(QWidget* owner, const std::string& filter,
                                                    const std::string& initialDir, const std::string& title) {
    // The save commands ask before replacing a file themselves.
    const QString name = QFileDialog::getSaveFileName(owner, ToQ(title), PathToQ(initialDir), QtFileFilter(filter),
                                                      nullptr, QFileDialog::DontConfirmOverwrite);
    if (name.isEmpty()) return std::nullopt;
    return PathFromQ(name);
}

bool TQtDialogs::OpenDocument(QWidget*, const std::string& target) {
    const QUrl url = DocumentUrl(target);
    // A missing file is refused here: the desktop's opener would fail later,
    // out of sight.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) return false;
    return QDesktopServices::openUrl(url);
}

bool TQtDialogs::StartProgram(const std::string& program, const std::vector<std::string>& args) {
    QStringList arguments;
    for (const std::string& arg : args) arguments << ToQ(arg);
    return QProcess::startDetached(PathToQ(program), arguments);
}

TDialogs& Dialogs() { return installed ? *installed : DesktopDialogs(); }

void InstallDialogs(TDialogs* dialogs) { installed = dialogs; }

TDialogs* InstalledDialogs() { return installed; }

QString QtFileFilter(const std::string& windowsFilter) {
    if (windowsFilter.empty()) return QString();
    const QStringList parts = Split(windowsFilter, '|');
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString windowsPatterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString("*");
        QString patterns = windowsPatterns;
        patterns.replace(';', ' ');
        const QString suffix = "(" + patterns + ")";
        // Qt reads the patterns from the last parentheses of each entry; a
        // description that already shows them keeps its text.
        for (const QString& shown : {suffix, "(" + windowsPatterns + ")"}) {
            if (description.endsWith(shown)) {
                description.chop(shown.size());
                description = description.trimmed();
                break;
            }
        }
        filters << (description.isEmpty() ? suffix : description + " " + suffix);
    }
    return filters.join(";;");
}

MsgAnswer ShowMessage(QWidget* owner, const std::string& text, const std::string& caption, MsgIcon icon,
                      MsgButtons buttons) {
    return Dialogs().Message(owner, text, caption, icon, buttons);
}

MsgAnswer ShowMessage(QWidget* owner, const char* text, const char* caption, MsgIcon icon, MsgButtons buttons) {
    return Dialogs().Message(owner, std::string(text), std::string(caption), icon, buttons);
}

MsgAnswer ShowMessage(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons) {
    return Dialogs().Message(owner, text, caption, icon, buttons);
}

bool OpenOnDesktop(QWidget* owner, const std::string& target, const std::string& what) {
    if (target.empty()) {
        ShowMessage(owner, "No " + what + " is set.", std::string("Tip"), MsgIcon::Information);
        return false;
    }
    if (Dialogs().OpenDocument(owner, target)) return true;
    const std::string shown = DocumentUrl(target).isLocalFile() ? PathInMessage(target) : EscapeForMessage(target);
    ShowMessage(owner, "The desktop could not open " + shown + ".\nNo program on this computer is set to open it.",
                std::string("Error"), MsgIcon::Error);
    return false;
}

bool StartOnDesktop(QWidget* owner, const std::string& program, const std::vector<std::string>& args) {
    if (Dialogs().StartProgram(program, args)) return true;
    ShowMessage(owner, "The desktop could not start " + PathInMessage(program) + ".", std::string("Error"),
                MsgIcon::Error);
    return false;
}
