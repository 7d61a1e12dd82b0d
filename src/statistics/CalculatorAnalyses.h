#pragma once
// The pages of the statistics window that lay the condition calculators side by
// side: Base and Units Number. Each calculator runs once over the numbers texts
// of the whole range and the ticked positions; its values go into one field, the
// comparing calculators' with the row before shifted one row down and "0" in the
// first row. A drawing with too few picked numbers for a measure shows "0".
// Raises the conversion error of a numbers text that is no number list.
#include "statistics/AnalysisPage.h"

#include <vector>

// Base (table ComprehensiveAnalyze): fields 2 to 27 the measures of the filter
// kinds 1 to 21 and 41 to 45.
AnalysisPage AnalyzeComprehensive(const DrawingRange& range, const std::vector<int>& positions);

// Units Number (table UnitsNumbers): fields 2 to 11 the count of each digit 0 to 9
// in the two-digit texts, 12 to 21 the numbers ending in each digit, 22 to 37 the
// sixteen unit-digit measures.
AnalysisPage AnalyzeUnitsNumbers(const DrawingRange& range, const std::vector<int>& positions);
