#include "platform/ui/Chart.h"

#include "platform/ui/QtText.h"

#include <QBarCategoryAxis>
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

}  // namespace

// The chart goes to the view's constructor: the view owns it. A view made
// without one makes a chart of its own, which setChart() would then orphan.
TChart::TChart(SeriesKind kind, QWidget* parent) : QChartView(new QChart, parent), kind_(kind) {
    QChart* chart = this->chart();
    chart->legend()->hide();
    setRenderHint(QPainter::Antialiasing);

    values_ = new QValueAxis;
    values_->setLabelFormat("%d");
    values_->setTickType(QValueAxis::TicksDynamic);
    values_->setTickAnchor(0);
    values_->setMinorTickCount(0);
    QAbstractSeries* series = nullptr;
    QAbstractAxis* horizontal = nullptr;
    if (kind_ == SeriesKind::Bar) {
        categories_ = new QBarCategoryAxis;
        horizontal = categories_;
        auto* barSeries = new QBarSeries;
        bars_ = new QBarSet(QString());
        barSeries->append(bars_);
        series = barSeries;
    } else {
        labels_ = new QCategoryAxis;
        labels_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        horizontal = labels_;
        line_ = new QLineSeries;
        line_->setPointsVisible(true);
        series = line_;
    }
    chart->addAxis(horizontal, Qt::AlignBottom);
    chart->addAxis(values_, Qt::AlignLeft);
    chart->addSeries(series);
    series->attachAxis(horizontal);
    series->attachAxis(values_);
    ShowRange();
}

void TChart::SetPoints(const std::vector<Point>& points) {
    points_ = points;
    page_ = 1;
    first_ = 0;
    ++layouts_;
    QSet<QString> taken;
    if (bars_) {
        categoryList_.clear();
        categoryList_.reserve(static_cast<qsizetype>(points.size()));
        QList<qreal> values;
        values.reserve(static_cast<qsizetype>(points.size()));
        for (const Point& point : points) {
            categoryList_ << DistinctLabel(point.Label, taken);
            values << point.Y;
        }
        bars_->remove(0, bars_->count());
        bars_->append(values);
        if (!points.empty()) {
            bars_->setColor(points.back().Color);
            bars_->setBorderColor(points.back().Color);
        }
        categories_->setCategories(categoryList_);
    } else {
        QList<QPointF> line;
        line.reserve(static_cast<qsizetype>(points.size()));
        for (size_t i = 0; i < points.size(); ++i) line << QPointF(static_cast<double>(i), points[i].Y);
        line_->replace(line);
        if (!points.empty()) line_->setColor(points.back().Color);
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
    const int first = FirstInView();
    const int last = LastInView();
    if (categories_) {
        if (first >= 0) categories_->setRange(categoryList_.at(first), categoryList_.at(last));
    } else {
        LabelPoints(first, last);
    }
    FitValueAxis();
}

void TChart::LabelPoints(int first, int last) {
    for (const QString& label : labels_->categoriesLabels()) labels_->remove(label);
    if (first < 0) {
        labelStep_ = 1;
        labels_->setRange(-0.5, 0.5);
        return;
    }
    // As many labels as fit side by side: a label takes its text's width lying
    // and its line's height standing upright.
    const QFontMetrics metrics(labels_->labelsFont());
    double extent = metrics.height() + 4;
    if (labels_->labelsAngle() == 0) {
        int widest = 0;
        for (int i = first; i <= last; ++i) widest = std::max(widest, metrics.horizontalAdvance(ToQ(points_[i].Label)));
        extent = widest + 12;
    }
    // The plot is narrower than the view by the margins and the value axis.
    const double plotWidth = std::max(100, width() - 90);
    const double perPoint = plotWidth / (last - first + 1);
    labelStep_ = RoundStep(extent / perPoint);
    labels_->setStartValue(first - 0.5);
    QSet<QString> taken;
    for (int i = first; i <= last; ++i)
        if (i % labelStep_ == 0) labels_->append(DistinctLabel(points_[i].Label, taken), i);
    labels_->setRange(first - 0.5, last + 0.5);
}

QStringList TChart::AxisLabels() const {
    QStringList shown;
    if (labels_)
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
    top = std::ceil(top * 1.1);
    bottom = std::floor(bottom);
    // Whole-number ticks, one per whole step while the range is small, so that
    // no label repeats the one before it.
    const int step = RoundStep((top - bottom) / 8);
    values_->setTickInterval(step);
    values_->setRange(std::floor(bottom / step) * step, std::ceil(top / step) * step);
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

void TChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    if (labels_) LabelPoints(FirstInView(), LastInView());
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
