// Draws the three toolbar images of the preferences window at 64x64 (shown
// at 32 points, so they stay sharp at twice the pixel density) and writes
// them as PNG files into the given folder. Run by hand when the design
// changes:
//   render_prefs_icons resources/images
//   General:  a small needle meter, as the pane sets the needle's look
//   Advanced: a spectrum with the detection threshold across it
//   Update:   a download arrow
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

namespace {

constexpr int kSize = 64;

void drawGeneral(QPainter& p) {
    const QRectF face(5, 10, 54, 44);
    QLinearGradient bezel(face.topLeft(), face.bottomLeft());
    bezel.setColorAt(0, QColor(96, 104, 120));
    bezel.setColorAt(1, QColor(44, 48, 58));
    p.setPen(Qt::NoPen);
    p.setBrush(bezel);
    p.drawRoundedRect(face, 8, 8);
    // Insetting by 4 on each side leaves a rim of bezel around the paper and puts its bottom edge
    // at y = 50, the height of the pivot.
    const QRectF dial = face.adjusted(4, 4, -4, -4);
    QLinearGradient paper(dial.topLeft(), dial.bottomLeft());
    paper.setColorAt(0, QColor(255, 255, 255));
    paper.setColorAt(1, QColor(226, 230, 236));
    p.setBrush(paper);
    p.drawRoundedRect(dial, 5, 5);

    const QPointF pivot(32, 50);
    // Nine ticks fan from 150 degrees down to 30 in steps of 15, so i = 4 stands at 90, straight
    // up, and is the green one. The sine is negated because y grows downwards in the image.
    for (int i = 0; i <= 8; ++i) {
        const double a = (150.0 - i * 15.0) * M_PI / 180.0;
        const bool centre = i == 4;
        const double outer = 30, inner = centre || i % 2 == 0 ? 23 : 26;
        p.setPen(QPen(centre ? QColor(40, 150, 70) : QColor(60, 66, 78), centre ? 2.6 : 1.8,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawLine(pivot + QPointF(std::cos(a) * inner, -std::sin(a) * inner),
                   pivot + QPointF(std::cos(a) * outer, -std::sin(a) * outer));
    }
    // 78 degrees leans the needle 12 degrees clockwise of the green tick, so both stay visible; at
    // radius 29 its tip lands near (38, 21.6).
    const double a = 78 * M_PI / 180.0;
    p.setPen(QPen(QColor(222, 48, 40), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, pivot + QPointF(std::cos(a) * 29, -std::sin(a) * 29));
    // The red needle pen must be dropped first, or it would outline the hub that covers the
    // needle's lower end.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 66, 78));
    p.drawEllipse(pivot, 3.5, 3.5);
}

void drawAdvanced(QPainter& p) {
    const QRectF panel(5, 8, 54, 48);
    QLinearGradient bg(panel.topLeft(), panel.bottomLeft());
    bg.setColorAt(0, QColor(52, 58, 72));
    bg.setColorAt(1, QColor(24, 27, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(panel, 8, 8);

    const double heights[] = {6, 10, 30, 14, 8, 20, 9, 5};
    // A y coordinate, not a height: bars stand on y = 50, so one crosses 33 when it is taller than
    // 17. The bars of 30 and 20 turn green, while 14 ends at y = 36 and stays blue.
    const double threshold = 48 - 15;
    for (int i = 0; i < 8; ++i) {
        const QRectF bar(11 + i * 5.6, 50 - heights[i], 4.0, heights[i]);
        QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
        const bool above = bar.top() < threshold;
        fill.setColorAt(0, above ? QColor(120, 230, 150) : QColor(120, 170, 230));
        fill.setColorAt(1, above ? QColor(40, 160, 80) : QColor(50, 100, 170));
        p.setBrush(fill);
        p.drawRoundedRect(bar, 1.2, 1.2);
    }
    QPen dashed(QColor(255, 170, 40), 2.2, Qt::CustomDashLine, Qt::RoundCap);
    // Dash lengths count in pen widths: 2.0 and 1.6 at width 2.2 give 4.4 pixels drawn and about
    // 3.5 left out, which the round caps narrow further.
    dashed.setDashPattern({2.0, 1.6});
    p.setPen(dashed);
    p.drawLine(QPointF(10, threshold), QPointF(54, threshold));
}

void drawUpdate(QPainter& p) {
    const QRectF circle(6, 6, 52, 52);
    QLinearGradient fill(circle.topLeft(), circle.bottomLeft());
    fill.setColorAt(0, QColor(90, 170, 250));
    fill.setColorAt(1, QColor(30, 100, 200));
    p.setPen(QPen(QColor(20, 70, 150), 1.2));
    p.setBrush(fill);
    p.drawEllipse(circle);

    // The outline mirrors about x = 32, the circle's centre, so shaft (27 to 37) and head (19 to
    // 45) must change in pairs. The tip at y = 45 stays clear of the bar below, whose upper edge
    // is at 47.4.
    QPainterPath arrow;
    arrow.moveTo(27, 16);
    arrow.lineTo(37, 16);
    arrow.lineTo(37, 31);
    arrow.lineTo(45, 31);
    arrow.lineTo(32, 45);
    arrow.lineTo(19, 31);
    arrow.lineTo(27, 31);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(255, 255, 255), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(arrow);
    p.setPen(QPen(QColor(255, 255, 255), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(21, 49), QPointF(43, 49));
}

bool render(const QString& path, const std::function<void(QPainter&)>& draw) {
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the drawings leave the corners uncovered.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // Painting has to be finished before the image is read for saving.
    p.end();
    return image.save(path);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? argv[1] : ".");
    // The chain stops at the first picture that cannot be written; later ones are then not drawn,
    // and the exit code is 1.
    const bool ok = render(folder.filePath("PrefsGeneral.png"), drawGeneral) &&
                    render(folder.filePath("PrefsAdvanced.png"), drawAdvanced) &&
                    render(folder.filePath("PrefsUpdate.png"), drawUpdate);
    return ok ? 0 : 1;
}
