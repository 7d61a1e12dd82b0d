#pragma once
// A window manager for window tests, which run without one: it frames a shown
// window when told to, with a frame of the size it was given, and tells the
// window as the window system does, with a move.
#include "platform/ui/WindowGlue.h"

#include <QCoreApplication>
#include <QMoveEvent>
#include <QObject>
#include <QWidget>

#include <set>

class TStandInWindowManager {
public:
    // The offscreen platform keeps a window's top left corner 2 pixels inside
    // the screen: a frame narrower than that at the left or top would move
    // the windows it frames.
    explicit TStandInWindowManager(const QMargins& frame)
        : frame_(frame), scope_([this](const QWidget* window) { return framed_.count(window) ? frame_ : QMargins(); }) {
    }

    // Frames window, and lets what the window does about it run.
    void Frame(QWidget* window) {
        if (framed_.insert(window).second)
            QObject::connect(window, &QObject::destroyed, &context_, [this, window] { framed_.erase(window); });
        QMoveEvent move(window->pos(), window->pos());
        QCoreApplication::sendEvent(window, &move);
        // The window's answer, then what that posts (a control it adds shows
        // on the next pass of the event loop).
        for (int pass = 0; pass < 2; ++pass) QCoreApplication::processEvents();
    }

    // What window covers with its frame.
    QRect Outer(const QWidget* window) const { return window->geometry().marginsAdded(FrameMargins(window)); }

private:
    QMargins frame_;
    std::set<const QWidget*> framed_;
    QObject context_;  // ends the watch on framed windows with the manager
    TFrameMarginsScope scope_;
};
