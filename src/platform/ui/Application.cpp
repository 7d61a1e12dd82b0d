#include "platform/ui/Application.h"

#include "platform/Exceptions.h"
#include "platform/ui/Dialogs.h"

#include <QWidget>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) { return DeliverShowingExceptions(receiver, event); }

void ShowException(const std::exception& error) {
    QWidget* owner = QApplication::activeWindow();
    // The box is the owner's child: the owner stays while it is up.
    const TWindowWait wait(dynamic_cast<TWaitingWindow*>(owner));
    ShowMessage(owner, std::string(error.what()), std::string("Error"), MsgIcon::Error, MsgButtons::Ok);
}

void ShowCaughtException() {
    try {
        throw;
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        // Anything else thrown is shown as an exception with an empty text.
        ShowException(Exception(""));
    }
}

bool DeliverShowingExceptions(QObject* receiver, QEvent* event) {
    auto* application = static_cast<QApplication*>(QCoreApplication::instance());
    try {
        return application->QApplication::notify(receiver, event);
    } catch (...) {
        ShowCaughtException();
    }
    return false;
}
