/*
 * Sets up the chart's line series in red with its points shown. When pointValues is set, each
 * point is labelled with its y value, and the view shows PointsPerView points at a time.
 */
#include "statistics/ui/StatisticChart.h"

#include <QLineSeries>

TStatisticChart::TStatisticChart(bool pointValues, QWidget* parent) : TChart(SeriesKind::Line, parent) {
    setToolTip(QStringLiteral("Chart"));
    // The cast yields null when the first series is missing or is not a line series, and the
    // series is then left as it is.
    if (auto* line = qobject_cast<QLineSeries*>(chart()->series().value(0))) {
        line->setColor(Qt::red);
        line->setPointsVisible(true);
        line->setPointLabelsVisible(pointValues);
        line->setPointLabelsFormat(QStringLiteral("@yPoint"));
        line->setPointLabelsClipping(true);
    }
    SetPointsInView(PointsPerView);
}
