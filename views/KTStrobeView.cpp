/*
 * Turns pitch readings into a drifting phase and paints three rows of bands from it. showReading
 * stores the deviation that sets the speed; both it and tick add speed times the time since
 * lastTick_ to phase_, so lastTick_ is reset before motion restarts. Readings wake the timer, and
 * tick stops it once the bands stand still or the view is hidden. Colours are read again when the
 * user defaults change.
 */
#include "views/KTStrobeView.h"

#include "framework/KTLocalizedString.h"
#include "framework/KTMainThread.h"
#include "framework/KTNotificationCenter.h"
#include "framework/KTUserDefaults.h"
#include "prefs/KTPreferencesManager.h"
#include "tuning/KTViewUpdate.h"
#include "views/KTDisplayTrace.h"
#include "views/KTMeterScale.h"

#include <QPainter>
#include <chrono>
#include <cmath>

namespace {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

constexpr double kDimmedAlpha = 0.3;

} // namespace

KTStrobeView::KTStrobeView(QWidget* parent) : QWidget(parent), clock_(steadySeconds) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    readColors();
    auto& center = KTNotificationCenter::defaultCenter();
    center.addObserver(this, kKTViewsShouldUpdate, [this](const KTNotification& note) {
        showReading(KTViewUpdate::fromNotification(note));
    });
    // The work handed to KTMainThread may run after the view is gone. The token dies with the
    // view, so lock() then fails and the captured this is not touched.
    std::weak_ptr<int> alive = lifeToken_;
    center.addObserver(this, kUserDefaultsDidChangeNotification,
                       [this, alive](const KTNotification&) {
                           KTMainThread::perform(
                               [this, alive] {
                                   if (alive.lock())
                                       readColors();
                               },
                               false);
                       });
    startTimer();
}

KTStrobeView::~KTStrobeView() {
    KTNotificationCenter::defaultCenter().removeObserver(this);
}

void KTStrobeView::readColors() {
    auto& prefs = KTPreferencesManager::sharedInstance();
    const QColor band = prefs.needleColor();
    const QColor background = prefs.backgroundColor();
    if (band == bandColor_ && background == backgroundColor_)
        return;
    bandColor_ = band;
    backgroundColor_ = background;
    update();
}

double KTStrobeView::periodsPerSecond() const {
    // The limit itself counts as still, and isMoving relies on getting exactly 0.0 here. Beyond
    // it, -25 cents gives -2 periods a second.
    if (!hasPitch_ || std::fabs(cents_) <= kStillCents)
        return 0.0;
    return cents_ * kPeriodsPerSecondPerCent;
}

bool KTStrobeView::isMoving() const {
    return periodsPerSecond() != 0.0;
}

void KTStrobeView::showReading(const KTViewUpdate& reading) {
    const bool hadPitch = hasPitch_;
    const double now = clock_();
    // The phase so far is taken at the old speed.
    if (isMoving())
        phase_ += periodsPerSecond() * (now - lastTick_);
    lastTick_ = now;
    hasPitch_ = reading.hasPitch();
    // 0.25 steps become 25 cents; the clamp caps the drift at 8 periods a second. Without a pitch
    // the last cents_ stays but no longer moves the bands.
    if (hasPitch_)
        cents_ = std::clamp(double(reading.steps) * 100.0, -100.0, 100.0);
    if (hasPitch_ != hadPitch)
        update();
    wakeIfMoving();
}

// A hidden strobe (the needle is shown) keeps its phase but never ticks.
void KTStrobeView::wakeIfMoving() {
    if (timer_ && !paused_ && isVisible() && isMoving())
        timer_->resume();
}

void KTStrobeView::showEvent(QShowEvent*) {
    // Leaves out the hidden time since the last reading; otherwise the bands would jump at the
    // next tick.
    lastTick_ = clock_();
    wakeIfMoving();
}

void KTStrobeView::tick() {
    const double now = clock_();
    if (!isMoving() || !isVisible()) {
        if (timer_)
            timer_->invalidate();
        lastTick_ = now;
        return;
    }
    phase_ += periodsPerSecond() * (now - lastTick_);
    // Wraps in both directions: at -50 cents a 26 ms tick takes 0.05 to -0.054, and subtracting
    // the floor of -1 gives 0.946.
    phase_ -= std::floor(phase_);
    lastTick_ = now;
    update();
}

void KTStrobeView::startTimer() {
    paused_ = false;
    lastTick_ = clock_();
    timer_ = std::make_unique<KTRepeatingTimer>(kTimerIntervalMs, [this] { tick(); });
    if (!isMoving())
        timer_->invalidate();
}

void KTStrobeView::stopTimer() {
    // Keeps new readings and showEvent from resuming the timer until startTimer clears it.
    paused_ = true;
    if (timer_)
        timer_->invalidate();
}

void KTStrobeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect bounds = rect();
    painter.fillRect(bounds, backgroundColor_);
    QColor band = bandColor_;
    if (!hasPitch_)
        band.setAlphaF(float(band.alphaF() * kDimmedAlpha));
    const int rows = 3;
    const int gap = std::max(4, bounds.height() / 24);
    const int rowHeight = (bounds.height() - gap * (rows + 1)) / rows;
    for (int row = 0; row < rows; ++row) {
        const int period = kRowPeriods[row];
        const int top = gap + row * (rowHeight + gap);
        // All rows share one phase, so wider periods drift faster in pixels. At phase 0.75 the top
        // row's offset is 48; starting one period earlier, at -16, draws the band cut by the left
        // edge.
        const double offset = (phase_ - std::floor(phase_)) * period;
        for (double x = offset - period; x < bounds.width(); x += period)
            painter.fillRect(QRectF(x, top, period / 2.0, rowHeight), band);
    }
    // The centre line and the signs at the ends, as on the needle's face.
    const QColor marks = KTMeterScale::markColor(backgroundColor_);
    painter.setPen(QPen(marks, 2.0));
    painter.drawLine(QPointF(bounds.center().x() + 0.5, 0),
                     QPointF(bounds.center().x() + 0.5, gap));
    painter.drawLine(QPointF(bounds.center().x() + 0.5, bounds.height() - gap),
                     QPointF(bounds.center().x() + 0.5, bounds.height()));
    if (KTDisplayTrace* trace = KTDisplayTrace::shared())
        trace->paintedFrame(hasPitch_ ? std::optional<double>(cents_) : std::nullopt);
}
