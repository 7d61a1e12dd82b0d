// The filtering run calls the predicates for every ticket and filter: once the
// allowed values are prepared, a call allocates nothing, and neither does the
// run for a ticket.
#include "filters/engine/AllowedValues.h"
#include "filters/engine/FilteringRunFixture.h"
#include "filters/engine/SimpleFilter.h"
#include "filters/engine/U_filters.h"
#include "base/MainState.h"

#include "support/AllocationCount.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The predicates read the globals HighestNumber and LastDrawnNumbers, so they are saved here and
// restored only after the count is taken, keeping the copy-back out of the measurement.
TEST(NoAllocation, PredicatesOnTicketsAllocateNothing) {
    const int savedHighest = HighestNumber;
    const std::vector<int> savedLast = LastDrawnNumbers;
    HighestNumber = 49;
    LastDrawnNumbers = {5, 12, 19, 30, 33, 41, 7};
    // The tickets include one with a repeated number and an empty one. The positions include 9 and
    // 0, which pick nothing from a seven-number ticket, and 2 twice.
    const std::vector<std::vector<int>> tickets = {
        {3, 4, 5, 11, 12, 30, 8}, {1, 2, 3, 4, 5, 6, 7}, {49, 48, 47, 46, 45, 44, 43}, {7, 7, 7, 7, 7, 7, 7}, {}};
    const std::vector<int> positions = {1, 2, 3, 4, 5, 6, 9, 0, 2};
    const AllowedValues values{0, 1, 2, 3, 10, 65, 500};
    // The buffer holds one slot per position, the most PickPositions can write; the returned count
    // says how many slots were filled.
    std::vector<int> buffer(positions.size());

    // Every predicate result is XORed into sink, which is printed with the expectation, so each
    // call's result is used.
    bool sink = false;
    // The count starts after the tickets, allowed values and buffer are built, so only the
    // per-ticket loop is measured.
    const long before = AllocationCount();
    for (const std::vector<int>& ticket : tickets) {
        const std::size_t count = PickPositions(ticket, positions, buffer);
        const Numbers picked(buffer.data(), count);
        for (const SimpleKindPredicate& p : SimpleKindPredicates()) sink ^= p.Check(picked, values, positions);
        // Contains is checked as well, on the number of picks, so the lookup itself is covered.
        sink ^= values.Contains(static_cast<int>(count));
    }
    const long allocations = AllocationCount() - before;
    HighestNumber = savedHighest;
    LastDrawnNumbers = savedLast;
    EXPECT_EQ(allocations, 0) << sink;
}

// The run allocates what it needs when it starts and when it ends, never per
// ticket: a store ten times as long costs no more allocations.
TEST_F(FilteringRunTest, AllocatesNothingPerTicket) {
    // The groups record joins two groups, each with its own positions and allowed values, by a
    // single LogicAnd connector.
    TFilters_Structure groups = NewFilterRecord("Number Groups Filter", 3, 26, "1");
    groups.ItemGroups = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {40, 41, 42}};
    groups.ItemPositions = {{1, 2, 3, 4, 5}, {2, 4}};
    groups.ItemValues = {{0, 1, 2}, {0}};
    groups.Connector = {LogicAnd};
    TFilters_Structure history = NewFilterRecord("Delete History Drawings", 3, 38, "1");
    history.ItemGroups = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {3, 13, 23, 33, 43}};
    history.Positions = {1, 2, 3, 4, 5};
    history.ItemValues = {{3, 4, 5}};
    const std::vector<TFilters_Structure> filters = {SimpleRecord("Odd", 1, {1, 2, 3}, {1, 2, 3, 4, 5}),
                                                     SimpleRecord("Sum", 6, {100, 101, 102}, {5, 4, 1}),
                                                     SimpleRecord("Same", 21, {0, 1}, {1, 2, 3}), groups, history};

    // Each call writes a fresh store of the given number of sample tickets and counts only the
    // allocations inside Run. It also checks that the run completed and read every ticket.
    const auto allocationsOfARun = [&](int tickets) {
        WriteBytes(Store(), Paged(SampleTickets(tickets)));
        const long before = AllocationCount();
        const FilteringResult result = Run(filters, "2-4");
        const long allocations = AllocationCount() - before;
        EXPECT_EQ(result.Outcome, FilteringOutcome::Completed) << result.Message;
        EXPECT_EQ(result.TicketsRead, tickets);
        return allocations;
    };
    // If each ticket cost even one allocation, the 10000-ticket run would exceed the 1000-ticket
    // run by at least 9000. The margin of 50 leaves room only for start and end costs.
    const long small = allocationsOfARun(1000);
    const long large = allocationsOfARun(10000);
    EXPECT_LT(large - small, 50) << small << " allocations for 1000 tickets, " << large << " for 10000";
}

}  // namespace
