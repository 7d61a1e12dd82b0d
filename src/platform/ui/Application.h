#pragma once
// The application object and the program's exception display. A failure of one
// of the program's handlers is shown in an "Error" box where it happens, before
// it reaches Qt's code (Qt does not carry an exception through its frames):
// every connection of a signal to a handler is made with ConnectGuarded, every
// queued or timed call goes through Guarded, and an event override that can
// fail is a function-try-block whose handler calls ShowCaughtException. The
// application's notify shows what still escapes an event's delivery, as the
// last net: a failure never ends the program silently.
#include <QApplication>

#include <exception>
#include <type_traits>
#include <utility>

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

// Shows the failure being handled, as ShowException does: a std::exception by its
// text, anything else with an empty text. Only inside a catch block.
void ShowCaughtException();

// Delivers an event through QApplication's own delivery; an exception that comes
// out of it is shown with ShowCaughtException and the event counts as not
// handled. TApplication::notify is this.
bool DeliverShowingExceptions(QObject* receiver, QEvent* event);

namespace guarded_detail {

template <typename... Args>
struct Arguments {};

// The parameters of a member function or of a lambda's call operator.
template <typename Member>
struct ArgumentsOf;
template <typename Class, typename Result, typename... Args>
struct ArgumentsOf<Result (Class::*)(Args...)> {
    using Type = Arguments<Args...>;
};
template <typename Class, typename Result, typename... Args>
struct ArgumentsOf<Result (Class::*)(Args...) const> {
    using Type = Arguments<Args...>;
};
template <typename Class, typename Result, typename... Args>
struct ArgumentsOf<Result (Class::*)(Args...) noexcept> {
    using Type = Arguments<Args...>;
};
template <typename Class, typename Result, typename... Args>
struct ArgumentsOf<Result (Class::*)(Args...) const noexcept> {
    using Type = Arguments<Args...>;
};

template <typename Handler, typename... Args>
auto CatchingAll(Handler handler, Arguments<Args...>) {
    return [handler = std::move(handler)](Args... args) mutable {
        try {
            handler(std::forward<Args>(args)...);
        } catch (...) {
            ShowCaughtException();
        }
    };
}

template <typename Object, typename Member, typename... Args>
auto CatchingAll(Object* object, Member member, Arguments<Args...>) {
    return [object, member](Args... args) {
        try {
            (object->*member)(std::forward<Args>(args)...);
        } catch (...) {
            ShowCaughtException();
        }
    };
}

}  // namespace guarded_detail

// The handler as Qt is to call it (a signal's slot, a queued or timed call): it
// takes the parameters handler takes and runs handler; a failure handler throws
// is shown with ShowCaughtException there and goes no further, so that it never
// unwinds through Qt's code. The handler itself is unchanged: a call of it from
// the program's own code still sees its failure. A lambda's parameters are
// written out (no auto), so that Qt can count them.
template <typename Handler>
auto Guarded(Handler handler) {
    using Parameters = typename guarded_detail::ArgumentsOf<decltype(&Handler::operator())>::Type;
    return guarded_detail::CatchingAll(std::move(handler), Parameters{});
}

// The member function member of object, guarded as above.
template <typename Object, typename Member>
auto Guarded(Object* object, Member member) {
    using Parameters = typename guarded_detail::ArgumentsOf<Member>::Type;
    return guarded_detail::CatchingAll(object, member, Parameters{});
}

// Connects signal of sender to a handler of the program, guarded: a lambda or
// other callable, run while receiver lives, or a member function of receiver.
// Every connection to the program's own code is made so; QObject::connect
// stays for Qt's own wiring (a signal to a Qt class's slot or signal), which
// the test run checks (tools/check_handlers.cmake).
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection ConnectGuarded(Sender* sender, Signal signal, Receiver* receiver, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>)
        return QObject::connect(sender, signal, receiver, Guarded(receiver, handler));
    else
        return QObject::connect(sender, signal, receiver, Guarded(std::move(handler)));
}
