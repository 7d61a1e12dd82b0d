#pragma once
// The value distribution of one condition measure over a range of drawings, as
// a chart and as the rows of table tmp (layout in measures/FrequencyTable.h),
// with the proposed condition in DefaultConditionValue. Both routines expect
// the data module's tmpQuery open on the empty table tmp.
#include "measures/ConditionCalculator.h"

#include <string>

class TChart;
class TDBGridEh;

// One red bar per distinct value (in ascending text order), its height the
// value's count; the chart titled "title (positionsText)"; the grid's first
// column titled title.
void BuildFrequencyTable(TChart& chart, TDBGridEh& grid, ValueTexts values, const std::string& title,
                         const std::string& positionsText);

// The same table, with one red point per drawing instead: x its index, y its
// value (0 when the text is no integer), labelled with the drawing's label.
// Labels beyond the values are not used; a value without a label raises
// std::out_of_range, leaving the points drawn before it.
void BuildFrequencyTableLineChart(TChart& chart, TDBGridEh& grid, ValueTexts values, ValueTexts labels,
                                  const std::string& title, const std::string& positionsText);
