#pragma once
// A chart with one series of points, bars or a line, over Qt Charts: each point
// has an x, a y, a label shown under it on the category axis, and a colour; the
// title is a list of lines. The points are kept here too, so that callers and
// tests read back what the chart shows.
#include <QChartView>
#include <QColor>

#include <string>
#include <vector>

class QAbstractSeries;
class QBarCategoryAxis;
class QBarSet;
class QLineSeries;
class QValueAxis;

class TChart : public QChartView {
    Q_OBJECT
public:
    enum class SeriesKind { Bar, Line };
    explicit TChart(SeriesKind kind, QWidget* parent = nullptr);

    struct Point {
        double X = 0;
        double Y = 0;
        std::string Label;
        QColor Color;
    };

    SeriesKind Kind() const { return kind_; }

    // The first series: cleared, then filled point by point.
    void SeriesClear();
    void AddPoint(double x, double y, const std::string& label, const QColor& color);
    const std::vector<Point>& Points() const { return points_; }

    // The title lines.
    void TitleClear();
    void TitleAdd(const std::string& line);
    const std::vector<std::string>& TitleLines() const { return titleLines_; }

private:
    void ShowTitle();
    void FitValueAxis();

    SeriesKind kind_;
    QBarSet* bars_ = nullptr;
    QLineSeries* line_ = nullptr;
    QBarCategoryAxis* categories_ = nullptr;
    QValueAxis* values_ = nullptr;
    std::vector<Point> points_;
    std::vector<std::string> titleLines_;
};
