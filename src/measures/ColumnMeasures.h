#pragma once
// The measures taken for a whole block of tickets at once. The block's picked
// numbers come as columns: column j holds, for every ticket of the block, its
// j-th picked number, and every number lies in 0 to 127 (the tickets of other
// shapes are measured one by one). Each measure that has a column form is
// worked out in loops over the tickets that the compiler turns into vector
// code, for the instruction set the processor has, in the narrowest lanes its
// values allow; the values are exactly the measure's own, ticket by ticket.
#include "measures/CpuLevel.h"
#include "measures/Measure.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// The largest number a column may hold, plus one.
inline constexpr int ColumnNumberLimit = 128;

// A measure's value as the column forms give it: every value they give fits
// 16 bits, and NoMeasureValue becomes NoColumnValue.
using ColumnValue = int16_t;
inline constexpr ColumnValue NoColumnValue = std::numeric_limits<ColumnValue>::min();

class ColumnMeasure {
public:
    // The column form of measure in the context (HighestNumber and Partner are
    // read now). Valid() is false for a measure without one.
    ColumnMeasure(MeasureFn measure, const MeasureContext& context, CpuLevel level = CurrentCpuLevel());

    bool Valid() const { return family_ != Family::None; }

    // values[t] = measure(columns[0][t], ..., columns[picked - 1][t]) for every
    // t below tickets (NoColumnValue where it has none). False, with values
    // untouched, when that many numbers could give values past 16 bits (the
    // caller then measures ticket by ticket). ascending: each ticket's numbers
    // strictly increase from column to column, which some measures use.
    // Allocates nothing.
    bool Take(const uint8_t* const* columns, std::size_t picked, std::size_t tickets, ColumnValue* values,
              bool ascending = false) const;

    enum class Family {
        None,
        Table,   // a sum over the numbers of a value per number
        Set,     // a value per set of digits, the union of a set per number
        Parity,  // the parity of the sum
        DigitSumOfSum,
        Minimum,
        Maximum,
        Spread,        // largest minus smallest
        Average,       // sum / count
        MaxGap,        // largest distance between neighbours
        AverageGap,    // sum of the distances between neighbours / their count
        LongestRun,    // of linked neighbours
        RunCount,      // runs of two or more linked neighbours
        RunsOfLength,  // runs of successive numbers of exactly RunLength numbers
        GapKinds,      // distinct distances between neighbours
        AC,            // distinct distances between any two, less count - 1
        SharedWithPartner,
        UnitSteps,  // neighbours whose unit digits go up by one
    };
    enum class Link { Successive, BothOdd, BothEven };

    enum class DigitSource { Units, Decades, Digits };
    enum class SetValue { Count, Groups, LongestRun, Lookup };

    // What Take works from; read by the kernels.
    struct Plan {
        Family Kind = Family::None;
        // At most this many numbers keep every value within 16 bits.
        std::size_t MostPicked = 255;
        // Table: the value of each number (0 to 255), and the same as bit
        // planes: each number adds the sum of 1 << k over the planes k whose
        // bit it has (times the number when TimesNumber); a plane is one bit
        // per number below 128, in four words.
        std::array<uint8_t, ColumnNumberLimit> PerNumber{};
        int LargestPerNumber = 0;
        int PlaneCount = 0;
        bool TimesNumber = false;
        std::array<std::array<uint32_t, 4>, 8> Planes{};
        // The same, where Selected, as arithmetic: a number n counts (adds n
        // where SelectedAddsNumber, else 1) when (n & SelectMask) ==
        // SelectParity and SelectLow <= n <= SelectHigh.
        bool Selected = false, SelectedAddsNumber = false;
        uint8_t SelectMask = 0, SelectParity = 0, SelectLow = 0, SelectHigh = 0;
        // Set: the digits of each number (Source; DigitsOf: its set,
        // DigitsLow/High: the set's low and high byte), their union, and the
        // value of the union (Value, over the digits of SetMask; Lookup: PerSet).
        DigitSource Source = DigitSource::Units;
        std::array<uint8_t, ColumnNumberLimit> DigitsLow{}, DigitsHigh{};
        std::array<uint16_t, ColumnNumberLimit> DigitsOf{};
        SetValue Value = SetValue::Lookup;
        uint16_t SetMask = 0x3ff;
        // The value of a set by parts, where ByParts: with low = its digits 0
        // to 6 and high = its digits 6 to 9 (bit 0: digit 6), the value is
        // max(PartA[low], PartB[high], PartC[low] + PartD[high]), or 0 below
        // PartLeast.
        bool ByParts = false;
        std::array<uint8_t, 128> PartA{}, PartC{};
        std::array<uint8_t, 16> PartB{}, PartD{};
        uint8_t PartLeast = 0;
        std::vector<ColumnValue> PerSet;  // 1024 entries
        Link Linked = Link::Successive;
        int RunLength = 0;
        std::vector<uint8_t> Partner;  // SharedWithPartner: the entries in 0..127
    };

    using Kernel = void (*)(const Plan&, const uint8_t* const*, std::size_t, std::size_t, ColumnValue*, bool);

private:
    Family family_ = Family::None;
    Plan plan_;
    Kernel kernel_ = nullptr;
};
