// The one-series chart: a series set at once and laid out once, its pages and
// its panned view, the labels under a line and the whole-number value axis.
#include "platform/ui/Chart.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

std::vector<TChart::Point> Dated(int count) {
    std::vector<TChart::Point> points;
    for (int i = 0; i < count; ++i)
        points.push_back(
            {static_cast<double>(i), static_cast<double>(i % 7),
             std::to_string(i % 12 + 1) + "/" + std::to_string(i % 28 + 1) + "/" + std::to_string(2000 + i / 336),
             Qt::red});
    return points;
}

// The texts the value axis writes: one per tick from its minimum to its maximum.
std::vector<std::string> ValueLabels(const TChart& chart) {
    auto* axis = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).first());
    std::vector<std::string> labels;
    EXPECT_EQ(axis->tickType(), QValueAxis::TicksDynamic);
    for (double v = axis->min(); v <= axis->max() + 1e-9; v += axis->tickInterval())
        labels.push_back(
            QString::asprintf(axis->labelFormat().toLatin1().constData(), static_cast<int>(v)).toStdString() +
            (v == std::floor(v) ? "" : " (not whole)"));
    return labels;
}

TEST(TChart, ASeriesOfTwoThousandPointsIsLaidOutOnce) {
    for (TChart::SeriesKind kind : {TChart::SeriesKind::Line, TChart::SeriesKind::Bar}) {
        TChart chart(kind);
        chart.SetPointsInView(50);
        const int before = chart.Layouts();
        chart.SetPoints(Dated(2000));
        EXPECT_EQ(chart.Layouts(), before + 1);
        // panning and paging move the range on show, they lay nothing out again
        chart.ScrollPoints(1000);
        EXPECT_EQ(chart.FirstInView(), 1000);
        EXPECT_EQ(chart.LastInView(), 1049);
        chart.SetPointsInView(0);
        chart.SetMaxPointsPerPage(50);
        chart.NextPage();
        EXPECT_EQ(chart.ShownPoints().front().X, 50);
        EXPECT_EQ(chart.Layouts(), before + 1);
        chart.SeriesClear();
        EXPECT_EQ(chart.Layouts(), before + 2);
        EXPECT_EQ(chart.FirstInView(), -1);
    }
}

TEST(TChart, SetPointsReplacesTheSeriesAndKeepsRepeatedLabelsApart) {
    const std::vector<TChart::Point> points = {
        {0, 3, "1/1/2020", Qt::red}, {2, 5, "1/2/2020", Qt::red}, {3, 0, "1/2/2020", Qt::red}};
    TChart line(TChart::SeriesKind::Line);
    line.SetPoints({{9, 9, "old", Qt::blue}});
    line.SetPoints(points);
    ASSERT_EQ(line.Points().size(), 3u);
    EXPECT_EQ(line.Points()[1].X, 2);
    auto* series = qobject_cast<QLineSeries*>(line.chart()->series().first());
    ASSERT_EQ(series->count(), 3);
    EXPECT_EQ(series->at(1), QPointF(1, 5));
    EXPECT_EQ(line.AxisLabels(), (QStringList{"1/1/2020", "1/2/2020", "1/2/2020"}));

    TChart bars(TChart::SeriesKind::Bar);
    bars.SetPoints(points);
    auto* axis = qobject_cast<QBarCategoryAxis*>(bars.chart()->axes(Qt::Horizontal).first());
    EXPECT_EQ(axis->count(), 3);  // a repeated label still gets a category of its own
}

// Many dates under a line: only as many labels as fit side by side, none cut
// short, on round steps, and they follow the view.
TEST(TChart, LineLabelsAreThinnedToWhatFits) {
    TChart chart(TChart::SeriesKind::Line);
    chart.resize(800, 300);
    chart.SetPointsInView(50);
    chart.SetPoints(Dated(2000));
    chart.show();
    QApplication::processEvents();
    EXPECT_GT(chart.LabelStep(), 1);
    const QStringList labels = chart.AxisLabels();
    EXPECT_LE(labels.size(), 50 / chart.LabelStep() + 1);
    EXPECT_EQ(labels.front(), "1/1/2000");
    auto* axis = qobject_cast<QCategoryAxis*>(chart.chart()->axes(Qt::Horizontal).first());
    EXPECT_FALSE(axis->labelsTruncated());

    chart.ScrollPoints(100);
    QApplication::processEvents();
    EXPECT_EQ(chart.AxisLabels().front(), QString::fromStdString(Dated(101)[100].Label));
    EXPECT_FALSE(axis->labelsTruncated());

    // a few points get a label each
    chart.SetPoints(Dated(5));
    QApplication::processEvents();
    EXPECT_EQ(chart.LabelStep(), 1);
    EXPECT_EQ(chart.AxisLabels().size(), 5);
    EXPECT_FALSE(axis->labelsTruncated());
}

TEST(TChart, ValueAxisLabelsWholeNumbersOnce) {
    const struct {
        std::vector<double> values;
        std::vector<std::string> labels;
    } cases[] = {
        {{0, 1, 2, 1}, {"0", "1", "2", "3"}},
        {{}, {"0", "1", "2"}},
        {{0, 0, 0}, {"0", "1", "2"}},
        {{5}, {"0", "1", "2", "3", "4", "5", "6"}},
        {{-2, 3}, {"-2", "-1", "0", "1", "2", "3", "4"}},
        {{40, 180}, {"0", "50", "100", "150", "200"}},
    };
    for (TChart::SeriesKind kind : {TChart::SeriesKind::Line, TChart::SeriesKind::Bar}) {
        TChart chart(kind);
        for (const auto& c : cases) {
            std::vector<TChart::Point> points;
            for (double v : c.values) points.push_back({0, v, std::to_string(points.size()), Qt::red});
            chart.SetPoints(points);
            EXPECT_EQ(ValueLabels(chart), c.labels) << c.values.size();
        }
    }
}

}  // namespace
