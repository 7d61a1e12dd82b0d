#pragma once
// A chart with one series of points, bars or a line, over Qt Charts: each point
// has an x, a y, a label shown under it on the horizontal axis, and a colour; the
// title is a list of lines. The points are kept here too, so that callers and
// tests read back what the chart holds.
//
// A series is set in one call and laid out once, however many points it has.
// The chart then shows all its points, or a part of them: pages of a fixed
// number of points (MaxPointsPerPage, pages counted from 1, moved by the
// caller), or a view of a fixed number of points that the wheel or a drag pans
// sideways (PointsInView). Paging and panning only move the visible range.
//
// Both kinds label as many points as fit side by side under the plot (every
// point, every second, fifth, tenth ...), lying or standing upright as the axis
// is turned, so that no label is cut short; the value axis labels whole
// numbers, each once. Only the points on show are drawn, and a value mark
// written at a point stays whole inside the plot.
#include <QChartView>
#include <QColor>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

class QBarSet;
class QCategoryAxis;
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

    // The series replaced by these points at once (the colour of the series is
    // the last point's); paging and panning start again at the first point.
    void SetPoints(const std::vector<Point>& points);
    void SeriesClear() { SetPoints({}); }
    const std::vector<Point>& Points() const { return points_; }
    // How many times a series was laid out: one per SetPoints.
    int Layouts() const { return layouts_; }

    // The title lines.
    void TitleClear();
    void TitleAdd(const std::string& line);
    const std::vector<std::string>& TitleLines() const { return titleLines_; }

    // Paging: 0 (the default) shows every point.
    void SetMaxPointsPerPage(int count);
    int MaxPointsPerPage() const { return perPage_; }
    int Page() const { return page_; }
    int NumPages() const;
    void PreviousPage();  // nothing on page 1
    void NextPage();      // nothing on the last page

    // Panning: 0 (the default) shows every point; otherwise `count` points at a
    // time, from the first, moved by ScrollPoints, the wheel or a drag.
    void SetPointsInView(int count);
    int PointsInView() const { return inView_; }
    // The first and the last point index on show (-1 when there is none).
    int FirstInView() const;
    int LastInView() const;
    void ScrollPoints(int distance);

    // The points on show (the page's or the view's).
    std::vector<Point> ShownPoints() const;
    // The labels written under the points on show, in order, and the step
    // between labelled points.
    QStringList AxisLabels() const;
    int LabelStep() const { return labelStep_; }

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ShowTitle();
    void ShowRange();  // axes for the points on show
    void FitValueAxis();
    void LabelPoints();
    // The plot's width in pixels (a guess until the chart is laid out).
    double PlotWidth() const;
    // A label's width along the axis, lying or standing upright.
    double LabelExtent(const QString& label) const;
    // The smallest round step between labelled points at which the labels of
    // the points from first to last fit side by side.
    int LabelStepFor(int first, int last, double plotWidth) const;
    // How far, in points, the first and the last point on show stand in from
    // the plot's left and right edges.
    std::pair<double, double> EdgeRoom(int first, int last, double plotWidth) const;

    SeriesKind kind_;
    QBarSet* bars_ = nullptr;
    QLineSeries* line_ = nullptr;
    QCategoryAxis* labels_ = nullptr;
    QValueAxis* values_ = nullptr;
    std::vector<Point> points_;
    std::vector<std::string> titleLines_;
    int perPage_ = 0;
    int page_ = 1;
    int inView_ = 0;
    int first_ = 0;  // first point in view while panning
    int layouts_ = 0;
    int labelStep_ = 1;
    int dragX_ = 0;
};
