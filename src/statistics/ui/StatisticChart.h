#pragma once
// The line chart of a statistics page: one red series, the value written at each
// point (optional), a page of 50 points in view that the wheel or a drag scrolls.
#include "platform/ui/Chart.h"

#include <vector>

class TStatisticChart : public TChart {
    Q_OBJECT
public:
    explicit TStatisticChart(bool pointValues, QWidget* parent = nullptr);
    // The series' points replaced at once; then the first page is in view.
    void ShowPoints(const std::vector<Point>& points);
    // The first and the last point index in view (-1 when there is none).
    int FirstInView() const { return first_; }
    int LastInView() const;
    void ScrollPoints(int distance);
    static constexpr int PointsInView = 50;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ShowRange();
    int first_ = -1;
    int dragX_ = 0;
};
