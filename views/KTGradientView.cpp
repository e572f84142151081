/*
 * Fills a widget with a diagonal blend of two colours, computed pixel by pixel. Each colour setter
 * schedules a repaint when its value changes; painting projects every pixel centre of the exposed
 * area onto the diagonal, blends there and lays the finished image over white.
 */
#include "views/KTGradientView.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

using Components = std::array<float, 4>;

Components rgbaComponents(const QColor& color) {
    // Transparent black keeps an unset side from adding anything to the blend.
    if (!color.isValid())
        return {0.0f, 0.0f, 0.0f, 0.0f};
    const QColor rgb = color.toRgb();
    return {float(rgb.redF()), float(rgb.greenF()), float(rgb.blueF()), float(rgb.alphaF())};
}

void blend(const Components& left, const Components& right, float t, Components& out) {
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = (1.0f - t) * left[i] + t * right[i];
}

QRgb premultipliedPixel(const Components& c) {
    auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // The image format stores colour already multiplied by alpha, while the blend works on plain
    // components, so the conversion comes last.
    return qPremultiply(qRgba(byte(c[0]), byte(c[1]), byte(c[2]), byte(c[3])));
}

} // namespace

KTGradientView::KTGradientView(QWidget* parent) : QWidget(parent) {}

void KTGradientView::setLeftColor(const QColor& color) {
    if (color == leftColor_)
        return;
    leftColor_ = color;
    update();
}

void KTGradientView::setRightColor(const QColor& color) {
    if (color == rightColor_)
        return;
    rightColor_ = color;
    update();
}

void KTGradientView::Interpolate(const KTGradientView& context, float t,
                                 std::array<float, 4>& out) {
    blend(rgbaComponents(context.leftColor_), rgbaComponents(context.rightColor_), t, out);
}

float KTGradientView::blendPosition(const QRectF& bounds, const QPointF& p) {
    // Widget y grows downwards, so the lower-left corner is (left, bottom).
    const double w = bounds.width();
    const double h = bounds.height();
    const double lengthSquared = w * w + h * h;
    if (lengthSquared <= 0.0)
        return 0.0f;
    // Projects the point onto the diagonal. With bounds 100 by 5, the centre gives (50 * 100 + 2.5
    // * 5) / 10025 = 0.5, and the upper-left corner 25 / 10025, about 0.002, so a flat strip
    // hardly changes from top to bottom.
    return float(((p.x() - bounds.left()) * w + (bounds.bottom() - p.y()) * h) / lengthSquared);
}

void KTGradientView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    drawRect(painter, event->rect());
}

// The blend is computed per device pixel, at the pixel's centre, so that the
// colours follow the formula exactly (alpha included), then drawn over white.
void KTGradientView::drawRect(QPainter& painter, const QRect& rect) const {
    painter.fillRect(rect, Qt::white);
    const qreal ratio = devicePixelRatioF();
    // Sized in device pixels; the ratio set below makes it cover exactly the logical rect again.
    QImage image((QSizeF(rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // The whole widget, not the exposed rect: a partial repaint must continue the same gradient.
    const QRectF bounds = QRectF(this->rect());
    const Components left = rgbaComponents(leftColor_);
    const Components right = rgbaComponents(rightColor_);
    Components c{};
    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        const qreal y = rect.top() + (row + 0.5) / ratio;
        for (int column = 0; column < image.width(); ++column) {
            const QPointF p(rect.left() + (column + 0.5) / ratio, y);
            blend(left, right, std::clamp(blendPosition(bounds, p), 0.0f, 1.0f), c);
            line[column] = premultipliedPixel(c);
        }
    }
    painter.drawImage(rect.topLeft(), image);
}
