#pragma once
// Small pieces of window behaviour that many windows share.
#include <QKeySequence>
#include <QMargins>

#include <functional>
#include <string>

class QAbstractButton;
class QAbstractItemView;
class QAction;
class QHBoxLayout;
class QHeaderView;
class QEvent;
class QPushButton;
class QString;
class QMenu;
class QObject;
class QRect;
class QWidget;
class TLabel;
class TRzBitBtn;

// Runs command; a failure it throws is shown with ShowCaughtException, as a
// guarded handler's is (see Guarded). Returns whether command ran to its end.
bool RunShowingException(const std::function<void()>& command);

// The key of a key press that event delivers to control, or 0 for any other
// event (for an event filter watching control).
int KeyPressedOn(const QObject* watched, const QEvent* event, const QObject* control);

// Enter or Return clicks button: returns true when key was one of them.
bool ClickOnEnter(int key, QAbstractButton* button);

// Moves window so that its frame is centred on the frame of over.
void CentreOver(QWidget* window, const QWidget* over);

// The frame a window manager draws around window, as far as it is known: none
// before a window manager has framed the shown window, and none without one.
QMargins FrameMargins(const QWidget* window);

// While it lives, the frames of windows are what frame gives (tests stand in
// for a window manager so); then the window system's account comes back.
class TFrameMarginsScope {
public:
    explicit TFrameMarginsScope(std::function<QMargins(const QWidget*)> frame);
    ~TFrameMarginsScope();
    TFrameMarginsScope(const TFrameMarginsScope&) = delete;
    TFrameMarginsScope& operator=(const TFrameMarginsScope&) = delete;

private:
    std::function<QMargins(const QWidget*)> previous_;
};

// Where window's frame is not known yet (a window manager frames a window once
// it is shown), runs refit once it is: after the first move, resize, show,
// paint or activation of the shown window that finds its frame. A later call
// replaces one that has not run; hiding the window drops it. Without a window
// manager refit never runs.
void RefitOnceFramed(QWidget* window, std::function<void()> refit);

// Moves window so that its frame is centred on the frame of over (on the area
// when over is null), then wholly inside the area where it fits (its top left
// corner inside where it does not).
void PlaceInside(QWidget* window, const QRect& available, const QWidget* over);

// Fits window, frame included, into the free area of a screen: a window larger
// than the area shrinks to it (never below the least size its controls allow),
// one that fits keeps its size; then it is placed inside the area, centred on
// over where it can be. Where the frame is not known yet, the window is fitted
// again once it is, if its frame then runs past the area.
void FitInto(QWidget* window, const QRect& available, const QWidget* over);

// Adds the item caption (Latin-1) to menu, named objectName, with shortcut if
// one is given.
QAction* AddMenuItem(QMenu* menu, const char* objectName, const char* caption, const QKeySequence& shortcut = {});

// A right click on widget pops menu up where it falls (in the viewport of a
// scroll area such as a grid or list).
void PopUpOnRightClick(QWidget* widget, QMenu* menu);

// Adds the grid save items "Save To Html", "Save To Txt" and "Save To Excel" to
// menu, named SaveGridToHtmlH1, SaveGridToTxtT1 and SaveToExcel1.
void AddGridSaveItems(QMenu* menu, QAction*& html, QAction*& txt, QAction*& excel);

// A bit button with caption (Latin-1) in parent, named name (the member that
// keeps it). It never answers Enter by itself: a window's own key handling
// decides what Enter does.
TRzBitBtn* NewBitBtn(QWidget* parent, const char* name, const char* caption);

// The "Ok(&O)" and "Cancel(&C)" (or cancelCaption) buttons of a small dialog,
// named BitBtnOk and BitBtnCnacel, neither answering Enter by default (the
// dialog's own key handling decides that); returns the row that holds them at
// its right end.
QHBoxLayout* AddOkCancelButtons(QWidget* dialog, TRzBitBtn*& ok, TRzBitBtn*& cancel,
                                const char* cancelCaption = "Cancel(&C)");

// The "Ok(&S)" and "Close(&C)" buttons of a form, named RzBitBtn2 and
// RzBitBtn3, the first the default button; returns the row that holds them at
// its right end.
QHBoxLayout* AddOkCloseButtons(QWidget* form, TRzBitBtn*& ok, TRzBitBtn*& close);

// A label with the caption at the end of a row of controls.
TLabel* AddLabel(QWidget* parent, QHBoxLayout* row, const std::string& caption);

// The width a cell of view needs to show text whole in the view's font (the
// grid line of a table that draws one included).
int CellWidthForText(const QAbstractItemView* view, const QString& text);

// The width a section of header needs to show title whole.
int SectionWidthForTitle(const QHeaderView* header, const QString& title);

// The least width at which button still shows its whole caption and its menu
// mark; the style may prefer a wider button.
int CaptionWidthOf(const QPushButton* button);
