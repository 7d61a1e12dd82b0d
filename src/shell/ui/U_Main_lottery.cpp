// The current lottery and the drawings list of the main window.
#include "shell/ui/U_Main.h"

#include "platform/text/Convert.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "shell/CurrentLottery.h"
#include "shell/FileChecks.h"
#include "base/DrawingsInFile.h"
#include "base/MainState.h"
#include "tickets/StoreLock.h"

#include <QTimer>

void TfrmMaim::LoadCurrentLottery() {
    ReadCurrentLottery(RzRegIniFile);
    // What a rewrite of the store or a filtering run killed part way left
    // behind goes, unless another window is at work on the store.
    RemoveStoreLeftovers(TicketsFile, LotteryPath + "tmp.Txt");

    for (QObject* component : FormComponents(this)) {
        if (!IsComponentOfClass(component, "TRzButton")) continue;
        const int tag = ComponentTag(component);
        if (tag < 1 || tag > 80) continue;
        static_cast<QWidget*>(component)->setVisible(tag <= HighestNumber);
    }

    LabelLotteryName->SetCaption("Lottery  Name: " + CurrentLotteryName);
    LoadDrawingsIndex();

    QWidget* const bonusControls[] = {bounsLabel,      bounsMemo,      bomclearButton,   bounsselButton,
                                      allbRadioButton, inbRadioButton, randonRadioButton};
    const bool hasBonus = BonusBallCount > 0;
    for (QWidget* control : bonusControls) control->setVisible(hasBonus);
    if (hasBonus) {
        if (Trim(BonusBallName).empty()) BonusBallName = "Bouns";
        bounsLabel->SetCaption(BonusBallName + ":");
    }

    // A new lottery folder gets default conditions from the last 20 drawings.
    // Whatever stops them, the folder still gets its settings and the loading
    // goes on; the drawing lines they pass over are told with the start-up
    // warning.
    if (CreateLotteryFolder()) {
        keepPassedOverDrawings_ = true;
        try {
            BuildDefaultConditions(20);
        } catch (const std::exception& error) {
            ShowException(error);
        }
        keepPassedOverDrawings_ = false;
    }
    CopySettingsTemplate();
}

void TfrmMaim::TellPassedOverDrawings(const PassedOverDrawings& passed) {
    if (keepPassedOverDrawings_) {
        passedOverDrawings_ = passed;
        passedOverDrawingsFile_ = DrawingsFile;
        return;
    }
    ShowMessage(this, UnreadableLinesMessage(passed.Lines, passed.Summary), "Warning", MsgIcon::Warning);
}

void TfrmMaim::ReportUnreadableFiles() {
    std::optional<PassedOverDrawings> passed;
    passed.swap(passedOverDrawings_);
    // Kept for another lottery's file (a folder set up outside a start or a
    // change of lottery), it has nothing to say here.
    if (passedOverDrawingsFile_ != DrawingsFile) passed.reset();
    const LinesCheck check = CheckLotteryFiles();
    // The lines passed over are named with the others; a new folder's default
    // conditions add only that nothing could be measured.
    std::string summary = LinesCheckSummary(check);
    if (passed && !passed->Built) summary += (summary.empty() ? "" : "\n") + passed->Summary;
    const std::string report = UnreadableLinesMessage(check.Lines, summary);
    if (report.empty()) return;
    // The first-run question waits until this message is answered.
    const bool timing = Timer->isActive();
    Timer->stop();
    ShowMessage(this, report, "Warning", MsgIcon::Warning);
    if (timing) Timer->start();
}

void TfrmMaim::LoadDrawingsIndex() { FillDrawingsList(-1); }

void TfrmMaim::LoadDrawingsIndexKeepingChoice() { FillDrawingsList(ComboDrawndata->currentIndex()); }

void TfrmMaim::FillDrawingsList(int keep) {
    const std::vector<std::string> lines = ReadDrawingsFileLines(DrawingsFile);
    const int count = static_cast<int>(lines.size());
    const bool keepChoice = keep >= 0 && keep < count && ComboDrawndata->count() == count;
    ComboDrawndata->clear();
    for (const std::string& line : lines) ComboDrawndata->addItem(ToQ(DrawingLabel(line)));
    if (lines.empty()) {
        // A lottery without drawings keeps nothing of another lottery's or of
        // deleted drawings: the filters that compare with the last drawing
        // find none.
        LastDrawnNumbers.clear();
        chosenLine_.reset();
        RzGlyphStatus1->SetCaption("");
        return;
    }
    // The newest line that is a drawing; the last line when none is.
    const DrawingsInFile drawings = SelectDrawings(lines, BallsPerDrawing);
    const std::size_t newest = drawings.Lines.empty() ? lines.size() - 1 : drawings.Lines.back();
    ComboDrawndata->setCurrentIndex(keepChoice ? keep : static_cast<int>(newest));
    ComboDrawndataChange();
}

void TfrmMaim::ComboDrawndataChange() {
    const int index = ComboDrawndata->currentIndex();
    if (index < 0) return;
    const std::vector<std::string> lines = ReadDrawingsFileLines(DrawingsFile);
    // The filters that compare with the last drawing must not go on with the
    // numbers of another drawing: without one here LastDrawnNumbers is empty,
    // and Start Filtering names the line.
    if (index >= static_cast<int>(lines.size())) {
        LastDrawnNumbers.clear();
        chosenLine_ = ChosenDrawingsLine{static_cast<std::size_t>(index), std::nullopt};
        RzGlyphStatus1->SetCaption(QuoteForMessage(ComboDrawndata->Text()) +
                                   "   (this drawing line is no longer in the drawings file)");
        return;
    }

    const std::string& line = lines[index];
    chosenLine_ = ChosenDrawingsLine{static_cast<std::size_t>(index), line};
    const std::string numbersText = DrawingNumbersText(line);
    if (const auto numbers = DrawingNumbers(line, BallsPerDrawing)) {
        LastDrawnNumbers = *numbers;
        RzGlyphStatus1->SetCaption(ComboDrawndata->Text() + " - " + numbersText);
    } else {
        LastDrawnNumbers.clear();
        // A damaged line is shown as a message quotes it, never as raw bytes.
        RzGlyphStatus1->SetCaption(QuoteForMessage(ComboDrawndata->Text()) + " - " + QuoteForMessage(numbersText) +
                                   "   (this drawing line could not be read)");
    }
}
