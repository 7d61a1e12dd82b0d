#pragma once
// The texts a widget draws on screen, read from its painting: the widget is
// rendered onto a device that keeps each text item with the point it starts
// at (in the widget's coordinates) instead of drawing pixels. A text cut with
// an ellipsis reads as drawn, ellipsis included.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <vector>

struct DrawnText {
    QPointF At;
    QString Text;
};

namespace drawn_texts {

class Engine : public QPaintEngine {
public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // Shapes and pictures draw nothing.
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        Texts.push_back({transform_.map(at), item.text()});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<DrawnText> Texts;

private:
    QTransform transform_;
};

// A device of the widget's size and resolution, so that texts take the widths
// they take on screen.
class Device : public QPaintDevice {
public:
    explicit Device(const QWidget* widget) : widget_(widget) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<DrawnText>& Texts() const { return engine_.Texts; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return widget_->width();
        case PdmHeight: return widget_->height();
        case PdmWidthMM: return widget_->widthMM();
        case PdmHeightMM: return widget_->heightMM();
        case PdmNumColors: return widget_->colorCount();
        case PdmDepth: return widget_->depth();
        case PdmDpiX: return widget_->logicalDpiX();
        case PdmDpiY: return widget_->logicalDpiY();
        case PdmPhysicalDpiX: return widget_->physicalDpiX();
        case PdmPhysicalDpiY: return widget_->physicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QWidget* widget_;
    mutable Engine engine_;
};

}  // namespace drawn_texts

// Every text the widget draws (its children not included), in drawing order.
inline std::vector<DrawnText> DrawnTexts(QWidget* widget) {
    drawn_texts::Device device(widget);
    widget->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return device.Texts();
}

// The texts the widget draws inside rect, joined in the order of their left
// edges (a line drawn in several pieces reads as one).
inline QString DrawnTextIn(QWidget* widget, const QRect& rect) {
    std::vector<DrawnText> inside;
    for (const DrawnText& text : DrawnTexts(widget)) {
        const QPoint at = text.At.toPoint();
        // The point is on the text's base line: the cell holds it when it lies
        // between the cell's top and bottom.
        if (at.x() >= rect.left() && at.x() <= rect.right() && at.y() > rect.top() && at.y() <= rect.bottom() + 1)
            inside.push_back(text);
    }
    std::stable_sort(inside.begin(), inside.end(),
                     [](const DrawnText& a, const DrawnText& b) { return a.At.x() < b.At.x(); });
    QString joined;
    for (const DrawnText& text : inside) joined += text.Text;
    return joined;
}
