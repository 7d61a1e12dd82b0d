#include "platform/ui/Chart.h"

#include "platform/ui/QtText.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

TChart::TChart(SeriesKind kind, QWidget* parent) : QChartView(parent), kind_(kind) {
    auto* chart = new QChart;
    chart->legend()->hide();
    setChart(chart);  // the view owns the chart
    setRenderHint(QPainter::Antialiasing);

    categories_ = new QBarCategoryAxis;
    values_ = new QValueAxis;
    values_->setLabelFormat("%d");
    chart->addAxis(categories_, Qt::AlignBottom);
    chart->addAxis(values_, Qt::AlignLeft);
    QAbstractSeries* series = nullptr;
    if (kind_ == SeriesKind::Bar) {
        auto* barSeries = new QBarSeries;
        bars_ = new QBarSet(QString());
        barSeries->append(bars_);
        series = barSeries;
    } else {
        line_ = new QLineSeries;
        line_->setPointsVisible(true);
        series = line_;
    }
    chart->addSeries(series);
    series->attachAxis(categories_);
    series->attachAxis(values_);
    FitValueAxis();
}

void TChart::SeriesClear() {
    points_.clear();
    if (bars_) bars_->remove(0, bars_->count());
    if (line_) line_->clear();
    categories_->clear();
    FitValueAxis();
}

void TChart::AddPoint(double x, double y, const std::string& label, const QColor& color) {
    points_.push_back({x, y, label, color});
    // Two points may share a label; the axis needs distinct categories.
    QString category = ToQ(label);
    while (categories_->categories().contains(category)) category += QLatin1Char(' ');
    categories_->append(category);
    if (bars_) {
        bars_->append(y);
        bars_->setColor(color);
        bars_->setBorderColor(color);
    } else {
        line_->append(static_cast<double>(points_.size() - 1), y);
        line_->setColor(color);
    }
    FitValueAxis();
}

void TChart::FitValueAxis() {
    double top = 1;
    double bottom = 0;
    for (const Point& point : points_) {
        top = std::max(top, point.Y);
        bottom = std::min(bottom, point.Y);
    }
    values_->setRange(bottom, std::ceil(top * 1.1));
    values_->applyNiceNumbers();
}

void TChart::TitleClear() {
    titleLines_.clear();
    ShowTitle();
}

void TChart::TitleAdd(const std::string& line) {
    titleLines_.push_back(line);
    ShowTitle();
}

void TChart::ShowTitle() {
    QStringList lines;
    for (const std::string& line : titleLines_) lines << ToQ(line);
    chart()->setTitle(lines.join(QLatin1Char('\n')));
}
