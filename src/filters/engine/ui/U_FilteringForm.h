#pragma once
// The "Filtering..." dialog: stands modally in front of the main window while a
// filtering run works through the ticket store on its worker thread, closes
// itself when the run has ended, and lets the user stop the run.
//
// The dialog never waits on the worker inside an event handler: it looks at the
// run's FilteringDone every second (Timer1); after a confirmed "Abort
// filtering?" it sets StopFiltering and keeps its message loop running until the
// run has reached a ticket end and said it is done. When the run is done the
// dialog, on the interface thread, writes the report rows of a completed run
// into table FilterReport, frees the run and closes.
#include "filters/engine/FilteringRun.h"
#include "filters/engine/U_filters.h"
#include "platform/ui/Controls.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QTimer;
class TBeginFiltering;

class TfilteringForm : public QDialog {
    Q_OBJECT
public:
    // The run's inputs, taken now on the interface thread: a copy of the checked
    // filters and the text of the logical-condition box. The store and the
    // lottery folder are TicketsFile and LotteryPath when the dialog is shown.
    TfilteringForm(QWidget* owner, std::vector<TFilters_Structure> filters, std::string logicalText);
    // A run still going (the dialog closed by other means than its own close)
    // is asked to stop and waited for: no worker outlives its dialog.
    ~TfilteringForm() override;

    TLabel* LabelCaption;    // "Please wait..."
    TRzBitBtn* BitBtnBuild;  // "Abort"
    QTimer* Timer1;          // 1000 ms: looks whether the run is done
    QTimer* Timer2;          // 500 ms: blinks the label

    // Makes sure the run has ended: normally it has when the modal show returns;
    // otherwise it is asked to stop and waited for. Then its outcome is read.
    void WaitForRun();

    // What the run came to; read after the modal show returned. A dialog closed
    // before its run started counts as Failed with an empty message.
    FilteringOutcome Outcome() const { return outcome_; }
    // The run's own text for an aborted or failed run.
    const std::string& OutcomeMessage() const { return outcomeMessage_; }
    // A completed run whose rows could not be written into FilterReport: the
    // database's message. Empty when the report was written.
    const std::string& ReportError() const { return reportError_; }

public slots:
    // Starts Timer1, Timer2 and the run.
    void FormShow();
    // "Abort": a close attempt; FormClose decides.
    void BitBtnBuildClick();
    // Closes the dialog once the run is done.
    void Timer1Timer();
    void Timer2Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape is a close attempt like any other.
    void reject() override;

private:
    // Every close attempt: true lets the dialog close.
    bool FormClose();
    bool RunDone() const;
    // Reads the ended run's outcome, writes the report of a completed run and
    // frees the run. Does nothing without a run.
    void FinishRun();

    std::vector<TFilters_Structure> filters_;
    std::string logicalText_;
    std::unique_ptr<TBeginFiltering> run_;
    bool asking_ = false;    // the abort question is open
    bool stopping_ = false;  // the stop was confirmed, the run is on its way out
    FilteringOutcome outcome_ = FilteringOutcome::Failed;
    std::string outcomeMessage_;
    std::string reportError_;
};

extern TfilteringForm* filteringForm;
// The run of the dialog on show; null before it starts and after it was freed.
extern TBeginFiltering* FilteringThread;
