#pragma once
// A chart with one series of points, bars or a line, over Qt Charts: each point
// has an x, a y, a label shown under it on the category axis, and a colour; the
// title is a list of lines. The points are kept here too, so that callers and
// tests read back what the chart holds. With MaxPointsPerPage set the chart
// shows one page of that many points at a time (pages counted from 1).
#include <QChartView>
#include <QColor>
#include <QStringList>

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
    // The series replaced by these points at once, with one layout of the
    // chart instead of one per point (thousands of points stay quick).
    void SetPoints(const std::vector<Point>& points);
    const std::vector<Point>& Points() const { return points_; }

    // The title lines.
    void TitleClear();
    void TitleAdd(const std::string& line);
    const std::vector<std::string>& TitleLines() const { return titleLines_; }

    // Paging: 0 (the default) shows every point. Clearing the series goes back
    // to page 1.
    void SetMaxPointsPerPage(int count);
    int MaxPointsPerPage() const { return perPage_; }
    int Page() const { return page_; }
    int NumPages() const;
    void PreviousPage();  // nothing on page 1
    void NextPage();      // nothing on the last page
    // The points on show (the page's when the chart pages its points).
    std::vector<Point> ShownPoints() const;

private:
    void ShowTitle();
    void FitValueAxis();
    void ShowPage();
    bool OnPage(std::size_t index) const;
    void AppendShown(const Point& point);

    SeriesKind kind_;
    QBarSet* bars_ = nullptr;
    QLineSeries* line_ = nullptr;
    QBarCategoryAxis* categories_ = nullptr;
    QValueAxis* values_ = nullptr;
    std::vector<Point> points_;
    std::vector<std::string> titleLines_;
    int perPage_ = 0;
    int page_ = 1;
    int shown_ = 0;  // points in the Qt series
    QStringList categoryList_;
};
