#pragma once
// The seam between the windows and the desktop: message boxes, modal dialogs,
// file dialogs and opening documents, links and programs. Windows call Dialogs()
// and never QMessageBox, QFileDialog or QDesktopServices themselves, so that tests
// can install a scripted stand-in and answer every request without a display.
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QDialog;
class QWidget;

enum class MsgIcon { None, Information, Warning, Error, Question };
// YesNoDefaultNo: Yes and No with No as the default button.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class MsgAnswer { Ok, Cancel, Yes, No };

class TDialogs {
public:
    virtual ~TDialogs() = default;

    // A message box owned by owner (may be null). The std::string texts are
    // Windows-1252 bytes, with any file path set in by PathInMessage; the
    // QString form serves texts with characters outside that code page
    // (full-width punctuation). The box shows the text as plain text, and is
    // never larger than the available area of its owner's screen (or of the
    // primary screen): a text too tall for it scrolls between the icon and
    // the buttons, which stay in view, and a word too wide for the box wraps
    // on screen. The text itself, which the box copies (Ctrl+C), is the
    // message as given.
    MsgAnswer Message(QWidget* owner, const std::string& text, const std::string& caption, MsgIcon icon,
                      MsgButtons buttons);
    MsgAnswer Message(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons);

    // Shows a dialog modally and returns its result (QDialog::Accepted, Rejected
    // or the value given to done()).
    virtual int ExecModal(QDialog& dialog) = 0;

    // File dialogs. filter is in the Windows form "Text files (*.txt)|*.txt|All
    // (*.*)|*.*"; title is the dialog's caption ("" for the desktop's own);
    // initialPath is the proposed file or folder ("" for none), in the bytes
    // the program has for it. The dialog shows that path as its characters, as
    // a message does (a lottery's folder and drawings file are named in
    // Windows-1252); the answer is in the file system's encoding, with the
    // proposed part the user kept mapped back to the program's own bytes, so
    // that a proposed name accepted unchanged names the same file. nullopt
    // when the user cancels.
    //
    // The answer always names a file, never a folder: an answer that names a
    // folder (the proposed folder kept unchanged, an answer ending in "/", or
    // a folder that is there) is no file name, and the dialog asks again, in
    // that folder, until it gets a file name or is cancelled. So a caller
    // never adds an extension to a folder's path.
    std::optional<std::string> OpenFileName(QWidget* owner, const std::string& filter, const std::string& initialPath,
                                            const std::string& title = "");
    std::optional<std::string> SaveFileName(QWidget* owner, const std::string& filter, const std::string& initialPath,
                                            const std::string& title = "");

    // Opens a document, a folder, a web link ("http://...", "www...") or an e-mail
    // link ("mailto:...") with the desktop's program for it.
    virtual bool OpenDocument(QWidget* owner, const std::string& target) = 0;
    // Starts a program without waiting for it.
    virtual bool StartProgram(const std::string& program, const std::vector<std::string>& args) = 0;

    enum class FileDialogKind { Open, Save };

protected:
    virtual MsgAnswer ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon,
                                     MsgButtons buttons) = 0;
    // The file dialog in the characters the user reads: initialPath as shown,
    // the answer as the dialog gives it back (nullopt or "" when cancelled).
    // It may give back a folder; the seam then asks again (above).
    virtual std::optional<QString> ShowFileDialog(FileDialogKind kind, QWidget* owner, const std::string& filter,
                                                  const QString& initialPath, const std::string& title) = 0;

private:
    std::optional<std::string> FileName(FileDialogKind kind, QWidget* owner, const std::string& filter,
                                        const std::string& initialPath, const std::string& title);
};

// The desktop's own dialogs.
class TQtDialogs : public TDialogs {
public:
    int ExecModal(QDialog& dialog) override;
    bool OpenDocument(QWidget* owner, const std::string& target) override;
    bool StartProgram(const std::string& program, const std::vector<std::string>& args) override;

protected:
    MsgAnswer ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon,
                             MsgButtons buttons) override;
    std::optional<QString> ShowFileDialog(FileDialogKind kind, QWidget* owner, const std::string& filter,
                                          const QString& initialPath, const std::string& title) override;
};

// The installed seam; the desktop's dialogs unless a stand-in is installed.
TDialogs& Dialogs();
// Installs a stand-in (not owned); nullptr restores the desktop's dialogs.
void InstallDialogs(TDialogs* dialogs);
// The installed stand-in; nullptr while the desktop's dialogs serve.
TDialogs* InstalledDialogs();

// A Windows file-dialog filter in Qt's form: "Text files (*.txt);;All (*.*)".
QString QtFileFilter(const std::string& windowsFilter);

// The message box every window uses. Texts given as std::string or as literals
// are Windows-1252 bytes; a path in them goes through PathInMessage.
MsgAnswer ShowMessage(QWidget* owner, const std::string& text, const std::string& caption,
                      MsgIcon icon = MsgIcon::Information, MsgButtons buttons = MsgButtons::Ok);
MsgAnswer ShowMessage(QWidget* owner, const char* text, const char* caption, MsgIcon icon = MsgIcon::Information,
                      MsgButtons buttons = MsgButtons::Ok);
MsgAnswer ShowMessage(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon = MsgIcon::Information,
                      MsgButtons buttons = MsgButtons::Ok);

// Opens a document, folder or link through the desktop, and says so when that
// cannot happen: an empty target opens nothing and is reported as "No <what> is
// set."; a target the desktop refuses (no program opens it) is named in an
// "Error" box. Returns whether the desktop took it.
bool OpenOnDesktop(QWidget* owner, const std::string& target, const std::string& what = "link");
// Starts a program through the desktop; a start the desktop refuses is named in
// an "Error" box. Returns whether it started.
bool StartOnDesktop(QWidget* owner, const std::string& program, const std::vector<std::string>& args = {});
