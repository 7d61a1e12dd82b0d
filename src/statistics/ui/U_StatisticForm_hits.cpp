/*
 * Fills the hits page: the drawings of the chosen range are read from the drawings file, and each
 * is cut down to the ticked positions. The counting report is then written into the window's memo
 * while a progress dialog is up.
 */
#include "statistics/ui/U_StatisticForm_hits.h"

#include "base/DrawingsInFile.h"
#include "base/MainState.h"
#include "base/U_generalunit.h"
#include "platform/text/Convert.h"
#include "shell/ui/U_ProgressForm.h"
#include "statistics/DrawingsTrend.h"
#include "statistics/NumberHitsReport.h"
#include "statistics/ui/U_StatisticForm.h"

#include <QTextCursor>

void AnalyzeNumbersHits(TstatisticForm& form) {
    const std::vector<std::string> lines = ReadDrawingLines(DrawingsFile, BallsPerDrawing);
    const DrawingRange range = SelectDrawingRange(lines, form.fromComboBox->Text(), form.toComboBox->Text());
    std::vector<std::vector<int>> picked;
    picked.reserve(range.size());
    for (const DrawingRow& drawing : range)
        picked.push_back(PickTickedPositions(ParseNumberList(Trim(drawing.Numbers)), StatisticPositions));
    // Set only after every drawing in range was parsed, so a drawing that is no number list raises
    // with the label unchanged.
    form.totalLabel->SetCaption("Total: " + IntToStr(static_cast<int64_t>(range.size())) + " Drawings");

    TProgressDialogScope progress(&form);
    progress->ShowNow();
    progress->ProgressBar->setRange(0, 1);
    form.HitsMemo->SetText(NumberHitsText(picked, HighestNumber));
    progress->StepIt();
    QTextCursor caret = form.HitsMemo->textCursor();
    caret.setPosition(0);
    form.HitsMemo->setTextCursor(caret);
}
