#include "platform/ui/ScriptedDialogs.h"

#include "platform/ui/QtText.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>

#include <stdexcept>

namespace {

bool Offers(MsgButtons buttons, MsgAnswer answer) {
    switch (buttons) {
    case MsgButtons::Ok: return answer == MsgAnswer::Ok;
    case MsgButtons::OkCancel: return answer == MsgAnswer::Ok || answer == MsgAnswer::Cancel;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo: return answer == MsgAnswer::Yes || answer == MsgAnswer::No;
    // Every answer but Ok; for example, Cancel passes here and fails for YesNo.
    case MsgButtons::YesNoCancel: return answer != MsgAnswer::Ok;
    }
    return false;
}

// The answer of a box nobody scripted: its default button.
MsgAnswer DefaultButton(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
    case MsgButtons::YesNoDefaultNo: return MsgAnswer::No;
    case MsgButtons::Ok:
    case MsgButtons::OkCancel: break;
    }
    return MsgAnswer::Ok;
}

}  // namespace

// desktopResult_ keeps its value, so a failing desktop set before Clear stays set.
void TScriptedDialogs::Clear() {
    messageAnswers_.clear();
    modalHandlers_.clear();
    fileAnswers_.clear();
    whileMessageShown_ = nullptr;
    messages_.clear();
    modals_.clear();
    fileDialogs_.clear();
    documents_.clear();
    programs_.clear();
    requests_.clear();
}

MsgAnswer TScriptedDialogs::ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon,
                                           MsgButtons buttons) {
    // The answer starts as the default button and the front queued answer replaces it, so an empty
    // queue gives No for YesNoDefaultNo.
    MessageRequest request{owner, FromQ(text), FromQ(caption), text, caption, icon, buttons, DefaultButton(buttons)};
    if (!messageAnswers_.empty()) {
        request.Answer = messageAnswers_.front();
        messageAnswers_.pop_front();
    }
    // The request is recorded before the check below, so a mismatched answer still appears in
    // Messages() and Requests() when logic_error is thrown.
    requests_.push_back({Request::RequestKind::Message, messages_.size()});
    messages_.push_back(request);
    if (!Offers(buttons, request.Answer))
        throw std::logic_error("scripted answer is not a button of the box \"" + request.Caption +
                               "\": " + request.Text);
    // The flag keeps a box shown by the handler from running the handler again; Running clears it
    // on exit, even when the handler throws.
    if (whileMessageShown_ && !inWhileMessageShown_) {
        // A copy: the handler may replace itself.
        const std::function<void(const MessageRequest&)> handler = whileMessageShown_;
        struct Running {
            bool& flag;
            explicit Running(bool& f) : flag(f) { flag = true; }
            ~Running() { flag = false; }
        } running(inWhileMessageShown_);
        handler(request);
        // Objects the handler passed to deleteLater are deleted here, as the box's event loop
        // would delete them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return request.Answer;
}

int TScriptedDialogs::ExecModal(QDialog& dialog) {
    ModalRequest request{dialog.metaObject()->className(), FromQ(dialog.objectName()), FromQ(dialog.windowTitle()),
                         QDialog::Rejected};
    requests_.push_back({Request::RequestKind::Modal, modals_.size()});
    modals_.push_back(request);
    // With no handler queued, the dialog is neither shown nor handled, and its record keeps
    // Rejected.
    if (modalHandlers_.empty()) return QDialog::Rejected;

    // The handler leaves the queue before it runs, so a modal that it opens takes the next
    // handler.
    const std::function<int(QDialog&)> handler = std::move(modalHandlers_.front());
    modalHandlers_.pop_front();
    // As exec() does: the dialog is shown (its show handlers run) and hidden when
    // the modal show ends.
    dialog.show();
    const int result = handler(dialog);
    // done() hides a dialog the handler left open and gives it the handler's result, as the end of
    // exec() would.
    if (dialog.isVisible()) dialog.done(result);
    modals_.back().Result = result;
    return result;
}

void TScriptedDialogs::QueueFileName(std::optional<std::string> path) {
    // The path is in the file system's encoding, so PathToQ turns it into what the dialog would
    // give back; the proposed path is ignored.
    QueueFileAnswer([path = std::move(path)](const QString&) -> std::optional<QString> {
        if (!path) return std::nullopt;
        return PathToQ(*path);
    });
}

std::optional<QString> TScriptedDialogs::ShowFileDialog(FileDialogKind kind, QWidget* owner, const std::string& filter,
                                                        const QString& initialPath, const std::string& title) {
    FileRequest request{kind, owner, filter, initialPath, title, std::nullopt};
    if (!fileAnswers_.empty()) {
        const std::function<std::optional<QString>(const QString&)> handler = std::move(fileAnswers_.front());
        fileAnswers_.pop_front();
        request.Answer = handler(initialPath);
    }
    requests_.push_back({Request::RequestKind::File, fileDialogs_.size()});
    fileDialogs_.push_back(request);
    return request.Answer;
}

bool TScriptedDialogs::OpenDocument(QWidget*, const std::string& target) {
    requests_.push_back({Request::RequestKind::Document, documents_.size()});
    documents_.push_back(target);
    // Nothing is opened; the result is the last SetDesktopResult value, true until one is set.
    return desktopResult_;
}

bool TScriptedDialogs::StartProgram(const std::string& program, const std::vector<std::string>& args) {
    requests_.push_back({Request::RequestKind::Program, programs_.size()});
    programs_.push_back({program, args});
    return desktopResult_;
}

TScriptedDialogsScope::TScriptedDialogsScope() : previous_(InstalledDialogs()) { InstallDialogs(&dialogs_); }

TScriptedDialogsScope::~TScriptedDialogsScope() { InstallDialogs(previous_); }
