#include "platform/Exceptions.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/WindowGlue.h"
#include "support/StandInWindowManager.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

TEST(WindowGlueTest, FitIntoShrinksABigWindowToTheFreeAreaNotBelowItsControlsAndKeepsItInside) {
    QWidget owner;
    owner.setGeometry(600, 400, 300, 200);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* control = new QWidget(&window);
    control->setMinimumSize(500, 300);
    layout->addWidget(control);
    window.show();
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize least = window.minimumSizeHint();
    const struct {
        QSize wanted;
        QRect available;
        const QWidget* over;
        QSize size;  // of the window without its frame
    } cases[] = {
        {{1090, 540}, {0, 0, 1400, 1000}, &owner, {1090, 540}},  // fits: kept
        {{1090, 540}, {0, 0, 1024, 768}, &owner, {1024 - frame.width(), 540}},
        {{1090, 900}, {0, 30, 1024, 738}, nullptr, QSize(1024, 738) - frame},  // below a panel
        {{1090, 540}, {0, 0, 400, 600}, &owner, {least.width(), 540}},         // never below the controls
    };
    for (const auto& c : cases) {
        window.resize(c.wanted);
        FitInto(&window, c.available, c.over);
        EXPECT_EQ(window.size(), c.size) << c.available.width();
        if (c.available.width() >= least.width() + frame.width())
            EXPECT_TRUE(c.available.contains(window.frameGeometry())) << c.available.width();
        else
            EXPECT_EQ(window.frameGeometry().left(), c.available.left());
    }
    // Centred on its owner where the area allows.
    window.resize(600, 320);
    FitInto(&window, QRect(0, 0, 1400, 1000), &owner);
    EXPECT_LE((window.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
}

// A window manager frames a window only once it is shown: a window fitted
// before is fitted again then, when its frame runs past the area, so that the
// frame lies within it; one whose frame fits stays where it is, and so does
// every window without a window manager.
TEST(WindowGlueTest, AWindowFittedBeforeItsFrameIsKnownIsFittedAgainWithIt) {
    const QMargins frame(4, 24, 4, 8);  // a title bar above, a handle below
    const QRect area(0, 0, 800, 800);
    const QSize framed = area.size() - QSize(8, 32);
    const struct {
        const char* What;
        QSize Wanted;
        bool FittedShown;  // fitted as it is shown (else before)
        bool Manager;      // a window manager frames it
        QSize Size;        // once framed
        bool Moves;        // by the framing
    } cases[] = {
        {"as wide as the area, fitted before it is shown", {1090, 540}, false, true, {framed.width(), 540}, true},
        {"as tall as the area, fitted as it is shown", {600, 900}, true, true, {600, framed.height()}, true},
        {"as large as the area", {1090, 900}, false, true, framed, true},
        {"that fits with its frame", {600, 320}, false, true, {600, 320}, false},
        {"as wide as the area, without a window manager", {1090, 540}, false, false, {800, 540}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TStandInWindowManager manager(frame);
        QWidget owner;
        owner.setGeometry(340, 300, 300, 200);
        owner.show();
        manager.Frame(&owner);
        QWidget window;
        window.resize(c.Wanted);
        if (c.FittedShown) window.show();
        FitInto(&window, area, &owner);
        window.show();
        QCoreApplication::processEvents();
        const QRect before = window.geometry();
        if (c.Manager) manager.Frame(&window);
        // The window system moves it once more.
        QMoveEvent move(window.pos(), window.pos());
        QCoreApplication::sendEvent(&window, &move);
        QCoreApplication::processEvents();

        EXPECT_EQ(window.size(), c.Size);
        EXPECT_EQ(window.geometry() != before, c.Moves);
        if (!c.Manager) continue;
        EXPECT_TRUE(area.contains(manager.Outer(&window)));
        // Fitted again: centred on its owner's frame across and down, where
        // the area leaves room. The frame's title bar is taller than its
        // lower edge, so the frames' centres are not the windows' centres.
        if (c.Moves && manager.Outer(&window).width() < area.width()) {
            EXPECT_LE(std::abs(manager.Outer(&window).center().x() - manager.Outer(&owner).center().x()), 1);
        }
        if (c.Moves && manager.Outer(&window).height() < area.height()) {
            EXPECT_LE(std::abs(manager.Outer(&window).center().y() - manager.Outer(&owner).center().y()), 1);
        }
    }
}

TEST(WindowGlueTest, AFailingCommandIsShownAndReportedAsNotFinished) {
    TScriptedDialogsScope dialogs;
    EXPECT_FALSE(RunShowingException([] { throw EFileError("Cannot open file C:\\tmp.txt"); }));
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    EXPECT_EQ(dialogs->Messages()[0].Text, "Cannot open file C:\\tmp.txt");

    bool ran = false;
    EXPECT_TRUE(RunShowingException([&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(dialogs->Messages().size(), 1u);
}

TEST(WindowGlueTest, OnlyAKeyPressOnTheWatchedControlGivesItsKey) {
    QLineEdit edit;
    QLineEdit other;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(KeyPressedOn(&edit, &press, &edit), Qt::Key_Return);
    EXPECT_EQ(KeyPressedOn(&other, &press, &edit), 0);
    EXPECT_EQ(KeyPressedOn(&edit, &release, &edit), 0);
}

TEST(WindowGlueTest, EnterAndReturnClickTheButtonOtherKeysDoNot) {
    QPushButton ok;
    int clicks = 0;
    QObject::connect(&ok, &QPushButton::clicked, [&] { ++clicks; });
    const struct {
        int key;
        bool clicks;
    } cases[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Escape, false}, {Qt::Key_A, false}};
    for (const auto& c : cases) {
        clicks = 0;
        EXPECT_EQ(ClickOnEnter(c.key, &ok), c.clicks) << c.key;
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.key;
    }
}

TEST(WindowGlueTest, ARightClickPopsTheMenuUpOnAGridAndOnAnEdit) {
    QTableWidget grid(3, 2);
    QLineEdit edit;
    QMenu gridMenu;
    QMenu editMenu;
    PopUpOnRightClick(&grid, &gridMenu);
    PopUpOnRightClick(&edit, &editMenu);
    EXPECT_EQ(grid.contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(edit.contextMenuPolicy(), Qt::CustomContextMenu);

    emit grid.customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(gridMenu.isVisible());
    EXPECT_FALSE(editMenu.isVisible());
    gridMenu.hide();
    emit edit.customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(editMenu.isVisible());
    editMenu.hide();
}

TEST(WindowGlueTest, TheGridSaveItemsCarryTheirCaptionsAndNames) {
    QMenu menu;
    QAction* html = nullptr;
    QAction* txt = nullptr;
    QAction* excel = nullptr;
    AddGridSaveItems(&menu, html, txt, excel);
    ASSERT_EQ(menu.actions().size(), 3);
    EXPECT_EQ(menu.actions()[0], html);
    EXPECT_EQ(menu.actions()[1], txt);
    EXPECT_EQ(menu.actions()[2], excel);
    EXPECT_EQ(html->text(), QStringLiteral("Save To Html"));
    EXPECT_EQ(txt->text(), QStringLiteral("Save To Txt"));
    EXPECT_EQ(excel->text(), QStringLiteral("Save To Excel"));
    EXPECT_EQ(html->objectName(), QStringLiteral("SaveGridToHtmlH1"));
    EXPECT_EQ(txt->objectName(), QStringLiteral("SaveGridToTxtT1"));
    EXPECT_EQ(excel->objectName(), QStringLiteral("SaveToExcel1"));
}

}  // namespace
