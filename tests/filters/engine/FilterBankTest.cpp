// The bank of a run's filters meets every ticket exactly as the filters'
// own evaluators do, one by one: with measures shared between filters and
// combined items, positions that pick and positions that do not, the kinds
// that compare with the last drawing, kinds no evaluator serves, and tickets
// of any length, order and numbers.
#include "filters/engine/FilterEvaluator.h"
#include "filters/engine/SimpleKindChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

TFilters_Structure Simple(int kind, std::vector<int> positions, std::vector<int> values, bool hold = true) {
    TFilters_Structure record = NewFilterRecord("Simple", 1, kind, hold ? "1" : "0");
    record.Positions = std::move(positions);
    record.Values = std::move(values);
    return record;
}

TFilters_Structure Combined(int kind, std::vector<int> codes, std::vector<std::vector<int>> positions,
                            std::vector<std::vector<int>> values, std::vector<int> connector, bool hold = true) {
    TFilters_Structure record = NewFilterRecord("Combined", 2, kind, hold ? "1" : "0");
    record.ItemCodes = std::move(codes);
    record.ItemPositions = std::move(positions);
    record.ItemValues = std::move(values);
    record.Connector = std::move(connector);
    return record;
}

std::vector<TFilters_Structure> Filters() {
    const std::vector<int> all = {1, 2, 3, 4, 5, 6};
    TFilters_Structure groups = NewFilterRecord("Groups", 3, 26, "1");
    groups.ItemGroups = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {40, 41, 42, 120}};
    groups.ItemPositions = {all, {2, 4}};
    groups.ItemValues = {{0, 1, 2}, {0}};
    groups.Connector = {LogicAnd};
    TFilters_Structure history = NewFilterRecord("History", 3, 38, "1");
    history.ItemGroups = {{1, 2, 3, 4, 5, 6}, {6, 7, 8, 9, 10, 11}, {3, 13, 23, 33, 43, 44}};
    history.Positions = {1, 2, 3, 4, 5, 6};
    history.ItemValues = {{2, 3}};
    return {
        Simple(1, all, {2, 3, 4}),
        Simple(1, all, {3}, false),  // the same measure as the one before
        Simple(1, {1, 2, 3}, {1, 2}),
        Simple(3, {6, 5, 4}, {1}),
        Simple(6, {1, 1, 9, 0}, {20, 21, 22, 40, 41}),
        Simple(20, all, {4, 5, 6, 7}),
        Simple(7, {}, {0}),  // no numbers picked: no measure
        Simple(21, {1, 2, 3}, {1}),
        Simple(21, {4, 5, 6}, {0}, false),
        Simple(45, all, {1, 2}),
        Simple(40, all, {1}),  // no evaluator serves kind 40
        Combined(22, {1, 5, 4}, {all, all, {1, 2, 3}}, {{2, 3, 4}, {0, 1}, {1, 2}}, {LogicAnd}),
        Combined(22, {1, 3}, {{1, 2, 3}, {6, 5, 4}}, {{1}, {1}}, {LogicOr}, false),
        Combined(23, {1, 7}, {all, {2, 3}}, {{100, 101, 102, 150}, {5, 6, 7}}, {1}),
        Combined(24, {1, 5}, {all, {7, 1}}, {{2}, {0}}, {0, 2}),
        groups,
        history,
        Simple(0, all, {1}),
    };
}

std::vector<int> RandomTicket(std::mt19937& random) {
    std::vector<int> ticket(random() % 9);  // 0 to 8 numbers
    const int highest = random() % 4 == 0 ? 130 : 49;
    for (int& number : ticket) number = static_cast<int>(random() % highest) + 1;
    if (random() % 2 == 0) std::sort(ticket.begin(), ticket.end());
    return ticket;
}

TEST(FilterBank, MeetsEveryTicketAsTheFiltersOwnEvaluatorsDo) {
    LotteryStateScope lottery(49, {3, 11, 19, 26, 38, 45});
    const std::vector<TFilters_Structure> filters = Filters();
    FilterBank bank(filters);
    std::vector<FilterEvaluator> evaluators;
    for (const TFilters_Structure& filter : filters) evaluators.emplace_back(filter);

    std::mt19937 random(20240612);
    std::vector<int64_t> hits(filters.size(), 0);
    std::vector<int64_t> expectedHits(filters.size(), 0);
    for (int t = 0; t < 20000; ++t) {
        const std::vector<int> ticket = RandomTicket(random);
        int expectedMet = 0;
        for (std::size_t f = 0; f < filters.size(); ++f) {
            const bool met = evaluators[f].Met(ticket);
            expectedHits[f] += met;
            expectedMet += met;
        }
        ASSERT_EQ(bank.CountMet(ticket, hits.data()), expectedMet) << "ticket " << t;
        ASSERT_EQ(hits, expectedHits) << "ticket " << t;
    }
}

}  // namespace
