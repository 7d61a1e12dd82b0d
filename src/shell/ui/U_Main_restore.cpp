// The main window's first show: the current lottery is loaded and the window
// brought back to the state saved in the lottery's "Current_Set.ini"; then the
// one-shot first-run timer and the application's hint handler.
#include "shell/ui/U_Main.h"

#include "platform/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "base/MainState.h"
#include "shell/ProgramFiles.h"
#include "base/TextFileLines.h"
#include "base/U_DataMod.h"
#include "generators/PositionLines.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace {
const char* const Param = "LotteryParam";
}

void TfrmMaim::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous()) return;  // a restore from the task bar is no new show
    try {
        FormShow();
    } catch (const std::exception& error) {
        // The restore ends at the failing step; the window stays as far as it got.
        ShowException(error);
    }
    // Once the window is on the screen.
    QTimer::singleShot(0, this, Guarded(this, &TfrmMaim::ReportUnreadableFiles));
}

void TfrmMaim::FormShow() {
    if (!DataMod) throw EDatabaseError("The data module does not exist");
    DataMod->QueTickets.Open();
    DataMod->QueTickets.First();
    DataMod->QueFilters.Open();
    DataMod->QueFilters.First();
    if (DBGridEhTickets->DataSource() != &DataMod->TicketsSource)
        DBGridEhTickets->SetDataSource(&DataMod->TicketsSource);

    LoadCurrentLottery();
    // What a Position build killed part way left in the program folder goes,
    // unless a build in another window holds it.
    RemovePositionLinesLeftover(AppPath);
    // Column widths the user set last for the lottery that was shown.
    for (TDBGridEh* grid : {DBGridEhTickets, DBGridEhFBase, DBGridEhAdv1}) grid->ForgetUserWidths();

    const std::string settings = LotteryPath + "Current_Set.ini";
    if (FileExists(settings)) {
        RzRegIniFile.SetPath(settings);
        TIniFile& ini = RzRegIniFile;
        // A saved drawing the list does not hold (the template's -1 on a first
        // start, or one past a shorter history) keeps the newest drawing that
        // loading the lottery chose: commands count back from the chosen one.
        const int drawing = ini.ReadInteger(Param, "DraingsIndex", -1);
        if (drawing >= 0 && drawing < ComboDrawndata->count()) ComboDrawndata->setCurrentIndex(drawing);
        const std::string selectedNumbers = ini.ReadString(Param, "SelectedNumbers", "");
        ProgramName = ini.ReadString(Param, "ProgramName", "");
        Websiteurl = ini.ReadString(Param, "Websiteurl", "");
        Websitehelpurl = ini.ReadString(Param, "Websitehelpurl", "");
        WatchVideoTutorialurl = ini.ReadString(Param, "WatchVideoTutorialurl", "");
        Mailtourl = ini.ReadString(Param, "Mailtourl", "");
        Facebook = ini.ReadString(Param, "Facebook", "");
        Twritter = ini.ReadString(Param, "Twritter", "");
        Blog = ini.ReadString(Param, "Blog", "");
        Websitemylotto = ini.ReadString(Param, "Websitemylotto", "");
        Websiteshare = ini.ReadString(Param, "Websiteshare", "");
        Run = ini.ReadInteger(Param, "Run", 0);
        RestoreGeneratorSelection(selectedNumbers);
        ComboRight->SetText(ini.ReadString(Param, "RightCountValue", "&&"));
        TotalTicketPages = ini.ReadInteger(Param, "i_TotalPage", 0);
        CurrentTicketPage = ini.ReadInteger(Param, "g_iCurrentPage", 0);
        TotalTickets = ini.ReadInteger(Param, "iz_Count", 0);
        resize(ini.ReadInteger(Param, "Width", 0), ini.ReadInteger(Param, "Height", 0));
        RestoreGeneratorPages();
        ComboDrawndataChange();
    }
    // The store is shared by every lottery and may have changed since this
    // lottery's counts were saved: the grid and the labels show it as it is.
    try {
        ShowTicketsStoreAtStart();
    } catch (const std::exception& error) {
        ShowException(error);
    }

    RestoreRandomLines();
    RzPageControl2Change();
    setWindowTitle(ToQ(ProgramName));
    RzFieldStatus->SetCaption(ProgramName);
    QApplication::setApplicationName(ToQ(ProgramName));
    RestoreBonusAndWheelOptions();
}

void TfrmMaim::TimerTimer() {
    Timer->stop();
    if (Run == 0 && FileExists(TutorialListPath())) {
        const MsgAnswer answer =
            ShowMessage(this, "This is your first time to run the program, do you want to watch the video tutorial ?",
                        "Tip!", MsgIcon::Information, MsgButtons::YesNo);
        if (answer == MsgAnswer::Yes) BtnVideo->click();
    }
    ++Run;
}

bool TfrmMaim::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Enter || type == QEvent::Leave) && watched->isWidgetType()) {
        // The hint of the control under the mouse, or of its nearest parent with one.
        auto* widget = static_cast<QWidget*>(watched);
        // The status bar shows the hints: the mouse moved onto it leaves the
        // hint shown (the pane's tooltip holds what the pane cuts of it),
        // unless a pane has a hint of its own.
        QStatusBar* bar = statusBar();
        if (widget == bar || bar->isAncestorOf(widget)) {
            if (type == QEvent::Enter && !ToolTipText(widget).isEmpty()) ShowHint(FromQ(ToolTipText(widget)));
            return QMainWindow::eventFilter(watched, event);
        }
        if (type == QEvent::Leave && bar->isVisible() && bar->rect().contains(bar->mapFromGlobal(QCursor::pos())))
            return QMainWindow::eventFilter(watched, event);
        if (type == QEvent::Leave) widget = widget->parentWidget();
        while (widget && ToolTipText(widget).isEmpty() && !widget->isWindow()) widget = widget->parentWidget();
        ShowHint(widget ? FromQ(ToolTipText(widget)) : std::string());
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMaim::ShowHint(const std::string& hint) {
    if (hint == shownHint_) return;
    shownHint_ = hint;
    RzFieldStatus->SetCaption(hint);
}
