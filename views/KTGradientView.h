#pragma once
// A view filled with a linear blend from a left colour to a right colour.
// The blend runs along the diagonal from the lower-left corner (left colour)
// to the upper-right corner (right colour); for wide, flat strips it is
// practically horizontal. Main thread only.
#include <QColor>
#include <QWidget>
#include <array>

class KTGradientView : public QWidget {
public:
    explicit KTGradientView(QWidget* parent = nullptr);

    // Invalid until set. An unset colour blends as transparent.
    QColor leftColor() const { return leftColor_; }
    void setLeftColor(const QColor& color);
    QColor rightColor() const { return rightColor_; }
    void setRightColor(const QColor& color);

    // The blend at t (0: left colour, 1: right colour) as red, green, blue
    // and alpha in [0, 1], each component (1 - t) * left + t * right.
    static void Interpolate(const KTGradientView& context, float t, std::array<float, 4>& out);

    // Position of the widget point `p` along the blend axis of `bounds`.
    static float blendPosition(const QRectF& bounds, const QPointF& p);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawRect(QPainter& painter, const QRect& rect) const;

    QColor leftColor_;
    QColor rightColor_;
};
