#include "platform/Exceptions.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/WindowGlue.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace {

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
