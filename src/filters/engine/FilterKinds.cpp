/*
 * Holds the table of the 68 filter kinds in use, each with its shown name and argument shape, plus
 * look-ups over it. The table is sorted ascending by kind, because FindFilterKind binary-searches
 * it. IsSimpleKind works from ranges only and never reads the table. ComparesWithLastDrawing finds
 * the kind and reads its shape.
 */
#include "filters/engine/FilterKinds.h"

#include <algorithm>
#include <array>

namespace {

using enum FilterShape;

// Entries must stay strictly ascending with no repeated kind, or the binary search in
// FindFilterKind misses them. The count 68 is 39 kinds from 1 to 39 plus 29 from 41 to 69, and it
// must change with the list.
constexpr std::array<FilterKindInfo, 68> Kinds = {{
    {1, "Odd", Simple},
    {2, "Even", Simple},
    {3, "High", Simple},
    {4, "Low", Simple},
    {5, "Prime", Simple},
    {6, "Number Sum", Simple},
    {7, "Average Value", Simple},
    {8, "The Unit Number Sum", Simple},
    {9, "The Unit Number Different Numbers", Simple},
    {10, "Successive", Simple},
    {11, "Successive Groups", Simple},
    {12, "Odd Successive", Simple},
    {13, "Even Successive", Simple},
    {14, "Minimum Number", Simple},
    {15, "Maximum Number", Simple},
    {16, "First-Last Distance", Simple},
    {17, "Max Distance", Simple},
    {18, "Average Distance", Simple},
    {19, "Different Distance", Simple},
    {20, "AC", Simple},
    {21, "Same Last Drawn", SimpleWithPositions},
    {22, "Adv Number Count", Combined},
    {23, "Adv Number Sum", Combined},
    {24, "Successive Number Filter", Combined},
    {25, "Range Filter", Group},
    {26, "Number Groups Filter", Group},
    {27, "Must Contain the Numbers", MustContain},
    {28, "Locked Numbers", Locked},
    {29, "Divided by 3", Group},
    {30, "Divided by 4", Group},
    {31, "Divided by 5", Group},
    {32, "Divided by 6", Group},
    {33, "Divided by 7", Group},
    {34, "Divided by 8", Group},
    {35, "Divided by 9", Group},
    {36, "Divided by 10", Group},
    {37, "Multiple Filter", Group},
    {38, "Delete History Drawings", History},
    {39, "Hot-Cold Filter", Group},
    {41, "Sum Value Even Odd", Simple},
    {42, "Unit Number Group Count", Simple},
    {43, "Decade Group Count", Simple},
    {44, "Different Decade Count", Simple},
    {45, "Same End Units with Last Drawn", SimpleWithPositions},
    {46, "High Units Count", Simple},
    {47, "Odd Units Count", Simple},
    {48, "Lowest 4 Units Count", Simple},
    {49, "Successive Paired Units Count", Simple},
    {50, "Pairs Count Odd and Even Units", Simple},
    {51, "InterChangeable Units Count", Simple},
    {52, "Count for 1 2 3 Units", Simple},
    {53, "Even Units Count", Simple},
    {54, "Pairs Count Even Units Only", Simple},
    {55, "Pairs Count for 1 2 3 Units", Simple},
    {56, "Successive End Units", Simple},
    {57, "Pairs Count Odd units Only", Simple},
    {58, "Units (0) number count", SimpleWithDigit},
    {59, "Units (1) number count", SimpleWithDigit},
    {60, "Units (2) number count", SimpleWithDigit},
    {61, "Units (3) number count", SimpleWithDigit},
    {62, "Units (4) number count", SimpleWithDigit},
    {63, "Units (5) number count", SimpleWithDigit},
    {64, "Units (6) number count", SimpleWithDigit},
    {65, "Units (7) number count", SimpleWithDigit},
    {66, "Units (8) number count", SimpleWithDigit},
    {67, "Units (9) number count", SimpleWithDigit},
    {68, "Root Sum", Simple},
    {69, "First and Second Unit Sum", Simple},
}};

}  // namespace

// The span views the static constexpr array, so it stays valid for the whole program.
std::span<const FilterKindInfo> FilterKinds() { return Kinds; }

const FilterKindInfo* FindFilterKind(int kind) {
    // lower_bound returns the first entry whose Kind is not below the one asked for. For 40 that
    // is the entry for 41, and for 70 it is end().
    const auto found = std::lower_bound(Kinds.begin(), Kinds.end(), kind,
                                        [](const FilterKindInfo& info, int k) { return info.Kind < k; });
    // Both misses above become nullptr here, through the end() test or the Kind mismatch.
    return found != Kinds.end() && found->Kind == kind ? &*found : nullptr;
}

// These ranges cover every Simple, SimpleWithPositions (21, 45) and SimpleWithDigit (58 to 67)
// entry of the table.
bool IsSimpleKind(int kind) { return (kind >= 1 && kind <= 21) || (kind >= 41 && kind <= 69); }

bool ComparesWithLastDrawing(int kind) {
    const FilterKindInfo* info = FindFilterKind(kind);
    // By the table, only kinds 21 and 45 have this shape; an unlisted kind gives false.
    return info != nullptr && info->Shape == FilterShape::SimpleWithPositions;
}
