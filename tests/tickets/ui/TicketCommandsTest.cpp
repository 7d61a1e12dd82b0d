// The main window's ticket commands that reach the number-hits report.
#include "shell/ui/MainWindowFixture.h"
#include "tickets/ui/U_NumbersFrequency.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

namespace {

// Uses MainWindowTest as it is; the report's windows are run through the scripted dialogs.
class TicketCommandsTest : public MainWindowTest {};

TEST_F(TicketCommandsTest, BothMenuItemsShowTheReportOfTheStore) {
    TicketsFile = folder.File("Data/Tickets.Txt");
    folder.WriteFile("Data/Tickets.Txt", "05k07k09ktw05k08k09kywp");
    TScriptedDialogsScope dialogs;
    std::vector<std::vector<std::string>> shown;
    // Each modal run records the memo's lines and rejects the window.
    const auto capture = [&](QDialog& dialog) {
        shown.push_back(static_cast<TfrequencyForm&>(dialog).Memo->Lines());
        return QDialog::Rejected;
    };
    dialogs->QueueModal(capture);
    dialogs->QueueModal(capture);

    EXPECT_EQ(Window().StatNumbersCont1->text(), "Numbers Hits");
    EXPECT_TRUE(Window().PopupMenu3->actions().contains(Window().StatNumbersCont1));
    EXPECT_EQ(Window().NumbersFrequency1->text(), "Numbers Frequency");
    EXPECT_TRUE(Window().MainMenuTickets->actions().contains(Window().NumbersFrequency1));
    // One command from the popup menu and one from the main menu's Tickets menu.
    Window().StatNumbersCont1->trigger();
    Window().NumbersFrequency1->trigger();

    ASSERT_EQ(shown.size(), 2u);
    // Both commands show the same report of the same store, starting with the store heading.
    EXPECT_EQ(shown[0], shown[1]);
    ASSERT_FALSE(shown[0].empty());
    EXPECT_EQ(shown[0].front(), "Tickets Store Numbers Hits: ");
}

}  // namespace
