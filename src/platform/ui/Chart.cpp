#include "platform/ui/Chart.h"

#include "platform/ui/Application.h"
#include "platform/ui/QtText.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QLineSeries>
#include <QMouseEvent>
#include <QSet>
#include <QValueAxis>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The label of a point, made distinct from those already taken: an axis needs
// distinct category names, and two drawings may share a label.
QString DistinctLabel(const std::string& label, QSet<QString>& taken) {
    QString text = ToQ(label);
    while (taken.contains(text)) text += QLatin1Char(' ');
    taken.insert(text);
    return text;
}

// The smallest of 1, 2, 5, 10, 20, 50 ... that is at least `least`.
int RoundStep(double least) {
    for (int decade = 1;; decade *= 10)
        for (int factor : {1, 2, 5})
            if (factor * decade >= least || decade > 100000000) return factor * decade;
}

// The axis gives each label an equal share of the plot's width (one share more
// than it has labels) and cuts a label short that does not fit its share less
// the room around the text: the text's margins and the padding on both sides.
constexpr double LabelMargin = 5;
constexpr double RoomAroundLabel = 2 * LabelMargin + 8;

// How many multiples of step lie from first to last.
int MultiplesIn(int first, int last, int step) { return last / step - (first + step - 1) / step + 1; }

// A value mark as the line writes it ("@yPoint").
QString MarkText(double y) { return QString::number(y); }

}  // namespace

// The chart goes to the view's constructor: the view owns it. A view made
// without one makes a chart of its own, which setChart() would then orphan.
TChart::TChart(SeriesKind kind, QWidget* parent) : QChartView(new QChart, parent), kind_(kind) {
    QChart* chart = this->chart();
    chart->legend()->hide();
    setRenderHint(QPainter::Antialiasing);
    // A value mark stands outside the line's own outline, so a repaint of the
    // line alone would leave the marks of the points shown before behind.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);

    values_ = new QValueAxis;
    values_->setLabelFormat("%d");
    values_->setTickType(QValueAxis::TicksDynamic);
    values_->setTickAnchor(0);
    values_->setMinorTickCount(0);
    // Bars and points stand at x = their index; the labels sit on those values.
    labels_ = new QCategoryAxis;
    labels_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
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
    chart->addAxis(labels_, Qt::AlignBottom);
    chart->addAxis(values_, Qt::AlignLeft);
    chart->addSeries(series);
    series->attachAxis(labels_);
    series->attachAxis(values_);
    // How many labels fit follows the plot's width and the way they stand, the
    // room above the highest point its height.
    ConnectGuarded(chart, &QChart::plotAreaChanged, this, [this] {
        LabelPoints();
        FitValueAxis();
    });
    ConnectGuarded(labels_, &QAbstractAxis::labelsAngleChanged, this, [this] { LabelPoints(); });
    if (line_) {
        ConnectGuarded(line_, &QXYSeries::pointLabelsVisibilityChanged, this, [this] { ShowRange(); });
        ConnectGuarded(line_, &QXYSeries::pointLabelsFontChanged, this, [this] { ShowRange(); });
    }
    ShowRange();
}

void TChart::SetPoints(const std::vector<Point>& points) {
    points_ = points;
    page_ = 1;
    first_ = 0;
    ++layouts_;
    if (bars_) {
        QList<qreal> values;
        values.reserve(static_cast<qsizetype>(points.size()));
        for (const Point& point : points) values << point.Y;
        bars_->remove(0, bars_->count());
        bars_->append(values);
        if (!points.empty()) {
            bars_->setColor(points.back().Color);
            bars_->setBorderColor(points.back().Color);
        }
    } else if (!points.empty()) {
        line_->setColor(points.back().Color);
    }
    ShowRange();
}

int TChart::FirstInView() const {
    if (points_.empty()) return -1;
    if (perPage_ > 0) return (page_ - 1) * perPage_;
    if (inView_ > 0) return first_;
    return 0;
}

int TChart::LastInView() const {
    const int first = FirstInView();
    if (first < 0) return -1;
    const int count = static_cast<int>(points_.size());
    const int span = perPage_ > 0 ? perPage_ : inView_ > 0 ? inView_ : count;
    return std::min(first + span, count) - 1;
}

std::vector<TChart::Point> TChart::ShownPoints() const {
    const int first = FirstInView();
    if (first < 0) return {};
    return std::vector<Point>(points_.begin() + first, points_.begin() + LastInView() + 1);
}

void TChart::ShowRange() {
    if (line_) {
        // The line holds the points on show only: a neighbour beyond the edge
        // would leave a stub of line and a piece of its value mark in the plot.
        QList<QPointF> shown;
        for (int i = FirstInView(), last = LastInView(); i >= 0 && i <= last; ++i)
            shown << QPointF(static_cast<double>(i), points_[i].Y);
        line_->replace(shown);
    }
    LabelPoints();
    FitValueAxis();
}

double TChart::PlotWidth() const {
    const double plot = chart()->plotArea().width();
    // Before its first layout the plot is narrower than the view by the
    // margins and the value axis.
    return plot > 0 ? plot : std::max(100, width() - 90);
}

double TChart::LabelExtent(const QString& label) const {
    const QFontMetricsF metrics(labels_->labelsFont());
    return labels_->labelsAngle() == 0 ? metrics.horizontalAdvance(label) : metrics.height();
}

int TChart::LabelStepFor(int first, int last, double plotWidth) const {
    double extent = 0;
    for (int i = first; i <= last; ++i) extent = std::max(extent, LabelExtent(ToQ(points_[i].Label)));
    extent += RoomAroundLabel;
    int step = 1;
    for (int labelled = last - first + 1; labelled > 1 && plotWidth / (labelled + 1) < extent;) {
        const int wider = RoundStep(step + 1);
        labelled = MultiplesIn(first, last, wider);
        if (labelled < 1) break;  // one label at least
        step = wider;
    }
    return step;
}

std::pair<double, double> TChart::EdgeRoom(int first, int last, double plotWidth) const {
    // Between the first point and the plot's left edge: half the way to a
    // neighbour (half a bar), half the value mark written over the point, and
    // half the label written under it; the same at the right edge, where the
    // last label may stand some points before the last point.
    double markHalf = 0;
    if (line_ && line_->pointLabelsVisible()) {
        const QFontMetricsF metrics(line_->pointLabelsFont());
        for (int i = first; i <= last; ++i)
            markHalf = std::max(markHalf, metrics.horizontalAdvance(MarkText(points_[i].Y)) / 2 + 2);
    }
    const auto labelHalf = [this](int i) { return LabelExtent(ToQ(points_[i].Label)) / 2 + LabelMargin; };
    const int lastLabelled = last - last % labelStep_;
    double perPoint = plotWidth / (last - first + 1);
    double left = perPoint / 2;
    double right = perPoint / 2;
    for (int pass = 0; pass < 3; ++pass) {
        left = std::max({perPoint / 2, markHalf, first % labelStep_ == 0 ? labelHalf(first) : 0.0});
        right = std::max({perPoint / 2, markHalf,
                          lastLabelled >= first ? labelHalf(lastLabelled) - (last - lastLabelled) * perPoint : 0.0});
        if (last > first) perPoint = std::max(1.0, (plotWidth - left - right) / (last - first));
    }
    return {left / perPoint, right / perPoint};
}

void TChart::LabelPoints() {
    for (const QString& label : labels_->categoriesLabels()) labels_->remove(label);
    const int first = FirstInView();
    const int last = LastInView();
    if (first < 0) {
        labelStep_ = 1;
        labels_->setRange(-0.5, 0.5);
        return;
    }
    const double plotWidth = PlotWidth();
    labelStep_ = LabelStepFor(first, last, plotWidth);
    const auto [left, right] = EdgeRoom(first, last, plotWidth);
    labels_->setStartValue(first - left);
    QSet<QString> taken;
    for (int i = first; i <= last; ++i)
        if (i % labelStep_ == 0) labels_->append(DistinctLabel(points_[i].Label, taken), i);
    labels_->setRange(first - left, last + right);
}

QStringList TChart::AxisLabels() const {
    QStringList shown;
    for (const QString& label : labels_->categoriesLabels()) shown << label.trimmed();
    return shown;
}

void TChart::FitValueAxis() {
    double top = 1;
    double bottom = 0;
    const bool paged = perPage_ > 0;
    for (int i = paged ? FirstInView() : 0, last = paged ? LastInView() : static_cast<int>(points_.size()) - 1;
         i >= 0 && i <= last; ++i) {
        top = std::max(top, points_[i].Y);
        bottom = std::min(bottom, points_[i].Y);
    }
    const double highest = top;
    top = std::ceil(top * 1.1);
    bottom = std::floor(bottom);
    // Whole-number ticks, one per whole step while the range is small, so that
    // no label repeats the one before it.
    const int step = RoundStep((top - bottom) / 8);
    const double low = std::floor(bottom / step) * step;
    double high = std::ceil(top / step) * step;
    // A value mark is written above its point: the highest point leaves room
    // for it under the plot's top.
    const double plotHeight = chart()->plotArea().height();
    if (line_ && line_->pointLabelsVisible() && plotHeight > 0) {
        const double room = QFontMetricsF(line_->pointLabelsFont()).height() + 8;
        if (room < plotHeight / 2)
            while ((high - highest) / (high - low) * plotHeight < room) high += step;
    }
    values_->setTickInterval(step);
    values_->setRange(low, high);
}

void TChart::SetMaxPointsPerPage(int count) {
    perPage_ = count > 0 ? count : 0;
    page_ = 1;
    ShowRange();
}

int TChart::NumPages() const {
    if (perPage_ <= 0 || points_.empty()) return 1;
    return static_cast<int>((points_.size() + perPage_ - 1) / perPage_);
}

void TChart::PreviousPage() {
    if (perPage_ <= 0 || page_ <= 1) return;
    --page_;
    ShowRange();
}

void TChart::NextPage() {
    if (perPage_ <= 0 || page_ >= NumPages()) return;
    ++page_;
    ShowRange();
}

void TChart::SetPointsInView(int count) {
    inView_ = count > 0 ? count : 0;
    first_ = 0;
    ShowRange();
}

void TChart::ScrollPoints(int distance) {
    if (inView_ <= 0 || points_.empty()) return;
    const int count = static_cast<int>(points_.size());
    const int first = std::clamp(first_ + distance, 0, std::max(0, count - inView_));
    if (first == first_) return;
    first_ = first;
    ShowRange();
}

void TChart::wheelEvent(QWheelEvent* event) {
    if (inView_ <= 0) {
        QChartView::wheelEvent(event);
        return;
    }
    const int steps = event->angleDelta().y() / 120 + event->angleDelta().x() / 120;
    ScrollPoints(-steps * 5);
    event->accept();
}

void TChart::mousePressEvent(QMouseEvent* event) {
    dragX_ = static_cast<int>(event->position().x());
    QChartView::mousePressEvent(event);
}

void TChart::mouseMoveEvent(QMouseEvent* event) {
    if (inView_ > 0 && (event->buttons() & Qt::LeftButton)) {
        const int x = static_cast<int>(event->position().x());
        const double perPoint = chart()->plotArea().width() / inView_;
        if (perPoint > 0 && std::abs(x - dragX_) >= perPoint) {
            ScrollPoints(-static_cast<int>((x - dragX_) / perPoint));
            dragX_ = x;
        }
    }
    QChartView::mouseMoveEvent(event);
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
