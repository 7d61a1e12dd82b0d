// A filtering run through the start command and the "Filtering..." dialog: the
// store rewritten, table FilterReport, the report window, the delete question,
// the abort question, and runs that end without a report.
#include "FilteringWindowFixture.h"

#include "filters/engine/U_ThreadFiltering.h"
#include "support/RandomBytes.h"
#include "support/StoreHeldElsewhere.h"
#include "support/UiEvents.h"
#include "tickets/StoreLock.h"
#include "tickets/TicketStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Ten tickets of six numbers. Filter "Odd" (exactly three odd numbers) is met by
// tickets 1, 4, 5, 6, 7 and 8; "Minimum Number" 1 to 5 by 1, 2, 3, 5, 6, 8, 9
// and 10; under AND tickets 1, 5, 6 and 8 pass.
const std::vector<std::vector<int>> kTickets = {
    {1, 2, 3, 4, 5, 6},  {1, 3, 5, 7, 9, 11},    {2, 4, 6, 8, 10, 12},     {10, 11, 12, 13, 14, 15},
    {5, 6, 7, 8, 9, 10}, {3, 8, 13, 20, 21, 40}, {20, 21, 22, 23, 24, 25}, {4, 5, 6, 7, 30, 31},
    {1, 2, 4, 6, 8, 9},  {2, 3, 5, 7, 40, 41},
};
const bool kPasses[] = {true, false, false, false, true, true, false, true, false, false};

std::string StoreMarked(const std::vector<bool>& failed) {
    std::vector<TestTicket> tickets;
    for (std::size_t i = 0; i < kTickets.size(); ++i) tickets.push_back({kTickets[i], failed[i]});
    return Paged(tickets);
}
// Before the run: every third ticket marked failed by an earlier run.
std::string StoreBefore() {
    std::vector<bool> failed;
    for (std::size_t i = 0; i < kTickets.size(); ++i) failed.push_back(i % 3 == 0);
    return StoreMarked(failed);
}
std::string StoreAfter() {
    std::vector<bool> failed;
    for (bool passes : kPasses) failed.push_back(!passes);
    return StoreMarked(failed);
}

const std::vector<std::vector<std::string>> kReport = {
    {"1", "Odd", "4"},           {"2", "Minimum Number", "2"}, {"======", std::string(42, '='), std::string(18, '=')},
    {"", "Total Selected", "2"}, {"", "Total Tickets", "10"},  {"", "Total Passed", "4"},
    {"", "Total Faild", "6"},
};

class FilteringRunWindowTest : public FilteringWindowTest {
protected:
    void TickTheTwoFilters() {
        Tick(1, "3", "1 2 3 4 5 6");     // Odd
        Tick(14, "1-5", "1 2 3 4 5 6");  // Minimum Number
    }
    void FillReportWithAnEarlierRun() {
        Sql("delete from FilterReport");
        Sql("insert into FilterReport values ('1', 'Earlier', '5')");
    }
    std::vector<std::string> Tags() {
        std::vector<std::string> tags;
        TADOQuery& tickets = DataMod->QueTickets;
        for (tickets.First(); !tickets.Eof(); tickets.Next()) tags.push_back(tickets.FieldByName("Tag").AsString());
        return tags;
    }
};

TEST_F(FilteringRunWindowTest, ACompletedRunMarksTheStoreReportsAndDeletesTheFailedOnYes) {
    Open(StoreBefore());
    TickTheTwoFilters();
    QueueRunToEnd();
    GridTable shown;
    QueueReportCapture(shown);
    dialogs->QueueAnswer(MsgAnswer::Yes);  // "Delete all failed lines ?"

    Window().BitBtnFiltering->click();

    EXPECT_EQ(ModalObjects(), (std::vector<std::string>{"filteringForm", "filterrepForm"}));
    EXPECT_EQ(ReportTable(), kReport);
    ASSERT_EQ(shown.Rows.size(), kReport.size());
    EXPECT_EQ(shown.Rows, kReport);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "Delete all failed lines ?");
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Tip!");
    EXPECT_EQ(dialogs->Messages()[0].Icon, MsgIcon::Warning);
    EXPECT_EQ(dialogs->Messages()[0].Buttons, MsgButtons::YesNo);

    // Only the passing tickets are left, and page 1 shows them.
    std::vector<TestTicket> kept;
    for (std::size_t i = 0; i < kTickets.size(); ++i)
        if (kPasses[i]) kept.push_back({kTickets[i]});
    EXPECT_EQ(Store(), Paged(kept));
    EXPECT_EQ(Window().LabelTotal->Caption(), "Total: 4 Tickets.");
    EXPECT_EQ(Tags(), std::vector<std::string>(4, " "));
    EXPECT_FALSE(folder.Exists("Test/tmp.Txt"));
    // The main window's records keep Hits 0: the run counted in its own copy.
    ASSERT_EQ(Window().CheckedFilters.size(), 2u);
    EXPECT_EQ(Window().CheckedFilters[0].Hits, 0);
}

TEST_F(FilteringRunWindowTest, NoToTheDeleteQuestionKeepsEveryTicketWithItsNewMark) {
    Open(StoreBefore());
    TickTheTwoFilters();
    QueueRunToEnd();
    dialogs->QueueAnswer(MsgAnswer::No);

    Window().BitBtnFilteringClick();

    EXPECT_EQ(Store(), StoreAfter());
    EXPECT_EQ(Window().LabelPage->Caption(), "Total 1 Pages.");
    EXPECT_EQ(Window().LabelTotal->Caption(), "Total 10 Tickets.");
    EXPECT_EQ(Window().DBGridEhTickets->toolTip(), QStringLiteral("Current Page: 1"));
    std::vector<std::string> expectedTags;
    for (bool passes : kPasses) expectedTags.push_back(passes ? " " : "x");
    EXPECT_EQ(Tags(), expectedTags);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Delete all failed lines ?"});
}

TEST_F(FilteringRunWindowTest, AnOpenReportWindowIsClosedAndShownModallyAfterTheRun) {
    Open(StoreBefore());
    TickTheTwoFilters();
    FillReportWithAnEarlierRun();
    Window().ShowLastFilteringReport1Click();
    ASSERT_TRUE(filterrepForm->isVisible());
    EXPECT_EQ(GridContent(*filterrepForm->DBGridEhFBase, true).Rows,
              (std::vector<std::vector<std::string>>{{"1", "Earlier", "5"}}));

    bool visibleDuringRun = true;
    dialogs->QueueModal([&](QDialog& dialog) {
        visibleDuringRun = filterrepForm->isVisible();
        WaitUntilClosed(dialog);
        return 0;
    });
    GridTable shown;
    QueueReportCapture(shown);
    dialogs->QueueAnswer(MsgAnswer::No);
    Window().BitBtnFilteringClick();

    EXPECT_FALSE(visibleDuringRun);
    EXPECT_EQ(shown.Rows, kReport);
}

TEST_F(FilteringRunWindowTest, WithoutCheckedRowsEveryTicketPassesUnderAnd) {
    Open(StoreBefore());
    QueueRunToEnd();
    GridTable shown;
    QueueReportCapture(shown);
    dialogs->QueueAnswer(MsgAnswer::No);

    Window().BitBtnFilteringClick();

    EXPECT_EQ(ReportTable(), (std::vector<std::vector<std::string>>{
                                 {"======", std::string(42, '='), std::string(18, '=')},
                                 {"", "Total Selected", "0"},
                                 {"", "Total Tickets", "10"},
                                 {"", "Total Passed", "10"},
                                 {"", "Total Faild", "0"},
                             }));
    EXPECT_EQ(Store(), StoreMarked(std::vector<bool>(kTickets.size(), false)));
}

TEST_F(FilteringRunWindowTest, AStoreThatCannotBeWrittenIsLeftAsItWasWithoutReportOrQuestion) {
    Open(StoreBefore());
    TickTheTwoFilters();
    FillReportWithAnEarlierRun();
    // The new store is written beside the old one: a folder in its place
    // cannot be created as a file, whoever runs the test.
    std::filesystem::create_directory(folder.File("Data/Tickets.Txt.tmp"));
    QueueRunToEnd();

    Window().BitBtnFilteringClick();

    EXPECT_EQ(Store(), StoreBefore());
    EXPECT_EQ(ReportTable(), (std::vector<std::vector<std::string>>{{"1", "Earlier", "5"}}));
    EXPECT_EQ(ModalObjects(), std::vector<std::string>{"filteringForm"});
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    const auto& message = dialogs->Messages()[0];
    EXPECT_EQ(message.Caption, "Error");
    EXPECT_EQ(message.Icon, MsgIcon::Error);
    EXPECT_NE(message.Text.find("Filtering failed"), std::string::npos) << message.Text;
    EXPECT_NE(message.Text.find("unchanged"), std::string::npos) << message.Text;
    // The tickets view shows the store as it is.
    EXPECT_EQ(Window().LabelTotal->Caption(), "Total 10 Tickets.");
    EXPECT_EQ(DataMod->QueTickets.RecordCount(), 10);
}

TEST_F(FilteringRunWindowTest, AStoreBusyInAnotherWindowIsReportedAndLeftAsItWas) {
    Open(StoreBefore());
    TickTheTwoFilters();
    FillReportWithAnEarlierRun();
    // Another window's rewrite holds the store for the whole run.
    {
        const StoreHeldElsewhere busy(folder.File("Data/Tickets.Txt"));
        QueueRunToEnd();

        Window().BitBtnFilteringClick();
    }

    EXPECT_EQ(Store(), StoreBefore());
    EXPECT_EQ(ReportTable(), (std::vector<std::vector<std::string>>{{"1", "Earlier", "5"}}));
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    const auto& message = dialogs->Messages()[0];
    EXPECT_EQ(message.Caption, "Error");
    EXPECT_NE(message.Text.find("busy in another window"), std::string::npos) << message.Text;
    EXPECT_NE(message.Text.find("unchanged"), std::string::npos) << message.Text;
}

// A store that was replaced by other bytes behind the window's back: the run
// refuses it and leaves it as it is, and the counts stay those of the page on
// show instead of counts made up from the bytes.
TEST_F(FilteringRunWindowTest, ARefusedRunKeepsTheCountsAndThePageOnShow) {
    const std::pair<const char*, std::string> stores[] = {
        {"random bytes", RandomBytes(3000, 5)},
        {"a picture", folder.ReadFile("Brimvale.jpg")},
    };
    for (const auto& [what, bytes] : stores) {
        dialogs->Clear();
        Open(StoreBefore());
        Window().ShowTicketsStoreAtStart();
        ASSERT_EQ(Window().LabelPage->Caption(), "Total: 1 Pages.") << what;
        ASSERT_EQ(Window().LabelTotal->Caption(), "Total: 10 Tickets.") << what;
        TickTheTwoFilters();
        folder.WriteFile("Data/Tickets.Txt", bytes);
        // Counting these bytes as a store would give other counts.
        ASSERT_NE(CountTickets(folder.File("Data/Tickets.Txt")), 10) << what;
        QueueRunToEnd();

        Window().BitBtnFilteringClick();

        EXPECT_EQ(Store(), bytes) << what;
        ASSERT_EQ(dialogs->Messages().size(), 1u) << what;
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Error") << what;
        EXPECT_NE(dialogs->Messages()[0].Text.find("unchanged"), std::string::npos) << dialogs->Messages()[0].Text;
        EXPECT_EQ(Window().LabelPage->Caption(), "Total 1 Pages.") << what;
        EXPECT_EQ(Window().LabelTotal->Caption(), "Total 10 Tickets.") << what;
        EXPECT_EQ(DataMod->QueTickets.RecordCount(), 10) << what;
        EXPECT_EQ(TotalTickets, 10) << what;
        EXPECT_EQ(TotalTicketPages, 1) << what;
    }
}

// A store large enough that the run is still working when the dialog's
// "Abort" is pressed right after it was shown.
class AbortTest : public FilteringRunWindowTest {
protected:
    static constexpr int kCount = 400000;
    void SetUp() override {
        FilteringRunWindowTest::SetUp();
        std::vector<TestTicket> tickets;
        tickets.reserve(kCount);
        for (int i = 0; i < kCount; ++i) {
            const int a = i % 44 + 1;
            tickets.push_back({{a, a + 1, (i / 44) % 40 + 3, 47, 48, 49}, i % 2 == 0});
            numbers_.push_back(tickets.back().numbers);
        }
        before_ = Paged(tickets);
        Open(before_);
        TickTheTwoFilters();
        FillReportWithAnEarlierRun();
    }
    // Presses "Abort" as soon as the dialog is shown, then lets the dialog run.
    void QueueAbortAtOnce(bool& dialogStayedOpen, bool& runStillGoing) {
        dialogs->QueueModal([&](QDialog& dialog) {
            Click(static_cast<TfilteringForm&>(dialog).BitBtnBuild);
            dialogStayedOpen = dialog.isVisible();
            runStillGoing = FilteringThread != nullptr;
            WaitUntilClosed(dialog);
            return 0;
        });
    }
    // The mark the two filters give ticket i, and the one it had before.
    char NewMark(std::size_t i) const {
        const std::vector<int>& numbers = numbers_[i];
        int odd = 0;
        for (int n : numbers) odd += n % 2;
        const int least = *std::min_element(numbers.begin(), numbers.end());
        return odd == 3 && least <= 5 ? 't' : 'y';
    }
    static char OldMark(std::size_t i) { return i % 2 == 0 ? 'y' : 't'; }

    std::string before_;
    std::vector<std::vector<int>> numbers_;
};

TEST_F(AbortTest, NoToTheAbortQuestionLetsTheRunFinish) {
    bool stayedOpen = false;
    bool runGoing = false;
    QueueAbortAtOnce(stayedOpen, runGoing);
    dialogs->QueueAnswer(MsgAnswer::No);  // "Abort filtering?"
    dialogs->QueueAnswer(MsgAnswer::No);  // "Delete all failed lines ?"

    Window().BitBtnFilteringClick();

    ASSERT_GE(dialogs->Messages().size(), 1u);
    const auto& question = dialogs->Messages()[0];
    EXPECT_EQ(question.QText, QStringLiteral("Abort filtering?"));
    EXPECT_EQ(question.QCaption, QStringLiteral("Tip") + QChar(0xFF01));
    EXPECT_EQ(question.Icon, MsgIcon::Question);
    EXPECT_EQ(question.Buttons, MsgButtons::YesNoDefaultNo);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(runGoing);
    // Asked once; the dialog closed itself when the run was done.
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Abort filtering?", "Delete all failed lines ?"}));
    const std::vector<std::vector<std::string>> report = ReportTable();
    ASSERT_EQ(report.size(), 7u);
    EXPECT_EQ(report[4], (std::vector<std::string>{"", "Total Tickets", std::to_string(kCount)}));
    const std::string after = Store();
    EXPECT_EQ(after.size(), before_.size());
    for (std::size_t i = 0, ticket = 0; i < after.size(); ++i) {
        if (after[i] != 'w') continue;
        ASSERT_EQ(after[i - 1], NewMark(ticket)) << "ticket " << ticket + 1;
        ++ticket;
    }
}

TEST_F(AbortTest, YesStopsTheRunKeepsEveryTicketAndSaysSo) {
    bool stayedOpen = false;
    bool runGoing = false;
    QueueAbortAtOnce(stayedOpen, runGoing);
    dialogs->QueueAnswer(MsgAnswer::Yes);  // "Abort filtering?"

    Window().BitBtnFilteringClick();

    // The dialog waited for the run to reach a ticket end.
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(runGoing);
    ASSERT_EQ(dialogs->Messages().size(), 2u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "Abort filtering?");
    const auto& said = dialogs->Messages()[1];
    EXPECT_EQ(said.Caption, "Tip");
    EXPECT_NE(said.Text.find("aborted"), std::string::npos) << said.Text;
    // No report of an earlier run and no delete question.
    EXPECT_EQ(ModalObjects(), std::vector<std::string>{"filteringForm"});
    EXPECT_EQ(ReportTable(), (std::vector<std::vector<std::string>>{{"1", "Earlier", "5"}}));

    // Every ticket is still there with its numbers, paged by 100; the ones
    // before the stop point carry their new mark, the others their old one.
    const std::string after = Store();
    ASSERT_EQ(after.size(), before_.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (before_[i] == 't' || before_[i] == 'y') continue;
        ASSERT_EQ(after[i], before_[i]) << "byte " << i;
    }
    std::vector<char> marks;
    for (std::size_t i = 1; i < after.size(); ++i)
        if (after[i] == 'w') marks.push_back(after[i - 1]);
    ASSERT_EQ(marks.size(), static_cast<std::size_t>(kCount));
    std::size_t stop = 0;
    while (stop < marks.size() && marks[stop] == NewMark(stop)) ++stop;
    for (std::size_t i = stop; i < marks.size(); ++i) ASSERT_EQ(marks[i], OldMark(i)) << "ticket " << i + 1;
    EXPECT_EQ(Window().LabelTotal->Caption(), "Total " + std::to_string(kCount) + " Tickets.");
}

TEST_F(AbortTest, TheCloseBoxAndEscapeAskAsAbortDoes) {
    bool bothAskedWhileRunning = false;
    dialogs->QueueModal([&](QDialog& dialog) {
        dialog.close();   // the window's close box
        dialog.reject();  // Escape
        bothAskedWhileRunning = FilteringThread != nullptr && dialog.isVisible();
        WaitUntilClosed(dialog);
        return 0;
    });
    dialogs->QueueAnswer(MsgAnswer::No);
    dialogs->QueueAnswer(MsgAnswer::No);
    dialogs->QueueAnswer(MsgAnswer::No);  // "Delete all failed lines ?"

    Window().BitBtnFilteringClick();

    EXPECT_TRUE(bothAskedWhileRunning);
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"Abort filtering?", "Abort filtering?", "Delete all failed lines ?"}));
}

TEST(FilteringDialog, IsTheSmallWindowTheProgramShows) {
    TfilteringForm dialog(nullptr, {}, "AND");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Filtering..."));
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dialog.LabelCaption->Caption(), "Please wait...");
    EXPECT_TRUE(dialog.LabelCaption->font().bold());
    EXPECT_EQ(dialog.LabelCaption->FontColor(), 17919);
    EXPECT_EQ(dialog.BitBtnBuild->Caption(), "Abort");
    EXPECT_EQ(dialog.Timer1->interval(), 1000);
    EXPECT_FALSE(dialog.Timer1->isActive());  // until the dialog is shown
    EXPECT_EQ(dialog.size(), QSize(230, 84));
}

}  // namespace
