#include "platform/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <QTimerEvent>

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

TEST(ApplicationTest, ShowExceptionShowsTheTextAsWindows1252) {
    TScriptedDialogsScope dialogs;
    ShowException(Exception("'1x' is not a valid integer value \xE9"));
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].QText, QString::fromUtf8("'1x' is not a valid integer value \xC3\xA9"));
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
}

}  // namespace
