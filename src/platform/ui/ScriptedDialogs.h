#pragma once
// A stand-in for the desktop's dialogs: records every request in order and
// answers from queues the test fills. It never shows a box and never blocks.
//
// Answers when a queue is empty: a message box gets its default button (Ok or Yes;
// No where No is the default),
// a modal dialog is rejected without being shown, a file dialog is cancelled.
// File dialogs go through the seam's own path mapping, as the desktop's do:
// an answer that names a folder is no file name, and the seam asks again (the
// next queued answer, or a cancel when none is left).
// Opening documents and starting programs succeed without doing anything.
//
// What a user does while a box is up (through the accessibility bridge, which
// passes a modal box) a test does in a handler that runs while each box is up.
#include "platform/ui/Dialogs.h"

#include <deque>
#include <functional>

class TScriptedDialogs : public TDialogs {
public:
    struct MessageRequest {
        QWidget* Owner = nullptr;
        std::string Text;     // Windows-1252
        std::string Caption;  // Windows-1252
        QString QText;        // as shown, with characters outside the code page
        QString QCaption;
        MsgIcon Icon = MsgIcon::None;
        MsgButtons Buttons = MsgButtons::Ok;
        MsgAnswer Answer = MsgAnswer::Ok;
    };
    struct ModalRequest {
        std::string ClassName;
        std::string ObjectName;
        std::string Title;
        int Result = 0;
    };
    struct FileRequest {
        FileDialogKind Kind = FileDialogKind::Open;
        QWidget* Owner = nullptr;
        std::string Filter;   // as the window gave it, in the Windows form
        QString InitialPath;  // the proposed file or folder as the user reads it
        std::string Title;
        std::optional<QString> Answer;  // as the dialog gave it back
    };
    struct ProgramRequest {
        std::string Program;
        std::vector<std::string> Args;
    };
    // Any request, in order, for tests that check the sequence.
    struct Request {
        enum class RequestKind { Message, Modal, File, Document, Program };
        RequestKind Kind;
        size_t Index;  // into the list of its kind
    };

    // Answers. A message answer must be one of the box's buttons; a mismatch
    // raises std::logic_error, since the window asked something other than the
    // test expected.
    void QueueAnswer(MsgAnswer answer) { messageAnswers_.push_back(answer); }
    // The handler gets the dialog, shown but not blocking, and returns its result;
    // it may fill controls and click buttons, as a user would.
    void QueueModal(std::function<int(QDialog&)> handler) { modalHandlers_.push_back(std::move(handler)); }
    // A file dialog's answer: a path in the file system's encoding, as the user
    // would type it, or nullopt for Cancel.
    void QueueFileName(std::optional<std::string> path);
    // The handler gets the proposed path as the dialog shows it and returns the
    // answer (the proposed path itself to accept it unchanged).
    void QueueFileAnswer(std::function<std::optional<QString>(const QString&)> handler) {
        fileAnswers_.push_back(std::move(handler));
    }
    // Runs while each later box is up, once it is recorded and before it is
    // answered, as a user acting on the windows behind it; then the objects
    // whose deletion was deferred meanwhile are deleted, as the box's own
    // event loop would delete them. A box shown by the handler itself does
    // not run it again. An empty handler runs nothing.
    void WhileMessageShown(std::function<void(const MessageRequest&)> handler) {
        whileMessageShown_ = std::move(handler);
    }
    // The result of later OpenDocument and StartProgram calls.
    void SetDesktopResult(bool result) { desktopResult_ = result; }

    // What was asked, in order per kind and overall.
    const std::vector<MessageRequest>& Messages() const { return messages_; }
    const std::vector<ModalRequest>& Modals() const { return modals_; }
    const std::vector<FileRequest>& FileDialogs() const { return fileDialogs_; }
    const std::vector<std::string>& Documents() const { return documents_; }
    const std::vector<ProgramRequest>& Programs() const { return programs_; }
    const std::vector<Request>& Requests() const { return requests_; }

    // Answers still queued (a test usually expects all of them used).
    size_t PendingAnswers() const { return messageAnswers_.size(); }
    size_t PendingModals() const { return modalHandlers_.size(); }

    // Forgets requests, queued answers and the handler of shown boxes.
    void Clear();

    int ExecModal(QDialog& dialog) override;
    bool OpenDocument(QWidget* owner, const std::string& target) override;
    bool StartProgram(const std::string& program, const std::vector<std::string>& args) override;

protected:
    MsgAnswer ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon,
                             MsgButtons buttons) override;
    std::optional<QString> ShowFileDialog(FileDialogKind kind, QWidget* owner, const std::string& filter,
                                          const QString& initialPath, const std::string& title) override;

private:
    std::deque<MsgAnswer> messageAnswers_;
    std::deque<std::function<int(QDialog&)>> modalHandlers_;
    std::deque<std::function<std::optional<QString>(const QString&)>> fileAnswers_;
    std::function<void(const MessageRequest&)> whileMessageShown_;
    bool inWhileMessageShown_ = false;
    bool desktopResult_ = true;

    std::vector<MessageRequest> messages_;
    std::vector<ModalRequest> modals_;
    std::vector<FileRequest> fileDialogs_;
    std::vector<std::string> documents_;
    std::vector<ProgramRequest> programs_;
    std::vector<Request> requests_;
};

// Installs a scripted stand-in for its lifetime and puts back what was
// installed before.
class TScriptedDialogsScope {
public:
    TScriptedDialogsScope();
    ~TScriptedDialogsScope();
    TScriptedDialogsScope(const TScriptedDialogsScope&) = delete;
    TScriptedDialogsScope& operator=(const TScriptedDialogsScope&) = delete;

    TScriptedDialogs& operator*() { return dialogs_; }
    TScriptedDialogs* operator->() { return &dialogs_; }

private:
    TScriptedDialogs dialogs_;
    TDialogs* previous_;
};
