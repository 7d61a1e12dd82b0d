/*
 * Tests the progress dialog TprogresForm. They cover its designed starting state and where ShowNow
 * places it: on the main window when one exists, otherwise on its owner. They also cover that
 * ShowNow and StepIt paint with no event loop running, and that StepIt stops at the bar's maximum
 * and resumes from any value the caller sets on the bar. Finally, TProgressDialogScope must
 * publish its dialog in progresForm and delete it when an exception leaves the scope. PaintCounter
 * watches paints through an event filter, so nothing in the dialog has to change for it to be
 * counted.
 */
#include "shell/ui/U_ProgressForm.h"

#include "MainWindowFixture.h"
#include "shell/ui/PaintNow.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include <stdexcept>

namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    // Installing itself as the widget's event filter lets it see each event sent to that widget
    // before the widget handles it.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Returning false passes the event on, so the widget still paints; the filter only counts.
        if (event->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

}  // namespace

TEST(ProgressForm, StartsAsDesigned) {
    QWidget owner;
    TprogresForm dialog(&owner);
    EXPECT_EQ(dialog.Label->Caption(), "Please wait ...");
    EXPECT_EQ(dialog.Label->FontColor(), 0x800000);  // navy
    EXPECT_EQ(dialog.ProgressBar->minimum(), 0);
    EXPECT_EQ(dialog.ProgressBar->maximum(), 100);
    EXPECT_EQ(dialog.ProgressBar->value(), 0);
    EXPECT_TRUE(dialog.Panel->isHidden());
    EXPECT_EQ(dialog.Panel->text(), "Please wait ...");
    EXPECT_EQ(dialog.size(), QSize(401, 68));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(dialog.isWindow());
    EXPECT_FALSE(dialog.isModal());
}

TEST(ProgressForm, ShowsCentredOnItsOwnerWhenThereIsNoMainWindow) {
    QWidget owner;
    owner.setGeometry(100, 80, 800, 600);
    owner.show();
    TprogresForm dialog(&owner);
    dialog.ShowNow();
    EXPECT_TRUE(dialog.isVisible());
    // A tolerance of 2 pixels lets integer halving of odd sizes, such as the dialog's 401 width,
    // put the two centres a pixel apart.
    EXPECT_LE((dialog.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
}

using ProgressOverMainWindow = MainWindowTest;

// Window() sets frmMaim, so a main window exists; its centre lies far from the 300x200 owner's, so
// the check tells the two placements apart.
TEST_F(ProgressOverMainWindow, ShowsCentredOnTheMainWindowWhateverItsOwner) {
    UseTestLottery();
    WriteDrawings(ThreeDrawings());
    TfrmMaim& main = Window();
    ShowAndPaintNow(&main);
    // Placed once shown: wider than the least width its filter grids take
    // once their names are measured, so that it keeps this frame.
    main.setGeometry(300, 200, 1100, 700);
    QWidget owner;
    owner.setGeometry(0, 0, 300, 200);
    owner.show();
    TprogresForm dialog(&owner);
    dialog.ShowNow();
    EXPECT_LE((dialog.frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 2);
}

// The caller keeps the interface thread busy between steps, so the dialog must
// paint inside ShowNow and inside the steps, with no event processed.
TEST(ProgressForm, PaintsWhileTheWorkKeepsTheLoopBusy) {
    QWidget owner;
    TprogresForm dialog(&owner);
    // Counters go on before ShowNow so that paints made inside it are counted.
    PaintCounter labelPaints(dialog.Label);
    PaintCounter barPaints(dialog.ProgressBar);
    dialog.ShowNow();
    // No processEvents call runs in this test, so any paint counted here happened inside ShowNow
    // itself.
    EXPECT_GT(labelPaints.Paints, 0);

    const int items = 10;
    dialog.ProgressBar->setRange(0, items);
    for (int item = 1; item <= items; ++item) {
        const int before = barPaints.Paints;
        dialog.StepIt();
        EXPECT_EQ(dialog.ProgressBar->value(), item);
        // Compared with the count taken just before the step, so every step must bring at least
        // one paint of its own.
        EXPECT_GT(barPaints.Paints, before) << "step " << item << " was not painted";
    }
}

TEST(ProgressForm, StepsStopAtTheEndOfTheBar) {
    QWidget owner;
    TprogresForm dialog(&owner);
    dialog.ProgressBar->setRange(0, 3);
    // Five steps on a bar of 0 to 3 give 1, 2, 3, and the last two are held at the maximum.
    for (int step = 0; step < 5; ++step) dialog.StepIt();
    EXPECT_EQ(dialog.ProgressBar->value(), 3);
}

TEST(ProgressForm, ManyStepsOverALongRunReachTheEnd) {
    QWidget owner;
    TprogresForm dialog(&owner);
    dialog.ShowNow();
    const int items = 200000;
    dialog.ProgressBar->setRange(0, items);
    // Installed after ShowNow, so only paints caused by the steps are counted.
    PaintCounter barPaints(dialog.ProgressBar);
    for (int item = 1; item <= items; ++item) {
        dialog.StepIt();
        // ASSERT ends the 200000-step loop at the first mismatch instead of reporting every later
        // step.
        ASSERT_EQ(dialog.Position(), item);
    }
    EXPECT_EQ(dialog.ProgressBar->value(), items);
    // The bar moved along the way, not only at the end.
    EXPECT_GT(barPaints.Paints, 10);
}

TEST(ProgressForm, CallerSettingTheBarItselfRestartsTheCount) {
    QWidget owner;
    TprogresForm dialog(&owner);
    dialog.ShowNow();
    dialog.ProgressBar->setRange(0, 1000000);
    for (int step = 0; step < 10; ++step) dialog.StepIt();
    EXPECT_EQ(dialog.Position(), 10);
    dialog.ProgressBar->setValue(500000);
    dialog.StepIt();
    // After the caller's setValue(500000), the next step gives 500001 rather than 11: the count
    // resumes from the bar's own value.
    EXPECT_EQ(dialog.Position(), 500001);
    dialog.ProgressBar->setRange(0, 20);
    dialog.ProgressBar->setValue(0);
    // A new range of 0 to 20 from value 0: of the 25 steps, the last five are held at 20.
    for (int step = 0; step < 25; ++step) dialog.StepIt();
    EXPECT_EQ(dialog.Position(), 20);
    EXPECT_EQ(dialog.ProgressBar->value(), 20);
}

TEST(ProgressForm, CallerMessageLineShowsOverTheLabel) {
    QWidget owner;
    TprogresForm dialog(&owner);
    // Panel starts hidden, as the designed state shows; the caller shows it and sets its text
    // before ShowNow.
    dialog.Panel->setVisible(true);
    dialog.Panel->setText("Building filters default value now, please wait...");
    dialog.ShowNow();
    EXPECT_TRUE(dialog.Panel->isVisible());
    // The label keeps its caption, so the panel covers the label rather than replacing its text.
    EXPECT_EQ(dialog.Label->Caption(), "Please wait ...");
    // The line covers the label's place at the top of the dialog.
    EXPECT_TRUE(dialog.Panel->geometry().intersects(dialog.Label->geometry()));
}

TEST(ProgressForm, ScopeStoresTheDialogAndFreesItAlsoWhenTheWorkFails) {
    QWidget owner;
    QPointer<TprogresForm> shown;
    try {
        // Constructing the scope sets the global progresForm to the dialog it owns.
        TProgressDialogScope dialog(&owner);
        EXPECT_EQ(progresForm, &*dialog);
        // A QPointer turns null when its QObject is destroyed, so it can report the deletion after
        // the scope has gone.
        shown = progresForm;
        dialog->ShowNow();
        // Thrown after the dialog is shown, so the scope is left by unwinding.
        throw std::runtime_error("work failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(shown.isNull());
}
