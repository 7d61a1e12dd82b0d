/*
 * Collects in one constexpr table, for each simple kind number, the predicate's name and a
 * captureless lambda that calls it. Such lambdas convert to the plain function pointer
 * TicketPredicate, and that conversion is what lets the table be constexpr. Three macros build the
 * entries. They differ only in what they forward besides the ticket and values: nothing, the
 * positions, or a digit taken from the kind number. FindKindPredicate looks up an entry by kind.
 */
#pragma once
// The ticket predicate of every simple filter kind in one shape, for tests that
// run over kinds. The positions matter only to the kinds that compare the ticket
// with the last drawing (21 and 45).
#include "filters/engine/DigitPredicates.h"
#include "filters/engine/U_filters.h"

#include <span>

using TicketPredicate = bool (*)(Numbers picked, const AllowedValues& values, std::span<const int> positions);

// Name is the stringized predicate, so the ten entries of kinds 58 to 67 all carry the name
// CheckUnitsNumberCount and only Kind tells them apart.
struct KindPredicate {
    int Kind;
    const char* Name;
    TicketPredicate Check;
};

// Drops the positions, because the predicate takes only the ticket and the values.
#define TAVELIUM_SIMPLE(kind, Check) \
    {kind, #Check, [](Numbers p, const AllowedValues& v, std::span<const int>) { return Check(p, v); }}
#define TAVELIUM_WITH_POSITIONS(kind, Check) \
    {kind, #Check, [](Numbers p, const AllowedValues& v, std::span<const int> positions) { return Check(p, v, positions); }}
// Passes the digit kind - 58, so kind 58 checks digit 0, kind 63 checks digit 5 and kind 67 checks
// digit 9.
#define TAVELIUM_WITH_DIGIT(kind, Check) \
    {kind, #Check, [](Numbers p, const AllowedValues& v, std::span<const int>) { return Check(p, v, (kind) - 58); }}

// Kinds 22 to 40 have no entry here, so FindKindPredicate returns nullptr for them.
inline constexpr KindPredicate SimpleKindPredicates[] = {
    TAVELIUM_SIMPLE(1, CheckOdd),
    TAVELIUM_SIMPLE(2, CheckEven),
    TAVELIUM_SIMPLE(3, CheckHigh),
    TAVELIUM_SIMPLE(4, CheckLow),
    TAVELIUM_SIMPLE(5, CheckPrime),
    TAVELIUM_SIMPLE(6, CheckNumberSum),
    TAVELIUM_SIMPLE(7, CheckAverageValue),
    TAVELIUM_SIMPLE(8, CheckUnitNumberSum),
    TAVELIUM_SIMPLE(9, CheckUnitNumberDifferentNumbers),
    TAVELIUM_SIMPLE(10, CheckSuccessive),
    TAVELIUM_SIMPLE(11, CheckSuccessiveGroups),
    TAVELIUM_SIMPLE(12, CheckOddSuccessive),
    TAVELIUM_SIMPLE(13, CheckEvenSuccessive),
    TAVELIUM_SIMPLE(14, CheckMinimumNumber),
    TAVELIUM_SIMPLE(15, CheckMaximumNumber),
    TAVELIUM_SIMPLE(16, CheckFirstLastDistance),
    TAVELIUM_SIMPLE(17, CheckMaxDistance),
    TAVELIUM_SIMPLE(18, CheckAverageDistance),
    TAVELIUM_SIMPLE(19, CheckDifferentDistance),
    TAVELIUM_SIMPLE(20, CheckAC),
    TAVELIUM_WITH_POSITIONS(21, CheckSameLastDrawn),
    TAVELIUM_SIMPLE(41, CheckSumValueEvenOdd),
    TAVELIUM_SIMPLE(42, CheckUnitNumberGroupCount),
    TAVELIUM_SIMPLE(43, CheckDecadeGroupCount),
    TAVELIUM_SIMPLE(44, CheckDifferentDecadeCount),
    TAVELIUM_WITH_POSITIONS(45, CheckSameEndUnitsWithLastDrawn),
    TAVELIUM_SIMPLE(46, CheckHighUnitsCount),
    TAVELIUM_SIMPLE(47, CheckOddUnitsCount),
    TAVELIUM_SIMPLE(48, CheckLowest4UnitsCount),
    TAVELIUM_SIMPLE(49, CheckSuccessivePairedUnitsCount),
    TAVELIUM_SIMPLE(50, CheckPairsCountOddAndEvenUnits),
    TAVELIUM_SIMPLE(51, CheckInterChangeableUnitsCount),
    TAVELIUM_SIMPLE(52, CheckCountFor123Units),
    TAVELIUM_SIMPLE(53, CheckEvenUnitsCount),
    TAVELIUM_SIMPLE(54, CheckPairsCountEvenUnitsOnly),
    TAVELIUM_SIMPLE(55, CheckPairsCountFor123Units),
    TAVELIUM_SIMPLE(56, CheckSuccessiveEndUnits),
    TAVELIUM_SIMPLE(57, CheckPairsCountOddUnitsOnly),
    TAVELIUM_WITH_DIGIT(58, CheckUnitsNumberCount),
    TAVELIUM_WITH_DIGIT(59, CheckUnitsNumberCount),
    TAVELIUM_WITH_DIGIT(60, CheckUnitsNumberCount),
    TAVELIUM_WITH_DIGIT(61, CheckUnitsNumberCount),
    TAVELIUM_WITH_DIGIT(62, CheckUnitsNumberCount),
    TAVELIUM_WITH_DIGIT(63, CheckUnitsNumberCount),
    TAVELIUM_WITH_DIGIT(64, CheckUnitsNumberCount),
    TAVELIUM_WITH_DIGIT(65, CheckUnitsNumberCount),
    TAVELIUM_WITH_DIGIT(66, CheckUnitsNumberCount),
    TAVELIUM_WITH_DIGIT(67, CheckUnitsNumberCount),
    TAVELIUM_SIMPLE(68, CheckRootSum),
    TAVELIUM_SIMPLE(69, CheckFirstAndSecondUnitSum),
};

#undef TAVELIUM_SIMPLE
#undef TAVELIUM_WITH_POSITIONS
#undef TAVELIUM_WITH_DIGIT

// nullptr for a kind that is no simple kind.
inline const KindPredicate* FindKindPredicate(int kind) {
    // Linear scan; the pointer it returns points into the static table and stays valid for the
    // life of the program.
    for (const KindPredicate& p : SimpleKindPredicates)
        if (p.Kind == kind) return &p;
    return nullptr;
}
