/*
 * Builds the stay-on-top progress dialog, shows it centred and painted at once, and passes bar
 * steps on in batches. StepIt counts in pending_ the steps that have not yet moved the bar by a
 * pixel. stepBase_ and stepMax_ record the bar value and maximum that count was started against,
 * and a caller that changes either starts a new count. Position adds the pending steps back.
 * TProgressDialogScope puts its dialog into the global progresForm and deletes it when the scope
 * ends.
 */
#include "shell/ui/U_ProgressForm.h"

#include "shell/ui/PaintNow.h"
#include "shell/ui/U_Main.h"

TprogresForm* progresForm = nullptr;

namespace {
constexpr int Navy = 0x800000;  // COLORREF, blue in the high byte
}

TprogresForm::TprogresForm(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("progresForm");
    setFixedSize(401, 68);

    RzPanel1 = new QFrame(this);
    RzPanel1->setObjectName("RzPanel1");
    RzPanel1->setFrameShape(QFrame::Box);
    RzPanel1->setGeometry(0, 0, 401, 68);

    Label = new TLabel(std::string("Please wait ..."), RzPanel1);
    Label->setObjectName("Label");
    Label->SetFontColor(Navy);
    Label->move(145, 12);
    Label->adjustSize();

    ProgressBar = new QProgressBar(RzPanel1);
    ProgressBar->setObjectName("ProgressBar");
    ProgressBar->setGeometry(8, 32, 385, 17);
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);

    // Above the label when a caller shows it, as the message line replaces it.
    Panel = new QLabel(QStringLiteral("Please wait ..."), RzPanel1);
    Panel->setObjectName("Panel");
    Panel->setGeometry(1, 1, 399, 25);
    Panel->setAlignment(Qt::AlignCenter);
    Panel->setAutoFillBackground(true);
    Panel->hide();
}

void TprogresForm::ShowNow() {
    // Centres over the owner's top-level window, or over frmMaim whenever that is visible; with
    // neither, CentreWindow receives nullptr.
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    if (frmMaim && frmMaim->isVisible()) over = frmMaim;
    CentreWindow(this, over);
    ShowAndPaintNow(this);
}

// Maps a position to pixels along the bar as (position - minimum) * width / span. Example: with
// range 0..10000 and width 385, positions 0 to 25 give 0 pixels and 26 gives 1. The long long
// keeps position * width from overflowing int, and a zero or inverted range returns 0 instead of
// dividing by zero.
int TprogresForm::BarPixels(long long position) const {
    const long long span = static_cast<long long>(ProgressBar->maximum()) - ProgressBar->minimum();
    if (span <= 0) return 0;
    return static_cast<int>((position - ProgressBar->minimum()) * ProgressBar->width() / span);
}

void TprogresForm::StepIt() {
    const int value = ProgressBar->value();
    const int maximum = ProgressBar->maximum();
    // A caller that set the bar itself starts a new count.
    if (value != stepBase_ || maximum != stepMax_) {
        stepBase_ = value;
        stepMax_ = maximum;
        pending_ = 0;
    }
    // A full bar ignores further steps, so pending_ does not grow past the end.
    if (value >= maximum) return;
    ++pending_;
    const long long next = static_cast<long long>(value) + pending_;
    // With the numbers above, steps are only counted until next reaches 26. The step that reaches
    // maximum is always handed over, so the bar ends full.
    if (next < maximum && BarPixels(next) == BarPixels(value)) return;
    // QProgressBar repaints at once when the bar visibly changes.
    ProgressBar->setValue(static_cast<int>(next));
    // Rebases on the value the bar actually holds, so the next StepIt sees no outside change.
    stepBase_ = ProgressBar->value();
    pending_ = 0;
}

int TprogresForm::Position() const {
    const int value = ProgressBar->value();
    // After an outside change the pending steps are stale, so only the bar's own value counts.
    if (value != stepBase_ || ProgressBar->maximum() != stepMax_) return value;
    return value + pending_;
}

TProgressDialogScope::TProgressDialogScope(QWidget* owner) : dialog_(new TprogresForm(owner)) { progresForm = dialog_; }

TProgressDialogScope::~TProgressDialogScope() { delete dialog_; }
