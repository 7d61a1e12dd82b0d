// Default conditions of the main window's filters, measured on the lottery's
// own history: the filter panel's popup entries, the Filters menu and a new
// lottery folder run them.
#include "shell/ui/U_Main.h"

#include "assistant/DefaultConditions.h"
#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "platform/db/Connection.h"
#include "base/TextFileLines.h"
#include "shell/FileChecks.h"
#include "shell/ui/U_ProgressForm.h"

#include <QTabWidget>

void TfrmMaim::Default1Click() { BuildDefaultConditions(20); }

void TfrmMaim::BuildDefaultConditions(int n) {
    if (!DataMod || n < 1) return;
    // Without a history there is nothing to measure, and nothing changes.
    if (!FileExists(DrawingsFile)) return;
    const std::vector<std::string> lines = ReadTextLines(DrawingsFile);
    if (lines.empty()) return;

    // Lines that are no drawing the measures can read take no place in the
    // window: it reaches back to drawings, and names the lines passed over.
    const DefaultConditionWindow window =
        PlaceDefaultConditionWindow(lines, ComboDrawndata->currentIndex(), n, BallsPerDrawing);
    if (!window.Drawings.empty()) {
        // Changing the page reopens QueFilters on the simple filters; on the
        // page already shown it keeps the rows it holds.
        RzPageControl2->setCurrentWidget(TabSheet4);
        TADOQuery& filters = DataMod->QueFilters;
        if (!filters.Active()) filters.Open();
        const int positionCount = DefaultPositionCount(BallsPerDrawing, CurrentLotteryName);

        TProgressDialogScope progress(this);
        progress->Panel->setVisible(true);
        progress->Panel->setText(QStringLiteral("Building filters default value now, please wait..."));
        progress->ShowNow();
        progress->Label->repaint();
        progress->ProgressBar->setRange(0, 21);
        progress->ProgressBar->setValue(0);
        TCommitScope commit(DataMod->daConnect);
        WriteDefaultConditions(filters, window, n, positionCount, [&progress] { progress->StepIt(); });
    }
    if (!window.PassedOver.empty())
        TellPassedOverDrawings(
            DescribePassedOverDrawings(DrawingsFile, lines, window.PassedOver, !window.Drawings.empty()));
}
