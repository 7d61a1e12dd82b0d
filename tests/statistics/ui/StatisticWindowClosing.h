#pragma once
// The statistics window closed while a box of its own is up, as a user of a
// screen reader closes it: the accessibility bridge presses a button past the
// modal box.
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScriptedDialogs.h"
#include "statistics/ui/U_StatisticForm.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

// The statistics window on show (whether or not the openers have it yet).
inline TstatisticForm* ShownStatisticWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TstatisticForm*>(window); form && form->isVisible()) return form;
    return nullptr;
}

// Presses a button through its accessibility action, as a screen reader does.
inline void PressThroughAccessibility(QWidget* button) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// What closing the window while a scripted box was up left.
struct ScriptedBoxClose {
    QPointer<TstatisticForm> Closed;  // the window on show while the box was up
    bool GoneAtOnce = false;          // hidden and no longer the open window
};

// While scripted box number box (1, 2 ...) is up, runs close, which closes the
// statistics window on show; result says what that left.
inline void CloseWhileScriptedBoxIsUp(TScriptedDialogs& dialogs, size_t box, std::function<void()> close,
                                      ScriptedBoxClose& result) {
    dialogs.WhileMessageShown(
        [&dialogs, box, close = std::move(close), &result](const TScriptedDialogs::MessageRequest&) {
            if (dialogs.Messages().size() != box) return;
            result.Closed = ShownStatisticWindow();
            ASSERT_NE(result.Closed, nullptr);
            close();
            result.GoneAtOnce = result.Closed->isHidden() && !StatisticsFormOpen && statisticForm == nullptr;
        });
}

struct DesktopBoxRun {
    int Boxes = 0;                   // boxes shown
    bool Acted = false;              // the action ran
    int DialogsClosed = 0;           // dialogs shown after it
    QPointer<TstatisticForm> Shown;  // the statistics window on show when it ran
};

// Runs open with the desktop's own dialogs, each box in its own event loop.
// While box number box (1, 2 ...) is up, action runs once; once the window it
// closes is hidden, the box is answered with its default button, as is every
// other box. A dialog that shows after the action (Select Lottery, Edit
// Drawings) is closed as its Close button does.
inline DesktopBoxRun RunWithDesktopBoxes(const std::function<void()>& open, int box,
                                         const std::function<void()>& action) {
    TDialogs* scripted = InstalledDialogs();
    InstallDialogs(nullptr);
    DesktopBoxRun run;
    bool counted = false;
    int waited = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QMessageBox* shown = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* message = qobject_cast<QMessageBox*>(window); message && message->isVisible()) {
                shown = message;
            } else if (auto* dialog = qobject_cast<QDialog*>(window);
                       run.Acted && dialog && dialog->isVisible() && !qobject_cast<QMessageBox*>(dialog)) {
                dialog->reject();
                ++run.DialogsClosed;
                return;
            }
        }
        if (!shown) return;
        // An answered box hides at once: a box on show not yet counted is a new one.
        if (!counted) {
            counted = true;
            ++run.Boxes;
            waited = 0;
        }
        if (run.Boxes == box && !run.Acted) {
            run.Shown = ShownStatisticWindow();
            run.Acted = true;
            // In the box's event loop, as the bridge delivers a press: a
            // dialog the action opens is closed from here.
            QTimer::singleShot(0, action);
            return;
        }
        // The press lands a moment later.
        if (run.Boxes == box && run.Shown && run.Shown->isVisible() && ++waited < 500) return;
        QAbstractButton* button = shown->defaultButton();
        if (!button && !shown->buttons().isEmpty()) button = shown->buttons().front();
        counted = false;
        if (button) button->click();
    });
    timer.start();
    open();
    timer.stop();
    InstallDialogs(scripted);
    return run;
}
