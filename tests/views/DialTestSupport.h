#pragma once
// Where the dial's scene lands on screen, for tests that read its pixels:
// the projection the view sets up (45 degrees vertically, the scene 5 units
// in front of the eye), applied to a point of the scene.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#define SKIP_WITHOUT_DISPLAY()                                                                     \
    if (qEnvironmentVariableIsEmpty("FRETLY_TEST_DISPLAY"))                                        \
    GTEST_SKIP() << "FRETLY_TEST_DISPLAY is not set: the dial needs a real X display with OpenGL " \
                    "(scripts/test.sh starts one)"

// Pixel of the scene point (x, y, z) in a grabbed frame of `size` (top row first).
inline QPoint projected(QSizeF size, double x, double y, double z) {
    const double f = 1.0 / std::tan(22.5 * std::numbers::pi / 180.0);
    const double depth = 5.0 - z;
    const double ndcX = f / (size.width() / size.height()) * x / depth;
    const double ndcY = f * y / depth;
    return {int(std::lround((ndcX + 1) / 2 * size.width())),
            int(std::lround((1 - ndcY) / 2 * size.height()))};
}

// A point of the needle `radius` from the pivot when it is turned by
// `angle` degrees (anticlockwise positive, as the view turns it).
inline QPoint needlePoint(QSizeF size, double angle, double radius) {
    const double a = angle * std::numbers::pi / 180.0;
    return projected(size, -std::sin(a) * radius, std::cos(a) * radius, 0.1);
}

// Mean colour of the 3x3 pixels around `p`.
inline QColor meanColour(const QImage& image, QPoint p) {
    int r = 0, g = 0, b = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = image.pixelColor(p + QPoint(dx, dy));
            r += c.red(), g += c.green(), b += c.blue();
        }
    return QColor(r / 9, g / 9, b / 9);
}

// The needle is light grey; the dial face around it is dark.
inline bool looksLikeNeedle(const QColor& c) {
    return c.red() > 120 && c.green() > 120 && c.blue() > 120 && std::abs(c.red() - c.blue()) < 30;
}
