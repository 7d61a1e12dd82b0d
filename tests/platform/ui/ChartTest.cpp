// The one-series chart: points set one by one or all at once.
#include "platform/ui/Chart.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QLineSeries>

#include <gtest/gtest.h>

namespace {

TEST(TChart, SetPointsEqualsAddingThemOneByOne) {
    const std::vector<TChart::Point> points = {
        {0, 3, "1/1/2020", Qt::red}, {2, 5, "1/2/2020", Qt::red}, {3, 0, "1/2/2020", Qt::red}};
    TChart added(TChart::SeriesKind::Line);
    for (const auto& p : points) added.AddPoint(p.X, p.Y, p.Label, p.Color);
    TChart set(TChart::SeriesKind::Line);
    set.AddPoint(9, 9, "old", Qt::blue);  // replaced
    set.SetPoints(points);
    for (TChart* chart : {&added, &set}) {
        ASSERT_EQ(chart->Points().size(), 3u);
        EXPECT_EQ(chart->Points()[1].X, 2);
        EXPECT_EQ(chart->Points()[2].Label, "1/2/2020");
        auto* axis = qobject_cast<QBarCategoryAxis*>(chart->chart()->axes(Qt::Horizontal).first());
        // A repeated label still gets a category of its own.
        EXPECT_EQ(axis->count(), 3);
        auto* line = qobject_cast<QLineSeries*>(chart->chart()->series().first());
        ASSERT_EQ(line->count(), 3);
        EXPECT_EQ(line->at(1), QPointF(1, 5));
    }
}

}  // namespace
