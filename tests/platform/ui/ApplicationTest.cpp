#include "platform/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>

#include <functional>

namespace {

// Delivers a timer's tick as the event loop would, through the application's
// guarded delivery, so that its timeout slot runs inside it.
bool DeliverTick(QTimer& timer) {
    QTimerEvent tick(timer.timerId());
    return DeliverShowingExceptions(&timer, &tick);
}

TEST(ApplicationTest, AnExceptionFromASlotIsShownInAnErrorBox) {
    TScriptedDialogsScope dialogs;
    QTimer timer;
    int calls = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++calls;
        throw EFileError("Cannot open file C:\\tmp.txt");
    });
    timer.start(100000);

    EXPECT_FALSE(DeliverTick(timer));
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    const auto& box = dialogs->Messages()[0];
    EXPECT_EQ(box.Caption, "Error");
    EXPECT_EQ(box.Text, "Cannot open file C:\\tmp.txt");
    EXPECT_EQ(box.Icon, MsgIcon::Error);
    EXPECT_EQ(box.Buttons, MsgButtons::Ok);

    // The program goes on: the next event is delivered again.
    DeliverTick(timer);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(dialogs->Messages().size(), 2u);
}

TEST(ApplicationTest, AnythingElseThrownIsShownWithAnEmptyText) {
    TScriptedDialogsScope dialogs;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [] { throw 42; });
    timer.start(100000);

    DeliverTick(timer);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    EXPECT_EQ(dialogs->Messages()[0].Text, "");
}

TEST(ApplicationTest, EventsWithoutFailureAreDeliveredAsUsual) {
    TScriptedDialogsScope dialogs;
    QTimer timer;
    bool fired = false;
    QObject::connect(&timer, &QTimer::timeout, [&] { fired = true; });
    timer.start(100000);

    EXPECT_TRUE(DeliverTick(timer));
    EXPECT_TRUE(fired);
    EXPECT_TRUE(dialogs->Messages().empty());
}

// A window whose commands fail: a button, a menu item and a timer connected to
// one handler through ConnectGuarded, and on each signal a second handler that
// counts the deliveries that went on after the failure.
class TFailingCommands : public QWidget {
public:
    TFailingCommands()
        : Button(new QPushButton(QStringLiteral("Go"), this)), Menu(new QMenu(this)),
          Item(Menu->addAction(QStringLiteral("Go"))), Timer(new QTimer(this)) {
        Button->setGeometry(0, 0, 80, 30);
        ConnectGuarded(Button, &QPushButton::clicked, this, &TFailingCommands::Fail);
        ConnectGuarded(Item, &QAction::triggered, this, &TFailingCommands::Fail);
        ConnectGuarded(Timer, &QTimer::timeout, this, &TFailingCommands::Fail);
        ConnectGuarded(Button, &QPushButton::clicked, this, [this] { ++After; });
        ConnectGuarded(Item, &QAction::triggered, this, [this](bool) { ++After; });
        ConnectGuarded(Timer, &QTimer::timeout, this, [this] { ++After; });
    }
    void Fail() {
        ++Failures;
        throw EFileError("Cannot open file C:\\tmp.txt");
    }

    QPushButton* Button;
    QMenu* Menu;
    QAction* Item;
    QTimer* Timer;
    int Failures = 0;
    int After = 0;
};

// The events of a user's command, each delivered as the event loop delivers it;
// true when every one of them was handled without a failure crossing Qt's code.
bool PressButton(QPushButton* button) {
    const QPointF inside(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, inside, button->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, button->mapToGlobal(inside), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    const bool pressed = DeliverShowingExceptions(button, &press);
    return DeliverShowingExceptions(button, &release) && pressed;
}

bool ChooseMenuItem(QMenu* menu, QAction* item) {
    menu->popup(QPoint(0, 0));
    menu->setActiveAction(item);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    return DeliverShowingExceptions(menu, &enter);
}

// A failing handler is shown in the "Error" box over the active window where it
// fails: the event that ran it counts as handled, Qt's delivery goes on to the
// next handler of the signal, and the next command runs again.
TEST(GuardedHandlerTest, AFailingCommandIsShownOverItsWindowAndQtsDeliveryGoesOn) {
    TScriptedDialogsScope dialogs;
    TFailingCommands window;
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_EQ(QApplication::activeWindow(), &window);
    window.Timer->start(100000);
    const struct {
        const char* name;
        std::function<bool()> command;
    } cases[] = {
        {"button", [&] { return PressButton(window.Button); }},
        {"menu item", [&] { return ChooseMenuItem(window.Menu, window.Item); }},
        {"timer", [&] { return DeliverTick(*window.Timer); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int run = 1; run <= 2; ++run) {
            dialogs->Clear();
            window.Failures = window.After = 0;
            EXPECT_TRUE(c.command());
            EXPECT_EQ(window.Failures, 1);
            EXPECT_EQ(window.After, 1);
            ASSERT_EQ(dialogs->Messages().size(), 1u);
            const auto& box = dialogs->Messages()[0];
            EXPECT_EQ(box.Caption, "Error");
            EXPECT_EQ(box.Text, "Cannot open file C:\\tmp.txt");
            EXPECT_EQ(box.Icon, MsgIcon::Error);
            EXPECT_EQ(box.Buttons, MsgButtons::Ok);
            EXPECT_EQ(box.Owner, &window);
        }
    }
}

// The wrapper is only where Qt calls: the program's own call of a handler, and
// a handler calling another one, still see the failure; it is shown once, by
// the outermost delivery.
TEST(GuardedHandlerTest, TheProgramsOwnCallOfAHandlerStillSeesItsFailure) {
    TScriptedDialogsScope dialogs;
    TFailingCommands window;
    EXPECT_THROW(window.Fail(), EFileError);
    EXPECT_TRUE(dialogs->Messages().empty());

    QPushButton outer;
    bool seen = false;
    ConnectGuarded(&outer, &QPushButton::clicked, &window, [&] {
        try {
            window.Fail();
        } catch (const EFileError&) {
            seen = true;
            throw;
        }
    });
    outer.click();
    EXPECT_TRUE(seen);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "Cannot open file C:\\tmp.txt");
}

// A guarded handler takes the signal's values it asks for, and none it does not.
TEST(GuardedHandlerTest, AHandlerGetsTheSignalsValuesItTakes) {
    TScriptedDialogsScope dialogs;
    TFailingCommands window;
    QComboBox box;
    box.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    int chosen = -1;
    QString text;
    ConnectGuarded(&box, &QComboBox::activated, &window, [&](int index) { chosen = index; });
    ConnectGuarded(&box, &QComboBox::textActivated, &window, [&](const QString& activated) { text = activated; });
    ConnectGuarded(&box, &QComboBox::activated, &window, &TFailingCommands::Fail);
    emit box.activated(2);
    emit box.textActivated(QStringLiteral("c"));
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(text, "c");
    EXPECT_EQ(window.Failures, 1);
    EXPECT_EQ(dialogs->Messages().size(), 1u);
}

// A timed or queued call of the program's code, as the windows hand Qt one, shows
// its failure when it runs: a std::exception by its text, anything else with an
// empty text.
TEST(GuardedHandlerTest, ATimedCallShowsItsFailureWhenItRuns) {
    TScriptedDialogsScope dialogs;
    TFailingCommands window;
    QTimer::singleShot(0, &window, Guarded(&window, &TFailingCommands::Fail));
    QTimer::singleShot(0, &window, Guarded([] { throw 42; }));
    QCoreApplication::sendPostedEvents();
    for (int i = 0; i < 100 && dialogs->Messages().size() < 2; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(dialogs->Messages().size(), 2u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "Cannot open file C:\\tmp.txt");
    EXPECT_EQ(dialogs->Messages()[1].Caption, "Error");
    EXPECT_EQ(dialogs->Messages()[1].Text, "");
}

TEST(ApplicationTest, ShowExceptionShowsTheTextAsWindows1252) {
    TScriptedDialogsScope dialogs;
    ShowException(Exception("'1x' is not a valid integer value \xE9"));
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].QText, QString::fromUtf8("'1x' is not a valid integer value \xC3\xA9"));
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
}

}  // namespace
