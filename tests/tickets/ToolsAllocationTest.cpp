// The ticket tools walk stores of millions of tickets: what they allocate does
// not grow with the store, so a store ten times as long costs no more
// allocations.
#include "support/AllocationCount.h"
#include "support/ProgramFolder.h"
#include "base/PercentProgress.h"
#include "tickets/CheckWinnings.h"
#include "tickets/CombinationStats.h"
#include "tickets/FormattedExport.h"
#include "tickets/StoreCheck.h"
#include "tickets/StoreBytes.h"
#include "tickets/TicketLines.h"
#include "tickets/TicketStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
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

// Every triple of a ticket's distinct numbers counts once: the counts of the
// three runs add up to the triples of their tickets.
TEST_F(ToolsAllocationTest, CountingAllocatesNothingPerTicket) {
    int64_t triples = 0;
    ExpectFlat([&](const std::string& store) {
        for (const int64_t count : CountTicketCombinations(store, 80, 3)) triples += count;
    });
    int64_t expected = 0;
    for (const int count : {200, 200, 2000})
        for (const TestTicket& ticket : SampleTickets(count)) {
            const auto distinct =
                static_cast<int64_t>(std::set<int>(ticket.numbers.begin(), ticket.numbers.end()).size());
            expected += distinct * (distinct - 1) * (distinct - 2) / 6;
        }
    EXPECT_EQ(triples, expected);
}

TEST_F(ToolsAllocationTest, ExportAllocatesNothingPerTicket) {
    int64_t lines = 0;
    ExpectFlat([&](const std::string& store) {
        lines += ExportFormattedTickets(store, folder.File("out.txt"), TicketLineFormat::NumberedDashes);
    });
    EXPECT_EQ(lines, 200 + 200 + 2000);
    // The last run's file: every ticket of the store of 2,000, numbered.
    const std::string written = folder.ReadFile("out.txt");
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2000);
    const std::string firstLines = "1. 01-01-01-01-01\r\n2. 02-01-08-14-32\r\n";
    EXPECT_EQ(written.substr(0, firstLines.size()), firstLines);
}

TEST_F(ToolsAllocationTest, CheckingAFileAsAStoreAllocatesNothingPerTicket) {
    ExpectFlat([](const std::string& store) { EXPECT_EQ(FindStoreProblem(store), ""); });
}

// The Position build converts hundreds of millions of lines with its progress
// told: lines of seven numbers, longer than a short text holds in place.
TEST_F(ToolsAllocationTest, ConvertingLinesAllocatesNothingPerLine) {
    const auto allocationsFor = [&](int count) {
        std::string lines;
        for (int i = 0; i < count; ++i) {
            const int last = i % 70 + 10;
            lines += "01 02 03 04 05 06 " + std::to_string(last) + " \r\n";
        }
        folder.WriteFile("poslinesfile.txt", lines);
        int told = 0;
        PercentProgress progress(lines.size(), [&](int) { ++told; });
        const long before = AllocationCount();
        ConvertLinesToTickets(folder.File("poslinesfile.txt"), folder.File("Data/Tickets.Txt"), nullptr, &progress);
        const long allocations = AllocationCount() - before;
        EXPECT_EQ(told, 100) << count;
        EXPECT_EQ(CountTickets(folder.File("Data/Tickets.Txt")), count);
        return allocations;
    };
    allocationsFor(200);  // a first run may find things to set up
    const long small = allocationsFor(200);
    EXPECT_EQ(allocationsFor(2000), small);
}

}  // namespace
