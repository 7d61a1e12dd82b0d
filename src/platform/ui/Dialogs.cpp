#include "platform/ui/Dialogs.h"

#include "platform/text/Ansi.h"
#include "platform/text/Convert.h"
#include "platform/text/MessagePaths.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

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

// The room a label leaves its text in its contents: less its margin and the
// indent before its text.
QRect TextRoom(const QLabel& label, const QRect& contents) {
    const int margin = label.margin();
    return contents.adjusted(margin + std::max(label.indent(), 0), margin, -margin, -margin);
}

// Whether a line of the label's text runs past its edge: Qt's label wraps
// at word boundaries only, so a word wider than the label is cut there.
bool RunsPastEdge(const QLabel& label) {
    const int width = TextRoom(label, label.contentsRect()).width();
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    for (const QString& paragraph : label.text().split(u'\n')) {
        QTextLayout layout(paragraph, label.font(), &label);
        layout.setTextOption(option);
        layout.beginLayout();
        bool past = false;
        for (QTextLine line = layout.createLine(); line.isValid() && !past; line = layout.createLine()) {
            line.setLineWidth(width);
            past = line.naturalTextWidth() > width;
        }
        layout.endLayout();
        if (past) return true;
    }
    return false;
}

// The text of a box that does not fit the screen, shown in a scroll area:
// plain text wrapped at its blanks, and a word too wide for the label wrapped
// anywhere in it (Qt's own label lets such a word run past its edge). The
// label holds and shows the message as it is.
class TMessageText : public QLabel {
public:
    TMessageText(const QString& text, const QLabel& like) : QLabel(text) {
        setObjectName(QStringLiteral("messageText"));
        setTextFormat(Qt::PlainText);
        // Its height then follows its width, in the scroll area too.
        setWordWrap(true);
        setAlignment(like.alignment());
        setContentsMargins(like.contentsMargins());
        setIndent(like.indent());
        setMargin(like.margin());
        // The box copies the message whole (Ctrl+C).
        setTextInteractionFlags(Qt::NoTextInteraction);
    }

    int heightForWidth(int width) const override {
        const QRect room = TextRoom(*this, QRect(0, 0, width, QWIDGETSIZE_MAX).marginsRemoved(contentsMargins()));
        const int margins = contentsMargins().top() + contentsMargins().bottom() + 2 * margin();
        return LayOut(room.width(), nullptr, QPointF()) + margins;
    }
    // As narrow as a letter and as tall as a line: the scroll area gives it
    // the width it has and the height its text takes in that width.
    QSize minimumSizeHint() const override {
        const QMargins margins = contentsMargins();
        return {margins.left() + margins.right() + 2 * margin() + std::max(indent(), 0) +
                    fontMetrics().horizontalAdvance(u'W'),
                margins.top() + margins.bottom() + 2 * margin() + fontMetrics().height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        const QRect room = TextRoom(*this, contentsRect());
        LayOut(room.width(), &painter, room.topLeft());
    }

private:
    // Lays the text out in lines width wide, each paragraph wrapped at its
    // blanks and anywhere in a word wider than a line; draws it at origin
    // when painter is given. Returns the height it takes.
    int LayOut(int width, QPainter* painter, QPointF origin) const {
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        qreal height = 0;
        for (const QString& paragraph : text().split(u'\n')) {
            QTextLayout layout(paragraph, font(), this);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                line.setPosition(QPointF(0, height));
                height += line.height();
            }
            layout.endLayout();
            if (painter) layout.draw(painter, origin);
        }
        return static_cast<int>(std::ceil(height));
    }
};

// The desktop's message box, kept within the screen, frame included: a text
// too tall for the screen scrolls between the icon and the buttons, which stay
// in view; a word too wide for the box wraps on screen. A box that fits is
// Qt's own, as it is. Ctrl+C copies the message as it is.
class TMessageBox : public QMessageBox {
public:
    TMessageBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons, QWidget* owner)
        : QMessageBox(icon, caption, text, buttons, owner), owner_(owner) {}

protected:
    void showEvent(QShowEvent* event) override {
        // Qt sizes the box for its text and places it.
        QMessageBox::showEvent(event);
        if (event->spontaneous() || fitted_) return;
        fitted_ = true;
        if (FitScreen()) adjustPosition(parentWidget());
        // A window manager frames the box once it is shown: then the box is
        // fitted again with its own frame, if that runs past the screen.
        RefitOnceFramed(this, [this] {
            const QRect area = Area();
            if (area.contains(geometry().marginsAdded(FrameMargins(this)))) return;
            FitScreen();
            PlaceInside(this, area, VisibleOwner());
        });
    }

    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        // Qt sizes the box anew for its own label on every layout request.
        if (!fittedSize_.isEmpty() && size() != fittedSize_) setFixedSize(fittedSize_);
        return handled;
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(text());
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

private:
    // The owner's window while it is shown.
    QWidget* VisibleOwner() const {
        QWidget* window = owner_ ? owner_->window() : nullptr;
        return window && window->isVisible() ? window : nullptr;
    }

    // The available area of the owner's screen, or of the primary screen.
    QRect Area() const {
        QWidget* window = owner_ ? owner_->window() : nullptr;
        QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    }

    // The room the box has: the area less its window frame (or the shown
    // owner's, while the box's own is not known yet).
    QSize Room() const {
        QMargins frame = FrameMargins(this);
        if (QWidget* window = VisibleOwner(); window && frame.isNull()) frame = FrameMargins(window);
        return Area().size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    }

    // Whether the box had to change to fit the room it has now.
    bool FitScreen() {
        const QSize room = Room();
        if (!scroll_ && !Rearrange(room)) return false;
        SizeTo(room);
        return true;
    }

    // Shows the text in a scroll area in the place of Qt's label, when the
    // box as Qt sized it does not fit room or a word runs past the label's
    // edge. Returns whether it did.
    bool Rearrange(const QSize& room) {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!grid || !label || grid->indexOf(label) < 0) return false;
        natural_ = size();
        // The layout lays the label out in the size Qt chose.
        grid->setGeometry(QRect(QPoint(0, 0), natural_));
        if (natural_.width() <= room.width() && natural_.height() <= room.height() && !RunsPastEdge(*label))
            return false;

        // The icon's column and the margins beside the text; the buttons and
        // the margins below it.
        side_ = natural_.width() - label->width();
        rest_ = natural_.height() - label->height();

        // Qt's label keeps the text, hidden.
        shown_ = new TMessageText(text(), *label);
        scroll_ = new QScrollArea;
        scroll_->setObjectName(QStringLiteral("messageScrollArea"));
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll_->setWidgetResizable(true);
        scroll_->setWidget(shown_);
        int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
        grid->removeWidget(label);
        label->hide();
        grid->addWidget(scroll_, row, column, rowSpan, columnSpan);
        return true;
    }

    // Sizes the rearranged box to room.
    void SizeTo(const QSize& room) {
        int width = std::min(natural_.width(), room.width());
        int textHeight = shown_->heightForWidth(width - side_);
        if (rest_ + textHeight > room.height()) {
            // The scroll bar takes its room beside the text.
            const int bar = scroll_->verticalScrollBar()->sizeHint().width();
            width = std::min(natural_.width() + bar, room.width());
            textHeight = shown_->heightForWidth(width - side_ - bar);
        }
        scroll_->setMinimumHeight(std::min(textHeight, std::max(room.height() - rest_, 0)));
        layout()->activate();
        fittedSize_ =
            QSize(width, std::min(std::max(rest_ + textHeight, layout()->minimumSize().height()), room.height()));
        setFixedSize(fittedSize_);
    }

    QWidget* owner_;
    bool fitted_ = false;
    QSize natural_;  // the size Qt gave the box
    int side_ = 0;   // the width beside the text
    int rest_ = 0;   // the height below and above the text
    TMessageText* shown_ = nullptr;
    QScrollArea* scroll_ = nullptr;  // the text's, once it scrolls or wraps
    QSize fittedSize_;               // the size that fits, once the text scrolls or wraps
};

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

// The names of a path between its slashes, in order.
std::vector<std::string_view> PathNames(std::string_view path) {
    std::vector<std::string_view> names;
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

bool IsAscii(std::string_view name) {
    for (const char c : name)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The name a typed name stands for in folder: the typed bytes when they name
// an entry or when no other entry reads the same; else the one entry that
// reads as typed (a name the program made in Windows-1252, which the dialog
// cannot list), so that no second file with the same look is made beside it.
std::string EntryNamed(const std::string& folder, const std::string& typed) {
    const std::string inside = folder.empty() ? std::string(".") : folder;
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::path(inside) / typed, error)) return typed;
    std::string found;
    int matches = 0;
    for (std::filesystem::directory_iterator entry(inside, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name != typed && FileNameToUtf8(name) == typed) {
            found = name;
            ++matches;
        }
    }
    return matches == 1 ? found : typed;
}

// The dialog's answer in the file system's encoding. The leading folders and
// the name the user kept from the proposed path are the program's own bytes
// for them; what the user typed or chose besides is written as typed.
std::string PathFromDialog(const std::string& proposed, const QString& shown, const QString& answer) {
    if (answer == shown) return proposed;
    const std::string typed = PathFromQ(answer);
    const std::vector<std::string_view> proposedNames = PathNames(proposed);
    const std::vector<std::string_view> typedNames = PathNames(typed);
    const bool absolute = typed.starts_with('/');
    bool kept = absolute == proposed.starts_with('/');
    std::string path = absolute ? "/" : "";
    for (size_t i = 0; i < typedNames.size(); ++i) {
        std::string name(typedNames[i]);
        kept = kept && i < proposedNames.size() && FileNameToUtf8(proposedNames[i]) == name;
        if (kept)
            name = proposedNames[i];
        else if (!IsAscii(name))
            name = EntryNamed(path, name);
        if (!path.empty() && !path.ends_with('/')) path += '/';
        path += name;
    }
    if (kept && typedNames.size() == proposedNames.size()) return proposed;
    if (typed.ends_with('/') && !path.ends_with('/')) path += '/';
    return path;
}

// Whether a path a file dialog answered names a folder rather than a file:
// it ends in "/" (a proposed folder kept as it is, or a folder typed), its
// last name is "." or "..", or a folder of that name is there.
bool NamesFolder(const std::string& path) {
    if (path.empty() || path.ends_with('/')) return true;
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    if (name == "." || name == "..") return true;
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// Where the desktop's dialog starts. It lists and enters only names that are
// valid in the file system's encoding, so a folder the program named in
// Windows-1252 is out of its reach: it then starts in the nearest folder it
// reaches, with the rest of the proposed path in its name box for the user to
// keep or type after.
struct DialogStart {
    QString Folder;
    QString Name;
};

DialogStart StartOf(const QString& initialPath) {
    if (initialPath.isEmpty() || QFileInfo::exists(initialPath)) return {initialPath, QString()};
    // A trailing slash belongs to the proposed folder's name.
    qsizetype slash = initialPath.lastIndexOf('/', initialPath.size() - 2);
    while (slash >= 0) {
        const QString folder = slash == 0 ? QStringLiteral("/") : initialPath.left(slash);
        if (QFileInfo(folder).isDir()) return {folder, initialPath.mid(slash + 1)};
        if (slash == 0) break;
        slash = initialPath.lastIndexOf('/', slash - 1);
    }
    return {initialPath, QString()};
}

// The desktop's dialog. A name that names a folder is no file name: a folder
// the dialog can list it enters, as Qt's own does; any other (a folder the
// program named in Windows-1252, which the dialog cannot list, or a name
// ending in "/") it refuses, and stays open. Its Open refuses a name that
// names no file, as Qt's own check does; a name that reads as a file the
// program made in Windows-1252 names that file all the same (Qt's check
// would refuse it and keep the Open button disabled).
class TDesktopFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override {
        const QStringList files = selectedFiles();
        if (files.size() == 1 && !QFileInfo(files.front()).isDir()) {
            const QString name = QFileInfo(QDir::cleanPath(files.front())).fileName();
            const std::string path = PathFromDialog("", QString(), files.front());
            if (NamesFolder(path)) {
                Refuse(tr("%1\nis a folder, not a file.\nPlease type the name of a file.").arg(name));
                return;
            }
            std::error_code error;
            if (acceptMode() == QFileDialog::AcceptOpen && !std::filesystem::is_regular_file(path, error)) {
                Refuse(tr("%1\nFile not found.\nPlease verify the correct file name was given.").arg(name));
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    // The name is what the user typed: shown as plain text, as every box is.
    void Refuse(const QString& text) {
        QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
};

}  // namespace

std::optional<std::string> TDialogs::OpenFileName(QWidget* owner, const std::string& filter,
                                                  const std::string& initialPath, const std::string& title) {
    return FileName(FileDialogKind::Open, owner, filter, initialPath, title);
}

std::optional<std::string> TDialogs::SaveFileName(QWidget* owner, const std::string& filter,
                                                  const std::string& initialPath, const std::string& title) {
    return FileName(FileDialogKind::Save, owner, filter, initialPath, title);
}

std::optional<std::string> TDialogs::FileName(FileDialogKind kind, QWidget* owner, const std::string& filter,
                                              const std::string& initialPath, const std::string& title) {
    std::string proposed = initialPath;
    while (true) {
        const QString shown = FileNameToQ(proposed);
        const std::optional<QString> answer = ShowFileDialog(kind, owner, filter, shown, title);
        if (!answer || answer->isEmpty()) return std::nullopt;
        std::string path = PathFromDialog(proposed, shown, *answer);
        if (!NamesFolder(path)) return path;
        // A folder is no file name: the dialog asks again, in that folder.
        if (!path.ends_with('/')) path += '/';
        proposed = path;
    }
}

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
    TMessageBox box(QtIcon(icon), caption, text, QtButtons(buttons), owner);
    // A message often quotes a file, a server's answer or what the user typed:
    // it is shown character for character, never read as markup.
    box.setTextFormat(Qt::PlainText);
    if (buttons == MsgButtons::YesNoDefaultNo) box.setDefaultButton(QMessageBox::No);
    return AnswerOf(box.exec(), buttons);
}

int TQtDialogs::ExecModal(QDialog& dialog) { return dialog.exec(); }

std::optional<QString> TQtDialogs::ShowFileDialog(FileDialogKind kind, QWidget* owner, const std::string& filter,
                                                  const QString& initialPath, const std::string& title) {
    const DialogStart start = StartOf(initialPath);
    TDesktopFileDialog dialog(owner, ToQ(title), start.Folder, QtFileFilter(filter));
    dialog.setAcceptMode(kind == FileDialogKind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Open checks for the file itself (above).
    dialog.setFileMode(QFileDialog::AnyFile);
    // The save commands ask before replacing a file themselves.
    if (kind == FileDialogKind::Save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!start.Name.isEmpty()) dialog.selectFile(start.Name);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return files.front();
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
