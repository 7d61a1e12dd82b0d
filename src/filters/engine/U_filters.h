#pragma once
// The filter record, the connector codes and the rules that combine results,
// and the predicates of the simple measures
// of kinds 1 to 21.
#include "filters/engine/AllowedValues.h"
#include "measures/Measure.h"
#include "measures/PickedNumbers.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One checked filter, held by value.
struct TFilters_Structure {
    std::vector<int> Values;                      // simple filters: allowed measures
    std::vector<int> Positions;                   // simple and history filters: 1-based positions
    bool Hold = false;                            // a ticket is to satisfy the filter
    int FilterKind = 0;                           // Condition_Tag
    int FilterType = 0;                           // Condition_Type: 1, 2 or 3
    std::string Caption;                          // Condition_Caption
    int Hits = 0;                                 // tickets of the run that met the filter
    std::vector<int> ItemCodes;                   // combined: measure codes; locked: locked numbers
    std::vector<std::vector<int>> ItemGroups;     // number group per item; history: past drawings
    std::vector<std::vector<int>> ItemPositions;  // positions per item
    std::vector<std::vector<int>> ItemValues;     // allowed values or counts per item
    std::vector<int> Connector;                   // {LogicAnd}, {LogicOr} or allowed counts
};

// Connector codes, far above any count that can occur.
constexpr int LogicAnd = 1000001;  // every item (or filter)
constexpr int LogicOr = 1000000;   // at least one item (or filter)

// A fresh record with what every route sets: caption, type, kind, Hold (true only
// for the exact text "1") and Hits 0; every list empty.
TFilters_Structure NewFilterRecord(const std::string& caption, int filterType, int filterKind,
                                   std::string_view holdRemove);

// True only for the exact text "1".
bool HoldFromText(std::string_view holdRemove) noexcept;

// {LogicAnd}: satisfied == items; {LogicOr}: satisfied > 0; otherwise satisfied
// equals an entry of the list; an empty list holds never.
bool ConnectorHolds(std::span<const int> connector, int satisfied, int items) noexcept;

// A ticket meets a filter when the evaluator's result equals the filter's Hold.
inline bool FilterMet(bool result, bool hold) noexcept { return result == hold; }

// A ticket passes when its count of met filters satisfies the run's match counts.
inline bool TicketPasses(std::span<const int> matchCounts, int metFilters, int filterCount) noexcept {
    return ConnectorHolds(matchCounts, metFilters, filterCount);
}

// The measure of the picked numbers is one of the allowed values; false when the
// measure has no value for these numbers.
bool CheckMeasure(MeasureFn measure, Numbers picked, const AllowedValues& values, const MeasureContext& context);

// The context of a ticket predicate: the current HighestNumber, no partner.
MeasureContext TicketMeasureContext() noexcept;

// As CheckMeasure, with LastDrawnNumbers picked at the filter's positions as the
// partner (kinds that compare a ticket with the last drawing).
bool CheckMeasureAgainstLastDrawn(MeasureFn measure, Numbers picked, const AllowedValues& values,
                                  std::span<const int> positions);

// Predicates of kinds 1 to 21: picked numbers of one ticket, the filter's allowed values.
bool CheckOdd(Numbers picked, const AllowedValues& values);
bool CheckEven(Numbers picked, const AllowedValues& values);
bool CheckHigh(Numbers picked, const AllowedValues& values);
bool CheckLow(Numbers picked, const AllowedValues& values);
bool CheckPrime(Numbers picked, const AllowedValues& values);
bool CheckNumberSum(Numbers picked, const AllowedValues& values);
bool CheckAverageValue(Numbers picked, const AllowedValues& values);
bool CheckUnitNumberSum(Numbers picked, const AllowedValues& values);
bool CheckUnitNumberDifferentNumbers(Numbers picked, const AllowedValues& values);
bool CheckSuccessive(Numbers picked, const AllowedValues& values);
bool CheckSuccessiveGroups(Numbers picked, const AllowedValues& values);
bool CheckOddSuccessive(Numbers picked, const AllowedValues& values);
bool CheckEvenSuccessive(Numbers picked, const AllowedValues& values);
bool CheckMinimumNumber(Numbers picked, const AllowedValues& values);
bool CheckMaximumNumber(Numbers picked, const AllowedValues& values);
bool CheckFirstLastDistance(Numbers picked, const AllowedValues& values);
bool CheckMaxDistance(Numbers picked, const AllowedValues& values);
bool CheckAverageDistance(Numbers picked, const AllowedValues& values);
bool CheckDifferentDistance(Numbers picked, const AllowedValues& values);
bool CheckAC(Numbers picked, const AllowedValues& values);
// Compares with LastDrawnNumbers picked at the same positions.
bool CheckSameLastDrawn(Numbers picked, const AllowedValues& values, std::span<const int> positions);
