#pragma once
// The checked filters of a run asked about a whole block of tickets at once,
// with the same results as their FilterEvaluators ticket by ticket. In a
// regular block (every ticket with the same count of numbers, each below 128)
// every distinct measure that a simple filter or a combined item takes is
// worked out once for the whole block, column by column, and the allowed
// values are tested for the block; the group, must-contain and locked filters
// look at each ticket's numbers as a set of bits; the history filter counts
// ticket by ticket in its own vector code. The loops are compiled for every
// instruction set and the processor's own is chosen at run time. Any other
// block is evaluated ticket by ticket by a FilterBank. One instance per
// thread; nothing is allocated per block once the first has been seen.
#include "filters/engine/FilterEvaluator.h"
#include "filters/engine/GroupFilters.h"
#include "filters/engine/HistoryFilter.h"
#include "measures/ByteLookUp.h"
#include "measures/ColumnMeasures.h"
#include "measures/CpuLevel.h"
#include "tickets/TicketBlock.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class FilterBlockEvaluator {
public:
    // Raises as FilterEvaluator does. level: the instruction set to use, at
    // most the processor's.
    explicit FilterBlockEvaluator(const std::vector<TFilters_Structure>& filters, CpuLevel level = CurrentCpuLevel());

    // Asks every filter about every ticket of the block.
    void Evaluate(const TicketBlock& block);

    std::size_t FilterCount() const { return filterCount_; }
    // For the last block: one byte per ticket, 1 where the ticket meets filter f.
    const uint8_t* Met(std::size_t f) const { return met_.data() + f * TicketBlock::Capacity; }
    // How many tickets of the last block meet filter f.
    int64_t MetTotal(std::size_t f) const { return metTotals_[f]; }
    // How many filters each ticket of the last block meets.
    const int32_t* MetCounts() const { return metCounts_.data(); }

private:
    // The test of a measure's value against allowed values: by a few ranges
    // where the values form them, else by look-up.
    struct ValueTest {
        AllowedValues Values;
        std::vector<std::pair<int32_t, uint32_t>> Ranges;  // {first, last - first}
        // The same ranges for column values: within the 16 bits, past NoColumnValue.
        std::vector<std::pair<ColumnValue, uint16_t>> ColumnRanges;
        bool ByRanges = false;
    };
    // A simple filter (Target: its row of met_, Flip = !Hold) or an item of a
    // combined filter (Target: the combined filter's row of combinedCounts_).
    struct MeasureUse {
        ValueTest Test;
        bool Item;
        std::size_t Target;
        uint8_t Flip;
    };
    struct MeasureSlot {
        PickedMeasure Picked;
        ColumnMeasure Column;
        std::vector<MeasureUse> Uses;
        bool PositionsAscending = false;  // each position past the one before
    };
    enum class GroupRule { CountAllowed, AllContained, Locked };
    // A filter that counts items met: combined and group filters. Holds[k]:
    // the connector's rule for k items met.
    struct CountedSlot {
        std::size_t Filter;
        uint8_t Flip;
        std::size_t Counts;  // row of counts_ (combinedCounts_ for a combined filter)
        std::vector<uint8_t> Holds;
    };
    // A group item counted column by column, for blocks whose tickets hold no
    // number twice: each number adds how often the group lists it, kept as
    // bit planes (bit k of every number's count, one bit per number below 128
    // in four words).
    struct ItemColumns {
        std::vector<int> Positions;  // distinct, ascending
        int PlaneCount = 0;
        std::array<std::array<uint32_t, 4>, 8> Planes{};
        // Whether count c is allowed: bit c of AllowedMask where every count
        // the item can reach is below 32, else AllowedByCount[c].
        bool ByMask = false;
        uint32_t AllowedMask = 0;
        std::vector<uint8_t> AllowedByCount;
        // The same in bytes, where the group has fewer than 128 entries: how
        // often each number is listed, and whether each count is allowed.
        ByteTable ListedBytes{};
        ByteTable AllowedBytes{};
    };
    struct GroupSlot {
        CountedSlot Counted;
        GroupRule Rule;
        GroupFilter Group;
        std::vector<std::size_t> Sets;  // per item, in setPositions_
        bool ByColumns = false;         // every item has its ItemColumns
        bool ByBytes = false;           // ... and its counts fit in bytes
        std::vector<ItemColumns> Columns;
        ByteTable HoldsBytes{};  // Holds ^ Flip, where fewer than 128 items
    };
    struct HistorySlot {
        std::size_t Filter;
        uint8_t Flip;
        HistoryDrawingsIndex Index;
    };

    std::size_t MeasureIndex(PickedMeasure measure);
    std::size_t SetIndex(const std::vector<int>& positions);
    static ValueTest MakeTest(const AllowedValues& values);
    static bool MakeItemColumns(const GroupItem& item, GroupRule rule, ItemColumns& columns);
    static std::vector<uint8_t> ConnectorTable(const std::vector<int>& connector, std::size_t items);

    void EvaluateOneByOne(const TicketBlock& block);
    void EvaluateGroupInBytes(const GroupSlot& group, const TicketBlock& block);
    [[gnu::always_inline]] void EvaluateColumnsBody(const TicketBlock& block);
#define TAVELIUM_DECLARE_LEVEL(Name, ...) __VA_ARGS__ void EvaluateColumns##Name(const TicketBlock& block);
    TAVELIUM_FOR_EACH_CPU_LEVEL(TAVELIUM_DECLARE_LEVEL)
#undef TAVELIUM_DECLARE_LEVEL

    std::size_t filterCount_ = 0;
    CpuLevel level_;
    std::vector<MeasureSlot> measures_;
    std::vector<CountedSlot> combined_;
    std::vector<GroupSlot> groups_;
    std::vector<HistorySlot> history_;
    std::vector<std::size_t> unserved_;           // met by no ticket
    std::vector<std::vector<int>> setPositions_;  // distinct positions of group items
    FilterBank oneByOne_;

    // Scratch, Capacity entries per row.
    std::vector<uint8_t> met_;  // per filter
    std::vector<int64_t> metTotals_;
    std::vector<int32_t> metCounts_;
    std::vector<uint8_t> narrowCounts_;
    std::vector<int32_t> values_;
    std::vector<ColumnValue> columnValues_;
    std::vector<uint8_t> itemMet_;
    std::vector<uint8_t> itemCounts_, groupCounts_;  // bytes
    std::vector<int32_t> counts_;                    // per group filter
    std::vector<uint16_t> combinedCounts_;           // per combined filter
    std::vector<uint64_t> setLow_, setHigh_;         // per set of positions
    std::vector<const uint8_t*> picked_;             // a measure's columns
};
