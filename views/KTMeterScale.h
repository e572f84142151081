#pragma once
// The face of the needle meter: a thin frame, tick marks at whole and half steps hanging
// from the top edge, a longer centre mark, step numbers under the whole-step
// marks, and flat and sharp signs at the two ends. Drawn in a shade that
// stands out from the background colour, under the needle.
#include <QColor>
#include <QRect>

class QPainter;

class KTMeterScale {
public:
    static void draw(QPainter& painter, const QRect& bounds, const QColor& background);
    // A quiet contrast to `background`: dark on light colours, light on dark ones.
    static QColor markColor(const QColor& background);

private:
    static void drawFrame(QPainter& painter, const QRect& bounds, const QColor& color);
    static void drawTicks(QPainter& painter, const QRect& bounds, const QColor& color);
    static void drawNumbers(QPainter& painter, const QRect& bounds, const QColor& color);
    static void drawSigns(QPainter& painter, const QRect& bounds, const QColor& color);
};
