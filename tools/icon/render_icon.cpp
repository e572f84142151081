// Draws the application's icon images at 256x256 and writes them as PNG
// into a folder: "Fretly" (the application icon, a tuner dial with a
// needle), "FretlyLine" (the background of the icon while tuning in the
// icon: a level scale with the in-tune mark in the middle) and "Line" (the
// line that moves over it). Run by hand when the design changes:
//   render_icon resources/images
//
// "Line" is 256x176 with the line 48 pixels below its top edge. Drawn with
// its lower-left corner at half its height times the deviation in steps
// above the background's, the line sits on the middle mark at 0 steps and on
// the outer marks (88 pixels up or down) at one step either way.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

constexpr int kSize = 256;
const QColor kMark(235, 238, 245);
const QColor kInTune(110, 220, 130);
const QColor kNeedle(235, 60, 50);

constexpr int kLineImageHeight = 176;
constexpr int kLineRow = 48;    // the line's centre, from the top of "Line"
constexpr int kStepPixels = 88; // half the height of "Line": one step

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
        QColor c = i == 10 ? kInTune : kMark;
        p.setPen(QPen(c, major ? 7 : 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + QPointF(std::cos(a) * inner, -std::sin(a) * inner),
                   centre + QPointF(std::cos(a) * radius, -std::sin(a) * radius));
    }
}

void drawNeedle(QPainter& p, QPointF centre, double radius) {
    const double a = 80 * M_PI / 180.0;
    const QPointF tip = centre + QPointF(std::cos(a) * radius * 0.92, -std::sin(a) * radius * 0.92);
    p.setPen(QPen(kNeedle, 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, tip);
    QRadialGradient hub(centre, 18);
    hub.setColorAt(0, QColor(255, 255, 255));
    hub.setColorAt(1, QColor(170, 175, 185));
    p.setPen(Qt::NoPen);
    p.setBrush(hub);
    p.drawEllipse(centre, 17, 17);
}

QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage fretly() {
    QImage image = canvas(kSize, kSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawBackground(p, QRectF(8, 8, 240, 240));
    const QPointF centre(128, 158);
    drawDial(p, centre, 96);
    drawNeedle(p, centre, 96);
    return image;
}

// Marks on both sides at 0, a half and one step either way; the middle mark
// is green and runs faintly across, so that a line on it reads "in tune".
QImage fretlyLine() {
    QImage image = canvas(kSize, kSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawBackground(p, QRectF(8, 8, 240, 240));
    const double middle = kSize / 2.0;
    p.setPen(QPen(QColor(kInTune.red(), kInTune.green(), kInTune.blue(), 70), 6));
    p.drawLine(QPointF(46, middle), QPointF(210, middle));
    for (int half = -2; half <= 2; ++half) {
        const double y = middle + half * kStepPixels / 2.0;
        const bool centre = half == 0, whole = half % 2 == 0;
        const double length = centre ? 26 : whole ? 20 : 12;
        p.setPen(QPen(centre ? kInTune : kMark,
                      centre  ? 10
                      : whole ? 7
                              : 6,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(24, y), QPointF(24 + length, y));
        p.drawLine(QPointF(232 - length, y), QPointF(232, y));
    }
    return image;
}

// A bold needle-red bar with a soft glow, so that it stays visible on the
// scale at 16 pixels.
QImage line() {
    QImage image = canvas(kSize, kLineImageHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF from(62, kLineRow), to(194, kLineRow);
    for (int glow = 3; glow >= 1; --glow) {
        p.setPen(QPen(QColor(kNeedle.red(), kNeedle.green(), kNeedle.blue(), 36), 16 + glow * 8,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
    }
    p.setPen(QPen(kNeedle, 16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(QColor(255, 170, 150), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from + QPointF(0, -3), to + QPointF(0, -3));
    return image;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? argv[1] : ".");
    const bool ok = fretly().save(out.filePath("Fretly.png")) &&
                    fretlyLine().save(out.filePath("FretlyLine.png")) &&
                    line().save(out.filePath("Line.png"));
    return ok ? 0 : 1;
}
