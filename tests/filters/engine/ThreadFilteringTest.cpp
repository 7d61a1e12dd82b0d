// The filtering run on its worker thread, as the filtering dialog drives it:
// the done flag, the outcome and the report rows.
#include "filters/engine/FilteringRunFixture.h"
#include "filters/engine/U_ThreadFiltering.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The test polls the flag every millisecond and would wait forever if the worker never set it.
void AwaitDone(const TBeginFiltering& run) {
    // The dialog looks at the flag now and then; so does this test.
    while (!run.FilteringDone.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The worker runs on a copy of the records, so hits appear in run->Filters() while checked keeps
// 0. Each ticket gets a mark in the store, and no copy file is left behind.
TEST_F(FilteringRunTest, TheWorkerCompletesAndSetsItsDoneFlagLast) {
    const std::vector<TestTicket> tickets = SampleTickets(300);
    WriteBytes(Store(), Paged(tickets));
    std::vector<TFilters_Structure> checked = {SimpleRecord("Odd", 1, {0, 1, 2}, {1, 2, 3, 4, 5})};
    StopFiltering = false;
    auto run = std::make_unique<TBeginFiltering>(checked, "AND", Store(), Lottery());
    AwaitDone(*run);

    EXPECT_EQ(run->Outcome(), FilteringOutcome::Completed) << run->Message();
    EXPECT_EQ(run->TicketsRead(), 300);
    EXPECT_EQ(run->TicketsPassed() + run->TicketsFailed(), 300);
    EXPECT_EQ(run->Filters()[0].Hits, run->TicketsPassed());
    EXPECT_EQ(checked[0].Hits, 0) << "the caller's records keep Hits 0";
    EXPECT_EQ(Marks(StoreBytes()).size(), 300u);
    EXPECT_FALSE(fs::exists(Copy()));

    const std::vector<FilterReportRow> rows = run->ReportRows();
    ASSERT_EQ(rows.size(), 6u);
    // The first row shows the filter's number, its name and the tickets it removed, that is, 300
    // minus its hits.
    EXPECT_EQ(rows[0], (FilterReportRow{"1", "Odd", std::to_string(300 - run->Filters()[0].Hits)}));
    EXPECT_EQ(rows[3], (FilterReportRow{std::nullopt, "Total Tickets", "300"}));
    run->WaitFor();
    run->WaitFor();  // a second wait returns at once
    // Reset destroys the run after both waits have returned.
    run.reset();
}

TEST_F(FilteringRunTest, AFailedRunStillSetsTheDoneFlagAndGivesNoReport) {
    StopFiltering = false;
    // No store was written, so the run fails, its message names Tickets.Txt, and it gives no
    // report rows.
    TBeginFiltering run({SimpleRecord("Odd", 1, {1}, {1})}, "AND", Store(), Lottery());  // no store
    AwaitDone(run);
    EXPECT_EQ(run.Outcome(), FilteringOutcome::Failed);
    EXPECT_NE(run.Message().find("Tickets.Txt"), std::string::npos) << run.Message();
    EXPECT_TRUE(run.ReportRows().empty());
    EXPECT_EQ(run.TicketsRead(), 0);
}

// With 150000 tickets the run is very likely still going when the block ends, so the destructor
// must wait. Afterwards the store holds a mark for every ticket and no .tmp file remains.
TEST_F(FilteringRunTest, DestroyingTheRunWaitsForItsEnd) {
    const std::vector<TestTicket> tickets = SampleTickets(150000);
    WriteBytes(Store(), Paged(tickets));
    StopFiltering = false;
    { TBeginFiltering run({SimpleRecord("Odd", 1, {0, 1, 2}, {1, 2, 3})}, "AND", Store(), Lottery()); }
    EXPECT_EQ(Marks(StoreBytes()).size(), tickets.size()) << "the store was written whole before the object went";
    EXPECT_FALSE(fs::exists(Store() + ".tmp"));
}

}  // namespace
