/*
 * Shared window helpers: running a command with its failure shown, key and Enter handling for
 * event filters, and sizing and placing windows so their whole frame, as a window manager draws
 * it, lies inside a screen area. Frame margins come from one replaceable source, read through
 * FrameMargins and swapped by TFrameMarginsScope, so every placement step sees the same account of
 * the frame. FitInto resizes and places at once, then hands RefitOnceFramed a check that a
 * TFrameWatch child of the window runs once the shown window's frame is known. The rest builds
 * menu items, button rows and labels, and measures the widths cells, header sections and button
 * captions need under the current style.
 */
#include "platform/ui/WindowGlue.h"

#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractItemView>
#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <utility>

// catch (...) takes every thrown type, not only std::exception, and ShowCaughtException is called
// inside the handler, where the exception is still the current one.
bool RunShowingException(const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (...) {
        ShowCaughtException();
        return false;
    }
}

// watched is compared with control first, so a filter installed on several objects answers only
// for control; the static_cast is valid only because the type was checked to be KeyPress.
int KeyPressedOn(const QObject* watched, const QEvent* event, const QObject* control) {
    if (watched != control || event->type() != QEvent::KeyPress) return 0;
    return static_cast<const QKeyEvent*>(event)->key();
}

// Key_Return is the main keyboard key and Key_Enter the keypad one, so both click; true lets an
// event filter consume the event.
bool ClickOnEnter(int key, QAbstractButton* button) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    button->click();
    return true;
}

void CentreOver(QWidget* window, const QWidget* over) {
    QRect frame = window->frameGeometry();
    frame.moveCenter(over->frameGeometry().center());
    window->move(frame.topLeft());
}

namespace {

// Each side is the gap between frameGeometry and geometry: a frame from (100,70) to (509,399)
// around an inner rect from (104,100) to (505,395) gives left 4, top 30, right 4, bottom 4. All
// zeros mean no frame is known, which callers test with isNull.
QMargins KnownFrame(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// A function-local static is built on first use; it is returned by reference so TFrameMarginsScope
// can swap the function in place.
std::function<QMargins(const QWidget*)>& FrameSource() {
    static std::function<QMargins(const QWidget*)> source = KnownFrame;
    return source;
}

// The extra width and height a frame adds: left plus right, top plus bottom.
QSize SizeOf(const QMargins& frame) { return {frame.left() + frame.right(), frame.top() + frame.bottom()}; }

// Tags the watch so RefitOnceFramed can find and delete an earlier one among the window's direct
// children.
const QString FrameWatchName = QStringLiteral("frameWatch");

// Watches a window until its frame is known, then runs the refit it was given
// once the event that told it is done.
class TFrameWatch : public QObject {
public:
    // With the window as parent, the watch is destroyed with the window if neither Hide nor Refit
    // has deleted it first.
    TFrameWatch(QWidget* window, std::function<void()> refit)
        : QObject(window), window_(window), refit_(std::move(refit)) {
        setObjectName(FrameWatchName);
        window->installEventFilter(this);
    }

protected:
    // Always returns false, so the window still receives every event it watches.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        switch (event->type()) {
        case QEvent::Hide:
            // The watch is inside its own eventFilter call, so it stops watching at once but is
            // deleted later; a refit not yet queued is dropped.
            window_->removeEventFilter(this);
            deleteLater();
            break;
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
        case QEvent::WindowActivate:
            if (window_->isVisible() && !FrameMargins(window_).isNull()) {
                // The filter is removed before queuing, so Refit is queued once even when more
                // events arrive before the timer fires. The zero-delay timer runs Refit after the
                // current event has been handled; with this as its context, the timer call is
                // dropped if the watch is deleted first, e.g. by a later RefitOnceFramed.
                window_->removeEventFilter(this);
                QTimer::singleShot(0, this, Guarded(this, &TFrameWatch::Refit));
            }
            break;
        default: break;
        }
        return false;
    }

private:
    // deleteLater rather than delete, since Refit runs from a call on this object.
    void Refit() {
        refit_();
        deleteLater();
    }

    QWidget* window_;
    std::function<void()> refit_;
};

// Moves window so that the top left corner of its frame is at corner.
void MoveFrameTo(QWidget* window, const QPoint& corner) {
    const QMargins frame = FrameMargins(window);
    // move() places the frame Qt knows of.
    const QPoint known = window->geometry().topLeft() - window->pos();
    // Before framing, known is (0,0) and a frame of left 4, top 30 moves the window to corner +
    // (4,30); once Qt knows that same frame, known is (4,30) and move gets corner itself, since
    // pos() is then the frame's corner.
    window->move(corner + QPoint(frame.left(), frame.top()) - known);
}

// Each side takes the smaller of the current size and what the area leaves after the frame, but
// never less than the larger of minimumSizeHint and minimumSize. Example: area 1000 high, frame 34
// high, window 1200 high, least 500: min(1200, 966) is 966, max(500, 966) is 966. A window that
// fits keeps its size.
void FitNow(QWidget* window, const QRect& available, const QWidget* over) {
    const QSize frame = SizeOf(FrameMargins(window));
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    window->resize(std::max(least.width(), std::min(window->width(), available.width() - frame.width())),
                   std::max(least.height(), std::min(window->height(), available.height() - frame.height())));
    PlaceInside(window, available, over);
}

}  // namespace

// Reads the current source: KnownFrame unless a TFrameMarginsScope installed another.
QMargins FrameMargins(const QWidget* window) { return FrameSource()(window); }

// std::exchange installs frame and keeps the previous source in one step; the destructor restores
// it, so nested scopes unwind in reverse order.
TFrameMarginsScope::TFrameMarginsScope(std::function<QMargins(const QWidget*)> frame)
    : previous_(std::exchange(FrameSource(), std::move(frame))) {}

TFrameMarginsScope::~TFrameMarginsScope() { FrameSource() = std::move(previous_); }

void RefitOnceFramed(QWidget* window, std::function<void()> refit) {
    // Deleting any earlier watch first makes a later call replace one that has not run; with none,
    // findChild gives null and delete does nothing.
    delete window->findChild<QObject*>(FrameWatchName, Qt::FindDirectChildrenOnly);
    // A frame already known means the caller's own fit used it, so nothing is queued.
    if (!FrameMargins(window).isNull()) return;
    new TFrameWatch(window, std::move(refit));
}

// The clamp keeps the frame's top left between the area's edge and the last position where the
// frame still ends inside the area; std::max keeps that range valid when the window is larger than
// the area, pinning it to the left or top edge. Example: area x 0 to 1919, frame width 800, centre
// x 1800: 1400 clamps to 1120.
void PlaceInside(QWidget* window, const QRect& available, const QWidget* over) {
    const QSize outer = window->size() + SizeOf(FrameMargins(window));
    const QPoint centre = over ? over->geometry().marginsAdded(FrameMargins(over)).center() : available.center();
    const int x = std::clamp(centre.x() - outer.width() / 2, available.left(),
                             std::max(available.left(), available.right() + 1 - outer.width()));
    const int y = std::clamp(centre.y() - outer.height() / 2, available.top(),
                             std::max(available.top(), available.bottom() + 1 - outer.height()));
    MoveFrameTo(window, QPoint(x, y));
}

void FitInto(QWidget* window, const QRect& available, const QWidget* over) {
    FitNow(window, available, over);
    // over is held as a QPointer, so a window deleted before the refit reads as null and the
    // area's centre is used. The refit runs only if the framed window now runs past the area.
    RefitOnceFramed(window, [window, available, over = QPointer<const QWidget>(over)] {
        if (!available.contains(window->geometry().marginsAdded(FrameMargins(window)))) FitNow(window, available, over);
    });
}

// caption's bytes are read as Latin-1; an empty shortcut leaves the action with none.
QAction* AddMenuItem(QMenu* menu, const char* objectName, const char* caption, const QKeySequence& shortcut) {
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(objectName);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

void PopUpOnRightClick(QWidget* widget, QMenu* menu) {
    // CustomContextMenu makes the widget emit customContextMenuRequested with the click point
    // instead of showing a menu of its own.
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    // A scroll area reports that point in its viewport's coordinates, so it is mapped to the
    // screen from the viewport, not the widget.
    QWidget* surface = area ? area->viewport() : widget;
    ConnectGuarded(widget, &QWidget::customContextMenuRequested, menu,
                   [surface, menu](const QPoint& at) { menu->popup(surface->mapToGlobal(at)); });
}

void AddGridSaveItems(QMenu* menu, QAction*& html, QAction*& txt, QAction*& excel) {
    html = AddMenuItem(menu, "SaveGridToHtmlH1", "Save To Html");
    txt = AddMenuItem(menu, "SaveGridToTxtT1", "Save To Txt");
    excel = AddMenuItem(menu, "SaveToExcel1", "Save To Excel");
}

// setAutoDefault(false) keeps the button from becoming the default when it takes focus.
TRzBitBtn* NewBitBtn(QWidget* parent, const char* name, const char* caption) {
    auto* button = new TRzBitBtn(std::string(caption), parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QHBoxLayout* AddOkCancelButtons(QWidget* dialog, TRzBitBtn*& ok, TRzBitBtn*& cancel, const char* cancelCaption) {
    ok = NewBitBtn(dialog, "BitBtnOk", "Ok(&O)");
    cancel = NewBitBtn(dialog, "BitBtnCnacel", cancelCaption);
    auto* row = new QHBoxLayout;
    row->addStretch();
    // setDefault(false) on both, so neither answers Enter; the stretch added first pushes them to
    // the row's right end. The row has no parent until the caller adds it to a layout.
    for (TRzBitBtn* button : {ok, cancel}) {
        button->setDefault(false);
        row->addWidget(button);
    }
    return row;
}

QHBoxLayout* AddOkCloseButtons(QWidget* form, TRzBitBtn*& ok, TRzBitBtn*& close) {
    ok = new TRzBitBtn(std::string("Ok(&S)"), form);
    ok->setObjectName("RzBitBtn2");
    ok->setDefault(true);
    close = new TRzBitBtn(std::string("Close(&C)"), form);
    close->setObjectName("RzBitBtn3");
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(close);
    return row;
}

TLabel* AddLabel(QWidget* parent, QHBoxLayout* row, const std::string& caption) {
    auto* label = new TLabel(caption, parent);
    row->addWidget(label);
    return label;
}

// The option is built as a display-only, left-aligned item in the view's font and measured by the
// style with CT_ItemViewItem; a table that shows its grid gets one pixel more for the grid line.
int CellWidthForText(const QAbstractItemView* view, const QString& text) {
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.text = text;
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const int width = view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), view).width();
    const auto* table = qobject_cast<const QTableView*>(view);
    return table && table->showGrid() ? width + 1 : width;
}

int SectionWidthForTitle(const QHeaderView* header, const QString& title) {
    QStyleOptionHeader option;
    option.initFrom(header);
    option.orientation = Qt::Horizontal;
    option.text = title;
    // Room for the bold title of a highlighted section, as the header itself
    // measures its sections.
    QFont bold = header->font();
    bold.setBold(true);
    option.fontMetrics = QFontMetrics(bold);
    const int width = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
    // The header's minimumSectionSize is the floor, so a short title never asks for a narrower
    // section than the header allows.
    return std::max(width, header->minimumSectionSize());
}

int CaptionWidthOf(const QPushButton* button) {
    const QStyle* style = button->style();
    // TextShowMnemonic keeps "&" out of the measured width; the button margin and a frame width on
    // each side are added, and the menu indicator when the button has a menu.
    int width = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() +
                style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    if (button->menu()) width += style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button);
    return width;
}
