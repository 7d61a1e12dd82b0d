#pragma once
// The combined filters: kind 22 "Adv Number Count", 23 "Adv Number Sum" and 24
// "Successive Number Filter". Each item is a small simple filter (a measure named
// by the item's code, its own positions, its allowed values); the connector says
// how many items a ticket must meet. The record's lists are prepared once per
// run; evaluating a ticket then allocates nothing.
#include "filters/engine/AllowedValues.h"
#include "filters/engine/U_filters.h"

#include <cstdint>
#include <vector>

// The measures only items use, as predicates of the picked numbers. The high
// threshold is HighestNumber / 2 + 1, read at every call.
bool CheckHighNumbersSum(Numbers picked, const AllowedValues& values);
bool CheckLowNumbersSum(Numbers picked, const AllowedValues& values);
bool CheckOddNumbersSum(Numbers picked, const AllowedValues& values);
bool CheckEvenNumbersSum(Numbers picked, const AllowedValues& values);
bool CheckPrimeSum(Numbers picked, const AllowedValues& values);
// How many runs of successive numbers have exactly 2, 3, 4, 5 numbers.
bool CheckSuccessive2(Numbers picked, const AllowedValues& values);
bool CheckSuccessive3(Numbers picked, const AllowedValues& values);
bool CheckSuccessive4(Numbers picked, const AllowedValues& values);
bool CheckSuccessive5(Numbers picked, const AllowedValues& values);

// The measure of an item of the kind (22, 23, 24) with the code (its name's place
// in the kind's list, from 1); nullptr for a code the kind does not have.
MeasureFn ItemMeasure(int kind, int code);

struct CombinedItem {
    MeasureFn Measure = nullptr;
    std::vector<int> Positions;
    std::size_t Leading = SIZE_MAX;  // LeadingPositionCount of Positions
    AllowedValues Values;
};

struct CombinedFilter {
    std::vector<CombinedItem> Items;
    std::vector<int> Connector;
};

// From the record's FilterKind, ItemCodes, ItemPositions, ItemValues and
// Connector. Raises Exception when the three item lists differ in length or a
// code is none of the kind's.
CombinedFilter PrepareCombinedFilter(const TFilters_Structure& record);

// Every item is evaluated on the ticket's numbers at its positions; the connector
// rule over the met items gives the result. The three kinds differ only in the
// measures their codes name, which the preparation has looked up.
bool EvalAdvNumberCount(Numbers ticket, const CombinedFilter& filter);
bool EvalAdvNumberSum(Numbers ticket, const CombinedFilter& filter);
bool EvalSuccessiveNumberFilter(Numbers ticket, const CombinedFilter& filter);
