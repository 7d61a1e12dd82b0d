// The block evaluator meets every ticket exactly as the per-ticket predicates
// do, filter by filter: for every kind, on seeded random tickets of several
// lengths, highest numbers and positions (regular blocks, worked column by
// column), on blocks of mixed shapes and on tickets read from malformed
// bytes (worked ticket by ticket), at every instruction-set level (one case
// each; a level this processor lacks is skipped).
#include "filters/engine/FilterBlock.h"
#include "filters/engine/FilterKinds.h"
#include "filters/engine/SimpleKindChecks.h"
#include "support/CpuLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using Random = std::mt19937;

int Below(Random& random, int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }

std::vector<int> RandomTicket(Random& random, int length, int highest, bool ascending) {
    std::vector<int> ticket(static_cast<std::size_t>(length));
    for (int& number : ticket) number = Below(random, highest) + 1;
    if (ascending) std::sort(ticket.begin(), ticket.end());
    return ticket;
}

// Positions as filters have them: the leading ones, a few in another order,
// one named twice, some past the ticket's end, none.
std::vector<int> RandomPositions(Random& random, int length) {
    switch (Below(random, 6)) {
    case 0:
    case 1: {
        std::vector<int> leading(static_cast<std::size_t>(length));
        for (int i = 0; i < length; ++i) leading[i] = i + 1;
        return leading;
    }
    case 2: return {2, 4, 6};
    case 3: return {3, 1, 1, 5};
    case 4: return {1, 2, length + 1, length + 3, 0};
    default: return Below(random, 3) == 0 ? std::vector<int>{} : std::vector<int>{Below(random, length + 2)};
    }
}

// Allowed values around the values a measure takes on a few tickets: one range,
// scattered values (more ranges than the block evaluator tests as ranges), or none.
std::vector<int> AllowedAround(Random& random, const std::vector<int>& seen) {
    std::vector<int> values;
    const int shape = Below(random, 7);
    if (shape == 0) return values;
    for (const int value : seen) {
        if (value == NoMeasureValue) {
            values.push_back(NoMeasureValue);  // allowed, and still never met by no value
            continue;
        }
        if (shape <= 3) {
            for (int v = value - Below(random, 3); v <= value + Below(random, 3); ++v) values.push_back(v);
        } else {
            for (int k = 0; k < 12; ++k) values.push_back(value + 2 * k);
        }
    }
    return values;
}

struct Setting {
    int Highest;
    int Length;
};

class FilterMaker {
public:
    FilterMaker(Random& random, Setting setting) : random_(random), setting_(setting) {}

    std::vector<int> Ticket() { return RandomTicket(random_, setting_.Length, setting_.Highest, true); }

    TFilters_Structure Simple(int kind) {
        TFilters_Structure record = NewFilterRecord("Simple", 1, kind, Below(random_, 4) ? "1" : "0");
        record.Positions = RandomPositions(random_, setting_.Length);
        const SimpleFilter probe(record);
        std::vector<int> seen;
        for (int i = 0; i < 3; ++i) seen.push_back(probe.Measure(Ticket()));
        record.Values = AllowedAround(random_, seen);
        return record;
    }

    static int CodesOf(int kind) { return kind == 22 ? 5 : kind == 23 ? 7 : 8; }

    // The first item has the code given.
    TFilters_Structure Combined(int kind, int firstCode) {
        TFilters_Structure record = NewFilterRecord("Combined", 2, kind, Below(random_, 4) ? "1" : "0");
        const int items = 1 + Below(random_, 3);
        for (int i = 0; i < items; ++i) {
            const int code = i == 0 ? firstCode : 1 + Below(random_, CodesOf(kind));
            std::vector<int> positions = RandomPositions(random_, setting_.Length);
            const PickedMeasure measure(ItemMeasure(kind, code), positions, HighestNumber, {});
            record.ItemCodes.push_back(code);
            record.ItemPositions.push_back(positions);
            record.ItemValues.push_back(AllowedAround(random_, {measure.Take(Ticket()), measure.Take(Ticket())}));
        }
        record.Connector = Connector(items);
        return record;
    }

    TFilters_Structure Group(int kind) {
        TFilters_Structure record = NewFilterRecord("Group", 3, kind, Below(random_, 4) ? "1" : "0");
        const int items = 1 + Below(random_, 3);
        for (int i = 0; i < items; ++i) {
            std::vector<int> group;
            const int size = Below(random_, 12);
            for (int k = 0; k < size; ++k) group.push_back(Below(random_, setting_.Highest + 2));
            if (Below(random_, 4) == 0 && !group.empty()) group.push_back(group.front());  // listed twice
            if (Below(random_, 5) == 0) group.push_back(200);                              // past every ticket
            record.ItemGroups.push_back(group);
            record.ItemPositions.push_back(RandomPositions(random_, setting_.Length));
            std::vector<int> counts;
            for (int c = 0; c <= 3; ++c)
                if (Below(random_, 2)) counts.push_back(c);
            record.ItemValues.push_back(counts);
            record.ItemCodes.push_back(Below(random_, 3) == 0 ? 300 : Below(random_, setting_.Highest) + 1);
        }
        if (kind != 28) record.ItemCodes.clear();
        if (kind == 27) record.ItemValues.clear();
        record.Connector = Connector(items);
        return record;
    }

    TFilters_Structure History() {
        TFilters_Structure record = NewFilterRecord("History", 3, 38, Below(random_, 4) ? "1" : "0");
        for (int d = 0; d < 40; ++d)
            record.ItemGroups.push_back(RandomTicket(random_, setting_.Length, setting_.Highest, true));
        record.Positions = RandomPositions(random_, setting_.Length);
        record.ItemValues = {{1 + Below(random_, 2), 3}};
        return record;
    }

    // Every kind twice (two filters may share a measure), every item code of
    // the combined kinds, and a kind no evaluator serves.
    std::vector<TFilters_Structure> Every() {
        std::vector<TFilters_Structure> filters;
        for (const FilterKindInfo& kind : FilterKinds()) {
            for (int copy = 0; copy < 2; ++copy) {
                if (IsSimpleKind(kind.Kind))
                    filters.push_back(Simple(kind.Kind));
                else if (kind.Kind >= 22 && kind.Kind <= 24)
                    for (int code = 1; code <= CodesOf(kind.Kind); ++code) filters.push_back(Combined(kind.Kind, code));
                else if (kind.Kind == 38)
                    filters.push_back(History());
                else
                    filters.push_back(Group(kind.Kind));
            }
        }
        filters.push_back(filters.front());  // the very same filter again
        filters.push_back(NewFilterRecord("None", 1, 40, "0"));
        return filters;
    }

private:
    std::vector<int> Connector(int items) {
        switch (Below(random_, 3)) {
        case 0: return {LogicAnd};
        case 1: return {LogicOr};
        default: return {Below(random_, items + 1)};
        }
    }

    Random& random_;
    Setting setting_;
};

// What the per-ticket predicates say of one ticket and one filter.
bool MetOneByOne(const TFilters_Structure& filter, const std::vector<int>& ticket) {
    if (IsSimpleKind(filter.FilterKind)) {
        const AllowedValues values(filter.Values);
        const std::vector<int> picked = PickPositions(ticket, filter.Positions);
        return FilterMet(CheckSimpleKind(filter.FilterKind, picked, values, filter.Positions), filter.Hold);
    }
    return FilterEvaluator(filter).Met(ticket);
}

// The evaluator at the level against the per-ticket predicates.
void ExpectSameAsOneByOne(CpuLevel level, const std::vector<TFilters_Structure>& filters, const TicketBlock& block,
                          const std::string& what) {
    FilterBlockEvaluator evaluator(filters, level);
    evaluator.Evaluate(block);
    std::vector<int> metCounts(block.Size(), 0);
    for (std::size_t f = 0; f < filters.size(); ++f) {
        int64_t total = 0;
        for (std::size_t t = 0; t < block.Size(); ++t) {
            const std::vector<int> ticket(block.NumbersOf(t).begin(), block.NumbersOf(t).end());
            const bool expected = MetOneByOne(filters[f], ticket);
            ASSERT_EQ(evaluator.Met(f)[t], expected)
                << what << ", filter " << f << " (kind " << filters[f].FilterKind << "), ticket " << t;
            total += expected;
            metCounts[t] += expected;
        }
        ASSERT_EQ(evaluator.MetTotal(f), total) << what << ", filter " << f;
    }
    for (std::size_t t = 0; t < block.Size(); ++t) ASSERT_EQ(evaluator.MetCounts()[t], metCounts[t]) << what;
}

// The tests below run once per instruction-set level.
using FilterBlockAtLevel = CpuLevelTest;

TEST_P(FilterBlockAtLevel, RegularBlocksMeetEveryKindAsTheOneByOnePredicates) {
    for (const Setting setting : {Setting{49, 6}, Setting{49, 1}, Setting{90, 5}, Setting{80, 20}, Setting{45, 7},
                                  Setting{127, 3}, Setting{35, 2}, Setting{60, 8}}) {
        LotteryStateScope lottery(setting.Highest,
                                  RandomTicket(*std::make_unique<Random>(1), 6, setting.Highest, true));
        Random random(static_cast<unsigned>(20240700 + setting.Highest * 100 + setting.Length));
        FilterMaker maker(random, setting);
        const std::vector<TFilters_Structure> filters = maker.Every();
        TicketBlock block;
        block.Clear();
        for (int t = 0; t < 600; ++t) {
            std::vector<int> ticket = RandomTicket(random, setting.Length, setting.Highest, Below(random, 4) != 0);
            if (Below(random, 10) == 0 && setting.Length > 1) ticket[1] = ticket[0];  // a number twice
            if (Below(random, 20) == 0) ticket[0] = 0;                                // the lowest a column holds
            if (Below(random, 20) == 0) ticket.back() = 127;                          // the highest
            block.Add(ticket);
        }
        block.Seal();
        ASSERT_TRUE(block.Regular());
        if (setting.Length > 1) {
            ASSERT_FALSE(block.Ascending());  // some tickets are not in order
        }
        ExpectSameAsOneByOne(GetParam(), filters, block,
                             "highest " + std::to_string(setting.Highest) + ", length " +
                                 std::to_string(setting.Length));

        // Tickets of distinct numbers in ascending order, which the group
        // filters count column by column.
        std::vector<int> pool(static_cast<std::size_t>(setting.Highest));
        for (int n = 0; n < setting.Highest; ++n) pool[n] = n + 1;
        block.Clear();
        for (int t = 0; t < 600; ++t) {
            std::shuffle(pool.begin(), pool.end(), random);
            std::vector<int> ticket(pool.begin(), pool.begin() + setting.Length);
            std::sort(ticket.begin(), ticket.end());
            if (Below(random, 20) == 0 && ticket[0] == 1) ticket[0] = 0;
            if (Below(random, 20) == 0 && ticket.back() == setting.Highest) ticket.back() = 127;
            block.Add(ticket);
        }
        block.Seal();
        ASSERT_TRUE(block.Ascending());
        ExpectSameAsOneByOne(GetParam(), filters, block,
                             "ascending, highest " + std::to_string(setting.Highest) + ", length " +
                                 std::to_string(setting.Length));
    }
}

// Tickets in store order share their first numbers with the ticket before,
// which the history filter's counting carries over from ticket to ticket and
// from block to block.
TEST(FilterBlock, TicketsInStoreOrderMeetEveryKindAsTheOneByOnePredicates) {
    LotteryStateScope lottery(14, {2, 3, 5, 8, 13, 14});
    Random random(20240712);
    FilterMaker maker(random, Setting{14, 6});
    std::vector<TFilters_Structure> filters = maker.Every();
    struct HistoryShape {
        std::vector<int> Positions;
        std::vector<int> Allowed;
        std::size_t Drawings;
    };
    // A few drawings, so that the counts decide for some tickets either way;
    // count 0 allowed, and the last positions chosen twice.
    for (const HistoryShape& shape :
         {HistoryShape{{1, 2, 3, 4, 5, 6}, {3, 4}, 4}, HistoryShape{{6, 2, 2, 5}, {3, 4}, 4},
          HistoryShape{{1, 6, 3, 6}, {3, 4}, 4}, HistoryShape{{2, 3, 8}, {3, 4}, 4},
          HistoryShape{{1, 2, 3, 4, 5, 5, 6, 6}, {0, 4}, 2}}) {
        TFilters_Structure history = maker.History();
        history.ItemGroups.resize(shape.Drawings);
        history.Positions = shape.Positions;
        history.ItemValues = {shape.Allowed};
        filters.push_back(history);
    }
    FilterBlockEvaluator evaluator(filters);
    std::vector<int> ticket = {1, 2, 3, 4, 5, 6};
    for (int round = 0; round < 3; ++round) {
        TicketBlock block;
        block.Clear();
        for (int t = 0; t < 1001 && !block.Full(); ++t) {  // the next combination of 14 taken 6
            block.Add(ticket);
            int k = 5;
            while (k >= 0 && ticket[k] == 14 - (5 - k)) --k;
            if (k < 0) {
                ticket = {1, 2, 3, 4, 5, 6};
                continue;
            }
            ++ticket[k];
            for (int j = k + 1; j < 6; ++j) ticket[j] = ticket[j - 1] + 1;
        }
        block.Seal();
        evaluator.Evaluate(block);  // one evaluator for every block, as a worker has
        for (std::size_t f = 0; f < filters.size(); ++f)
            for (std::size_t t = 0; t < block.Size(); ++t) {
                const std::vector<int> numbers(block.NumbersOf(t).begin(), block.NumbersOf(t).end());
                ASSERT_EQ(evaluator.Met(f)[t], MetOneByOne(filters[f], numbers))
                    << "round " << round << ", filter " << f << " (kind " << filters[f].FilterKind << "), ticket " << t;
            }
    }
}

// Groups counted in bytes where they are small enough: a group of 127 entries
// (the most a byte count takes here), of 128 and more, with a number listed
// many times, and a filter of 130 items, on tickets of twenty numbers up to 127.
TEST_P(FilterBlockAtLevel, LargeGroupsMeetAsTheOneByOnePredicates) {
    LotteryStateScope lottery(127, {3, 11, 19, 26, 38, 45});
    Random random(20240713);
    std::vector<int> all(127);
    for (int n = 0; n < 127; ++n) all[n] = n + 1;
    std::vector<int> withZero = all;
    withZero.push_back(0);              // 128 entries
    std::vector<int> repeated(130, 7);  // one number listed 130 times
    std::vector<int> manyOfFew = {5, 5, 5, 9, 9, 120, 127};
    std::vector<TFilters_Structure> filters;
    for (const int kind : {26, 27, 28}) {
        for (const std::vector<int>& group : {all, withZero, repeated, manyOfFew}) {
            TFilters_Structure record = NewFilterRecord("Large", 3, kind, "1");
            record.ItemGroups = {group, manyOfFew};
            record.ItemPositions = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
                                    {2, 20, 9}};
            record.ItemValues = {{0, 3, 20, 127, 130}, {0, 1, 3, 5}};
            record.ItemCodes = {7, 120};
            if (kind != 28) record.ItemCodes.clear();
            if (kind == 27) record.ItemValues.clear();
            record.Connector = {LogicOr};
            filters.push_back(record);
        }
        TFilters_Structure items = NewFilterRecord("Many items", 3, kind, "0");
        for (int i = 0; i < 130; ++i) {
            items.ItemGroups.push_back({i % 127 + 1, (i * 7) % 127 + 1});
            items.ItemPositions.push_back({i % 20 + 1});
            items.ItemValues.push_back({i % 2});
            items.ItemCodes.push_back(i % 127 + 1);
        }
        if (kind != 28) items.ItemCodes.clear();
        if (kind == 27) items.ItemValues.clear();
        items.Connector = {65};
        filters.push_back(items);
    }
    std::vector<int> pool(all);
    TicketBlock block;
    block.Clear();
    for (int t = 0; t < 300; ++t) {
        std::shuffle(pool.begin(), pool.end(), random);
        std::vector<int> ticket(pool.begin(), pool.begin() + 20);
        if (t % 3 == 0) ticket[0] = 7;
        if (t % 5 == 0) ticket[1] = 5;
        std::sort(ticket.begin(), ticket.end());
        ticket.erase(std::unique(ticket.begin(), ticket.end()), ticket.end());
        while (ticket.size() < 20) ticket.push_back(ticket.back() + 1);
        if (ticket.back() > 127) continue;
        block.Add(ticket);
    }
    block.Seal();
    ASSERT_TRUE(block.Ascending());
    ExpectSameAsOneByOne(GetParam(), filters, block, "large groups");
}

TEST_P(FilterBlockAtLevel, BlocksOfOtherShapesMeetEveryKindAsTheOneByOnePredicates) {
    LotteryStateScope lottery(49, {3, 11, 19, 26, 38, 45});
    Random random(20240711);
    FilterMaker maker(random, Setting{49, 6});
    const std::vector<TFilters_Structure> filters = maker.Every();

    TicketBlock mixed;  // lengths 0 to 9, some numbers past 127
    mixed.Clear();
    for (int t = 0; t < 400; ++t) {
        std::vector<int> ticket = RandomTicket(random, Below(random, 10), 49, Below(random, 2) == 0);
        if (!ticket.empty() && Below(random, 8) == 0) ticket[0] = 128 + Below(random, 900);
        mixed.Add(ticket);
    }
    mixed.Seal();
    ASSERT_FALSE(mixed.Regular());
    ExpectSameAsOneByOne(GetParam(), filters, mixed, "mixed shapes");

    // Bytes as a damaged or hand-made store holds them.
    const std::string bytes = "01k02k03k04k05k06ktw1k2k3k4k5k6ktw01 02 03 04 05 06yw010k02k03k04k05k06ktwp"
                              "ktw49k48k47k46k45k44kyw01k01k01k01k01k01ktw2k\r\n13k 14k15k16k17ktw300k45k123k0k7k9ktw";
    const std::string clean = "01k02k03k04k05k06ktw07k08k09k10k11k12kywp13k13k20k21k49k49ktw";
    const std::string empty = "twywptwtw";  // tickets without numbers: a regular block of length 0
    for (const std::string& text : {bytes, clean, empty}) {
        TicketBlock block;
        block.Fill(text.data(), text.data() + text.size());
        ASSERT_GE(block.Size(), 3u);
        ExpectSameAsOneByOne(GetParam(), filters, block, "bytes " + text);
    }
}

// A position named hundreds of times gives sums past 16 bits, which the block
// evaluator takes ticket by ticket.
TEST_P(FilterBlockAtLevel, SumsOfHundredsOfPickedNumbersMeetAsTheOneByOnePredicates) {
    LotteryStateScope lottery(127, {3, 11, 19, 26, 38, 45});
    Random random(20261213);
    std::vector<TFilters_Structure> filters;
    for (const int kind : {1, 6, 7, 20}) {
        TFilters_Structure record = NewFilterRecord("Many", 1, kind, "1");
        record.Positions.assign(300, 3);
        record.Positions.push_back(1);
        for (int v = 0; v < 40000; v += 97) record.Values.push_back(v);
        filters.push_back(record);
    }
    TicketBlock block;
    block.Clear();
    for (int t = 0; t < 300; ++t) block.Add(RandomTicket(random, 3, 127, true));
    block.Seal();
    ASSERT_TRUE(block.Regular());
    ExpectSameAsOneByOne(GetParam(), filters, block, "300 picked numbers");
}

TEST(FilterBlock, ABlockKeepsEachTicketsBytesAndThePageMarksBeforeIt) {
    const std::string text = "01k02ktwp03k04kyw5k6ktwpp";
    TicketBlock block;
    block.Fill(text.data(), text.data() + text.size());
    ASSERT_EQ(block.Size(), 3u);
    EXPECT_EQ(block.MarksBefore(0), 0);
    EXPECT_EQ(block.MarksBefore(1), 1);
    EXPECT_EQ(block.MarksAfter(), 2);
    EXPECT_TRUE(block.At(1).Canonical);
    EXPECT_EQ(block.At(1).Status, TicketStatus::Failed);
    EXPECT_FALSE(block.At(2).Canonical);
    EXPECT_EQ(std::string(block.At(2).Raw, block.At(2).RawSize), "5k6ktw");
    EXPECT_TRUE(block.Regular());
    EXPECT_EQ(block.Column(1)[2], 6);
}

INSTANTIATE_TEST_SUITE_P(Levels, FilterBlockAtLevel, ::testing::ValuesIn(EveryCpuLevel), CpuLevelCaseName());

}  // namespace
