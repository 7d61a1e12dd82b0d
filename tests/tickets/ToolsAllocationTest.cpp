// The ticket tools walk stores of millions of tickets: what they allocate does
// not grow with the store, so a store ten times as long costs no more
// allocations.
#include "support/AllocationCount.h"
#include "support/ProgramFolder.h"
#include "tickets/CheckWinnings.h"
#include "tickets/CombinationStats.h"
#include "tickets/FormattedExport.h"
#include "tickets/StoreCheck.h"
#include "tickets/StoreBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class ToolsAllocationTest : public ProgramFolderTest {
protected:
    // Allocations of work over a store of count tickets.
    long AllocationsFor(int count, const std::function<void(const std::string&)>& work) {
        folder.WriteFile("Data/Tickets.Txt", Paged(SampleTickets(count)));
        const std::string store = folder.File("Data/Tickets.Txt");
        const long before = AllocationCount();
        work(store);
        return AllocationCount() - before;
    }
    void ExpectFlat(const std::function<void(const std::string&)>& work) {
        AllocationsFor(200, work);  // a first run may find things to set up
        const long small = AllocationsFor(200, work);
        const long large = AllocationsFor(2000, work);
        EXPECT_EQ(large, small);
    }
};

TEST_F(ToolsAllocationTest, CheckingAllocatesNothingPerTicket) {
    const WinningCheck check{{1, 2, 3, 4, 5, 6, 200}, static_cast<int>(MatchComparison::AtLeast), 0, 5, 1};
    long rows = 0;
    ExpectFlat([&](const std::string& store) {
        ScanWinningTickets(store, check, [&](const CheckWinningRow& row) { rows += row.TicketNumbers.size() > 0; });
    });
    EXPECT_EQ(rows, 200 + 200 + 2000);
}

TEST_F(ToolsAllocationTest, CountingAllocatesNothingPerTicket) {
    ExpectFlat([](const std::string& store) { CountTicketCombinations(store, 80, 3); });
}

TEST_F(ToolsAllocationTest, ExportAllocatesNothingPerTicket) {
    ExpectFlat([&](const std::string& store) { ExportFormattedTickets(store, folder.File("out.txt"), 3); });
}

TEST_F(ToolsAllocationTest, CheckingAFileAsAStoreAllocatesNothingPerTicket) {
    ExpectFlat([](const std::string& store) { EXPECT_EQ(FindStoreProblem(store), ""); });
}

}  // namespace
