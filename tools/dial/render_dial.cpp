// Draws the pictures of the full-screen dial and writes them as PNG into a
// folder: "Tacho" (the dial face, 512x512; "TachoDE" with its unit in German)
// and the string letters "E", "A",
// "D", "G", "B" (and the German "H") with their lit forms "ES" ... "BS", "HS"
// (32x64 each). Run by hand
// when the design changes:
//   render_dial resources/images
//
// The dial is stretched over a 2 x 2 square centred on the needle's pivot;
// the needle reaches 0.65 of its half-width and turns 50 degrees per step,
// clockwise when sharp, up to +-120 degrees at +-2.4 steps. The letter tiles
// sit in a row 0.41 below the pivot and show the upper 82 % of their picture.
// Pictures are opaque RGB: the dial's corners are the black of the screen
// around it, and the letters' ground is the colour of the panel behind them.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kDialSize = 512;
constexpr double kDegreesPerStep = 50.0;
constexpr double kScaleEnd = 2.4;
const QColor kPanel(13, 14, 17);
const QColor kFace(34, 37, 43);
const QColor kInk(226, 229, 234);
const QColor kLit(120, 235, 140);

// A point of the dial in its own units (-1 ... 1, y up) in pixels.
QPointF at(double x, double y) {
    const double half = kDialSize / 2.0;
    return {half + x * half, half - y * half};
}
// The point at `radius` in the direction of `steps` on the scale.
QPointF onScale(double steps, double radius) {
    const double a = steps * kDegreesPerStep * M_PI / 180.0;
    return at(std::sin(a) * radius, std::cos(a) * radius);
}
double px(double units) {
    return units * kDialSize / 2.0;
}

void drawBezel(QPainter& p) {
    QLinearGradient metal(at(-1, 1), at(1, -1));
    metal.setColorAt(0.0, QColor(205, 210, 218));
    metal.setColorAt(0.45, QColor(110, 115, 124));
    metal.setColorAt(1.0, QColor(44, 46, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawEllipse(at(0, 0), px(0.985), px(0.985));
    QLinearGradient inner(at(-1, 1), at(1, -1));
    inner.setColorAt(0.0, QColor(30, 32, 36));
    inner.setColorAt(1.0, QColor(150, 155, 164));
    p.setBrush(inner);
    p.drawEllipse(at(0, 0), px(0.925), px(0.925));
    QRadialGradient face(at(-0.25, 0.3), px(1.1));
    face.setColorAt(0.0, kFace.lighter(125));
    face.setColorAt(1.0, kFace.darker(160));
    p.setBrush(face);
    p.drawEllipse(at(0, 0), px(0.9), px(0.9));
}

// Coloured bands under the ticks: green where the string is in tune, amber
// on the way there, red towards the ends of the scale.
void drawZones(QPainter& p) {
    struct Zone {
        double from, to;
        QColor colour;
    };
    const Zone zones[] = {{-kScaleEnd, -1.5, QColor(215, 70, 60)},
                          {-0.5, -0.1, QColor(230, 170, 50)},
                          {-0.1, 0.1, kLit},
                          {0.1, 0.5, QColor(230, 170, 50)},
                          {1.5, kScaleEnd, QColor(215, 70, 60)}};
    const double r = 0.765;
    const QRectF box(at(-r, r), at(r, -r));
    for (const Zone& z : zones) {
        p.setPen(QPen(z.colour, px(0.035), Qt::SolidLine, Qt::FlatCap));
        // QPainter counts angles anticlockwise from three o'clock in 1/16 degree.
        const double start = 90.0 - z.from * kDegreesPerStep;
        const double span = -(z.to - z.from) * kDegreesPerStep;
        p.drawArc(box, int(std::lround(start * 16)), int(std::lround(span * 16)));
    }
}

void drawTicks(QPainter& p) {
    for (int i = -24; i <= 24; ++i) {
        const double steps = i / 10.0;
        const bool major = i % 10 == 0, half = i % 5 == 0;
        const double inner = major ? 0.6 : half ? 0.645 : 0.675;
        const double width = major ? 0.022 : half ? 0.015 : 0.008;
        p.setPen(QPen(kInk, px(width), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(onScale(steps, inner), onScale(steps, 0.745));
    }
    p.setPen(QPen(kInk, px(0.008)));
    const double r = 0.745;
    p.drawArc(QRectF(at(-r, r), at(r, -r)), int(std::lround((90 + kScaleEnd * 50) * 16)),
              int(std::lround(-2 * kScaleEnd * 50 * 16)));
}

void drawLabels(QPainter& p, const QString& unit) {
    QFont font("DejaVu Sans");
    font.setPixelSize(int(px(0.09)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(kInk);
    for (int steps = -2; steps <= 2; ++steps) {
        const QString text = steps == 0
                                 ? QStringLiteral("0")
                                 : QString::asprintf("%+d", steps).replace('-', QChar(0x2212));
        const QPointF c = onScale(steps, 0.835);
        p.drawText(QRectF(c.x() - px(0.2), c.y() - px(0.1), px(0.4), px(0.2)), Qt::AlignCenter,
                   text);
    }
    QFont small("DejaVu Sans");
    small.setPixelSize(int(px(0.055)));
    small.setLetterSpacing(QFont::PercentageSpacing, 130);
    p.setFont(small);
    p.setPen(kInk.darker(150));
    p.drawText(QRectF(at(-0.4, 0.5), at(0.4, 0.38)), Qt::AlignCenter, unit);
    QFont brand("DejaVu Sans");
    brand.setPixelSize(int(px(0.075)));
    brand.setBold(true);
    brand.setLetterSpacing(QFont::PercentageSpacing, 115);
    p.setFont(brand);
    p.setPen(kInk.darker(125));
    p.drawText(QRectF(at(-0.4, -0.6), at(0.4, -0.76)), Qt::AlignCenter, "FRETLY");
}

// The recessed panel behind the six letters and the pivot's hub.
void drawPanelAndHub(QPainter& p) {
    const QRectF panel(at(-0.27, -0.325), at(0.27, -0.49));
    p.setPen(QPen(QColor(90, 95, 104), px(0.012)));
    p.setBrush(kPanel);
    p.drawRoundedRect(panel, px(0.03), px(0.03));
    QRadialGradient hub(at(-0.03, 0.03), px(0.1));
    hub.setColorAt(0.0, QColor(235, 238, 242));
    hub.setColorAt(1.0, QColor(80, 84, 92));
    p.setPen(QPen(QColor(20, 21, 24), px(0.01)));
    p.setBrush(hub);
    p.drawEllipse(at(0, 0), px(0.085), px(0.085));
}

// The dial names its unit: "Tacho" in English, "TachoDE" in German (the
// view takes the picture's name from the translation of "Tacho").
QImage dial(const QString& unit) {
    QImage image(kDialSize, kDialSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawBezel(p);
    drawZones(p);
    drawTicks(p);
    drawLabels(p, unit);
    drawPanelAndHub(p);
    return image;
}

// One letter in the upper 82 % of a 32x64 tile; lit letters glow green.
QImage letter(const QString& text, bool lit) {
    QImage image(32, 64, QImage::Format_RGB32);
    image.fill(lit ? QColor(18, 38, 24) : kPanel);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF shown(0, 0, 32, 64 * 0.82);
    QFont font("DejaVu Sans");
    font.setPixelSize(34);
    font.setBold(true);
    p.setFont(font);
    if (lit) {
        QRadialGradient glow(shown.center(), 24);
        glow.setColorAt(0.0, QColor(60, 150, 80));
        glow.setColorAt(1.0, QColor(18, 38, 24));
        p.fillRect(shown, glow);
    }
    p.setPen(lit ? QColor(200, 255, 205) : QColor(120, 126, 136));
    p.drawText(shown, Qt::AlignCenter, text);
    return image;
}

bool save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name + ".png");
    if (image.convertToFormat(QImage::Format_RGB888).save(path))
        return true;
    std::fprintf(stderr, "render_dial: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? argv[1] : ".");
    bool ok = save(dial("STEPS"), folder, "Tacho");
    ok = save(dial(QString::fromUtf8("HALBTÖNE")), folder, "TachoDE") && ok;
    // "H" and "HS" are the German pictures of the B string.
    for (const char* name : {"E", "A", "D", "G", "B", "H"}) {
        ok = save(letter(name, false), folder, name) && ok;
        ok = save(letter(name, true), folder, QString(name) + "S") && ok;
    }
    return ok ? 0 : 1;
}
