#pragma once
// Helpers shared by the view tests: a user-defaults store on a temporary
// file, a recorder of the paint events a widget receives, and pixel access.
#include "framework/KTUserDefaults.h"
#include "tests/support/TestDefaults.h"

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QTemporaryDir>
#include <QWidget>
#include <vector>

struct TempDefaults : TestDefaults {
    TempDefaults() { defaults().setInteger(0, "logLevel"); }
};

// Records the region of every paint event that reaches `widget`.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    std::vector<QRegion> regions;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

// The widget as drawn over white, one pixel per point.
inline QImage renderOverWhite(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Largest difference of the red, green, blue and alpha channels (0 to 255).
inline int colorDistance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
}
