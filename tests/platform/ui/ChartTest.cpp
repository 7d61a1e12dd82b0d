// The one-series chart: a series set at once and laid out once, its pages and
// its panned view, the labels under a line and the whole-number value axis.
#include "platform/ui/Chart.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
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

// The texts the chart shows whole: visible, and inside the chart.
QStringList ShownTexts(const TChart& chart) {
    QStringList texts;
    const QRectF whole = chart.chart()->rect();
    for (QGraphicsItem* item : chart.scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text && text->isVisible() && whole.contains(text->sceneBoundingRect()))
            texts << text->toPlainText().trimmed();
    }
    return texts;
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
    // a repeated label still gets a category of its own
    EXPECT_EQ(bars.AxisLabels(), (QStringList{"1/1/2020", "1/2/2020", "1/2/2020"}));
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

// The labels under 25, 50 and 1,390 drawings: upright under the Filters
// Assistant's bars and line (50 points a page) at the size its chart has in a
// 1024-wide window, lying under a statistics line (a view of 50 points) as wide
// as that window gives it. Every label chosen is shown whole, and as many as
// fit: no more thinning than the width asks for.
TEST(TChart, AxisLabelsChosenOverTwentyFiveFiftyAndThirteenHundredNinetyPointsReadWhole) {
    const struct {
        TChart::SeriesKind kind;
        int angle;
        QSize size;
        bool paged;
        int leastLabels;  // of 25 points; 50 and more show at least as many
    } cases[] = {
        {TChart::SeriesKind::Line, -90, {624, 490}, true, 5},
        {TChart::SeriesKind::Bar, -90, {624, 490}, true, 5},
        {TChart::SeriesKind::Line, 0, {883, 258}, false, 4},
        {TChart::SeriesKind::Line, -90, {1800, 490}, true, 25},
    };
    for (const auto& c : cases)
        for (int count : {25, 50, 1390}) {
            SCOPED_TRACE(::testing::Message() << (c.kind == TChart::SeriesKind::Bar ? "bars" : "line") << " angle "
                                              << c.angle << " width " << c.size.width() << ", " << count << " points");
            TChart chart(c.kind);
            auto* axis = qobject_cast<QCategoryAxis*>(chart.chart()->axes(Qt::Horizontal).first());
            axis->setLabelsAngle(c.angle);
            chart.resize(c.size);
            if (c.paged)
                chart.SetMaxPointsPerPage(50);
            else
                chart.SetPointsInView(50);
            chart.SetPoints(Dated(count));
            chart.show();
            QApplication::processEvents();

            const QStringList labels = chart.AxisLabels();
            EXPECT_FALSE(axis->labelsTruncated());
            EXPECT_GE(labels.size(), c.leastLabels);
            const QStringList shown = ShownTexts(chart);
            for (const QString& label : labels) EXPECT_TRUE(shown.contains(label)) << label.toStdString();
            EXPECT_EQ(labels.front(), QString::fromStdString(Dated(1)[0].Label));
        }
}

// A value mark over the first and the last point on show is whole inside the
// plot, on every page, and the line holds only the points on show, so no mark
// or stub of line of a neighbour on another page shows at an edge; the mark
// over the highest point stays under the plot's top.
TEST(TChart, ValueMarksStayInsideThePlotAndOnlyThePointsOnShowAreDrawn) {
    TChart chart(TChart::SeriesKind::Line);
    auto* line = qobject_cast<QLineSeries*>(chart.chart()->series().first());
    line->setPointLabelsFormat(QStringLiteral("@yPoint"));
    line->setPointLabelsVisible(true);
    chart.resize(624, 490);
    chart.SetMaxPointsPerPage(50);
    std::vector<TChart::Point> points = Dated(120);
    for (size_t i = 0; i < points.size(); ++i) points[i].Y = i % 50 == 0 ? 188 : i % 50 == 49 ? 196 : 150;
    chart.SetPoints(points);
    chart.show();
    const double half = QFontMetricsF(line->pointLabelsFont()).horizontalAdvance(QStringLiteral("188")) / 2;
    for (int page = 1; page <= 3; ++page, chart.NextPage()) {
        QApplication::processEvents();
        const int first = (page - 1) * 50;
        const int shown = page < 3 ? 50 : 20;
        ASSERT_EQ(line->count(), shown) << page;
        EXPECT_EQ(line->at(0).x(), first);
        const QRectF plot = chart.chart()->plotArea();
        const QPointF left = chart.chart()->mapToPosition(line->at(0), line);
        const QPointF right = chart.chart()->mapToPosition(line->at(shown - 1), line);
        EXPECT_GE(left.x() - plot.left(), half) << page;
        EXPECT_GE(plot.right() - right.x(), half) << page;
    }

    // and the mark over the highest point stays under the top of a low plot
    for (size_t i = 0; i < points.size(); ++i) points[i].Y = static_cast<double>(i % 10 * 5);
    chart.resize(624, 200);
    chart.SetPoints(points);
    QApplication::processEvents();
    const QPointF highest = chart.chart()->mapToPosition(QPointF(9, 45), line);
    EXPECT_GE(highest.y() - chart.chart()->plotArea().top(), QFontMetricsF(line->pointLabelsFont()).height());
}

}  // namespace
