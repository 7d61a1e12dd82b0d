#pragma once
// The application object. Any exception that escapes an event handler is shown
// in an "Error" box and the event loop goes on: a failure never ends the program
// silently.
#include <QApplication>

#include <exception>

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// A window that must outlive every box shown over it while code of its own
// waits: closed meanwhile, it frees itself only once no such wait is left. A
// box the exception display shows over it counts as one of those waits.
class TWaitingWindow {
public:
    virtual void WaitBegins() = 0;
    virtual void WaitEnds() = 0;

protected:
    ~TWaitingWindow() = default;
};

// One such wait, for as long as it lives; none when window is null.
class TWindowWait {
public:
    explicit TWindowWait(TWaitingWindow* window) : window_(window) {
        if (window_) window_->WaitBegins();
    }
    ~TWindowWait() {
        if (window_) window_->WaitEnds();
    }
    TWindowWait(const TWindowWait&) = delete;
    TWindowWait& operator=(const TWindowWait&) = delete;

private:
    TWaitingWindow* window_;
};

// Shows an exception's text (Windows-1252) in a box captioned "Error" with the
// error icon, owned by the active window.
void ShowException(const std::exception& error);

// Delivers an event through QApplication's own delivery; an exception that comes
// out of it is shown with ShowException and the event counts as not handled.
// TApplication::notify is this.
bool DeliverShowingExceptions(QObject* receiver, QEvent* event);
