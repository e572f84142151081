#include "views/KTAmplitudesView.h"

#include "framework/KTLocalizedString.h"
#include "framework/KTNotificationCenter.h"
#include "tuning/KTViewUpdate.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

const QColor kBackground(0, 0, 0);
const QColor kBarColor(230, 46, 38);
const QColor kScaleColor(255, 255, 255, 150);
const QColor kLegendBackground(24, 24, 27);
const QColor kLegendText(214, 216, 222);

// The open strings of the standard tuning, one per note mark.
constexpr std::array<const char*, 6> kMarkNames{"E2", "A2", "D3", "G3", "B3", "E4"};

} // namespace

KTAmplitudesView::KTAmplitudesView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    KTNotificationCenter::defaultCenter().addObserver(
        this, kKTViewsShouldUpdate,
        [this](const KTNotification& note) { updateDataWithNotification(note); });
}

KTAmplitudesView::~KTAmplitudesView() {
    KTNotificationCenter::defaultCenter().removeObserver(this);
}

void KTAmplitudesView::awakeFromNib() {
    setNoteSkala(buildNoteSkala());
}

void KTAmplitudesView::updateDataWithNotification(const KTNotification& note) {
    setAmplitudes(KTViewUpdate::fromNotification(note).amplitudes);
}

void KTAmplitudesView::setAmplitudes(std::optional<Amplitudes> amplitudes) {
    if (isFreezed_ || amplitudes == amplitudes_)
        return;
    amplitudes_ = std::move(amplitudes);
    setBezierPath();
}

float KTAmplitudesView::maxInAmplitudes() const {
    return amplitudes_ ? maxInAmplitudes(*amplitudes_) : 0.0f;
}

float KTAmplitudesView::maxInAmplitudes(const Amplitudes& amplitudes) {
    float largest = 0.0f;
    for (float v : amplitudes)
        if (v > largest)
            largest = v;
    return largest;
}

QPainterPath KTAmplitudesView::barsForAmplitudes(const Amplitudes& amplitudes,
                                                 const QRectF& bounds) {
    QPainterPath bars;
    const float largest = maxInAmplitudes(amplitudes);
    // Silence (every bin below the minimum amplitude) has no scale: no bars.
    if (!(largest > 0.0f) || !std::isfinite(largest))
        return bars;
    const double scale = bounds.height() / double(largest);
    const double bottom = bounds.y() + bounds.height();
    double x = bounds.x() + 1.0;
    for (float v : amplitudes) {
        bars.moveTo(x, bottom);
        bars.lineTo(x, bottom - (double(v) * scale - kTopMargin));
        x += kBarWidth;
    }
    return bars;
}

QRectF KTAmplitudesView::barArea() const {
    return QRectF(0.0, 0.0, width(), std::max(0, height() - kLegendHeight));
}

void KTAmplitudesView::setBezierPath() {
    if (!amplitudes_)
        path_ = QPainterPath();
    else
        path_ = barsForAmplitudes(*amplitudes_, barArea());
    update();
}

QPainterPath KTAmplitudesView::skalaLineForValue(double x) const {
    const QRectF area = barArea();
    QPainterPath line;
    line.moveTo(x, area.bottom());
    line.lineTo(x, area.top());
    return line;
}

QPainterPath KTAmplitudesView::buildNoteSkala() const {
    QPainterPath scale;
    for (double x : kNoteMarks)
        scale.addPath(skalaLineForValue(x));
    return scale;
}

QSize KTAmplitudesView::sizeHint() const {
    return {172, 150 + kLegendHeight};
}

QSize KTAmplitudesView::minimumSizeHint() const {
    return {172, 60 + kLegendHeight};
}

// The bars and the marks follow the view's height, so a taller panel shows
// a taller spectrum rather than a stretched one.
void KTAmplitudesView::resizeEvent(QResizeEvent*) {
    if (!noteSkala_.isEmpty())
        setNoteSkala(buildNoteSkala());
    setBezierPath();
}

void KTAmplitudesView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    drawRect(painter, event->rect());
}

void KTAmplitudesView::drawRect(QPainter& painter, const QRect& rect) const {
    painter.fillRect(rect, kBackground);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.setClipRect(barArea());
    if (amplitudes_) {
        // Bars too low to rise point downwards; their round feet would poke
        // above the bottom edge as a row of dots, so the bottom half bar
        // width is left out.
        painter.save();
        painter.setClipRect(barArea().adjusted(0.0, 0.0, 0.0, -kBarWidth / 2.0));
        painter.setPen(QPen(kBarColor, kBarWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(path_);
        painter.restore();
    }
    // The marks are hairlines: at least one device pixel wide and centred on
    // one, so that they stay crisp and readable at every pixel ratio.
    const double pixel = 1.0 / devicePixelRatioF();
    painter.translate(pixel / 2.0, 0.0);
    painter.setPen(QPen(kScaleColor, std::max(kScaleLineWidth, pixel)));
    painter.drawPath(noteSkala_);
    painter.restore();
    drawLegend(painter);
}

// The marks' names, in two staggered rows: the marks stand too close
// together for one row of names.
void KTAmplitudesView::drawLegend(QPainter& painter) const {
    const QRectF legend(0.0, barArea().bottom(), width(), height() - barArea().height());
    painter.fillRect(legend, kLegendBackground);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    const double row = legend.height() / 2.0;
    const double pixel = 1.0 / devicePixelRatioF();
    for (size_t i = 0; i < kNoteMarks.size(); ++i) {
        const double x = kNoteMarks[i];
        const double top = legend.top() + row * double(i % 2);
        // A lower name hangs from its mark by a thin line through the upper row.
        if (top > legend.top()) {
            painter.setPen(QPen(kScaleColor, std::max(kScaleLineWidth, pixel)));
            painter.drawLine(QPointF(x + pixel / 2.0, legend.top()),
                             QPointF(x + pixel / 2.0, top - 1.0));
        }
        painter.setPen(kLegendText);
        const QString name = QString::fromStdString(KTLocalizedString(kMarkNames[i]));
        painter.drawText(QRectF(x - 15.0, top, 30.0, row), Qt::AlignCenter, name);
    }
}
