#pragma once
// Small pieces of window behaviour that many windows share.
#include <functional>

class QAbstractButton;
class QEvent;
class QObject;
class QWidget;

// Runs command; a std::exception it throws is shown with ShowException. Returns
// whether command ran to its end.
bool RunShowingException(const std::function<void()>& command);

// The key of a key press that event delivers to control, or 0 for any other
// event (for an event filter watching control).
int KeyPressedOn(const QObject* watched, const QEvent* event, const QObject* control);

// Enter or Return clicks button: returns true when key was one of them.
bool ClickOnEnter(int key, QAbstractButton* button);

// Moves window so that its frame is centred on the frame of over.
void CentreOver(QWidget* window, const QWidget* over);
