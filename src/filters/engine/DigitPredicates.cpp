/*
 * Implements the digit predicates by pairing each filter kind with its measure from DigitMeasures.
 * Most go through Check, which asks CheckMeasure for the measure of the picked numbers under the
 * current ticket context. Kind 45 goes through CheckMeasureAgainstLastDrawn with the filter's
 * positions. Kinds 58 to 67 test UnitsNumberCount for one digit directly against the allowed
 * values.
 */
#include "filters/engine/DigitPredicates.h"

#include "filters/engine/U_filters.h"
#include "measures/DigitMeasures.h"

namespace {

// The context is fetched at each call rather than stored, so these predicates keep no state of
// their own.
bool Check(MeasureFn measure, Numbers picked, const AllowedValues& values) {
    return CheckMeasure(measure, picked, values, TicketMeasureContext());
}

}  // namespace

// Each wrapper below only names its measure; the header lists the kind each one serves.
bool CheckSumValueEvenOdd(Numbers picked, const AllowedValues& values) {
    return Check(MeasureSumValueEvenOdd, picked, values);
}

bool CheckUnitNumberGroupCount(Numbers picked, const AllowedValues& values) {
    return Check(MeasureUnitNumberGroupCount, picked, values);
}

bool CheckDecadeGroupCount(Numbers picked, const AllowedValues& values) {
    return Check(MeasureDecadeGroupCount, picked, values);
}

bool CheckDifferentDecadeCount(Numbers picked, const AllowedValues& values) {
    return Check(MeasureDifferentDecadeCount, picked, values);
}

// Unlike the other predicates, this one also needs the filter's positions, which it passes on
// unchanged.
bool CheckSameEndUnitsWithLastDrawn(Numbers picked, const AllowedValues& values, std::span<const int> positions) {
    return CheckMeasureAgainstLastDrawn(MeasureSameEndUnitsWithLastDrawn, picked, values, positions);
}

bool CheckHighUnitsCount(Numbers picked, const AllowedValues& values) {
    return Check(MeasureHighUnitsCount, picked, values);
}

bool CheckOddUnitsCount(Numbers picked, const AllowedValues& values) {
    return Check(MeasureOddUnitsCount, picked, values);
}

bool CheckLowest4UnitsCount(Numbers picked, const AllowedValues& values) {
    return Check(MeasureLowest4UnitsCount, picked, values);
}

bool CheckSuccessivePairedUnitsCount(Numbers picked, const AllowedValues& values) {
    return Check(MeasureSuccessivePairedUnitsCount, picked, values);
}

bool CheckPairsCountOddAndEvenUnits(Numbers picked, const AllowedValues& values) {
    return Check(MeasurePairsCountOddAndEvenUnits, picked, values);
}

bool CheckInterChangeableUnitsCount(Numbers picked, const AllowedValues& values) {
    return Check(MeasureInterChangeableUnitsCount, picked, values);
}

bool CheckCountFor123Units(Numbers picked, const AllowedValues& values) {
    return Check(MeasureCountFor123Units, picked, values);
}

bool CheckEvenUnitsCount(Numbers picked, const AllowedValues& values) {
    return Check(MeasureEvenUnitsCount, picked, values);
}

bool CheckPairsCountEvenUnitsOnly(Numbers picked, const AllowedValues& values) {
    return Check(MeasurePairsCountEvenUnitsOnly, picked, values);
}

bool CheckPairsCountFor123Units(Numbers picked, const AllowedValues& values) {
    return Check(MeasurePairsCountFor123Units, picked, values);
}

bool CheckSuccessiveEndUnits(Numbers picked, const AllowedValues& values) {
    return Check(MeasureSuccessiveEndUnits, picked, values);
}

bool CheckPairsCountOddUnitsOnly(Numbers picked, const AllowedValues& values) {
    return Check(MeasurePairsCountOddUnitsOnly, picked, values);
}

// Skips CheckMeasure and the context: the count for the digit goes straight to the look-up.
bool CheckUnitsNumberCount(Numbers picked, const AllowedValues& values, int digit) {
    return values.Contains(UnitsNumberCount(picked, digit));
}

bool CheckRootSum(Numbers picked, const AllowedValues& values) { return Check(MeasureRootSum, picked, values); }

bool CheckFirstAndSecondUnitSum(Numbers picked, const AllowedValues& values) {
    return Check(MeasureFirstAndSecondUnitSum, picked, values);
}
