/*
 * Fills a chart and the scratch-query grid with the frequency view of one measure's values. Both
 * builders fetch the scratch query first, draw red points, title the chart, write the rows through
 * WriteFrequencyRows, which also stores the proposed condition in the shared
 * DefaultConditionValue, and last retitle the grid's first column.
 */
#include "measures/ui/U_statistic.h"

#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "measures/FrequencyTable.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "platform/ui/Chart.h"
#include "platform/ui/DBGridEh.h"

#include <stdexcept>

namespace {

const QColor PureRed(255, 0, 0);

// Raises before any chart or table is touched when the data module is absent.
TADOQuery& TmpQuery() {
    if (!DataMod) throw EDatabaseError("The data module does not exist");
    return DataMod->tmpQuery;
}

void TitleChart(TChart& chart, const std::string& title, const std::string& positionsText) {
    chart.TitleClear();
    chart.TitleAdd(title + " (" + positionsText + ")");
}

void TitleFirstColumn(TDBGridEh& grid, const std::string& title) {
    if (grid.Model() && grid.Model()->columnCount() > 0) grid.SetColumnTitle(grid.Model()->FieldName(0), title);
}

}  // namespace

// Point x is the index among the distinct texts, in byte order, and y their frequency.
void BuildFrequencyTable(TChart& chart, TDBGridEh& grid, ValueTexts values, const std::string& title,
                         const std::string& positionsText) {
    TADOQuery& tmp = TmpQuery();
    std::vector<TChart::Point> points;
    for (const DistinctValue& entry : DistinctValues(values))
        points.push_back(
            {static_cast<double>(points.size()), static_cast<double>(entry.Frequency), entry.Text, PureRed});
    chart.SetPoints(points);
    TitleChart(chart, title, positionsText);
    WriteFrequencyRows(tmp, values, DefaultConditionValue);
    TitleFirstColumn(grid, title);
}

// One point per value in list order at StrToIntDef, so a non-integer value plots as 0 yet still
// makes WriteFrequencyRows raise; extra labels are ignored.
void BuildFrequencyTableLineChart(TChart& chart, TDBGridEh& grid, ValueTexts values, ValueTexts labels,
                                  const std::string& title, const std::string& positionsText) {
    TADOQuery& tmp = TmpQuery();
    std::vector<TChart::Point> points;
    points.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        // When labels run out, the titles and the table are left untouched.
        if (i >= labels.size()) {
            chart.SetPoints(points);  // the points before the value without a label stay drawn
            throw std::out_of_range("List index out of bounds");
        }
        points.push_back({static_cast<double>(i), static_cast<double>(StrToIntDef(values[i], 0)), labels[i], PureRed});
    }
    chart.SetPoints(points);
    TitleChart(chart, title, positionsText);
    WriteFrequencyRows(tmp, values, DefaultConditionValue);
    TitleFirstColumn(grid, title);
}
