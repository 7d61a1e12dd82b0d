#pragma once
// Windows that must be on screen while the interface thread is busy (the splash
// before the message loop runs, the progress dialog during long work).
class QWidget;

// Shows the window and paints it before returning. The window system maps a new
// window asynchronously and a paint before that reaches no screen, so this waits
// (briefly, bounded) for the window to be exposed, letting no user input through.
void ShowAndPaintNow(QWidget* window);

// Moves a top-level window so that its centre is the centre of over, or of the
// screen when over is null or hidden.
void CentreWindow(QWidget* window, const QWidget* over);
