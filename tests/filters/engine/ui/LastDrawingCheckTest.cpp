// Start Filtering runs a filter that compares with the last drawing only
// against the drawing chosen in "Last Drawing:" as the drawings file still
// holds it: a file changed under the chosen line, or a file without a drawing,
// stops the command before anything runs.
#include "FilteringWindowFixture.h"

#include "platform/ui/QtText.h"
#include "shell/ui/U_EditDrawings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::string AddDrawings = "\nAdd drawings with \"Edit Drawings\" (the \"Edit\" button beside \"Last Drawing:\") "
                                "or with \"Drawings Update\" in the \"File\" menu.";

class LastDrawingCheckTest : public FilteringWindowTest {
protected:
    void SetUp() override {
        FilteringWindowTest::SetUp();
        Open(Paged(std::vector<TestTicket>{{{13, 14, 15, 16, 17, 18}}, {{1, 2, 3, 4, 5, 6}}}));
        Sql("update Filters set Checked='0'");
    }
    std::string DrawingsPath() const { return folder.File("Drawings/Test.Txt"); }
    std::vector<std::string> Items() {
        std::vector<std::string> items;
        for (int i = 0; i < Window().ComboDrawndata->count(); ++i)
            items.push_back(FromQ(Window().ComboDrawndata->itemText(i)));
        return items;
    }
    // Start Filtering, expected to stop with text before anything runs.
    void ExpectStop(const std::string& text) {
        const std::string storeBefore = Store();
        dialogs->Clear();
        Window().BitBtnFilteringClick();
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        EXPECT_EQ(dialogs->Messages()[0].Text, text);
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Tip");
        EXPECT_TRUE(dialogs->Modals().empty());
        EXPECT_EQ(Store(), storeBefore);
    }
    void ExpectRun() {
        dialogs->Clear();
        Window().BitBtnFilteringClick();
        EXPECT_EQ(ModalObjects(), std::vector<std::string>{"filteringForm"});
    }
};

// The file changed since the drawing was chosen: the command names the line
// and what the file holds there now, and the list shows the file again, its
// newest drawing chosen; a second start then runs.
TEST_F(LastDrawingCheckTest, AFileChangedUnderTheChosenLineStopsTheRunAndRefillsTheList) {
    const std::string oldest = "1/2/2014 01 02 03 04 05 06\r\n";
    const std::string middle = "1/5/2014 07 08 09 10 11 12\r\n";
    const std::string changed = "] compares with the last drawing, but the drawings file has changed since the drawing "
                                "was chosen in \"Last Drawing:\":\n";
    const std::string again =
        ".\n\"Last Drawing:\" now shows the drawings file as it is: choose the drawing again, then start filtering.";
    const struct Case {
        const char* name;
        std::string file;  // the drawings file as it becomes
        bool chooseAgain;  // the user chooses the same item after the change
        std::string line;  // what the message says of line 3
        std::vector<std::string> items;
        std::vector<int> last;  // LastDrawnNumbers afterwards
    } cases[] = {
        {"shorter",
         oldest + middle,
         false,
         "line 3, read as \"1/9/2014 13 14 15 16 17 18\", is past its end: the file holds 2 lines",
         {"1/2/2014", "1/5/2014"},
         {7, 8, 9, 10, 11, 12}},
        {"shorter, the gone item chosen again",
         oldest + middle,
         true,
         "line 3 is past its end: the file holds 2 lines",
         {"1/2/2014", "1/5/2014"},
         {7, 8, 9, 10, 11, 12}},
        {"one number changed",
         oldest + middle + "1/9/2014 13 14 15 16 17 19\r\n",
         false,
         "line 3, read as \"1/9/2014 13 14 15 16 17 18\", now holds \"1/9/2014 13 14 15 16 17 19\"",
         {"1/2/2014", "1/5/2014", "1/9/2014"},
         {13, 14, 15, 16, 17, 19}},
        {"the date changed",
         oldest + middle + "1/10/2014 13 14 15 16 17 18\r\n",
         false,
         "line 3, read as \"1/9/2014 13 14 15 16 17 18\", now holds \"1/10/2014 13 14 15 16 17 18\"",
         {"1/2/2014", "1/5/2014", "1/10/2014"},
         {13, 14, 15, 16, 17, 18}},
        {"a line inserted before it",
         "12/31/2013 40 41 42 43 44 45\r\n" + ThreeDrawings(),
         false,
         "line 3, read as \"1/9/2014 13 14 15 16 17 18\", now holds \"1/5/2014 07 08 09 10 11 12\"",
         {"12/31/2013", "1/2/2014", "1/5/2014", "1/9/2014"},
         {13, 14, 15, 16, 17, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteDrawings(ThreeDrawings());
        Window().LoadDrawingsIndex();
        Sql("update Filters set Checked='0'");
        Tick(1, "0-6", "1 2 3 4 5 6");   // Odd
        Tick(21, "0-6", "1 2 3 4 5 6");  // Same Last Drawn
        WriteDrawings(c.file);
        if (c.chooseAgain) {
            Window().ComboDrawndata->setCurrentIndex(2);
            emit Window().ComboDrawndata->activated(2);
            ASSERT_TRUE(LastDrawnNumbers.empty());
        }

        ExpectStop("Filter Name: [Same Last Drawn" + changed + DrawingsPath() + ": " + c.line + again);
        EXPECT_EQ(Items(), c.items);
        EXPECT_EQ(Window().ComboDrawndata->currentIndex(), static_cast<int>(c.items.size()) - 1);
        EXPECT_EQ(LastDrawnNumbers, c.last);
        ExpectRun();
    }

    // The file written again with the same lines: the run goes on.
    WriteDrawings(ThreeDrawings());
    Window().LoadDrawingsIndex();
    WriteDrawings(ThreeDrawings());
    ExpectRun();
}

// A lottery without a drawing has no last drawing to compare with, whatever
// condition the filter was given by hand; the other filters still run.
TEST_F(LastDrawingCheckTest, ALotteryWithoutDrawingStopsAFilterComparingWithTheLastDrawing) {
    const std::string filter = "Filter Name: [Same Last Drawn] compares with the last drawing, but the drawings file "
                               "holds no drawing";
    const struct Case {
        const char* name;
        std::function<void()> drawings;
        std::string stop;
    } cases[] = {
        {"an empty file", [this] { WriteDrawings(""); }, filter + ":\n" + DrawingsPath() + AddDrawings},
        {"a missing file", [this] { std::filesystem::remove(DrawingsPath()); },
         filter + ":\n" + DrawingsPath() + AddDrawings},
        {"lines but none a drawing", [this] { WriteDrawings("line 01 of damaged data end\r\n1/2/2014 01 02\r\n"); },
         filter + ", the line chosen in \"Last Drawing:\" included:\n" + DrawingsPath() +
             ": line 2 cannot be read: \"1/2/2014 01 02\"" + AddDrawings},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.drawings();
        Window().LoadDrawingsIndex();
        ASSERT_TRUE(LastDrawnNumbers.empty());

        Sql("update Filters set Checked='0'");
        Tick(21, "0", "1 2 3 4 5 6");
        ExpectStop(c.stop);
        Tick(1, "0-6", "1 2 3 4 5 6");
        ExpectStop(c.stop);

        Sql("update Filters set Checked='0'");
        Tick(1, "0-6", "1 2 3 4 5 6");
        ExpectRun();
    }
}

// Modify in the drawings editor, then Close(C): the filters compare with the
// mended drawing, as they do after a restart.
TEST_F(LastDrawingCheckTest, AfterModifyTheFiltersCompareWithTheMendedDrawing) {
    UseTestLottery("From=69\r\nMatch=5\r\nBouns=1\r\nBounsCount=26\r\n");
    WriteDrawings("8/5/2026 14 20 59 60 61 25\r\n8/8/2026 05 12 33 41 68 07\r\n");
    // The 21 tickets of five of 01 02 05 12 33 41 68.
    const std::vector<int> seven = {1, 2, 5, 12, 33, 41, 68};
    std::vector<TestTicket> tickets;
    for (int left = 0; left < 7; ++left)
        for (int right = left + 1; right < 7; ++right) {
            std::vector<int> ticket;
            for (int i = 0; i < 7; ++i)
                if (i != left && i != right) ticket.push_back(seven[i]);
            tickets.push_back({ticket});
        }
    Open(Paged(tickets));
    Sql("update Filters set Checked='0'");
    Tick(21, "0-2", "1 2 3 4 5");
    const auto failed = [this] {
        const std::vector<bool> marks = RunFilters();
        return std::count(marks.begin(), marks.end(), true);
    };
    ASSERT_EQ(failed(), 21);

    TDrawingsForm editor(&Window());
    editor.show();
    editor.RzEdit1->SetText("8/8/2026 05 12 33 41 67 07");
    editor.RzBitBtn1->click();
    editor.RzBitBtn3->click();
    ASSERT_EQ(folder.ReadFile("Drawings/Test.Txt"), "8/5/2026 14 20 59 60 61 25\r\n8/8/2026 05 12 33 41 67 07\r\n");
    EXPECT_EQ(Window().RzGlyphStatus1->Caption(), "8/8/2026 - 05 12 33 41 67 07");
    EXPECT_EQ(failed(), 15);
}

}  // namespace
