/*
 * Shows a window and paints it once the window system has exposed it, and centres a window over
 * another window or over the primary screen.
 */
#include "shell/ui/PaintNow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {
constexpr int ExposeWaitMs = 500;
}

void ShowAndPaintNow(QWidget* window) {
    window->show();
    QElapsedTimer waited;
    waited.start();
    const QWindow* handle = window->windowHandle();
    // Waits at most ExposeWaitMs, 500 ms, passing events to Qt in slices of up to 20 ms with user
    // input held back; the repaint follows even if exposure never comes, and at once when there is
    // no window handle.
    while (handle && !handle->isExposed() && waited.elapsed() < ExposeWaitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    window->repaint();
}

void CentreWindow(QWidget* window, const QWidget* over) {
    QRect area;
    if (over && over->isVisible()) {
        area = over->frameGeometry();
    } else {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return;
        area = screen->availableGeometry();
    }
    QRect frame = window->frameGeometry();
    // Frame geometry includes the window's frame, so a window centred over another is centred
    // frame to frame.
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}
