// Draws the application icon "Fretly" (a tuner dial with a needle) at
// 256x256 and writes it as PNG. Run by hand when the design changes:
//   render_icon resources/images/Fretly.png
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

void drawBackground(QPainter& p, const QRectF& r) {
    QLinearGradient bg(r.topLeft(), r.bottomLeft());
    bg.setColorAt(0, QColor(58, 64, 78));
    bg.setColorAt(1, QColor(24, 27, 34));
    QPainterPath shape;
    shape.addRoundedRect(r, r.width() * 0.2, r.width() * 0.2);
    p.fillPath(shape, bg);
    p.setPen(QPen(QColor(255, 255, 255, 40), 3));
    p.drawPath(shape);
}

void drawDial(QPainter& p, QPointF centre, double radius) {
    const double startDeg = 200, spanDeg = -220;
    for (int i = 0; i <= 20; ++i) {
        const double a = (startDeg + spanDeg * i / 20.0) * M_PI / 180.0;
        const bool major = i % 5 == 0;
        const double inner = radius * (major ? 0.78 : 0.86);
        QColor c = i == 10 ? QColor(110, 220, 130) : QColor(235, 238, 245);
        p.setPen(QPen(c, major ? 7 : 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + QPointF(std::cos(a) * inner, -std::sin(a) * inner),
                   centre + QPointF(std::cos(a) * radius, -std::sin(a) * radius));
    }
}

void drawNeedle(QPainter& p, QPointF centre, double radius) {
    const double a = 80 * M_PI / 180.0;
    const QPointF tip = centre + QPointF(std::cos(a) * radius * 0.92, -std::sin(a) * radius * 0.92);
    p.setPen(QPen(QColor(235, 60, 50), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, tip);
    QRadialGradient hub(centre, 18);
    hub.setColorAt(0, QColor(255, 255, 255));
    hub.setColorAt(1, QColor(170, 175, 185));
    p.setPen(Qt::NoPen);
    p.setBrush(hub);
    p.drawEllipse(centre, 17, 17);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? argv[1] : "Fretly.png";
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawBackground(p, QRectF(8, 8, 240, 240));
    const QPointF centre(128, 158);
    drawDial(p, centre, 96);
    drawNeedle(p, centre, 96);
    p.end();
    return image.save(out) ? 0 : 1;
}
