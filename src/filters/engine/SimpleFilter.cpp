/*
 * Maps simple filter kinds to their check functions and builds the measure a SimpleFilter scores
 * tickets with. Predicates is a table kept sorted by kind and binary-searched by
 * FindSimplePredicate. SimpleFilter's constructor first checks the record's kind against that
 * table. It then builds a PickedMeasure from the kind's measure, the record's positions,
 * HighestNumber and a partner list. For kinds shaped SimpleWithPositions, that partner holds the
 * last drawn numbers at the same positions. PickedMeasure gathers a ticket's numbers at its
 * positions before each measure call.
 */
#include "filters/engine/SimpleFilter.h"

#include "filters/engine/DigitPredicates.h"
#include "filters/engine/FilterKinds.h"
#include "filters/engine/FilterRoute.h"
#include "filters/engine/LeadingPositions.h"
#include "filters/engine/PickedNumbers.h"
#include "measures/MeasureKinds.h"
#include "base/MainState.h"
#include "platform/text/Convert.h"

#include <algorithm>

namespace {

// Each macro yields one table entry whose lambda adapts a check to the common (picked, values,
// positions) signature; this one drops the positions.
#define TAVELIUM_SIMPLE(kind, Check)                                                                                   \
    {                                                                                                                  \
        kind, #Check, [](Numbers p, const AllowedValues& v, std::span<const int>) { return Check(p, v); }              \
    }
// Passes the filter's positions through as the check's third argument.
#define TAVELIUM_WITH_POSITIONS(kind, Check)                                                                           \
    {                                                                                                                  \
        kind, #Check,                                                                                                  \
            [](Numbers p, const AllowedValues& v, std::span<const int> positions) { return Check(p, v, positions); }   \
    }
// Passes kind minus 58 as the third argument, so kinds 58 to 67 give the one check the values 0 to
// 9; kind 61 passes 3.
#define TAVELIUM_WITH_DIGIT(kind, Check)                                                                               \
    {                                                                                                                  \
        kind, #Check, [](Numbers p, const AllowedValues& v, std::span<const int>) { return Check(p, v, (kind)-58); }   \
    }

// Entries must stay in ascending kind order because FindSimplePredicate binary-searches them;
// kinds 22 to 40 have no entry and are found as nullptr.
constexpr SimpleKindPredicate Predicates[] = {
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

}  // namespace

std::span<const SimpleKindPredicate> SimpleKindPredicates() { return Predicates; }

const SimpleKindPredicate* FindSimplePredicate(int kind) {
    // lower_bound gives the first entry whose Kind is not below kind; kind 30 lands on the kind-41
    // entry, which the equality test then rejects.
    const auto found = std::lower_bound(std::begin(Predicates), std::end(Predicates), kind,
                                        [](const SimpleKindPredicate& p, int k) { return p.Kind < k; });
    return found != std::end(Predicates) && found->Kind == kind ? found : nullptr;
}

namespace {

// Refuses a kind the table lacks before asking for its measure, so the error names the filter by
// its escaped caption.
MeasureFn MeasureOfFilter(const TFilters_Structure& record) {
    if (FindSimplePredicate(record.FilterKind) == nullptr)
        throw EFilterKindError("Filter Name: [" + EscapeForMessage(record.Caption) + "] unknown filter kind!");
    return MeasureOfKind(record.FilterKind);
}

// The partner is the last drawn numbers at the filter's positions, picked once here. Other shapes,
// and kinds FindFilterKind does not know, get an empty partner.
std::vector<int> PartnerOf(const TFilters_Structure& record) {
    const FilterKindInfo* kind = FindFilterKind(record.FilterKind);
    if (kind != nullptr && kind->Shape == FilterShape::SimpleWithPositions)
        return PickPositions(LastDrawnNumbers, record.Positions);
    return {};
}

}  // namespace

// Holds the measure, positions, highest number and partner for the filter's lifetime;
// leadingCount_ is k for positions 1 to k and SIZE_MAX for any other list.
PickedMeasure::PickedMeasure(MeasureFn measure, std::vector<int> positions, int highest, std::vector<int> partner)
    : measure_(measure), positions_(std::move(positions)), leadingCount_(LeadingPositionCount(positions_)),
      highest_(highest), partner_(std::move(partner)) {}

// Gathers the ticket's numbers at positions_, on the stack for up to 256 positions, then applies
// the measure with highest_ and partner_ as context.
int PickedMeasure::TakePicked(Numbers ticket) const {
    return WithPickedNumbers(ticket, positions_, [&](Numbers picked) {
        return measure_(picked, MeasureContext{highest_, partner_});
    });
}

// MeasureOfFilter runs first in the initializer and throws EFilterKindError for an unlisted kind,
// so no SimpleFilter is built for one; values_ takes the record's Values.
SimpleFilter::SimpleFilter(const TFilters_Structure& record)
    : measure_(MeasureOfFilter(record), record.Positions, HighestNumber, PartnerOf(record)), values_(record.Values) {}
