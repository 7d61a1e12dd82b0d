#pragma once
// The one progress dialog ("Please wait ...") of the program. Long operations on
// the interface thread create it, show it, step its bar once per item of work
// and free it:
//
//   progresForm = new TprogresForm(owner);      // or a TProgressDialogScope
//   progresForm->Panel->setVisible(true);       // optional message line
//   progresForm->Panel->setText(...);
//   progresForm->ShowNow();                     // shown and painted at once
//   progresForm->ProgressBar->setRange(0, itemCount);
//   for (...) { work(); progresForm->StepIt(); }
//   delete progresForm;
//
// The message loop does not run meanwhile, so the dialog paints only when shown
// and when a step changes what the bar shows.
#include "platform/ui/Controls.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

class TprogresForm : public QWidget {
    Q_OBJECT
public:
    // A frameless window on top of the others, transient for owner's window.
    explicit TprogresForm(QWidget* owner);

    QFrame* RzPanel1;           // frame of the dialog
    TLabel* Label;              // "Please wait ..."
    QProgressBar* ProgressBar;  // 0..100 until the caller sets its range
    QLabel* Panel;              // optional message line at the top, hidden

    // Shows the dialog (not modal) centred on the main window and paints it
    // before returning, so that it is on screen while the work blocks the loop.
    void ShowNow();
    // Position := Position + 1, painted at once when the bar's look changes.
    // A step beyond the bar's maximum keeps it full. Steps too small to move
    // the bar by a pixel are counted here and reach ProgressBar together, so
    // that stepping once per ticket of a large store stays cheap.
    void StepIt();
    // The bar's position with the steps not yet handed to it.
    int Position() const;

private:
    int BarPixels(long long position) const;

    int stepBase_ = 0;  // ProgressBar's value when the pending steps began
    int stepMax_ = 0;   // and its maximum
    int pending_ = 0;
};

extern TprogresForm* progresForm;

// Creates a dialog into progresForm and frees it when the scope ends, also when
// the work raises: a stay-on-top dialog must not outlive the operation.
class TProgressDialogScope {
public:
    explicit TProgressDialogScope(QWidget* owner);
    ~TProgressDialogScope();
    TProgressDialogScope(const TProgressDialogScope&) = delete;
    TProgressDialogScope& operator=(const TProgressDialogScope&) = delete;

    TprogresForm* operator->() const { return dialog_; }
    TprogresForm& operator*() const { return *dialog_; }

private:
    TprogresForm* dialog_;
};
