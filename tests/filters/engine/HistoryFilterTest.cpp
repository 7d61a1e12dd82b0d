#include "filters/engine/HistoryFilter.h"

#include "AdvancedFilterHelpers.h"
#include "filters/engine/AdvancedMemoReaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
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

INSTANTIATE_TEST_SUITE_P(
    Memos, AdvHistory,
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
        HistoryCase{"1 2 3|1 1 0&2", {1, 9, 9}, false}, HistoryCase{"1 2 3|1 1&1", {1, 9, 9}, true},
        // Allowed counts listed twice change nothing.
        HistoryCase{"1 2 3|1 2 3&3 3", {1, 2, 3}, false}, HistoryCase{"1 2 3|1 2 3&2 2", {1, 2, 3}, true}));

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

TEST(AdvHistoryIndex, RecordWithoutCountsRejectsNothing) {
    TFilters_Structure record = NewFilterRecord("Delete History Drawings", 3, 38, "1");
    record.ItemGroups = {{1, 2, 3}};
    record.Positions = {1, 2, 3};
    HistoryDrawingsIndex index(record);
    EXPECT_TRUE(index.Evaluate(std::vector<int>{1, 2, 3}));
}

}  // namespace
