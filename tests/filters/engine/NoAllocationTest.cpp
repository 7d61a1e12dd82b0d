// The filtering run calls the predicates for every ticket and filter: once the
// allowed values are prepared, a call allocates nothing.
#include "filters/engine/AllowedValues.h"
#include "filters/engine/U_filters.h"
#include "shell/MainState.h"
#include "support/KindPredicates.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
std::atomic<long> Allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(NoAllocation, PredicatesOnTicketsAllocateNothing) {
    const int savedHighest = HighestNumber;
    const std::vector<int> savedLast = LastDrawnNumbers;
    HighestNumber = 49;
    LastDrawnNumbers = {5, 12, 19, 30, 33, 41, 7};
    const std::vector<std::vector<int>> tickets = {
        {3, 4, 5, 11, 12, 30, 8}, {1, 2, 3, 4, 5, 6, 7}, {49, 48, 47, 46, 45, 44, 43}, {7, 7, 7, 7, 7, 7, 7}, {}};
    const std::vector<int> positions = {1, 2, 3, 4, 5, 6, 9, 0, 2};
    const AllowedValues values{0, 1, 2, 3, 10, 65, 500};
    std::vector<int> buffer(positions.size());

    bool sink = false;
    const long before = Allocations.load();
    for (const std::vector<int>& ticket : tickets) {
        const std::size_t count = PickPositions(ticket, positions, buffer);
        const Numbers picked(buffer.data(), count);
        for (const KindPredicate& p : SimpleKindPredicates) sink ^= p.Check(picked, values, positions);
        sink ^= values.Contains(static_cast<int>(count));
    }
    const long allocations = Allocations.load() - before;
    HighestNumber = savedHighest;
    LastDrawnNumbers = savedLast;
    EXPECT_EQ(allocations, 0) << sink;
}

}  // namespace
