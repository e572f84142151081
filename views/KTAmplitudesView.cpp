#include "views/KTAmplitudesView.h"

#include "framework/KTLocalizedString.h"
#include "framework/KTNotificationCenter.h"
#include "tuning/KTViewUpdate.h"

#include <QFontMetricsF>
#include <QLocale>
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

// The legend strip: two rows for the marks' names (one when they fit side
// by side), then the frequency axis.
constexpr double kNameRowHeight = 12.0;
constexpr double kAxisTick = 3.0;
constexpr int kLegendFontPixels = 10;
// Axis labels at least this far apart.
constexpr double kAxisLabelSpacing = 44.0;

constexpr double kWindowLength = 8192.0;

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

KTSpectrumScale KTAmplitudesView::defaultScale() {
    const double width = 44100.0 / kWindowLength;
    return {float(std::trunc(50.0 / width) * width), float(width)};
}

void KTAmplitudesView::awakeFromNib() {
    hasNoteSkala_ = true;
    setNoteSkala(buildNoteSkala());
}

void KTAmplitudesView::updateDataWithNotification(const KTNotification& note) {
    KTViewUpdate update = KTViewUpdate::fromNotification(note);
    setAmplitudes(std::move(update.amplitudes), update.amplitudesScale);
}

void KTAmplitudesView::setAmplitudes(std::optional<Amplitudes> amplitudes, KTSpectrumScale scale) {
    if (isFreezed_ || (amplitudes == amplitudes_ && (!scale.known() || scale == scale_)))
        return;
    const bool moved = (scale.known() && !(scale == scale_)) ||
                       (amplitudes && !amplitudes->empty() && amplitudes->size() != binCount_);
    if (scale.known())
        scale_ = scale;
    if (amplitudes && !amplitudes->empty())
        binCount_ = amplitudes->size();
    amplitudes_ = std::move(amplitudes);
    // Another rate puts the marks elsewhere across the bars.
    if (moved && hasNoteSkala_)
        setNoteSkala(buildNoteSkala());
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
    const double pitch = bounds.width() / double(amplitudes.size());
    for (size_t i = 0; i < amplitudes.size(); ++i) {
        const double x = bounds.x() + (double(i) + 0.5) * pitch;
        bars.moveTo(x, bottom);
        bars.lineTo(x, bottom - (double(amplitudes[i]) * scale - kTopMargin));
    }
    return bars;
}

double KTAmplitudesView::barWidth(double pitch) {
    return pitch >= 4.0 ? pitch - 1.0 : pitch;
}

// On a whole device pixel, where a hairline stays crisp.
double KTAmplitudesView::markX(size_t mark) const {
    const double ratio = devicePixelRatioF();
    return std::floor(xForFrequency(kNoteMarkFrequencies[mark]) * ratio) / ratio;
}

double KTAmplitudesView::xForFrequency(double hz) const {
    const QRectF area = barArea();
    const double pitch = area.width() / double(binCount_);
    const double bin = (hz - double(scale_.firstFrequency)) / double(scale_.binWidth);
    return area.left() + (bin + 0.5) * pitch;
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
    for (size_t i = 0; i < kNoteMarkFrequencies.size(); ++i)
        scale.addPath(skalaLineForValue(markX(i)));
    return scale;
}

QSize KTAmplitudesView::sizeHint() const {
    return {int(kDefaultBinCount) * 4, 150 + kLegendHeight};
}

QSize KTAmplitudesView::minimumSizeHint() const {
    return {int(std::ceil(double(binCount_) * kMinimumBarWidth)), 60 + kLegendHeight};
}

// The bars and the marks follow the view's size, so a larger panel shows a
// larger spectrum rather than a stretched one.
void KTAmplitudesView::resizeEvent(QResizeEvent*) {
    if (hasNoteSkala_)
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
        // Flat ends: bars too low to rise point downwards, out of the
        // clipped area, and leave no dots along the bottom edge.
        painter.save();
        const double pitch = barArea().width() / double(std::max<size_t>(1, amplitudes_->size()));
        painter.setPen(QPen(kBarColor, barWidth(pitch), Qt::SolidLine, Qt::FlatCap));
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

// The marks' names, side by side where they fit and else in two staggered
// rows, over a frequency axis in Hz.
void KTAmplitudesView::drawLegend(QPainter& painter) const {
    const QRectF legend(0.0, barArea().bottom(), width(), height() - barArea().height());
    painter.fillRect(legend, kLegendBackground);
    QFont font = painter.font();
    font.setPixelSize(kLegendFontPixels);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double pixel = 1.0 / devicePixelRatioF();
    const QPen markPen(kScaleColor, std::max(kScaleLineWidth, pixel));

    std::array<QString, kMarkNames.size()> names;
    bool oneRow = true;
    double previousRight = -1e9;
    for (size_t i = 0; i < kMarkNames.size(); ++i) {
        names[i] = QString::fromStdString(KTNoteName(kMarkNames[i]));
        const double x = markX(i);
        const double half = metrics.horizontalAdvance(names[i]) / 2.0 + 2.0;
        oneRow = oneRow && x - half >= previousRight;
        previousRight = x + half;
    }
    for (size_t i = 0; i < kMarkNames.size(); ++i) {
        const double x = markX(i) + pixel / 2.0;
        const double top = legend.top() + (oneRow ? 0.0 : kNameRowHeight * double(i % 2));
        // A lower name hangs from its mark by a thin line through the upper row.
        if (top > legend.top()) {
            painter.setPen(markPen);
            painter.drawLine(QPointF(x, legend.top()), QPointF(x, top));
        }
        painter.setPen(kLegendText);
        painter.drawText(QRectF(x - 20.0, top, 40.0, kNameRowHeight), Qt::AlignCenter, names[i]);
    }

    // The axis: a tick and a label every 50 or 100 Hz, as room allows.
    const double axisTop = legend.top() + 2.0 * kNameRowHeight;
    const double hzPerPixel = double(scale_.binWidth) * double(binCount_) / barArea().width();
    const double step = hzPerPixel * kAxisLabelSpacing <= 50.0 ? 50.0 : 100.0;
    const QLocale locale;
    for (double hz = step; xForFrequency(hz) <= width(); hz += step) {
        const double x = xForFrequency(hz);
        if (x < 0.0)
            continue;
        painter.setPen(markPen);
        painter.drawLine(QPointF(x + pixel / 2.0, axisTop),
                         QPointF(x + pixel / 2.0, axisTop + kAxisTick));
        const bool last = xForFrequency(hz + step) > width();
        const QString label = last ? KTLocalizedQString("%1 Hz").arg(locale.toString(int(hz)))
                                   : locale.toString(int(hz));
        const double labelWidth = metrics.horizontalAdvance(label) + 4.0;
        QRectF box(x - labelWidth / 2.0, axisTop + kAxisTick, labelWidth,
                   legend.bottom() - axisTop - kAxisTick);
        // The last label stays inside the view.
        if (box.right() > width())
            box.moveRight(width());
        painter.setPen(kLegendText);
        painter.drawText(box, Qt::AlignCenter, label);
    }
}
