/*
 * Turns the texts of past drawings into one decimal value per drawing, or per neighbouring pair,
 * for each filter measure. PickEachDrawing parses and reduces every drawing before anything is
 * measured, so one bad drawing fails the whole call. MeasureEachDrawing and
 * MeasureNeighbourDrawings then run a MeasureFn over the picks, with a MeasureContext holding
 * HighestNumber and, for neighbours, the earlier pick as partner. The CALCULATOR macro stamps out
 * the plain calculators, while the set count, run count and number-at-position calculators loop
 * over the picks themselves.
 */
#include "measures/ConditionCalculator.h"

#include "measures/PickedNumbers.h"
#include "measures/SimpleMeasures.h"
#include "platform/text/Convert.h"
#include "base/MainState.h"
#include "base/U_generalunit.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace {

// Measures report NoMeasureValue when a pick is too short for them; the text written for that case
// is 0.
int ValueOrZero(int value) { return value == NoMeasureValue ? 0 : value; }

}  // namespace

std::vector<std::vector<int>> PickEachDrawing(const DrawingTexts& drawings, const std::vector<int>& positions) {
    std::vector<std::vector<int>> picks;
    picks.reserve(drawings.size());
    // The label counts from 1, so drawing index 0 reads "Drawing 1" and a parse error names the
    // drawing as the user numbers it.
    for (std::size_t j = 0; j < drawings.size(); ++j)
        picks.push_back(PickPositions(
            ParseListedNumbers(Trim(drawings[j]), "Drawing " + IntToStr(static_cast<int>(j + 1))), positions));
    return picks;
}

ValueTexts MeasureEachDrawing(const DrawingTexts& drawings, const std::vector<int>& positions, MeasureFn measure) {
    const std::vector<std::vector<int>> picks = PickEachDrawing(drawings, positions);
    // HighestNumber is read once here, so every drawing of one call is measured against the same
    // value; the partner is left empty.
    const MeasureContext context{HighestNumber, {}};
    ValueTexts values;
    values.reserve(picks.size());
    for (const std::vector<int>& pick : picks) values.push_back(IntToStr(ValueOrZero(measure(pick, context))));
    return values;
}

ValueTexts MeasureNeighbourDrawings(const DrawingTexts& drawings, const std::vector<int>& positions,
                                    MeasureFn measure) {
    const std::vector<std::vector<int>> picks = PickEachDrawing(drawings, positions);
    ValueTexts values;
    // Written as j + 1 < size rather than j < size - 1 so an empty list does not wrap the unsigned
    // bound: 0 or 1 drawings give no value, and 3 give the pairs 0-1 and 1-2.
    for (size_t j = 0; j + 1 < picks.size(); ++j) {
        const MeasureContext context{HighestNumber, picks[j]};
        values.push_back(IntToStr(ValueOrZero(measure(picks[j + 1], context))));
    }
    return values;
}

#define CALCULATOR(Name)                                                                                               \
    ValueTexts Calc##Name(const DrawingTexts& drawings, const std::vector<int>& positions) {                           \
        return MeasureEachDrawing(drawings, positions, Measure##Name);                                                 \
    }

CALCULATOR(Odd)
CALCULATOR(Even)
CALCULATOR(High)
CALCULATOR(Low)
CALCULATOR(Prime)
CALCULATOR(NumberSum)
CALCULATOR(AverageValue)
CALCULATOR(UnitNumberSum)
CALCULATOR(UnitNumberDifferentNumbers)
CALCULATOR(Successive)
CALCULATOR(SuccessiveGroups)
CALCULATOR(OddSuccessive)
CALCULATOR(EvenSuccessive)
CALCULATOR(MinimumNumber)
CALCULATOR(MaximumNumber)
CALCULATOR(FirstLastDistance)
CALCULATOR(MaxDistance)
CALCULATOR(AverageDistance)
CALCULATOR(DifferentDistance)
CALCULATOR(AC)
CALCULATOR(PrimeSum)
CALCULATOR(OddNumbersSum)
CALCULATOR(EvenNumbersSum)
CALCULATOR(HighNumbersSum)
CALCULATOR(LowNumbersSum)

#undef CALCULATOR

ValueTexts CalcSameLastDrawn(const DrawingTexts& drawings, const std::vector<int>& positions) {
    return MeasureNeighbourDrawings(drawings, positions, MeasureSameLastDrawn);
}

ValueTexts CalcCountInSet(const DrawingTexts& drawings, const std::vector<int>& set,
                          const std::vector<int>& positions) {
    // Each entry of the set that is among a drawing's numbers counts, repeated
    // entries each time: the count is the sum, over the drawing's distinct
    // numbers, of how often the set lists each. Sorting the set once keeps a
    // long typed range ("1-1000000") from costing its length per drawing.
    std::vector<int> sorted = set;
    std::sort(sorted.begin(), sorted.end());
    ValueTexts values;
    for (const std::vector<int>& pick : PickEachDrawing(drawings, positions)) {
        std::ptrdiff_t count = 0;
        for (std::size_t i = 0; i < pick.size(); ++i) {
            // Skips a number already seen earlier in the pick, so a drawing holding 5 twice counts
            // the set's 5s once: pick {5, 5, 7} against set {5, 5, 9} gives 2.
            if (std::find(pick.begin(), pick.begin() + static_cast<std::ptrdiff_t>(i), pick[i]) !=
                pick.begin() + static_cast<std::ptrdiff_t>(i))
                continue;
            const auto [first, last] = std::equal_range(sorted.begin(), sorted.end(), pick[i]);
            count += last - first;
        }
        values.push_back(IntToStr(static_cast<int>(count)));
    }
    return values;
}

ValueTexts CalcSuccessiveK(const DrawingTexts& drawings, const std::vector<int>& positions, int k) {
    ValueTexts values;
    // The run count is written as returned, without the 0 mapping of ValueOrZero.
    for (const std::vector<int>& pick : PickEachDrawing(drawings, positions))
        values.push_back(IntToStr(CountSuccessiveRunsOfLength(pick, k)));
    return values;
}

ValueTexts CalcNumberAtPosition(const DrawingTexts& drawings, const std::vector<int>& positions) {
    ValueTexts values;
    for (const std::vector<int>& pick : PickEachDrawing(drawings, positions)) {
        const int first = MeasureNumberAtPosition(pick, MeasureContext{});
        // Throwing here drops the values already built for earlier drawings; no partial list is
        // returned.
        if (first == NoMeasureValue) throw std::out_of_range("vector");
        values.push_back(IntToStr(first));
    }
    return values;
}
