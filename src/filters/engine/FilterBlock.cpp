/*
 * Evaluates every checked filter over a block of tickets. It writes one byte per filter and ticket
 * into met_ (row f starts at f * Capacity), then totals per filter into metTotals_ and per ticket
 * into metCounts_. The constructor sorts the filters: simple filters and combined items become
 * uses of shared measure slots, number-group kinds become group slots with column, byte or set
 * forms, kind 38 gets a history index, and kinds the advanced evaluator does not serve get zero
 * rows. Evaluate sends blocks that are not regular through oneByOne_ and the others through a
 * per-CPU-level copy of EvaluateColumnsBody.
 */
#include "filters/engine/FilterBlock.h"

#include "filters/engine/AdvancedFilter.h"
#include "filters/engine/FilterKinds.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <functional>

namespace {

constexpr std::size_t Capacity = TicketBlock::Capacity;
static_assert(TicketBlock::ColumnLimit == ColumnNumberLimit, "a regular block's numbers fit the column measures");

// More ranges than this are tested by look-up.
constexpr std::size_t MaxTestRanges = 8;

// Forces the helpers into each caller, so that each CPU level's copy of the body gets its own
// build of them.
#define TAVELIUM_INLINE [[gnu::always_inline]] inline

// out[t] = (value allowed) ^ flip.
TAVELIUM_INLINE void TestRanges(const int32_t* __restrict values, std::size_t n,
                                const std::vector<std::pair<int32_t, uint32_t>>& ranges, uint8_t flip,
                                uint8_t* __restrict out) {
    // Unsigned wrap-around lets one compare check both bounds. For the range 3 to 7 (width 4), 2 -
    // 3 wraps to 4294967295 and fails, while 7 - 3 = 4 passes. NoMeasureValue is masked out in
    // case it lies inside a range, and flip turns met into not met for filters whose Hold is
    // false.
    if (ranges.size() == 1) {  // the usual case, in one pass
        const uint32_t low = static_cast<uint32_t>(ranges[0].first);
        const uint32_t width = ranges[0].second;
        for (std::size_t t = 0; t < n; ++t)
            out[t] = ((static_cast<uint32_t>(values[t]) - low <= width) & (values[t] != NoMeasureValue)) ^ flip;
        return;
    }
    // With several ranges, each one is ORed into out, and the NoMeasureValue mask and the flip are
    // applied once at the end.
    for (std::size_t t = 0; t < n; ++t) out[t] = 0;
    for (const auto& range : ranges) {
        const auto& [first, width] = range;
        const uint32_t low = static_cast<uint32_t>(first);
        for (std::size_t t = 0; t < n; ++t) out[t] |= static_cast<uint32_t>(values[t]) - low <= width;
    }
    for (std::size_t t = 0; t < n; ++t) out[t] = (out[t] & (values[t] != NoMeasureValue)) ^ flip;
}

// The same for column values, where no value in a range is NoColumnValue.
TAVELIUM_INLINE void TestRanges(const ColumnValue* __restrict values, std::size_t n,
                                const std::vector<std::pair<ColumnValue, uint16_t>>& ranges, uint8_t flip,
                                uint8_t* __restrict out) {
    // Uses the same wrap-around in 16 bits: a value below low wraps past any width.
    if (ranges.size() == 1) {
        const uint16_t low = static_cast<uint16_t>(ranges[0].first);
        const uint16_t width = ranges[0].second;
        for (std::size_t t = 0; t < n; ++t)
            out[t] =
                static_cast<uint8_t>(static_cast<uint16_t>(static_cast<uint16_t>(values[t]) - low) <= width) ^ flip;
        return;
    }
    // Because the ranges are disjoint, at most one XOR fires for a value, so starting from flip
    // leaves the test result XOR flip.
    for (std::size_t t = 0; t < n; ++t) out[t] = flip;
    for (const auto& [first, width] : ranges) {
        const uint16_t low = static_cast<uint16_t>(first);
        for (std::size_t t = 0; t < n; ++t)
            out[t] ^= static_cast<uint8_t>(static_cast<uint16_t>(static_cast<uint16_t>(values[t]) - low) <= width);
    }
}

// Bit n of a set of numbers below 128 kept in four words.
TAVELIUM_INLINE int32_t ColumnBitOf(const std::array<uint32_t, 4>& words, int32_t n) {
    // Bit 5 of n chooses between words 0 and 1 or between words 2 and 3; bit 6 chooses between
    // those pairs. This matches MakeItemColumns, where word n >> 5 holds number n. Example: 70
    // reads word 2, bit 6.
    const uint32_t low = (n & 32) ? words[1] : words[0];
    const uint32_t high = (n & 32) ? words[3] : words[2];
    const uint32_t word = (n & 64) ? high : low;
    return static_cast<int32_t>((word >> (n & 31)) & 1);
}

// Adds one item's met bytes to the combined filter's count of items met, ticket by ticket.
TAVELIUM_INLINE void AddMet(const uint8_t* __restrict met, std::size_t n, uint16_t* __restrict counts) {
    for (std::size_t t = 0; t < n; ++t) counts[t] = static_cast<uint16_t>(counts[t] + met[t]);
}

// The same for the items met of a combined filter: by a mask of the counts
// the connector holds for, where they fit one.
TAVELIUM_INLINE void ApplyConnector(const uint16_t* __restrict counts, std::size_t n, const std::vector<uint8_t>& holds,
                                    uint8_t flip, uint8_t* __restrict out) {
    // holds has one entry for each possible count from 0 to the number of items. Up to 16 entries
    // fit a 16-bit mask; larger tables are read directly. Example: holds {0, 1, 1} gives mask
    // 0b110, so a count of 2 holds.
    if (holds.size() > 16) {
        const uint8_t* table = holds.data();
        for (std::size_t t = 0; t < n; ++t) out[t] = table[counts[t]] ^ flip;
        return;
    }
    uint16_t mask = 0;
    for (std::size_t k = 0; k < holds.size(); ++k) mask = static_cast<uint16_t>(mask | (holds[k] << k));
    for (std::size_t t = 0; t < n; ++t) out[t] = static_cast<uint8_t>(((mask >> counts[t]) & 1) ^ flip);
}

// Group counts arrive as 32-bit values and this overload always looks them up in the table.
TAVELIUM_INLINE void ApplyConnector(const int32_t* __restrict counts, std::size_t n, const std::vector<uint8_t>& holds,
                                    uint8_t flip, uint8_t* __restrict out) {
    const uint8_t* table = holds.data();
    for (std::size_t t = 0; t < n; ++t) out[t] = table[counts[t]] ^ flip;
}

}  // namespace

// The level is capped at the CPU's own, so no copy the processor cannot run is ever chosen.
// oneByOne_ is kept for blocks that are not regular.
FilterBlockEvaluator::FilterBlockEvaluator(const std::vector<TFilters_Structure>& filters, CpuLevel level)
    : filterCount_(filters.size()), level_(std::min(level, CurrentCpuLevel())), oneByOne_(filters) {
    const int highest = TicketMeasureContext().HighestNumber;
    std::size_t countRows = 0;
    std::size_t itemCountRows = 0;  // of the combined filters
    for (std::size_t f = 0; f < filters.size(); ++f) {
        const TFilters_Structure& record = filters[f];
        const uint8_t flip = !record.Hold;
        const int kind = record.FilterKind;
        if (IsSimpleKind(kind)) {
            const SimpleFilter filter(record);
            const std::size_t measure = MeasureIndex(filter.Measured());
            // A simple filter is one use of its measure slot, aimed at its own met_ row and
            // carrying its own flip.
            measures_[measure].Uses.push_back({MakeTest(filter.Values()), false, f, flip});
            continue;
        }
        // Unserved filters keep a row that is zeroed for each block, so they are never met.
        if (FindFilterKind(kind) == nullptr || !AdvancedFilter::Serves(kind)) {
            unserved_.push_back(f);
            continue;
        }
        if (kind >= 22 && kind <= 24) {
            const CombinedFilter combined = PrepareCombinedFilter(record);
            const std::size_t row = itemCountRows++;
            for (const CombinedItem& item : combined.Items) {
                // Each item becomes a use of a measure slot, shared with any equal measure. Its
                // Target is the combined row, and its flip is 0 because flip applies to the
                // connector's result, not to the items.
                const std::size_t measure = MeasureIndex(PickedMeasure(item.Measure, item.Positions, highest, {}));
                measures_[measure].Uses.push_back({MakeTest(item.Values), true, row, 0});
            }
            // The connector is turned into a table once, covering every possible number of met
            // items.
            combined_.push_back({f, flip, row, ConnectorTable(combined.Connector, combined.Items.size())});
            continue;
        }
        if (kind == 38) {
            history_.push_back({f, flip, HistoryDrawingsIndex(record, level_)});
            continue;
        }
        // Each group filter takes a row of counts_. Kind 27 needs a count equal to the group's
        // size, kind 28 adds the locked-number rule, and the other kinds count the items with an
        // allowed count.
        GroupSlot slot{{f, flip, countRows++, {}}, GroupRule::CountAllowed, {}, {}, false, false, {}, {}};
        if (kind == 27) {
            slot.Rule = GroupRule::AllContained;
            slot.Group = PrepareMustContainFilter(record);
        } else if (kind == 28) {
            slot.Rule = GroupRule::Locked;
            slot.Group = PrepareLockedNumbersFilter(record);
        } else {
            slot.Group = PrepareNumberGroupsFilter(record);
        }
        // Sets holds, for each item, an index into setPositions_ used by the set path; items with
        // equal positions share one index.
        for (const GroupItem& item : slot.Group.Items) slot.Sets.push_back(SetIndex(item.Positions));
        slot.ByColumns = true;
        slot.Columns.resize(slot.Group.Items.size());
        // The column form is kept only when every item's planes fit.
        for (std::size_t i = 0; i < slot.Group.Items.size(); ++i)
            slot.ByColumns = slot.ByColumns && MakeItemColumns(slot.Group.Items[i], slot.Rule, slot.Columns[i]);
        slot.Counted.Holds = ConnectorTable(slot.Group.Connector, slot.Group.Items.size());
        // The byte path needs the AVX-512 level, VectorByteLookUps true, fewer than 128 items and
        // groups of fewer than 128 entries, so that every count and the number of items met fit in
        // a byte.
        slot.ByBytes =
            slot.ByColumns && level_ == CpuLevel::Avx512 && VectorByteLookUps() && slot.Group.Items.size() < 128;
        for (const GroupItem& item : slot.Group.Items) slot.ByBytes = slot.ByBytes && item.Group.Size() < 128;
        if (slot.ByBytes) {
            // The flip is folded into the byte table because the byte path writes its look-up
            // straight into met_.
            for (std::size_t k = 0; k < slot.Counted.Holds.size(); ++k)
                slot.HoldsBytes[k] = slot.Counted.Holds[k] ^ flip;
        }
        groups_.push_back(std::move(slot));
    }
    // Every buffer is sized here for a full block, and evaluation only indexes into them.
    met_.assign(filterCount_ * Capacity, 0);
    metTotals_.assign(filterCount_, 0);
    metCounts_.assign(Capacity, 0);
    narrowCounts_.assign(Capacity, 0);
    values_.assign(Capacity, 0);
    columnValues_.assign(Capacity, 0);
    itemMet_.assign(Capacity, 0);
    itemCounts_.assign(Capacity, 0);
    groupCounts_.assign(Capacity, 0);
    counts_.assign(countRows * Capacity, 0);
    combinedCounts_.assign(itemCountRows * Capacity, 0);
    setLow_.assign(setPositions_.size() * Capacity, 0);
    setHigh_.assign(setPositions_.size() * Capacity, 0);
    std::size_t mostPositions = 0;
    for (const MeasureSlot& slot : measures_) mostPositions = std::max(mostPositions, slot.Picked.Positions().size());
    for (const std::vector<int>& positions : setPositions_) mostPositions = std::max(mostPositions, positions.size());
    // Reserving room for the longest position list keeps picked_ from reallocating during
    // evaluation.
    picked_.reserve(mostPositions);
}

// Equal measures share one slot, so a measure that several filters use is computed once per block.
std::size_t FilterBlockEvaluator::MeasureIndex(PickedMeasure measure) {
    for (std::size_t i = 0; i < measures_.size(); ++i)
        if (measures_[i].Picked == measure) return i;
    ColumnMeasure column(measure.Function(), measure.Context(), level_);
    const std::vector<int>& positions = measure.Positions();
    // Checks for strictly ascending positions: adjacent_find looks for a pair that does not
    // increase, so {1, 3, 5} counts as ascending and {2, 2} does not.
    const bool ascending =
        std::adjacent_find(positions.begin(), positions.end(), std::greater_equal<int>()) == positions.end();
    measures_.push_back({std::move(measure), std::move(column), {}, ascending});
    // The context's partner points into the measure, which has moved: the
    // column form keeps a copy of what it needs.
    return measures_.size() - 1;
}

// A linear search; equal position lists share one set buffer.
std::size_t FilterBlockEvaluator::SetIndex(const std::vector<int>& positions) {
    for (std::size_t i = 0; i < setPositions_.size(); ++i)
        if (setPositions_[i] == positions) return i;
    setPositions_.push_back(positions);
    return setPositions_.size() - 1;
}

FilterBlockEvaluator::ValueTest FilterBlockEvaluator::MakeTest(const AllowedValues& values) {
    ValueTest test{values, {}, {}, false};
    const std::vector<std::pair<int, int>> ranges = values.Ranges();
    // A list spread over more than 8 ranges leaves ByRanges false, and such a list is tested
    // through Values.Contains.
    if (ranges.size() > MaxTestRanges) return test;
    for (const auto& [first, last] : ranges) {
        // The width last - first is taken in 64 bits; it fits 32 unsigned bits even for the range
        // INT_MIN to INT_MAX.
        test.Ranges.push_back({first, static_cast<uint32_t>(static_cast<int64_t>(last) - first)});
        // Column values lie in NoColumnValue + 1 to INT16_MAX. The ranges are
        // disjoint, so a value falls in at most one.
        const int low = std::max(first, NoColumnValue + 1);
        const int high = std::min(last, static_cast<int>(INT16_MAX));
        // A range that lies wholly outside the column values adds no column range.
        if (low <= high)
            test.ColumnRanges.push_back({static_cast<ColumnValue>(low), static_cast<uint16_t>(high - low)});
    }
    test.ByRanges = true;
    return test;
}

bool FilterBlockEvaluator::MakeItemColumns(const GroupItem& item, GroupRule rule, ItemColumns& columns) {
    // Positions below 1 are dropped and repeats are removed, so no column is read twice for the
    // same item.
    for (const int position : item.Positions)
        if (position >= 1) columns.Positions.push_back(position);
    std::sort(columns.Positions.begin(), columns.Positions.end());
    columns.Positions.erase(std::unique(columns.Positions.begin(), columns.Positions.end()), columns.Positions.end());
    int largest = 0;
    for (int n = 0; n < ColumnNumberLimit; ++n) largest = std::max(largest, item.Group.Listed(n));
    // Listed(n) is how often the group lists n, and its largest value sets the plane count: 3
    // needs 2 planes and 0 needs none.
    columns.PlaneCount = std::bit_width(static_cast<uint32_t>(largest));
    // Too many planes take the item, and with it the whole slot, out of the column form.
    if (columns.PlaneCount > static_cast<int>(columns.Planes.size())) return false;
    // Plane k holds bit k of each number's listing count, one bit per number, spread over four
    // 32-bit words.
    for (int n = 0; n < ColumnNumberLimit; ++n)
        for (int k = 0; k < columns.PlaneCount; ++k)
            if ((item.Group.Listed(n) >> k) & 1) columns.Planes[k][n >> 5] |= 1u << (n & 31);
    // A count never passes the group's size: each entry counts at most once.
    const int most = item.Group.Size();
    const auto allowed = [&](int count) {
        switch (rule) {
        case GroupRule::AllContained: return count == most;
        case GroupRule::CountAllowed:
        case GroupRule::Locked: return item.Counts.Contains(count);
        }
        return false;
    };
    // Counts below 32 fit a 32-bit mask; larger groups keep one byte per count instead.
    columns.ByMask = most < 32;
    for (int count = 0; count <= most; ++count) {
        if (columns.ByMask)
            columns.AllowedMask |= static_cast<uint32_t>(allowed(count)) << count;
        else
            columns.AllowedByCount.push_back(allowed(count));
    }
    // The byte tables are filled only when counts fit in a byte, and the byte path is chosen only
    // under the same limit.
    if (most < 128) {
        for (int n = 0; n < ColumnNumberLimit; ++n) columns.ListedBytes[n] = static_cast<uint8_t>(item.Group.Listed(n));
        for (int count = 0; count <= most; ++count) columns.AllowedBytes[count] = allowed(count);
    }
    return true;
}

// Entry k says whether the connector holds when k of the items are met, so three items give four
// entries.
std::vector<uint8_t> FilterBlockEvaluator::ConnectorTable(const std::vector<int>& connector, std::size_t items) {
    std::vector<uint8_t> holds(items + 1);
    for (std::size_t k = 0; k <= items; ++k)
        holds[k] = ConnectorHolds(connector, static_cast<int>(k), static_cast<int>(items));
    return holds;
}

void FilterBlockEvaluator::Evaluate(const TicketBlock& block) {
    // Blocks that are not regular go ticket by ticket; the switch has a case for each CPU level.
    if (!block.Regular()) return EvaluateOneByOne(block);
    switch (level_) {
    case CpuLevel::Baseline: return EvaluateColumnsBaseline(block);
    case CpuLevel::Popcnt: return EvaluateColumnsPopcnt(block);
    case CpuLevel::Avx2: return EvaluateColumnsAvx2(block);
    case CpuLevel::Avx512: return EvaluateColumnsAvx512(block);
    }
}

void FilterBlockEvaluator::EvaluateOneByOne(const TicketBlock& block) {
    const std::size_t n = block.Size();
    std::fill(metTotals_.begin(), metTotals_.end(), 0);
    std::fill(metCounts_.begin(), metCounts_.begin() + n, 0);
    // The callback reports only served filters, so the unserved rows are zeroed beforehand.
    for (const std::size_t f : unserved_) std::fill_n(met_.begin() + f * Capacity, n, 0);
    for (std::size_t t = 0; t < n; ++t) {
        // Each served filter's result fills its met_ byte and both tallies in the same step.
        oneByOne_.ForEachServed(block.NumbersOf(t), [&](std::size_t f, bool met) {
            met_[f * Capacity + t] = met;
            metTotals_[f] += met;
            metCounts_[t] += met;
        });
    }
}

// An item's count is at most its group's size, below 128, and no ticket holds
// a number twice: every count, and the items met, fit in a byte.
void FilterBlockEvaluator::EvaluateGroupInBytes(const GroupSlot& group, const TicketBlock& block) {
    const std::size_t n = block.Size();
    const std::size_t length = block.Length();
    uint8_t* counts = itemCounts_.data();
    uint8_t* met = itemMet_.data();
    uint8_t* itemsMet = groupCounts_.data();
    std::fill_n(itemsMet, n, 0);
    for (std::size_t i = 0; i < group.Group.Items.size(); ++i) {
        const GroupItem& item = group.Group.Items[i];
        const ItemColumns& columns = group.Columns[i];
        // MakeItemColumns already kept only positions of at least 1, so only the upper bound is
        // checked here.
        picked_.clear();
        for (const int position : columns.Positions)
            if (static_cast<std::size_t>(position) <= length)
                picked_.push_back(block.Column(static_cast<std::size_t>(position) - 1));
        // counts[t] becomes the sum of ListedBytes over the numbers at the item's positions, and
        // AllowedBytes then turns that count into met.
        SumLookedUpBytes(columns.ListedBytes, picked_.data(), picked_.size(), n, counts);
        LookUpBytes(columns.AllowedBytes, counts, n, met);
        if (group.Rule == GroupRule::Locked) {
            // Met as well where the locked number is not among the numbers.
            if (item.Locked < 0 || item.Locked >= ColumnNumberLimit) {
                std::fill_n(met, n, 1);
            } else {
                // counts is reused here as a found flag for the locked number, since its counts
                // are no longer needed. A ticket without the locked number (flag 0) is met.
                FindNumber(picked_.data(), picked_.size(), n, static_cast<uint8_t>(item.Locked), counts);
                for (std::size_t t = 0; t < n; ++t) met[t] |= counts[t] ^ 1;
            }
        }
        for (std::size_t t = 0; t < n; ++t) itemsMet[t] += met[t];
    }
    // HoldsBytes has the flip folded in, so this look-up gives the filter's final result.
    LookUpBytes(group.HoldsBytes, itemsMet, n, met_.data() + group.Counted.Filter * Capacity);
}

[[gnu::always_inline]] inline void FilterBlockEvaluator::EvaluateColumnsBody(const TicketBlock& block) {
    const std::size_t n = block.Size();
    const std::size_t length = block.Length();
    int32_t* __restrict values = values_.data();
    uint8_t* __restrict itemMet = itemMet_.data();
    // Every counts_ row is cleared at the start of each block.
    std::fill(counts_.begin(), counts_.end(), 0);

    // The measures, and the simple filters and combined items that test them.
    for (const CountedSlot& combined : combined_)
        std::fill_n(combinedCounts_.begin() + combined.Counts * Capacity, n, 0);
    ColumnValue* __restrict columnValues = columnValues_.data();
    for (MeasureSlot& slot : measures_) {
        bool byColumns = false;
        if (slot.Column.Valid()) {
            picked_.clear();
            for (const int position : slot.Picked.Positions())
                if (position >= 1 && static_cast<std::size_t>(position) <= length)
                    picked_.push_back(block.Column(static_cast<std::size_t>(position) - 1));
            // Take may decline, and then the measure is computed for each ticket from its numbers.
            // The ascending hint is given only when both the block and the slot's positions
            // ascend.
            byColumns = slot.Column.Take(picked_.data(), picked_.size(), n, columnValues,
                                         block.Ascending() && slot.PositionsAscending);
        }
        if (!byColumns)
            for (std::size_t t = 0; t < n; ++t) values[t] = slot.Picked.Take(block.NumbersOf(t));
        // itemMet_ is scratch space shared by every item use, so each item's bytes are added to
        // its combined row before the next use overwrites them.
        for (const MeasureUse& use : slot.Uses) {
            uint8_t* __restrict out = use.Item ? itemMet : met_.data() + use.Target * Capacity;
            // There are four ways to test: by ranges or by look-up, each on column values or on
            // full measure values.
            if (use.Test.ByRanges && byColumns) {
                TestRanges(columnValues, n, use.Test.ColumnRanges, use.Flip, out);
            } else if (use.Test.ByRanges) {
                TestRanges(values, n, use.Test.Ranges, use.Flip, out);
            } else if (byColumns) {
                for (std::size_t t = 0; t < n; ++t)
                    out[t] = (columnValues[t] != NoColumnValue && use.Test.Values.Contains(columnValues[t])) ^ use.Flip;
            } else {
                for (std::size_t t = 0; t < n; ++t)
                    out[t] = (values[t] != NoMeasureValue && use.Test.Values.Contains(values[t])) ^ use.Flip;
            }
            if (use.Item) AddMet(out, n, combinedCounts_.data() + use.Target * Capacity);
        }
    }
    for (const CountedSlot& combined : combined_)
        ApplyConnector(combinedCounts_.data() + combined.Counts * Capacity, n, combined.Holds, combined.Flip,
                       met_.data() + combined.Filter * Capacity);

    // The groups. Where no ticket holds a number twice, an item's count is the
    // sum over its positions of how often the group lists the number there.
    bool setsNeeded = false;
    // The set buffers are built only when some group falls back to them on this block.
    for (const GroupSlot& group : groups_) setsNeeded = setsNeeded || !group.ByColumns || !block.Ascending();
    for (GroupSlot& group : groups_) {
        // The column path needs an ascending block; other blocks use the sets built below.
        if (!group.ByColumns || !block.Ascending()) continue;
        if (group.ByBytes) {
            EvaluateGroupInBytes(group, block);
            continue;
        }
        int32_t* __restrict counts = counts_.data() + group.Counted.Counts * Capacity;
        for (std::size_t i = 0; i < group.Group.Items.size(); ++i) {
            const GroupItem& item = group.Group.Items[i];
            const ItemColumns& columns = group.Columns[i];
            for (std::size_t t = 0; t < n; ++t) values[t] = 0;
            picked_.clear();
            for (const int position : columns.Positions)
                if (static_cast<std::size_t>(position) <= length)
                    picked_.push_back(block.Column(static_cast<std::size_t>(position) - 1));
            // Summing bit k of each number's listing count, shifted left by k, rebuilds the count.
            // Example: a group listing 5 once and 9 twice puts 5 in plane 0 and 9 in plane 1, so a
            // ticket holding 5 and 9 gets 1 + 2 = 3.
            for (int k = 0; k < columns.PlaneCount; ++k) {
                const std::array<uint32_t, 4> plane = columns.Planes[k];
                for (const uint8_t* __restrict column : picked_)
                    for (std::size_t t = 0; t < n; ++t) values[t] += ColumnBitOf(plane, column[t]) << k;
            }
            uint8_t* __restrict met = itemMet;
            if (columns.ByMask) {
                const uint32_t mask = columns.AllowedMask;
                // values[t] stays below 32 here, because a count never passes the group's size.
                for (std::size_t t = 0; t < n; ++t) met[t] = (mask >> values[t]) & 1;
            } else {
                const uint8_t* table = columns.AllowedByCount.data();
                for (std::size_t t = 0; t < n; ++t) met[t] = table[values[t]];
            }
            if (group.Rule == GroupRule::Locked) {
                // Met as well where the locked number is not among the numbers.
                if (item.Locked < 0 || item.Locked >= ColumnNumberLimit) {
                    for (std::size_t t = 0; t < n; ++t) met[t] = 1;
                } else {
                    const int32_t locked = item.Locked;
                    // values is reused as a flag: it is 1 where the locked number is among the
                    // picked numbers.
                    for (std::size_t t = 0; t < n; ++t) values[t] = 0;
                    for (const uint8_t* __restrict column : picked_)
                        for (std::size_t t = 0; t < n; ++t) values[t] |= column[t] == locked;
                    for (std::size_t t = 0; t < n; ++t) met[t] |= values[t] ^ 1;
                }
            }
            for (std::size_t t = 0; t < n; ++t) counts[t] += met[t];
        }
        ApplyConnector(counts, n, group.Counted.Holds, group.Counted.Flip,
                       met_.data() + group.Counted.Filter * Capacity);
    }

    // Else each ticket's numbers at the items' positions as a set.
    for (std::size_t s = 0; setsNeeded && s < setPositions_.size(); ++s) {
        // Each set is a 128-bit mask per ticket, with numbers below 64 in low and the rest in
        // high.
        uint64_t* __restrict low = setLow_.data() + s * Capacity;
        uint64_t* __restrict high = setHigh_.data() + s * Capacity;
        for (std::size_t t = 0; t < n; ++t) low[t] = high[t] = 0;
        for (const int position : setPositions_[s]) {
            // Positions outside 1 to length add nothing to the set.
            if (position < 1 || static_cast<std::size_t>(position) > length) continue;
            const uint8_t* __restrict column = block.Column(static_cast<std::size_t>(position) - 1);
            for (std::size_t t = 0; t < n; ++t) {
                const int32_t number = column[t];
                const uint64_t bit = uint64_t{1} << (number & 63);
                low[t] |= number < 64 ? bit : 0;
                high[t] |= number >= 64 ? bit : 0;
            }
        }
    }
    for (const GroupSlot& group : groups_) {
        if (group.ByColumns && block.Ascending()) continue;
        int32_t* __restrict counts = counts_.data() + group.Counted.Counts * Capacity;
        for (std::size_t i = 0; i < group.Group.Items.size(); ++i) {
            const GroupItem& item = group.Group.Items[i];
            const uint64_t* __restrict low = setLow_.data() + group.Sets[i] * Capacity;
            const uint64_t* __restrict high = setHigh_.data() + group.Sets[i] * Capacity;
            switch (group.Rule) {
            case GroupRule::CountAllowed:
                // CountInSet counts how many of the group's entries are in the ticket's set.
                for (std::size_t t = 0; t < n; ++t)
                    counts[t] += item.Counts.Contains(item.Group.CountInSet(low[t], high[t]));
                break;
            case GroupRule::AllContained:
                for (std::size_t t = 0; t < n; ++t)
                    counts[t] += item.Group.CountInSet(low[t], high[t]) == item.Group.Size();
                break;
            case GroupRule::Locked: {
                if (item.Locked < 0 || item.Locked >= ColumnNumberLimit) {
                    for (std::size_t t = 0; t < n; ++t) counts[t] += 1;  // never among the numbers
                    break;
                }
                // An item is met where the locked number's bit is clear, or else where the count
                // is allowed.
                const uint64_t* __restrict word = item.Locked < 64 ? low : high;
                const int bit = item.Locked & 63;
                for (std::size_t t = 0; t < n; ++t)
                    counts[t] +=
                        !((word[t] >> bit) & 1) || item.Counts.Contains(item.Group.CountInSet(low[t], high[t]));
                break;
            }
            }
        }
        ApplyConnector(counts, n, group.Counted.Holds, group.Counted.Flip,
                       met_.data() + group.Counted.Filter * Capacity);
    }

    for (HistorySlot& history : history_) {
        uint8_t* __restrict out = met_.data() + history.Filter * Capacity;
        // The history index writes the filter's row itself, with the flip included.
        history.Index.EvaluateBlock(block, history.Flip, out);
    }
    // The unserved rows are zeroed again here; nothing above writes them, so they stay unmet.
    for (const std::size_t f : unserved_) std::fill_n(met_.begin() + f * Capacity, n, 0);

    int32_t* __restrict metCounts = metCounts_.data();
    for (std::size_t f = 0; f < filterCount_; ++f) {
        const uint8_t* __restrict met = met_.data() + f * Capacity;
        uint32_t total = 0;  // at most Capacity
        for (std::size_t t = 0; t < n; ++t) total += met[t];
        metTotals_[f] = total;
    }
    // With fewer than 256 filters, a ticket's tally is at most 255 and fits in a byte.
    if (filterCount_ < 256) {
        // Counted in bytes, four times as many to a vector as in 32-bit counts.
        uint8_t* __restrict narrow = narrowCounts_.data();
        for (std::size_t t = 0; t < n; ++t) narrow[t] = 0;
        for (std::size_t f = 0; f < filterCount_; ++f) {
            const uint8_t* __restrict met = met_.data() + f * Capacity;
            for (std::size_t t = 0; t < n; ++t) narrow[t] += met[t];
        }
        for (std::size_t t = 0; t < n; ++t) metCounts[t] = narrow[t];
        return;
    }
    // With more filters, the tally is kept in 32 bits.
    for (std::size_t t = 0; t < n; ++t) metCounts[t] = 0;
    for (std::size_t f = 0; f < filterCount_; ++f) {
        const uint8_t* __restrict met = met_.data() + f * Capacity;
        for (std::size_t t = 0; t < n; ++t) metCounts[t] += met[t];
    }
}

// Defines one EvaluateColumns function for each CPU level, with the attributes given for that
// level. Each one inlines EvaluateColumnsBody, so the body is built once per level.
#define TAVELIUM_DEFINE_LEVEL(Name, ...)                                                                               \
    __VA_ARGS__ void FilterBlockEvaluator::EvaluateColumns##Name(const TicketBlock& block) {                           \
        EvaluateColumnsBody(block);                                                                                    \
    }
TAVELIUM_FOR_EACH_CPU_LEVEL(TAVELIUM_DEFINE_LEVEL)
#undef TAVELIUM_DEFINE_LEVEL
