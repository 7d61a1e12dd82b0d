#include "filters/engine/HistoryFilter.h"

#include "AdvancedFilterHelpers.h"
#include "filters/engine/AdvancedMemoReaders.h"
#include "measures/CpuLevel.h"
#include "support/CaseNames.h"
#include "support/CpuLevels.h"
#include "tickets/TicketBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Tickets = std::vector<std::vector<int>>;

// The rule stated directly: every drawing, every position, no index.
bool ReferenceResult(const std::vector<int>& ticket, const TFilters_Structure& record) {
    const std::vector<int> allowed = record.ItemValues.empty() ? std::vector<int>{} : record.ItemValues[0];
    for (const std::vector<int>& drawing : record.ItemGroups) {
        int equal = 0;
        for (int p : record.Positions)
            if (p >= 1 && p <= static_cast<int>(ticket.size()) && p <= static_cast<int>(drawing.size()) &&
                ticket[p - 1] == drawing[p - 1])
                ++equal;
        if (std::find(allowed.begin(), allowed.end(), equal) != allowed.end()) return false;
    }
    return true;
}

struct HistoryCase {
    std::string memo;
    std::vector<int> ticket;
    bool result;
};

class AdvHistory : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(AdvHistory, ComparesPositionByPosition) {
    const HistoryCase& c = GetParam();
    EXPECT_EQ(AdvancedResult(38, c.memo, c.ticket), c.result);
    EXPECT_EQ(ReferenceResult(c.ticket, AdvancedRecord(38, c.memo)), c.result);
}

INSTANTIATE_TEST_SUITE_P(Memos, AdvHistory,
                         ::testing::Values(
                             // No drawing: true for every ticket.
                             HistoryCase{"", {1, 2, 3, 4, 5, 6}, true},
                             // Five shared numbers, but none at the same position.
                             HistoryCase{"2 3 4 5 6 7|1 2 3 4 5 6&5 6", {1, 2, 3, 4, 5, 6}, true},
                             HistoryCase{"2 3 4 5 6 7|1 2 3 4 5 6&5 6", {2, 3, 4, 5, 6, 45}, false},
                             // Count 0 allowed: a drawing sharing no position rejects the ticket.
                             HistoryCase{"40 41 42 43 44 45|1 2 3 4 5 6&0", {1, 2, 3, 4, 5, 6}, false},
                             HistoryCase{"1 41 42 43 44 45|1 2 3 4 5 6&0", {1, 2, 3, 4, 5, 6}, true},
                             // Counts start afresh for each drawing and are never summed.
                             HistoryCase{"1 2 3 40 41 42|30 31 32 4 5 6|1 2 3 4 5 6&6", {1, 2, 3, 4, 5, 6}, true},
                             HistoryCase{"1 2 3 40 41 42|30 31 32 4 5 6|1 2 3 4 5 6&3", {1, 2, 3, 4, 5, 6}, false},
                             // Only the second drawing gives an allowed count.
                             HistoryCase{"1 40 41 42 43 44|1 2 3 4 5 44|1 2 3 4 5 6&5", {1, 2, 3, 4, 5, 6}, false},
                             // Position 7: skipped for a six-number ticket, the bonus for a seven-number one.
                             HistoryCase{"1 2 3 4 5 6 9|1 2 3 4 5 6 7&7", {1, 2, 3, 4, 5, 6}, true},
                             HistoryCase{"1 2 3 4 5 6 9|1 2 3 4 5 6 7&7", {1, 2, 3, 4, 5, 6, 9}, false},
                             HistoryCase{"1 2 3 4 5 6|1 2 3 4 5 6 7&6", {1, 2, 3, 4, 5, 6, 9}, false},
                             // A drawing written with blanks around it.
                             HistoryCase{" 1 2 3 |1 2 3&3", {1, 2, 3}, false},
                             // Without "&" no position is compared: every count is 0.
                             HistoryCase{"1 2 3|0", {1, 2, 3}, false}, HistoryCase{"1 2 3|3", {1, 2, 3}, true},
                             // A position named twice counts twice; position 0 is skipped.
                             HistoryCase{"1 2 3|1 1 0&2", {1, 9, 9}, false},
                             HistoryCase{"1 2 3|1 1&1", {1, 9, 9}, true},
                             // Allowed counts listed twice change nothing.
                             HistoryCase{"1 2 3|1 2 3&3 3", {1, 2, 3}, false},
                             HistoryCase{"1 2 3|1 2 3&2 2", {1, 2, 3}, true}),
                         [](const ::testing::TestParamInfo<HistoryCase>& info) {
                             return CaseName(info.param.memo) + "_Ticket_" + NumbersCaseName(info.param.ticket);
                         });

// The index gives what the plain rule gives, ticket after ticket, with repeated
// and missing positions, drawings and tickets of different lengths, count 0,
// numbers spread too wide for a look-up table, more drawings than one vector
// of counters holds, and counts of many bits.
TEST(AdvHistoryIndex, AgreesWithThePlainRuleOnRandomData) {
    std::mt19937 random(20240611);
    const auto number = [&](int highest) { return std::uniform_int_distribution<int>(1, highest)(random); };
    for (int round = 0; round < 60; ++round) {
        TFilters_Structure record = NewFilterRecord("Delete History Drawings", 3, 38, "1");
        const int scale = round % 2 == 0 ? 1 : 40000;
        const bool manyPositions = round % 5 == 4;
        const int drawings = round % 4 == 3 ? 500 + number(800) : number(60);
        for (int d = 0; d < drawings; ++d) {
            std::vector<int> drawing(number(8));
            for (int& n : drawing) n = number(12) * scale;
            record.ItemGroups.push_back(drawing);
        }
        const int positions = manyPositions ? 60 + number(20) : number(8);
        for (int p = 0; p < positions; ++p) record.Positions.push_back(number(10) - 2);
        std::vector<int> allowed(number(3));
        for (int& a : allowed) a = manyPositions ? number(24) - 1 : number(4) - 1;
        record.ItemValues = {allowed};

        HistoryDrawingsIndex index(record);
        for (int t = 0; t < 200; ++t) {
            std::vector<int> ticket(number(8));
            for (int& n : ticket) n = number(12) * scale;
            ASSERT_EQ(EvalDeleteHistoryDrawings(ticket, index), ReferenceResult(ticket, record))
                << "round " << round << " ticket " << t;
        }
    }
}

// Every combination of highest taken length in ascending order, from the
// skip-th on: runs of tickets that share all their numbers but the last.
Tickets StoreOrder(int highest, int length, std::size_t count, std::size_t skip) {
    Tickets tickets;
    std::vector<int> ticket(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) ticket[i] = i + 1;
    for (std::size_t rank = 0; tickets.size() < count; ++rank) {
        if (rank >= skip) tickets.push_back(ticket);
        int k = length - 1;
        while (k >= 0 && ticket[k] == highest - (length - 1 - k)) --k;
        if (k < 0) break;
        ++ticket[k];
        for (int j = k + 1; j < length; ++j) ticket[j] = ticket[j - 1] + 1;
    }
    return tickets;
}

struct BlockCase {
    std::string name;
    int highest;  // of the tickets and the drawings
    int length;
    std::vector<int> positions;
    std::vector<int> allowed;
    int drawings;
    // Store: in store order. Thinned: in store order, but of most runs of
    // tickets that share all their numbers but the last only the first, so
    // that runs of one ticket and longer ones alternate. Random: in no order,
    // numbers up to 127 among them.
    enum { Store, Thinned, Random } order;
    bool oddDrawings;  // some drawings short, some with numbers 0, 127, 128 or below 0
    std::size_t skip;  // of the store order
};

TFilters_Structure BlockCaseRecord(const BlockCase& c, std::mt19937& random) {
    const auto number = [&](int highest) { return std::uniform_int_distribution<int>(1, highest)(random); };
    TFilters_Structure record = NewFilterRecord("Delete History Drawings", 3, 38, "1");
    for (int d = 0; d < c.drawings; ++d) {
        std::vector<int> drawing(static_cast<std::size_t>(c.length));
        for (int& n : drawing) n = number(c.highest);
        std::sort(drawing.begin(), drawing.end());
        if (c.oddDrawings) {
            const int odd = number(10);
            if (odd == 1) drawing.resize(static_cast<std::size_t>(number(c.length) - 1));
            if (odd == 2) drawing[number(c.length) - 1] = 128 + number(300);
            if (odd == 3) drawing[number(c.length) - 1] = -number(5);
            if (odd == 4) drawing[number(c.length) - 1] = 0;
            if (odd == 5) drawing.back() = 127;
        }
        record.ItemGroups.push_back(drawing);
    }
    record.Positions = c.positions;
    record.ItemValues = {c.allowed};
    return record;
}

Tickets BlockCaseTickets(const BlockCase& c, std::mt19937& random) {
    constexpr std::size_t Count = 5000;
    if (c.order == BlockCase::Store) return StoreOrder(c.highest, c.length, Count, c.skip);
    if (c.order == BlockCase::Thinned) {
        Tickets tickets;
        std::size_t runs = 0;
        for (const std::vector<int>& ticket : StoreOrder(c.highest, c.length, 4 * Count, c.skip)) {
            const bool starts =
                tickets.empty() || !std::equal(ticket.begin(), ticket.end() - 1, tickets.back().begin());
            runs += starts;
            if (starts || runs % 3 == 0) tickets.push_back(ticket);
            if (tickets.size() == Count) break;
        }
        return tickets;
    }
    Tickets tickets;
    for (std::size_t t = 0; t < Count; ++t) {
        std::vector<int> ticket(static_cast<std::size_t>(c.length));
        for (int& n : ticket) n = std::uniform_int_distribution<int>(1, c.highest)(random);
        if (t % 7 == 0) ticket.back() = 127;
        if (t % 11 == 0) ticket.front() = 0;
        if (t % 13 == 0 && c.length > 1) ticket[1] = ticket[0];
        tickets.push_back(ticket);
    }
    return tickets;
}

class AdvHistoryBlocks : public ::testing::TestWithParam<std::tuple<BlockCase, CpuLevel>> {};

// One index asked about block after block (blocks of several sizes, so that
// a block starts within a run of tickets and at its start; one block of
// mixed lengths among them), at each instruction-set level (a level this
// processor lacks is skipped), gives for every ticket what the plain rule gives.
TEST_P(AdvHistoryBlocks, MeetAsThePlainRule) {
    const BlockCase& c = std::get<0>(GetParam());
    const CpuLevel level = std::get<1>(GetParam());
    SKIP_WITHOUT_CPU_LEVEL(level);
    std::mt19937 random(20240820);
    const TFilters_Structure record = BlockCaseRecord(c, random);
    const Tickets tickets = BlockCaseTickets(c, random);
    std::vector<bool> expected;
    for (const std::vector<int>& ticket : tickets) expected.push_back(ReferenceResult(ticket, record));
    const std::vector<std::size_t> sizes = {2048, 777, 1, 1500, 5, 400, 2048};
    for (const uint8_t flip : {uint8_t{0}, uint8_t{1}}) {
        HistoryDrawingsIndex index(record, level);
        std::vector<uint8_t> out(TicketBlock::Capacity);
        TicketBlock block;
        std::size_t next = 0;
        for (std::size_t b = 0; next < tickets.size(); ++b) {
            const std::size_t first = next;
            block.Clear();
            if (b == 4) block.Add(std::vector<int>{3, 5});  // a block of two lengths
            for (; next < tickets.size() && next - first < sizes[b % sizes.size()] && !block.Full(); ++next)
                block.Add(tickets[next]);
            block.Seal();
            ASSERT_EQ(block.Regular(), b != 4);
            index.EvaluateBlock(block, flip, out.data());
            const std::size_t shift = b == 4 ? 1 : 0;
            if (b == 4) {
                ASSERT_EQ(out[0] ^ flip, ReferenceResult({3, 5}, record));
            }
            for (std::size_t t = first; t < next; ++t)
                ASSERT_EQ(out[t - first + shift] ^ flip, expected[t])
                    << c.name << ", flip " << int{flip} << ", ticket " << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, AdvHistoryBlocks,
    ::testing::Combine(
        ::testing::Values(
            // Runs of up to 44 tickets, as a full wheel of 49 has them.
            BlockCase{"wheel", 49, 6, {1, 2, 3, 4, 5, 6}, {4, 5, 6}, 500, BlockCase::Store, false, 0},
            BlockCase{"wheel further on", 49, 6, {1, 2, 3, 4, 5, 6}, {3, 4}, 300, BlockCase::Store, true, 1000000},
            BlockCase{"count 0 allowed", 20, 6, {1, 2, 3, 4, 5, 6}, {0}, 4, BlockCase::Store, false, 0},
            BlockCase{"count 0 among others", 20, 6, {1, 2, 3, 4, 5, 6}, {0, 3}, 2, BlockCase::Store, false, 3000},
            BlockCase{"last position chosen twice", 20, 6, {1, 2, 3, 6, 6}, {3, 4}, 40, BlockCase::Store, true, 0},
            BlockCase{"next-to-last chosen twice", 20, 6, {1, 2, 5, 5, 6}, {3, 4}, 40, BlockCase::Store, false, 0},
            BlockCase{"positions in another order", 20, 6, {6, 2, 2, 5, 0, -1}, {3}, 40, BlockCase::Store, true, 0},
            BlockCase{"positions past the end", 20, 6, {2, 3, 8, 9}, {2}, 20, BlockCase::Store, true, 0},
            BlockCase{"one position", 20, 6, {4}, {1}, 5, BlockCase::Store, true, 0},
            BlockCase{"one position, count 0", 20, 6, {5, 40}, {0}, 1, BlockCase::Store, false, 0},
            BlockCase{"every position past the end", 20, 6, {7, 8}, {0}, 30, BlockCase::Store, false, 0},
            BlockCase{"none reached, count 1", 20, 6, {7}, {1}, 30, BlockCase::Store, false, 0},
            // Many drawings from few numbers: masks of many next-to-last numbers,
            // drawings in three vectors.
            BlockCase{"many drawings", 12, 5, {1, 2, 3, 4, 5}, {5}, 1300, BlockCase::Store, true, 0},
            // Counts of seven bits.
            BlockCase{"many positions",
                      30,
                      20,
                      {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 1,  2,
                       3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 20, 20, 20, 20,
                       20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20},
                      {12, 40},
                      30,
                      BlockCase::Store,
                      false,
                      0},
            // Runs of one ticket between longer ones.
            BlockCase{"thinned wheel", 49, 6, {1, 2, 3, 4, 5, 6}, {4, 5, 6}, 500, BlockCase::Thinned, false, 0},
            BlockCase{"thinned, counts 0 and 3", 20, 6, {1, 2, 3, 4, 5, 6}, {0, 3}, 2, BlockCase::Thinned, false, 0},
            BlockCase{
                "thinned, next-to-last chosen twice", 20, 6, {1, 2, 5, 5, 6}, {3, 4}, 40, BlockCase::Thinned, true, 0},
            BlockCase{"random tickets", 40, 7, {1, 2, 3, 4, 5, 6, 7}, {2, 3}, 100, BlockCase::Random, true, 0},
            BlockCase{"random tickets, count 0", 4, 3, {1, 3, 3}, {0}, 2, BlockCase::Random, true, 0}),
        ::testing::ValuesIn(EveryCpuLevel)),
    [](const ::testing::TestParamInfo<std::tuple<BlockCase, CpuLevel>>& info) {
        std::string name;
        for (const char ch : std::get<0>(info.param).name)
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name + "_" + CpuLevelName(std::get<1>(info.param));
    });

TEST(AdvHistoryIndex, RecordWithoutCountsRejectsNothing) {
    TFilters_Structure record = NewFilterRecord("Delete History Drawings", 3, 38, "1");
    record.ItemGroups = {{1, 2, 3}};
    record.Positions = {1, 2, 3};
    HistoryDrawingsIndex index(record);
    EXPECT_TRUE(index.Evaluate(std::vector<int>{1, 2, 3}));
}

}  // namespace
