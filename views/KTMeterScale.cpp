/*
 * Paints the face of the meter in one translucent shade derived from the background, and maps
 * needle values to pixels. Drawing goes from the frame to the marks and numbers of the chosen
 * scale, then the signs. Marks, numbers and outside callers share xForSteps, so a change to that
 * mapping moves them together. Lengths and font sizes follow the height of the bounds, with lower
 * limits that keep the text legible on a small meter.
 */
#include "views/KTMeterScale.h"

#include "framework/KTLocalizedString.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace {

// Also the loop limit in drawNumbers, which therefore writes five numbers, -2 to +2.
constexpr int kLastNumberedStep = 2; // the edges (+-3) carry no number
constexpr double kCentreTick = 0.30; // tick lengths, as parts of the height
constexpr double kWholeTick = 0.18;
constexpr double kHalfTick = 0.09;
// The fine scale: a mark every 5 cents up to the edges, numbers every 10
// (the edges, +-50, carry none).
constexpr int kLastCentTick = 50;
// Has to divide the last tick: the loop counts up from -50 and would otherwise step over 0,
// leaving the face without its centre mark.
constexpr int kCentTickSpacing = 5;
constexpr int kCentLabelSpacing = 10;
// A multiple of the label spacing, so that the numbers land on labelled ticks and on 0.
constexpr int kLastCentLabel = 40;

QFont scaleFont(int pixelSize, bool bold = false) {
    QFont font;
    font.setPixelSize(std::max(pixelSize, 8));
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QString stepLabel(int step) {
    if (step == 0)
        return QStringLiteral("0");
    // A real minus sign lines up with the plus sign.
    return (step > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) +
           QString::number(std::abs(step));
}

} // namespace

QColor KTMeterScale::markColor(const QColor& background) {
    // HSL lightness is the mean of the largest and smallest colour component, so pure red (0.5)
    // counts as light and gets dark marks.
    const bool light = background.toHsl().lightnessF() >= 0.5f;
    return light ? QColor::fromRgbF(0.0f, 0.0f, 0.0f, 0.45f)
                 : QColor::fromRgbF(1.0f, 1.0f, 1.0f, 0.55f);
}

void KTMeterScale::draw(QPainter& painter, const QRect& bounds, const QColor& background,
                        KTNeedleScale scale) {
    const QColor color = markColor(background);
    // The helpers change pen, brush and font; the caller gets its own settings back at restore.
    painter.save();
    drawFrame(painter, bounds, color);
    if (scale == KTNeedleScale::cents) {
        drawCentTicks(painter, bounds, color);
        drawCentNumbers(painter, bounds, color);
    } else {
        drawTicks(painter, bounds, color);
        drawNumbers(painter, bounds, color);
    }
    drawSigns(painter, bounds, color);
    painter.restore();
}

void KTMeterScale::drawFrame(QPainter& painter, const QRect& bounds, const QColor& color) {
    QColor frame = color;
    frame.setAlphaF(color.alphaF() * 0.5f);
    painter.setPen(QPen(frame, 1.0));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen straddles its path, so the half-pixel inset puts the line wholly on the
    // outermost pixels instead of half outside the bounds.
    painter.drawRect(QRectF(bounds).adjusted(0.5, 0.5, -0.5, -0.5));
}

void KTMeterScale::drawTicks(QPainter& painter, const QRect& bounds, const QColor& color) {
    const double h = bounds.height();
    // Counts in half steps, from -2.5 to +2.5; the edges at -3 and +3 have only the frame. An odd
    // negative count leaves a remainder of -1, not 0, so the test for whole steps holds on both
    // sides.
    for (int half = -5; half <= 5; ++half) {
        const bool centre = half == 0;
        const bool whole = half % 2 == 0;
        const double length = h * (centre ? kCentreTick : whole ? kWholeTick : kHalfTick);
        const double width = centre ? 2.0 : 1.0;
        // Odd widths sit on pixel centres so that they stay crisp.
        const double x = xForSteps(bounds, half * 0.5f) + (centre ? 0.0 : 0.5);
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(x, bounds.top()), QPointF(x, bounds.top() + length));
    }
}

void KTMeterScale::drawNumbers(QPainter& painter, const QRect& bounds, const QColor& color) {
    const int h = bounds.height();
    painter.setFont(scaleFont(int(h * 0.11)));
    painter.setPen(color);
    const int size = std::max(int(h * 0.11), 8);
    for (int step = -kLastNumberedStep; step <= kLastNumberedStep; ++step) {
        const int x = xForSteps(bounds, float(step));
        // One baseline for every number, just under the centre mark.
        const QRect box(x - 3 * size, bounds.top() + int(h * kCentreTick) + size / 4, 6 * size,
                        2 * size);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, stepLabel(step));
    }
}

void KTMeterScale::drawCentTicks(QPainter& painter, const QRect& bounds, const QColor& color) {
    const double h = bounds.height();
    for (int cents = -kLastCentTick; cents <= kLastCentTick; cents += kCentTickSpacing) {
        const bool centre = cents == 0;
        const bool labelled = cents % kCentLabelSpacing == 0;
        const double length = h * (centre ? kCentreTick : labelled ? kWholeTick : kHalfTick);
        const double width = centre ? 2.0 : 1.0;
        const double x =
            xForSteps(bounds, float(cents) / 100.0f, KTNeedleScale::cents) + (centre ? 0.0 : 0.5);
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(x, bounds.top()), QPointF(x, bounds.top() + length));
    }
}

void KTMeterScale::drawCentNumbers(QPainter& painter, const QRect& bounds, const QColor& color) {
    const int h = bounds.height();
    // Numbers 10 cents apart must not run into each other on a narrow meter.
    const int size = std::max(std::min(int(h * 0.09), bounds.width() / 36), 8);
    painter.setFont(scaleFont(size));
    painter.setPen(color);
    for (int cents = -kLastCentLabel; cents <= kLastCentLabel; cents += kCentLabelSpacing) {
        const int x = xForSteps(bounds, float(cents) / 100.0f, KTNeedleScale::cents);
        const QRect box(x - 3 * size, bounds.top() + int(h * kWholeTick) + size / 4, 6 * size,
                        2 * size);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, stepLabel(cents));
    }
    // The unit, once, under the centre mark.
    const int x = xForSteps(bounds, 0.0f, KTNeedleScale::cents);
    // Starts from the longer centre mark rather than the whole tick, which places the unit lower
    // than the row of numbers.
    const QRect unit(x - 6 * size, bounds.top() + int(h * kCentreTick) + size / 2, 12 * size,
                     2 * size);
    painter.drawText(unit, Qt::AlignHCenter | Qt::AlignTop, KTLocalizedQString("cents"));
}

void KTMeterScale::drawSigns(QPainter& painter, const QRect& bounds, const QColor& color) {
    const int h = bounds.height();
    const int size = std::max(int(h * 0.2), 10);
    painter.setFont(scaleFont(size));
    painter.setPen(color);
    const int margin = std::max(h / 10, 4);
    // Both signs share this area and differ only in alignment, so they keep the same margin and
    // baseline.
    const QRect area = bounds.adjusted(margin, 0, -margin, -h / 8);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("\u266D"));
    painter.drawText(area, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("\u266F"));
}

int KTMeterScale::xForSteps(const QRect& bounds, float steps, KTNeedleScale scale) {
    const float w = float(bounds.width());
    // The number of steps across the full width: -3 to +3, or -0.5 to +0.5 on the fine scale. In
    // bounds 600 wide starting at 0, step 1 falls on 300 + 100 = 400, and 25 cents (0.25) on 300 +
    // 150 = 450.
    const float span = scale == KTNeedleScale::cents ? 1.0f : 6.0f;
    const float x = float(bounds.x()) + w * 0.5f + (w * steps) / span;
    return int(double(x) + 0.5);
}
