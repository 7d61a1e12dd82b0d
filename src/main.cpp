// The program's start: the splash window, the resident windows in their fixed
// order, the main window and the message loop.
#include "filters/definitions/ui/U_FilterRepForm.h"
#include "filters/definitions/ui/U_NumberPanel.h"
#include "platform/Exceptions.h"
#include "platform/ui/Application.h"
#include "base/U_DataMod.h"
#include "shell/ui/U_AddInsert.h"
#include "shell/ui/U_EditDrawings.h"
#include "shell/ui/U_Main.h"
#include "shell/ui/U_Video.h"
#include "shell/ui/U_flash.h"
#include "statistics/ui/U_DrawingsDisplay.h"
#include "statistics/ui/U_ExportForm.h"
#include "statistics/ui/U_Prediction.h"
#include "statistics/ui/U_getnumForm.h"
#include "tickets/ui/U_CheckWinningForm.h"
#include "tickets/ui/U_formateexp.h"
#include "wheels/ui/U_ArrangeNumbers.h"

#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <memory>

namespace {

// Waits while events are processed, so that the splash stays painted and a
// click on it is answered.
void PauseWithEvents(int milliseconds) {
    // A nested loop that the timer ends. Events, including a click that closes the splash, are
    // handled during the wait.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
    // The application object is made before any window and outlives them all, because it is
    // destroyed only when main returns.
    TApplication app(argc, argv);
    QApplication::setApplicationName("Tavelium");
    // The owners are declared outside the try so that the teardown below runs after a normal exit
    // and after a caught exception alike.
    std::unique_ptr<TDrawingsForm> residentDrawings;
    std::unique_ptr<TAddInsertForm> residentAddInsert;
    std::unique_ptr<TcheckForm> residentCheck;
    std::unique_ptr<TfilterrepForm> residentFilterReport;
    std::unique_ptr<TnumPanelForm> residentNumberPanel;
    std::unique_ptr<TforexpForm> residentFormattedExport;
    std::unique_ptr<TcustomwheelForm> residentArrange;
    std::unique_ptr<TFormVideo> residentVideo;
    std::unique_ptr<TgetmnuForm> residentPicks;
    std::unique_ptr<TdrdisForm> residentDisplay;
    std::unique_ptr<TexportForm> residentExport;
    std::unique_ptr<TPredictionForm> residentPrediction;
    try {
        frmflash = new Tfrmflash(nullptr);
        frmflash->ShowNow();
        // The splash stays up for at least one second before the other windows are built.
        PauseWithEvents(1000);

        frmMaim = new TfrmMaim;  // created first: the main window
        DataMod = new TDataMod;
        try {
            // A failure here is shown and startup goes on with DataMod still set.
            DataMod->DataModuleCreate();
        } catch (const std::exception& error) {
            // The program goes on without its main database.
            ShowException(error);
        }
        // The other resident windows, in their order.
        residentDrawings.reset(new TDrawingsForm(nullptr));
        DrawingsForm = residentDrawings.get();
        residentAddInsert.reset(new TAddInsertForm(nullptr));
        AddInsertForm = residentAddInsert.get();
        residentCheck.reset(new TcheckForm(nullptr));
        checkForm = residentCheck.get();
        // The filter report and the arrange window get frmMaim as their owner. Both are reset
        // below, before frmMaim is deleted.
        residentFilterReport.reset(new TfilterrepForm(frmMaim));
        filterrepForm = residentFilterReport.get();
        residentNumberPanel.reset(new TnumPanelForm(nullptr));  // hidden, never shown
        numPanelForm = residentNumberPanel.get();
        residentFormattedExport.reset(new TforexpForm(nullptr));
        forexpForm = residentFormattedExport.get();
        residentArrange.reset(new TcustomwheelForm(frmMaim));
        customwheelForm = residentArrange.get();
        residentVideo.reset(new TFormVideo(nullptr));
        FormVideo = residentVideo.get();
        // The prediction dialogs and window: never shown; each opening makes its own.
        residentPicks.reset(new TgetmnuForm(nullptr));
        getmnuForm = residentPicks.get();
        residentDisplay.reset(new TdrdisForm(nullptr));
        drdisForm = residentDisplay.get();
        residentExport.reset(new TexportForm(nullptr));
        exportForm = residentExport.get();
        residentPrediction.reset(new TPredictionForm(nullptr));
        PredictionForm = residentPrediction.get();

        if (frmflash) frmflash->close();  // a click may have closed it already
        frmMaim->show();
        // The result of the message loop is not used; main always returns 0.
        app.exec();
    } catch (const std::exception& error) {
        // An exception thrown during startup or from the loop is shown. The teardown below then
        // still runs.
        ShowException(error);
    } catch (...) {
        // Anything thrown that is not a std::exception is also shown, wrapped in an Exception.
        ShowException(Exception(""));
    }
    // Windows are destroyed in reverse order of creation. A global pointer is cleared only while
    // it still points at the resident window, since later code may have pointed it at a window of
    // its own.
    if (PredictionForm == residentPrediction.get()) PredictionForm = nullptr;
    residentPrediction.reset();
    if (exportForm == residentExport.get()) exportForm = nullptr;
    residentExport.reset();
    if (drdisForm == residentDisplay.get()) drdisForm = nullptr;
    residentDisplay.reset();
    if (getmnuForm == residentPicks.get()) getmnuForm = nullptr;
    residentPicks.reset();
    if (FormVideo == residentVideo.get()) FormVideo = nullptr;
    residentVideo.reset();
    if (customwheelForm == residentArrange.get()) customwheelForm = nullptr;
    residentArrange.reset();
    if (forexpForm == residentFormattedExport.get()) forexpForm = nullptr;
    residentFormattedExport.reset();
    if (numPanelForm == residentNumberPanel.get()) numPanelForm = nullptr;
    residentNumberPanel.reset();
    if (filterrepForm == residentFilterReport.get()) filterrepForm = nullptr;
    residentFilterReport.reset();
    if (checkForm == residentCheck.get()) checkForm = nullptr;
    residentCheck.reset();
    residentAddInsert.reset();
    residentDrawings.reset();
    // The main window goes after the resident windows it may own, and DataMod goes last.
    delete frmMaim;
    frmMaim = nullptr;
    delete DataMod;
    DataMod = nullptr;
    return 0;
}
