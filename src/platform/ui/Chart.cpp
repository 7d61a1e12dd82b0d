#include "platform/ui/Chart.h"

#include "platform/ui/QtText.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QSet>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

// The chart goes to the view's constructor: the view owns it. A view made
// without one makes a chart of its own, which setChart() would then orphan.
TChart::TChart(SeriesKind kind, QWidget* parent) : QChartView(new QChart, parent), kind_(kind) {
    QChart* chart = this->chart();
    chart->legend()->hide();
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
    page_ = 1;
    ShowPage();
}

void TChart::AddPoint(double x, double y, const std::string& label, const QColor& color) {
    points_.push_back({x, y, label, color});
    if (!OnPage(points_.size() - 1)) return;
    AppendShown(points_.back());
    FitValueAxis();
}

bool TChart::OnPage(std::size_t index) const {
    if (perPage_ <= 0) return true;
    const std::size_t first = static_cast<std::size_t>(page_ - 1) * perPage_;
    return index >= first && index < first + perPage_;
}

void TChart::AppendShown(const Point& point) {
    // Two points may share a label; the axis needs distinct categories.
    QString category = ToQ(point.Label);
    while (categoryList_.contains(category)) category += QLatin1Char(' ');
    categoryList_.append(category);
    categories_->append(category);
    if (bars_) {
        bars_->append(point.Y);
        bars_->setColor(point.Color);
        bars_->setBorderColor(point.Color);
    } else {
        line_->append(static_cast<double>(shown_), point.Y);
        line_->setColor(point.Color);
    }
    ++shown_;
}

void TChart::ShowPage() {
    if (bars_) bars_->remove(0, bars_->count());
    if (line_) line_->clear();
    categories_->clear();
    categoryList_.clear();
    shown_ = 0;
    for (std::size_t i = 0; i < points_.size(); ++i)
        if (OnPage(i)) AppendShown(points_[i]);
    FitValueAxis();
}

void TChart::SetMaxPointsPerPage(int count) {
    perPage_ = count > 0 ? count : 0;
    page_ = 1;
    ShowPage();
}

int TChart::NumPages() const {
    if (perPage_ <= 0 || points_.empty()) return 1;
    return static_cast<int>((points_.size() + perPage_ - 1) / perPage_);
}

void TChart::PreviousPage() {
    if (perPage_ <= 0 || page_ <= 1) return;
    --page_;
    ShowPage();
}

void TChart::NextPage() {
    if (perPage_ <= 0 || page_ >= NumPages()) return;
    ++page_;
    ShowPage();
}

std::vector<TChart::Point> TChart::ShownPoints() const {
    std::vector<Point> shown;
    for (std::size_t i = 0; i < points_.size(); ++i)
        if (OnPage(i)) shown.push_back(points_[i]);
    return shown;
}

void TChart::SetPoints(const std::vector<Point>& points) {
    SeriesClear();
    points_ = points;
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(points.size()));
    QSet<QString> taken;
    for (const Point& point : points) {
        QString category = ToQ(point.Label);
        while (taken.contains(category)) category += QLatin1Char(' ');
        taken.insert(category);
        labels << category;
    }
    if (bars_) {
        QList<qreal> values;
        values.reserve(labels.size());
        for (const Point& point : points) values << point.Y;
        bars_->append(values);
        if (!points.empty()) {
            bars_->setColor(points.back().Color);
            bars_->setBorderColor(points.back().Color);
        }
    } else {
        QList<QPointF> line;
        line.reserve(labels.size());
        for (size_t i = 0; i < points.size(); ++i) line << QPointF(static_cast<double>(i), points[i].Y);
        line_->replace(line);
        if (!points.empty()) line_->setColor(points.back().Color);
    }
    categories_->append(labels);
    FitValueAxis();
}

void TChart::FitValueAxis() {
    double top = 1;
    double bottom = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (!OnPage(i)) continue;
        top = std::max(top, points_[i].Y);
        bottom = std::min(bottom, points_[i].Y);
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
