/*
 * Maps a filter kind number to its measure function: kinds 1 to 21 come from a table in kind
 * order, 41 to 69 from the digit measures, and any other kind, 22 to 40 included, gets nullptr.
 */
#include "measures/MeasureKinds.h"

#include "measures/DigitMeasures.h"
#include "measures/SimpleMeasures.h"

#include <array>

namespace {

// Entry i is the measure of kind i + 1, so the order here must follow the kind numbers.
constexpr std::array<MeasureFn, 21> SimpleKindMeasures = {
    MeasureOdd,
    MeasureEven,
    MeasureHigh,
    MeasureLow,
    MeasurePrime,
    MeasureNumberSum,
    MeasureAverageValue,
    MeasureUnitNumberSum,
    MeasureUnitNumberDifferentNumbers,
    MeasureSuccessive,
    MeasureSuccessiveGroups,
    MeasureOddSuccessive,
    MeasureEvenSuccessive,
    MeasureMinimumNumber,
    MeasureMaximumNumber,
    MeasureFirstLastDistance,
    MeasureMaxDistance,
    MeasureAverageDistance,
    MeasureDifferentDistance,
    MeasureAC,
    MeasureSameLastDrawn,
};

}  // namespace

MeasureFn MeasureOfKind(int kind) {
    if (kind >= 1 && kind <= 21) return SimpleKindMeasures[kind - 1];
    if (kind >= 41 && kind <= 69) return DigitMeasureOfKind(kind);
    return nullptr;
}
