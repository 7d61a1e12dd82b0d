/*
 * Showing the dialog starts the blinking (Timer2) and, once, a TBeginFiltering over the copied
 * filters, whose FilteringDone Timer1 polls. The Abort button, Escape, the close box and Timer1
 * all end in closeEvent. There FormClose asks before stopping a live run and allows closing only
 * once the run is done. FinishRun then keeps the outcome, writes a completed run's report and
 * frees the run.
 */
#include "filters/engine/ui/U_FilteringForm.h"

#include "filters/engine/U_ThreadFiltering.h"
#include "platform/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "base/MainState.h"
#include "base/U_DataMod.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

TfilteringForm* filteringForm = nullptr;
TBeginFiltering* FilteringThread = nullptr;

TfilteringForm::TfilteringForm(QWidget* owner, std::vector<TFilters_Structure> filters, std::string logicalText)
    : QDialog(owner), filters_(std::move(filters)), logicalText_(std::move(logicalText)) {
    setObjectName("filteringForm");
    setWindowTitle("Filtering...");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(230, 84);

    LabelCaption = new TLabel(std::string("Please wait..."), this);
    LabelCaption->setObjectName("LabelCaption");
    QFont font = LabelCaption->font();
    font.setBold(true);
    LabelCaption->setFont(font);
    LabelCaption->SetFontColor(17919);
    LabelCaption->setAlignment(Qt::AlignCenter);
    QSizePolicy keepPlace = LabelCaption->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);  // blinking must not move the button
    LabelCaption->setSizePolicy(keepPlace);

    BitBtnBuild = new TRzBitBtn(std::string("Abort"), this);
    BitBtnBuild->setObjectName("BitBtnBuild");
    ConnectGuarded(BitBtnBuild, &QPushButton::clicked, this, &TfilteringForm::BitBtnBuildClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnBuild);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelCaption);
    layout->addLayout(buttons);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    ConnectGuarded(Timer1, &QTimer::timeout, this, &TfilteringForm::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(500);
    ConnectGuarded(Timer2, &QTimer::timeout, this, &TfilteringForm::Timer2Timer);
}

TfilteringForm::~TfilteringForm() {
    WaitForRun();
    if (filteringForm == this) filteringForm = nullptr;
}

// A function try block: an exception is shown by ShowCaughtException instead of leaving the Qt
// event handler.
void TfilteringForm::showEvent(QShowEvent* event) try {
    QDialog::showEvent(event);
    // A spontaneous show, one that comes from the window system, starts nothing.
    if (!event->spontaneous()) FormShow();
} catch (...) {
    ShowCaughtException();
}

void TfilteringForm::FormShow() {
    Timer2->start();
    if (run_ || BitBtnBuild->isHidden()) return;  // one run per dialog
    Timer1->start();
    // Cleared before the run starts, so a stop left from an earlier run does not end this one at
    // once.
    StopFiltering.store(false);
    run_ = std::make_unique<TBeginFiltering>(filters_, logicalText_, TicketsFile, LotteryPath);
    FilteringThread = run_.get();
}

void TfilteringForm::BitBtnBuildClick() { close(); }

void TfilteringForm::Timer1Timer() {
    // While the question is open its answer decides (FormClose).
    if (!asking_ && RunDone()) close();
}

void TfilteringForm::Timer2Timer() { LabelCaption->setVisible(!LabelCaption->isVisible()); }

void TfilteringForm::reject() { close(); }

void TfilteringForm::closeEvent(QCloseEvent* event) try {
    if (!FormClose()) {
        event->ignore();
        return;
    }
    event->accept();
    QDialog::done(QDialog::Rejected);  // ends the modal show
} catch (...) {
    ShowCaughtException();
}

// No run counts as done, so a dialog closed before its run started closes at once. The acquire
// load pairs with the run's release store.
bool TfilteringForm::RunDone() const { return !run_ || run_->FilteringDone.load(std::memory_order_acquire); }

bool TfilteringForm::FormClose() {
    // A close attempt while the question is open is refused; the answer decides.
    if (asking_) return false;
    // Once a stop is confirmed, later attempts do not ask again and only wait for the run.
    if (!RunDone() && !stopping_) {
        asking_ = true;
        const MsgAnswer answer =
            Dialogs().Message(this, QStringLiteral("Abort filtering?"), QStringLiteral("Tip") + QChar(0xFF01),
                              MsgIcon::Question, MsgButtons::YesNoDefaultNo);
        asking_ = false;
        // A run that ended while the question was open is not told to stop.
        if (answer == MsgAnswer::Yes && !RunDone()) {
            StopFiltering.store(true);
            stopping_ = true;
            // The next look comes a full interval after the answer.
            Timer1->start();
        }
    }
    // A run that ended meanwhile closes the dialog whatever the answer was.
    if (!RunDone()) return false;
    Timer1->stop();
    Timer2->stop();
    LabelCaption->setVisible(true);
    FinishRun();
    return true;
}

void TfilteringForm::FinishRun() {
    if (!run_) return;
    run_->WaitFor();  // the run has set FilteringDone as its last act: this is at once
    outcome_ = run_->Outcome();
    outcomeMessage_ = run_->Message();
    if (outcome_ == FilteringOutcome::Completed) {
        try {
            if (!DataMod) throw EDatabaseError("The data module does not exist");
            WriteFilterReport(DataMod->filterrepQuery, run_->ReportRows());
        } catch (const std::exception& error) {
            reportError_ = error.what();
        }
    }
    run_.reset();
    FilteringThread = nullptr;
}

void TfilteringForm::WaitForRun() {
    if (!run_) return;
    // A live run reaches this only when the dialog ended some other way. The stop is set, then
    // this thread blocks until the worker ends.
    if (!RunDone()) StopFiltering.store(true);
    run_->WaitFor();
    FinishRun();
}
