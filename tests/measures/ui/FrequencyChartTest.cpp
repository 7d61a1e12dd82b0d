// The frequency routines drawing their bar and line charts, titling the grid and
// filling table tmp through the data module.
#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "measures/ui/U_statistic.h"
#include "platform/ui/Chart.h"
#include "platform/ui/DBGridEh.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Position and label of one chart point; Shown checks the colour separately, so equality leaves it
// out.
struct ShownPoint {
    double x, y;
    std::string label;
    bool operator==(const ShownPoint&) const = default;
};

class FrequencyCharts : public ProgramFolderTest {
protected:
    void SetUp() override {
        DataMod = new TDataMod;
        DataMod->DataModuleCreate();
        TADOQuery& tmp = DataMod->tmpQuery;
        tmp.SetSQL("delete from tmp");
        tmp.ExecSQL();
        tmp.SetSQL("select * from tmp");
        tmp.Open();
        tmpSource.DataSet = &tmp;
        grid.SetDataSource(&tmpSource);
        // DefaultConditionValue is shared program state; "before" shows whether a routine proposes
        // a new range.
        DefaultConditionValue = "before";
    }
    void TearDown() override {
        // The grid is detached before DataMod is deleted, since tmpSource points at DataMod's
        // tmpQuery; clearing the proposal keeps it from reaching the next test.
        grid.SetDataSource(nullptr);
        delete DataMod;
        DataMod = nullptr;
        DefaultConditionValue.clear();
    }

    static std::vector<ShownPoint> Shown(const TChart& chart) {
        std::vector<ShownPoint> points;
        for (const TChart::Point& p : chart.Points()) {
            EXPECT_EQ(p.Color, QColor(255, 0, 0)) << p.Label;
            points.push_back({p.X, p.Y, p.Label});
        }
        return points;
    }
    std::vector<std::string> FirstColumn() {
        TADOQuery& tmp = DataMod->tmpQuery;
        std::vector<std::string> texts;
        // Walks DataMod's own tmpQuery, so it moves tmp's cursor rather than reading through a
        // separate query.
        for (tmp.First(); !tmp.Eof(); tmp.Next()) texts.push_back(tmp.Fields(0).AsString());
        return texts;
    }

    TDataSource tmpSource{"tmpSource"};
    TDBGridEh grid;
};

TEST_F(FrequencyCharts, BarChartHasOneBarPerDistinctValueInTextOrder) {
    TChart chart(TChart::SeriesKind::Bar);
    // The old blue point must be gone: bars sit at x 0, 1, 2 in the text order "1", "10", "2",
    // each as high as its value's count, and the grid's first column is titled with the measure
    // name.
    chart.SetPoints({{9, 9, "old", Qt::blue}});
    BuildFrequencyTable(chart, grid, {"1", "10", "2", "10"}, "Odd", "Position: 1,2,3,4,5");
    EXPECT_EQ(Shown(chart), (std::vector<ShownPoint>{{0, 1, "1"}, {1, 2, "10"}, {2, 1, "2"}}));
    EXPECT_EQ(chart.TitleLines(), std::vector<std::string>{"Odd (Position: 1,2,3,4,5)"});
    EXPECT_EQ(DefaultConditionValue, "1-10");
    EXPECT_EQ(FirstColumn(), (std::vector<std::string>{"1", "10", "2", "Total", "Max Frequency", "Min Frequency", "Max",
                                                       "Min", "Average"}));
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Odd"));
}

TEST_F(FrequencyCharts, LineChartHasOnePointPerDrawingWithItsLabel) {
    TChart chart(TChart::SeriesKind::Line);
    // A line point's x is the drawing's index, y its value, and the label the matching entry of
    // the labels; the table under it is still sorted as text.
    BuildFrequencyTableLineChart(chart, grid, {"3", "0", "5"}, {"1/2/2014", "1/5/2014", "1/9/2014"}, "Sum",
                                 "Position: 1,2");
    EXPECT_EQ(Shown(chart), (std::vector<ShownPoint>{{0, 3, "1/2/2014"}, {1, 0, "1/5/2014"}, {2, 5, "1/9/2014"}}));
    EXPECT_EQ(chart.TitleLines(), std::vector<std::string>{"Sum (Position: 1,2)"});
    EXPECT_EQ(DefaultConditionValue, "0-5");
    // the same table as the bar chart's
    EXPECT_EQ(FirstColumn(), (std::vector<std::string>{"0", "3", "5", "Total", "Max Frequency", "Min Frequency", "Max",
                                                       "Min", "Average"}));

    // one value fewer than labels (a measure comparing neighbouring drawings)
    BuildFrequencyTableLineChart(chart, grid, {"2", "4"}, {"a", "b", "c"}, "Same Last Drawn", "Position: ");
    EXPECT_EQ(Shown(chart), (std::vector<ShownPoint>{{0, 2, "a"}, {1, 4, "b"}}));
    EXPECT_EQ(chart.TitleLines(), std::vector<std::string>{"Same Last Drawn (Position: )"});
}

TEST_F(FrequencyCharts, NoValuesLeaveAnEmptyTitledChartAndKeepTheProposal) {
    TChart chart(TChart::SeriesKind::Bar);
    chart.SetPoints({{0, 3, "3", Qt::red}});
    // The earlier point is cleared and the title set even though nothing is drawn.
    BuildFrequencyTable(chart, grid, {}, "AC", "Position: 1");
    EXPECT_TRUE(chart.Points().empty());
    EXPECT_EQ(chart.TitleLines(), std::vector<std::string>{"AC (Position: 1)"});
    EXPECT_EQ(FirstColumn(), std::vector<std::string>{"Total"});
    EXPECT_EQ(DefaultConditionValue, "before");
}

TEST_F(FrequencyCharts, MoreValuesThanLabelsStopAtTheFirstValueWithoutOne) {
    TChart chart(TChart::SeriesKind::Line);
    // The second value has no label: the throw comes after the first point is drawn and before any
    // proposal is written.
    EXPECT_THROW(BuildFrequencyTableLineChart(chart, grid, {"1", "2"}, {"a"}, "Odd", "Position: 1"), std::out_of_range);
    EXPECT_EQ(chart.Points().size(), 1u);
    EXPECT_EQ(DefaultConditionValue, "before");
}

}  // namespace
