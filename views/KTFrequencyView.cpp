#include "views/KTFrequencyView.h"

#include "framework/KTMainThread.h"
#include "framework/KTNotificationCenter.h"
#include "framework/KTRepeatingTimer.h"
#include "framework/KTUserDefaults.h"
#include "prefs/KTPreferencesManager.h"
#include "tuning/KTViewUpdate.h"
#include "views/KTDisplayTrace.h"
#include "views/KTGradientView.h"
#include "views/KTMeterScale.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr double kClampLimit = 3.1;
constexpr int kShadowStops = 16;

// The drop shadow cast by the needle, shared by every meter.
struct KTDropShadow {
    QColor color = QColor::fromRgbF(0.0f, 0.0f, 0.0f, 0.5f);
    QPointF offset{1.0, 0.0};
    double blurRadius = 3.0;
};

const KTDropShadow& sharedShadow() {
    static const KTDropShadow shadow;
    return shadow;
}

// Share of a line of width `lineWidth` that a Gaussian blur of `radius`
// spreads to the distance `u` from the line's axis.
double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double blurredCoverage(double u, double lineWidth, double radius) {
    const double scale = (radius / 2.0) * std::sqrt(2.0);
    return 0.5 *
           (std::erf((u + lineWidth / 2.0) / scale) - std::erf((u - lineWidth / 2.0) / scale));
}

} // namespace

KTFrequencyView::KTFrequencyView(QWidget* parent) : QWidget(parent), clock_(steadySeconds) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    registerNotifications();
    readDisplayPreferences();
    lineWidth_ = KTPreferencesManager::sharedInstance().needleThickness();
    motion_.jumpTo(parkedSteps());
    startTimer();
}

KTFrequencyView::~KTFrequencyView() {
    KTNotificationCenter::defaultCenter().removeObserver(this);
    setTimer(nullptr);
}

void KTFrequencyView::registerNotifications() {
    auto& center = KTNotificationCenter::defaultCenter();
    center.addObserver(this, kKTViewsShouldUpdate,
                       [this](const KTNotification& note) { updateDataWithNotification(note); });
    // Preferences may be written on any thread; the view is redrawn on the main one.
    std::weak_ptr<int> alive = lifeToken_;
    center.addObserver(this, kUserDefaultsDidChangeNotification,
                       [this, alive](const KTNotification& note) {
                           if (KTMainThread::isMainThread()) {
                               defaultsHaveChanged(note);
                               return;
                           }
                           KTMainThread::perform(
                               [this, alive, note] {
                                   if (alive.lock())
                                       defaultsHaveChanged(note);
                               },
                               false);
                       });
}

void KTFrequencyView::awakeFromNib() {
    setExtendedViews();
}

void KTFrequencyView::updateDataWithNotification(const KTNotification& note) {
    const KTViewUpdate update = KTViewUpdate::fromNotification(note);
    // Steps beyond the scale (infinite ones too) still park the needle at the edge.
    if (update.frequency > KTViewUpdate::kNoPitch && std::isfinite(update.frequency))
        setSteps(update.steps);
    else
        showSilence();
}

// The last reading stays, dimmed, through the gaps between two readings of a
// fading string; a longer silence parks the needle.
void KTFrequencyView::showSilence() {
    if (parked_)
        return;
    if (!dimmed_) {
        dimmed_ = true;
        if (!line_.isEmpty())
            setNeedsDisplayInRect(needleRect(line_));
    }
    if (clock_() - lastPitchTime_ >= kHoldSeconds)
        park();
}

void KTFrequencyView::park() {
    parked_ = true;
    dimmed_ = false;
    motion_.jumpTo(parkedSteps());
    setLineForSteps(motion_.position());
    if (drawExtendedView_)
        showStripsForCurrentSteps();
}

float KTFrequencyView::parkedSteps() const {
    return scale_ == KTNeedleScale::cents ? -kFineParkedSteps : -kParkedSteps;
}

void KTFrequencyView::setScale(KTNeedleScale scale) {
    if (scale == scale_)
        return;
    scale_ = scale;
    scaleImage_ = QPixmap();
    if (parked_)
        motion_.jumpTo(parkedSteps());
    else
        setSteps(motion_.target());
    update();
}

void KTFrequencyView::readDisplayPreferences() {
    auto& prefs = KTPreferencesManager::sharedInstance();
    setNeedleColor(prefs.needleColor());
    setBackgroundColor(prefs.backgroundColor());
    setDrawExtendedView(prefs.showExtendedView());
    setExtendedViewPrecision(prefs.extendedPrecision());
    setDamping(prefs.needleDamping());
    setScale(prefs.needleScale());
}

// Switching the extended view on shows no strip and leaves the needle's foot
// where it is until the next tick that moves the needle.
void KTFrequencyView::defaultsHaveChanged(const KTNotification&) {
    readDisplayPreferences();
    if (rightView_)
        rightView_->setRightColor(needleColor_);
    if (leftView_)
        leftView_->setLeftColor(needleColor_);
    // A new thickness repaints the whole meter: the next tick's partial repaint
    // would cover only the new width and leave the edges of a wider needle.
    const float thickness = KTPreferencesManager::sharedInstance().needleThickness();
    if (thickness != lineWidth_) {
        lineWidth_ = thickness;
        update();
    }
    if (!drawExtendedView_) {
        setView(leftView_, true);
        setView(rightView_, true);
    }
}

void KTFrequencyView::setSteps(float steps) {
    if (std::isnan(steps))
        return;
    const double s = steps;
    float target = steps;
    if (scale_ == KTNeedleScale::cents)
        target = std::clamp(steps, -kFinePinnedSteps, kFinePinnedSteps);
    else if (s > kClampLimit)
        target = kParkedSteps;
    else if (s < -kClampLimit)
        target = -kParkedSteps;
    const double now = clock_();
    lastPitchTime_ = now;
    if (dimmed_) {
        dimmed_ = false;
        if (!line_.isEmpty())
            setNeedsDisplayInRect(needleRect(line_));
    }
    // A needle coming back from the parked position is put in place at once:
    // gliding in from the edge would show readings that were never made. The
    // smooth motion glides in, as it always has.
    if (parked_ && !paused_ && motion_.damping() != KTNeedleDamping::smooth) {
        parked_ = false;
        placeNeedle(target);
        return;
    }
    if (!paused_)
        parked_ = false;
    // A steady note moves its target by a cent or two from reading to
    // reading. A move of a pixel or two is made at once, in the same repaint
    // as the readout's: an ease would wake the event loop four times to draw
    // it in as many steps of a pixel, which the eye cannot tell apart.
    if (!paused_ && !motion_.isEasing() && isSmallMove(target)) {
        placeNeedle(target);
        return;
    }
    motion_.setTarget(target, now);
    wakeIfMoving();
}

void KTFrequencyView::placeNeedle(float steps) {
    motion_.jumpTo(steps);
    setLineForSteps(steps);
    if (drawExtendedView_) {
        showStripsForCurrentSteps();
        update();
    }
}

bool KTFrequencyView::isSmallMove(float target) const {
    const QRect bounds = rect();
    return std::abs(needleXForSteps(bounds, target, scale_) -
                    needleXForSteps(bounds, motion_.position(), scale_)) <= kJumpPixels;
}

void KTFrequencyView::setCurrentSteps(float steps) {
    if (std::isnan(steps))
        return;
    motion_.setPosition(steps);
    wakeIfMoving();
}

bool KTFrequencyView::isAtRest() const {
    return motion_.isAtRest();
}

// A resting needle's timer would wake the event loop 38 times a second for
// nothing; the first tick after a new target comes one interval later, as
// it would on the running timer's next beat.
void KTFrequencyView::wakeIfMoving() {
    if (timer_ && !paused_ && !isAtRest())
        timer_->resume();
}

void KTFrequencyView::computeNewSteps() {
    if (isAtRest()) {
        if (timer_)
            timer_->invalidate();
        return;
    }
    setLineForSteps(motion_.advance(clock_()));
    if (drawExtendedView_) {
        showStripsForCurrentSteps();
        update();
    }
    // The tick that ends a motion stops the timer, rather than the next one.
    if (isAtRest() && timer_)
        timer_->invalidate();
    // Otherwise only the old and the new needle are marked; Qt paints them
    // together in the next pass of the event loop.
}

void KTFrequencyView::showStripsForCurrentSteps() {
    const float p = extendedViewPrecision_;
    const float current = motion_.position();
    const bool flat = current < -p;
    const bool sharp = !flat && current > p;
    setView(leftView_, !flat);
    setView(rightView_, !sharp);
}

QRect KTFrequencyView::needleRect(const QPainterPath& path) const {
    // Four line widths, widened where a thin needle's shadow reaches further.
    const KTDropShadow& shadow = sharedShadow();
    const double lw = lineWidth_;
    const double shadowReach = lw / 2.0 + std::abs(shadow.offset.x()) + shadow.blurRadius;
    const double half = std::max(2.0 * lw, shadowReach);
    const QRectF box = path.boundingRect();
    return QRectF(box.x() - half, box.y(), 2.0 * half, box.height()).toAlignedRect();
}

void KTFrequencyView::setLineForSteps(float steps) {
    const QRect bounds = rect();
    const int x = needleXForSteps(bounds, steps, scale_);
    // Widget y grows downwards: the foot is at the bottom, lifted above the
    // strips when the extended view is on.
    const int lift = drawExtendedView_ ? kExtendedViewHeight : 0;
    QPainterPath line;
    line.moveTo(x, bounds.y() + bounds.height() - lift);
    line.lineTo(x, bounds.y());
    // The last ticks of an approach move the needle by less than a pixel:
    // the same needle is not drawn again.
    if (line == line_)
        return;
    if (!line_.isEmpty())
        setNeedsDisplayInRect(needleRect(line_));
    line_ = line;
    setNeedsDisplayInRect(needleRect(line_));
}

void KTFrequencyView::setNeedsDisplayInRect(const QRect& rect) {
    update(rect);
}

void KTFrequencyView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    drawRect(painter, event->rect());
    if (KTDisplayTrace* trace = KTDisplayTrace::shared())
        trace->paintedFrame(parked_ ? std::nullopt
                                    : std::optional<double>(double(motion_.position()) * 100.0));
}

const QPixmap& KTFrequencyView::scaleImage() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (scaleImage_.size() == pixels && scaleImage_.devicePixelRatio() == ratio &&
        scaleImageColor_ == backgroundColor_)
        return scaleImage_;
    scaleImage_ = QPixmap(pixels);
    scaleImage_.setDevicePixelRatio(ratio);
    scaleImage_.fill(backgroundColor_);
    scaleImageColor_ = backgroundColor_;
    QPainter painter(&scaleImage_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    KTMeterScale::draw(painter, rect(), backgroundColor_, scale_);
    return scaleImage_;
}

void KTFrequencyView::drawNeedle(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    setShadow(painter);
    painter.setPen(QPen(shownNeedleColor(), lineWidth_, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(line_);
}

// The needle with its shadow, drawn once for its width, colour and length
// and then moved: the needle only ever moves sideways by whole pixels.
// Filling the shadow's gradient at every tick costs far more than copying
// the image (Qt spreads such fills over its thread pool).
const QImage& KTFrequencyView::needleImage() {
    const QRect area = needleRect(line_);
    const qreal ratio = devicePixelRatioF();
    const QPointF shift =
        line_.boundingRect().topLeft() - needleImageLine_.boundingRect().topLeft();
    const bool moved = shift.y() == 0 && needleImageLine_.translated(shift) == line_;
    const QColor color = shownNeedleColor();
    if (moved && needleImageColor_ == color && needleImageWidth_ == lineWidth_ &&
        needleImage_.devicePixelRatio() == ratio) {
        needleImageOrigin_ = needleImageOrigin_ + shift.toPoint();
        needleImageLine_ = line_;
        return needleImage_;
    }
    needleImage_ =
        QImage((QSizeF(area.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    needleImage_.setDevicePixelRatio(ratio);
    needleImage_.fill(Qt::transparent);
    QPainter painter(&needleImage_);
    painter.translate(-area.topLeft());
    drawNeedle(painter);
    needleImageOrigin_ = area.topLeft();
    needleImageLine_ = line_;
    needleImageColor_ = color;
    needleImageWidth_ = lineWidth_;
    return needleImage_;
}

void KTFrequencyView::drawRect(QPainter& painter, const QRect& rect) {
    painter.drawPixmap(
        rect, scaleImage(),
        QRectF(rect.topLeft() * devicePixelRatioF(), QSizeF(rect.size()) * devicePixelRatioF()));
    if (line_.isEmpty())
        return;
    const QImage& needle = needleImage();
    painter.drawImage(needleImageOrigin_, needle);
}

// QPainter keeps no shadow state, so the shadow is painted under the needle
// before it is stroked: the needle's cross-section blurred by the shared
// shadow's radius, as a horizontal gradient along the needle's length.
void KTFrequencyView::setShadow(QPainter& painter) const {
    const KTDropShadow& shadow = sharedShadow();
    const QRectF box = line_.boundingRect().translated(shadow.offset);
    const double reach = lineWidth_ / 2.0 + shadow.blurRadius;
    const double centre = box.center().x();
    QLinearGradient gradient(centre - reach, 0.0, centre + reach, 0.0);
    for (int i = 0; i <= kShadowStops; ++i) {
        const double position = double(i) / kShadowStops;
        QColor color = shadow.color;
        const double u = (position * 2.0 - 1.0) * reach;
        color.setAlphaF(
            float(shadow.color.alphaF() * blurredCoverage(u, lineWidth_, shadow.blurRadius)));
        gradient.setColorAt(position, color);
    }
    painter.fillRect(QRectF(centre - reach, box.top(), 2.0 * reach, box.height()), gradient);
}

void KTFrequencyView::resizeEvent(QResizeEvent*) {
    layoutStrips();
    if (!line_.isEmpty())
        setLineForSteps(motion_.position());
}

QColor KTFrequencyView::shownNeedleColor() const {
    if (!dimmed_)
        return needleColor_;
    QColor dimmed = needleColor_;
    dimmed.setAlphaF(needleColor_.alphaF() * kDimmedAlpha);
    return dimmed;
}

void KTFrequencyView::setBackgroundColor(const QColor& color) {
    if (color == backgroundColor_)
        return;
    backgroundColor_ = color;
    update();
}

void KTFrequencyView::setNeedleColor(const QColor& color) {
    if (color == needleColor_)
        return;
    needleColor_ = color;
    update();
}

void KTFrequencyView::setTimer(std::unique_ptr<KTRepeatingTimer> timer) {
    if (timer.get() == timer_.get())
        return;
    if (timer_)
        timer_->invalidate();
    timer_ = std::move(timer);
}

void KTFrequencyView::startTimer() {
    paused_ = false;
    // A reading that came while paused is shown at the first tick.
    if (parked_ && motion_.target() != parkedSteps()) {
        parked_ = false;
        lastPitchTime_ = clock_();
    }
    setTimer(std::make_unique<KTRepeatingTimer>(kTimerIntervalMs, [this] { computeNewSteps(); }));
}

// The stopped timer stays held until startTimer replaces it.
void KTFrequencyView::stopTimer() {
    paused_ = true;
    if (timer_)
        timer_->invalidate();
    parked_ = true;
    dimmed_ = false;
    motion_.jumpTo(parkedSteps());
    setLineForSteps(motion_.position());
    update();
}

void KTFrequencyView::setView(QWidget* view, bool hidden) {
    if (view)
        view->setVisible(!hidden);
}

void KTFrequencyView::setExtendedViews() {
    const QColor c = KTPreferencesManager::sharedInstance().needleColor();
    auto* left = new KTGradientView;
    left->setLeftColor(c);
    left->setRightColor(Qt::white);
    auto* right = new KTGradientView;
    right->setLeftColor(Qt::white);
    right->setRightColor(c);
    left->hide();
    right->hide();
    setLeftView(left);
    setRightView(right);
    layoutStrips();
}

// The strips run along the bottom edge, the left one to the centre and the
// right one from there; they follow the view's size.
void KTFrequencyView::layoutStrips() {
    const QRect bounds = rect();
    const int half = bounds.width() / 2;
    const int top = bounds.bottom() + 1 - kExtendedViewHeight;
    if (leftView_)
        leftView_->setGeometry(bounds.x(), top, half, kExtendedViewHeight);
    if (rightView_)
        rightView_->setGeometry(bounds.x() + half, top, bounds.width() - half, kExtendedViewHeight);
}

void KTFrequencyView::setLeftView(KTGradientView* view) {
    if (view == leftView_)
        return;
    delete leftView_;
    leftView_ = view;
    if (view)
        view->setParent(this);
}

void KTFrequencyView::setRightView(KTGradientView* view) {
    if (view == rightView_)
        return;
    delete rightView_;
    rightView_ = view;
    if (view)
        view->setParent(this);
}
