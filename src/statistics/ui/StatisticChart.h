#pragma once
// The line chart of a statistics page: one red series, the value written at each
// point (optional), a view of 50 points that the wheel or a drag pans sideways.
#include "platform/ui/Chart.h"

#include <vector>

class TStatisticChart : public TChart {
    Q_OBJECT
public:
    explicit TStatisticChart(bool pointValues, QWidget* parent = nullptr);

    static constexpr int PointsPerView = 50;
};
