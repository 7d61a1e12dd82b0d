// The run's marks and counts against a plain evaluator written here from the
// rules of each kind, with straightforward loops, over random tickets and a mix
// of simple and advanced filters built from rows of the filter table.
#include "filters/engine/FilterRecordBuilder.h"
#include "filters/engine/FilteringRunFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Ticket = std::vector<int>;

// ---- The plain evaluator ----------------------------------------------------

std::vector<int> Pick(const Ticket& ticket, const std::vector<int>& positions) {
    // Positions are 1-based and any outside the ticket are dropped while repeats are kept, so
    // positions {0, 2, 3, 2} pick the 2nd, 3rd and 2nd numbers again.
    std::vector<int> picked;
    for (int p : positions)
        if (p >= 1 && p <= static_cast<int>(ticket.size())) picked.push_back(ticket[p - 1]);
    return picked;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool Prime(int n) {
    // Plain trial division; ticket numbers here are at most 49.
    if (n < 2) return false;
    for (int d = 2; d < n; ++d)
        if (n % d == 0) return false;
    return true;
}

// The measure of a simple kind, or none where the numbers give no measure.
std::optional<int> Measure(int kind, const std::vector<int>& picked, const std::vector<int>& lastPicked) {
    const int n = static_cast<int>(picked.size());
    int count = 0;
    switch (kind) {
    case 1:
        for (int x : picked) count += x % 2 != 0;
        return count;
    case 3:
        // Kind 3 counts numbers of at least 49 / 2 + 1 = 25.
        for (int x : picked) count += x >= 49 / 2 + 1;
        return count;
    case 5:
        for (int x : picked) count += Prime(x);
        return count;
    case 6:
        for (int x : picked) count += x;
        return count;
    case 7:
        if (n == 0) return std::nullopt;
        for (int x : picked) count += x;
        // Integer division, so a sum of 100 over 6 numbers gives 16.
        return count / n;
    case 10: {
        // Kind 10 is the longest run of numbers rising by one in picked order, and a lone number
        // is not a run: 3 4 5 9 10 gives 3, and 8 3 gives 0.
        int longest = 0;
        for (int i = 0; i < n; ++i) {
            int length = 1;
            while (i + length < n && picked[i + length] == picked[i + length - 1] + 1) ++length;
            if (length >= 2) longest = std::max(longest, length);
        }
        return longest;
    }
    case 14:
        if (n == 0) return std::nullopt;
        return *std::min_element(picked.begin(), picked.end());
    case 16:
        if (n == 0) return std::nullopt;
        return *std::max_element(picked.begin(), picked.end()) - *std::min_element(picked.begin(), picked.end());
    case 17: {
        // Kind 17 is the largest gap between neighbours in picked order, so 3 10 8 gives 7; fewer
        // than two numbers give no measure.
        if (n < 2) return std::nullopt;
        int largest = 0;
        for (int i = 0; i + 1 < n; ++i) largest = std::max(largest, std::abs(picked[i] - picked[i + 1]));
        return largest;
    }
    case 21:
        // Kind 21 counts the numbers at the last drawing's picked positions that appear anywhere
        // among the ticket's picked numbers.
        for (int x : lastPicked) count += Contains(picked, x);
        return count;
    }
    // A kind with no plain rule fails the test instead of quietly giving no measure.
    ADD_FAILURE() << "no plain measure for kind " << kind;
    return std::nullopt;
}

bool Connector(const std::vector<int>& connector, int satisfied, int items) {
    // Same rule as ConnectorHolds, written out again so that the run is checked against an
    // independent copy of it.
    if (connector.size() == 1 && connector[0] == LogicAnd) return satisfied == items;
    if (connector.size() == 1 && connector[0] == LogicOr) return satisfied > 0;
    return Contains(connector, satisfied);
}

int CountIn(const std::vector<int>& group, const std::vector<int>& picked) {
    int count = 0;
    for (int entry : group) count += Contains(picked, entry);
    return count;
}

// Returns the raw result before Hold is applied. The advanced kinds count their satisfied items
// and judge that count by the record's own connector.
bool Result(const TFilters_Structure& f, const Ticket& ticket, const std::vector<int>& lastDrawn) {
    const std::size_t items = f.ItemPositions.size();
    int satisfied = 0;
    switch (f.FilterKind) {
    case 22:
        for (std::size_t i = 0; i < items; ++i) {
            // Item code 1 is measured as kind 1 and any other code as kind 3, over that item's own
            // positions.
            const std::optional<int> m = Measure(f.ItemCodes[i] == 1 ? 1 : 3, Pick(ticket, f.ItemPositions[i]), {});
            satisfied += m && Contains(f.ItemValues[i], *m);
        }
        return Connector(f.Connector, satisfied, static_cast<int>(items));
    case 26:
        for (std::size_t i = 0; i < items; ++i)
            satisfied += Contains(f.ItemValues[i], CountIn(f.ItemGroups[i], Pick(ticket, f.ItemPositions[i])));
        return Connector(f.Connector, satisfied, static_cast<int>(items));
    case 27:
        // A kind 27 item is satisfied when every number of its group appears among the picked
        // numbers.
        for (std::size_t i = 0; i < items; ++i)
            satisfied +=
                CountIn(f.ItemGroups[i], Pick(ticket, f.ItemPositions[i])) == static_cast<int>(f.ItemGroups[i].size());
        return Connector(f.Connector, satisfied, static_cast<int>(items));
    case 28:
        for (std::size_t i = 0; i < items; ++i) {
            const std::vector<int> picked = Pick(ticket, f.ItemPositions[i]);
            // A kind 28 item is satisfied when its code number is absent from the picked numbers.
            // When the code is present, the count of its group found there must be one of its
            // values.
            satisfied +=
                !Contains(picked, f.ItemCodes[i]) || Contains(f.ItemValues[i], CountIn(f.ItemGroups[i], picked));
        }
        return Connector(f.Connector, satisfied, static_cast<int>(items));
    case 38:
        // The result is false as soon as one drawing matches the ticket at an accepted count of
        // positions. Positions missing from either side are not compared, and only ItemValues[0]
        // is used.
        for (const std::vector<int>& drawing : f.ItemGroups) {
            int equal = 0;
            for (int p : f.Positions)
                equal += p >= 1 && p <= static_cast<int>(ticket.size()) && p <= static_cast<int>(drawing.size()) &&
                         ticket[p - 1] == drawing[p - 1];
            if (Contains(f.ItemValues[0], equal)) return false;
        }
        return true;
    default: {
        // Simple kinds pick the same positions from the ticket and from the last drawing; a
        // missing measure counts as a false result.
        const std::optional<int> m = Measure(f.FilterKind, Pick(ticket, f.Positions), Pick(lastDrawn, f.Positions));
        return m && Contains(f.Values, *m);
    }
    }
}

bool Met(const TFilters_Structure& f, const Ticket& ticket, const std::vector<int>& lastDrawn) {
    // Checked before Result, which has no rule for kind 40 and would fail the test; kind 40 is
    // never met whatever its Hold.
    if (f.FilterKind == 40) return false;
    return Result(f, ticket, lastDrawn) == f.Hold;
}

// ---- The sample --------------------------------------------------------------

std::string Numbers(const Ticket& ticket) {
    std::string text;
    // Joins the numbers with single blanks; used to write each drawing into the history memo.
    for (int x : ticket) text += (text.empty() ? "" : " ") + std::to_string(x);
    return text;
}

// Tickets of six numbers from 1 to 49, some sorted, some with a number fewer
// or one more, with mixed old marks; drawings from the same numbers.
std::vector<TestTicket> RandomTickets(int count, std::mt19937& random) {
    std::vector<TestTicket> tickets;
    std::vector<int> pool(49);
    for (int i = 0; i < 49; ++i) pool[i] = i + 1;
    for (int t = 0; t < count; ++t) {
        std::shuffle(pool.begin(), pool.end(), random);
        // Index 3 of every ten has five numbers and index 7 has seven, so the filters meet short
        // and long tickets; even indices are sorted.
        const int size = t % 10 == 3 ? 5 : t % 10 == 7 ? 7 : 6;
        Ticket ticket(pool.begin(), pool.begin() + size);
        if (t % 2 == 0) std::sort(ticket.begin(), ticket.end());
        // About one ticket in three starts with an old failed mark, which the run's new mark must
        // replace.
        tickets.push_back({ticket, random() % 3 == 0});
    }
    return tickets;
}

std::vector<TFilters_Structure> MixedFilters(std::mt19937& random) {
    const auto simple = [](int kind, const char* positions, const char* values, const char* hold) {
        return FilterRowTexts{"1", "Kind " + std::to_string(kind), values, std::to_string(kind), positions, hold, ""};
    };
    const auto advanced = [](const char* type, const char* caption, int kind, std::string memo, const char* hold) {
        return FilterRowTexts{type, caption, "......", std::to_string(kind), "", hold, std::move(memo)};
    };
    std::string history;
    // The forty drawings come from the same generator after the tickets, so the whole sample is
    // fixed by the seed 7.
    for (const TestTicket& drawing : RandomTickets(40, random)) history += Numbers(drawing.numbers) + "|";
    history += "1 2 3 4 5 6 2&2 3";

    const std::vector<FilterRowTexts> rows = {
        simple(1, "1 2 3 4 5 6", "2-4", "1"),
        simple(3, "2 4 6", "1 2", "1"),
        simple(5, "1 1 3", "0", "0"),
        simple(6, "1 2 3 4 5 6", "100-200", "1"),
        simple(7, "6 1", "10-30", "1"),
        simple(10, "1 2 3 4 5 6", "0-1", "1"),
        simple(14, "0 2 3 2", "1-10", "0"),
        simple(16, "1 2 3 4 5 6", "20-48", "1"),
        simple(17, "3 1 2", "5-40", "1"),
        simple(21, "1 2 3", "1", "0"),
        advanced("2", "Adv Number Count", 22, "Odd[1 2 3 ][1-2]|High[4 5 6 ][1-3]|$1OR", "1"),
        advanced("3", "Number Groups Filter", 26,
                 "01-10[1 2 3 4 5 6 ][0-2]|20 21 22 23 24 25 26 27 28 29 30[2 4 6 ][1]|$11", "1"),
        advanced("3", "Must Contain the Numbers", 27, "07 14[1 2 3 4 5 6 ]|03[1 2 ]|$1OR", "0"),
        advanced("3", "Locked Numbers", 28, "07[14 21 28][1 2 3 4 5 6 ][0-1]|33[1 2 3 4 5 6][1 2 3 4 5 6 ][1]|$1AND",
                 "1"),
        advanced("3", "Delete History Drawings", 38, history, "1"),
    };
    std::vector<TFilters_Structure> filters;
    // Each row goes through BuildFilterRecord with six numbers per ticket, as a table row would;
    // the dereference takes every row as buildable.
    for (const FilterRowTexts& row : rows) filters.push_back(*BuildFilterRecord(row, 6));
    // Kind 40 is added directly and is never met, so no ticket can meet all 16 filters and its
    // hits stay 0.
    filters.push_back(SimpleRecord("Kind 40", 40, {1}, {1}));
    return filters;
}

struct ReferenceCase {
    const char* name;
    int tickets;
    const char* logicalText;
    std::vector<int> matchCounts;
};

class AgainstAPlainEvaluator : public FilteringRunTest, public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(AgainstAPlainEvaluator, TheRunMarksAndCountsEveryTicketAlike) {
    std::mt19937 random(7);
    const std::vector<TestTicket> tickets = RandomTickets(GetParam().tickets, random);
    const std::vector<TFilters_Structure> filters = MixedFilters(random);
    WriteBytes(Store(), Paged(tickets));

    const FilteringResult result = Run(filters, GetParam().logicalText);
    ASSERT_EQ(result.Outcome, FilteringOutcome::Completed) << result.Message;

    // The expected marks and counts are recomputed here from the plain evaluator, ticket by
    // ticket, over every filter.
    std::vector<TestTicket> expected = tickets;
    std::vector<int> hits(filters.size(), 0);
    int failed = 0;
    for (TestTicket& ticket : expected) {
        int met = 0;
        for (std::size_t f = 0; f < filters.size(); ++f) {
            if (Met(filters[f], ticket.numbers, LastDrawnNumbers)) {
                ++hits[f];
                ++met;
            }
        }
        // A ticket fails when its met count is not in the case's list: under Range, meeting 11 or
        // 15 of the 16 filters fails and meeting 12 passes.
        ticket.failed = !Connector(GetParam().matchCounts, met, static_cast<int>(filters.size()));
        failed += ticket.failed;
    }
    EXPECT_TRUE(StoreBytes() == Paged(expected));
    for (std::size_t f = 0; f < filters.size(); ++f) EXPECT_EQ(result.Filters[f].Hits, hits[f]) << filters[f].Caption;
    EXPECT_EQ(result.TicketsRead, GetParam().tickets);
    EXPECT_EQ(result.TicketsFailed, failed);
    // Both bounds reject a sample where every ticket passes or every ticket fails, which would let
    // a wrong evaluator go unnoticed.
    EXPECT_GT(failed, 0);
    EXPECT_LT(failed, GetParam().tickets);
}

// The run parses the logical text itself, so " 12-14 " with its blanks and "9-11 13" must give the
// same lists the plain check uses; the third case has a larger store for chunked work.
INSTANTIATE_TEST_SUITE_P(Samples, AgainstAPlainEvaluator,
                         ::testing::Values(ReferenceCase{"Range", 3000, " 12-14 ", {12, 13, 14}},
                                           ReferenceCase{"Counts", 4000, "9-11 13", {9, 10, 11, 13}},
                                           ReferenceCase{"LargeStoreInChunks", 150000, "10-12", {10, 11, 12}}),
                         [](const ::testing::TestParamInfo<ReferenceCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
