#include "statistics/ui/StatisticChart.h"

#include <QBarCategoryAxis>
#include <QLineSeries>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

TStatisticChart::TStatisticChart(bool pointValues, QWidget* parent) : TChart(SeriesKind::Line, parent) {
    setToolTip(QStringLiteral("Chart"));
    if (auto* line = qobject_cast<QLineSeries*>(chart()->series().value(0))) {
        line->setColor(Qt::red);
        line->setPointsVisible(true);
        line->setPointLabelsVisible(pointValues);
        line->setPointLabelsFormat(QStringLiteral("@yPoint"));
        line->setPointLabelsClipping(true);
    }
    const auto axes = chart()->axes(Qt::Horizontal);
    if (auto* categories = axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(axes.first())) {
        // Drawing labels stand upright, so that fifty of them fit side by side.
        categories->setLabelsAngle(-90);
        QFont small = categories->labelsFont();
        small.setPointSize(7);
        categories->setLabelsFont(small);
    }
}

void TStatisticChart::ShowPoints(const std::vector<Point>& points) {
    setUpdatesEnabled(false);
    SetPoints(points);
    first_ = points.empty() ? -1 : 0;
    ShowRange();
    setUpdatesEnabled(true);
}

int TStatisticChart::LastInView() const {
    if (first_ < 0) return -1;
    return std::min<int>(first_ + PointsInView, static_cast<int>(Points().size())) - 1;
}

void TStatisticChart::ScrollPoints(int distance) {
    if (first_ < 0) return;
    const int count = static_cast<int>(Points().size());
    first_ = std::clamp(first_ + distance, 0, std::max(0, count - PointsInView));
    ShowRange();
}

void TStatisticChart::ShowRange() {
    auto axes = chart()->axes(Qt::Horizontal);
    auto* categories = axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(axes.first());
    if (!categories || first_ < 0 || categories->count() == 0) return;
    categories->setRange(categories->at(first_), categories->at(LastInView()));
}

void TStatisticChart::wheelEvent(QWheelEvent* event) {
    const int steps = event->angleDelta().y() / 120 + event->angleDelta().x() / 120;
    ScrollPoints(-steps * 5);
    event->accept();
}

void TStatisticChart::mousePressEvent(QMouseEvent* event) {
    dragX_ = static_cast<int>(event->position().x());
    TChart::mousePressEvent(event);
}

void TStatisticChart::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        const int x = static_cast<int>(event->position().x());
        const double width = chart()->plotArea().width();
        const double perPoint = width / PointsInView;
        if (perPoint > 0 && std::abs(x - dragX_) >= perPoint) {
            ScrollPoints(-static_cast<int>((x - dragX_) / perPoint));
            dragX_ = x;
        }
    }
    TChart::mouseMoveEvent(event);
}
