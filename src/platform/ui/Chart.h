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
// The line chart labels as many points as fit side by side (every point, every
// second, fifth, tenth ...), so that no label is cut short; the value axis
// labels whole numbers, each once.
#include <QChartView>
#include <QColor>
#include <QStringList>

#include <string>
#include <vector>

class QBarCategoryAxis;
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
    // The labels written under a line chart's points on show, in order, and
    // the step between labelled points.
    QStringList AxisLabels() const;
    int LabelStep() const { return labelStep_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ShowTitle();
    void ShowRange();  // axes for the points on show
    void FitValueAxis();
    void LabelPoints(int first, int last);

    SeriesKind kind_;
    QBarSet* bars_ = nullptr;
    QLineSeries* line_ = nullptr;
    QBarCategoryAxis* categories_ = nullptr;  // bar charts
    QCategoryAxis* labels_ = nullptr;         // line charts
    QValueAxis* values_ = nullptr;
    std::vector<Point> points_;
    QStringList categoryList_;  // bar charts: one distinct category per point
    std::vector<std::string> titleLines_;
    int perPage_ = 0;
    int page_ = 1;
    int inView_ = 0;
    int first_ = 0;  // first point in view while panning
    int layouts_ = 0;
    int labelStep_ = 1;
    int dragX_ = 0;
};
