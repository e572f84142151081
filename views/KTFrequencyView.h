#pragma once
// The needle meter of the main window. A vertical needle shows the deviation
// of the played tone from its target: the centre is in tune, the edges are
// -3 and +3 semitones, or -50 and +50 cents on the fine scale. Readings
// arrive through the "KTViewsShouldUpdate" notification and set the target;
// a 26 ms timer moves the needle towards it by the chosen damping
// (KTNeedleMotion); a needle at rest stops the timer until a reading gives it
// somewhere to go. A window without a pitch leaves the needle on the last
// reading, dimmed; after a second without one it parks outside the left
// edge, and the next reading puts it in place at once. With the extended
// view on, two gradient strips along the bottom edge light up on the side to
// which the tone deviates by more than the extended precision. Colours,
// needle thickness, scale, damping and the extended view follow the user
// preferences as they change. Main thread only.
#include "framework/KTRepeatingTimer.h"
#include "prefs/KTPreferencesManager.h"
#include "views/KTMeterScale.h"
#include "views/KTNeedleMotion.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>

class KTGradientView;
struct KTNotification;

class KTFrequencyView : public QWidget {
public:
    // Readings beyond +-3.1 steps park the needle here, just outside the view.
    static constexpr float kParkedSteps = 3.2f;
    // On the fine scale readings beyond +-50 cents pin the needle just
    // inside the edge, and the parked needle waits a thirtieth of the width
    // outside it.
    static constexpr float kFinePinnedSteps = 0.495f;
    static constexpr float kFineParkedSteps = 0.5f + 1.0f / 30.0f;
    static constexpr int kTimerIntervalMs = 26;
    static constexpr float kApproachFactor = KTNeedleMotion::kSmoothFactor;
    static constexpr double kRestDistance = KTNeedleMotion::kRestDistance;
    static constexpr int kExtendedViewHeight = 5;
    // A reading that moves the needle by this many pixels or less puts it in
    // place at once.
    static constexpr int kJumpPixels = 2;
    // How long a needle without a pitch holds its last reading, dimmed.
    static constexpr double kHoldSeconds = 1.0;
    static constexpr float kDimmedAlpha = 0.3f;

    // Subscribes to the notifications, reads the display preferences, parks
    // the needle at -3.2 steps and starts the timer.
    explicit KTFrequencyView(QWidget* parent = nullptr);
    ~KTFrequencyView() override;

    // Call once after the view has been placed in its window: builds the
    // extended-view strips.
    void awakeFromNib();

    void updateDataWithNotification(const KTNotification& note);
    void defaultsHaveChanged(const KTNotification& note);

    // One animation tick (the timer's action).
    void computeNewSteps();
    // Rebuilds the needle at `steps` and marks the old and new needle for redrawing.
    void setLineForSteps(float steps);

    // The full-screen tachometer pauses the meter: stopTimer parks the needle,
    // startTimer lets it glide towards the latest reading again.
    void startTimer();
    void stopTimer();
    // True while the needle is within the rest distance of its target: the
    // timer is stopped then and a target further away starts it again.
    bool isAtRest() const;

    void setExtendedViews();
    static void setView(QWidget* view, bool hidden);
    // Shows the strip of the side to which currentSteps deviates by more than
    // the precision and hides the other; both hidden within the precision.
    void showStripsForCurrentSteps();

    // The target; readings are clamped to [-3.2, 3.2] (the fine scale: pinned
    // at +-0.495), not-a-number is ignored.
    float steps() const { return motion_.target(); }
    void setSteps(float steps);
    // The value the needle shows now; not-a-number is ignored.
    float currentSteps() const { return motion_.position(); }
    void setCurrentSteps(float steps);

    KTNeedleScale scale() const { return scale_; }
    void setScale(KTNeedleScale scale);
    KTNeedleDamping damping() const { return motion_.damping(); }
    void setDamping(KTNeedleDamping damping) { motion_.setDamping(damping); }
    // Where the needle waits outside the scale.
    float parkedSteps() const;
    bool isParked() const { return parked_; }
    // True while the needle holds its last reading through a silence.
    bool isDimmed() const { return dimmed_; }
    // Seconds on a monotonic clock; tests set their own.
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);
    QColor needleColor() const { return needleColor_; }
    void setNeedleColor(const QColor& color);
    float needleThickness() const { return lineWidth_; }

    KTRepeatingTimer* timer() const { return timer_.get(); }
    // Invalidates the timer held so far; tests pass nullptr and tick by hand.
    void setTimer(std::unique_ptr<KTRepeatingTimer> timer);

    bool drawExtendedView() const { return drawExtendedView_; }
    void setDrawExtendedView(bool draw) { drawExtendedView_ = draw; }
    float extendedViewPrecision() const { return extendedViewPrecision_; }
    void setExtendedViewPrecision(float precision) { extendedViewPrecision_ = precision; }

    // The strips are child widgets; a new one replaces (and deletes) the old.
    KTGradientView* leftView() const { return leftView_; }
    void setLeftView(KTGradientView* view);
    KTGradientView* rightView() const { return rightView_; }
    void setRightView(KTGradientView* view);

    // The needle: one vertical segment, empty until the first tick.
    const QPainterPath& line() const { return line_; }
    // The x position of the needle for `steps` in `bounds`, on the scale's mark.
    static int needleXForSteps(const QRect& bounds, float steps,
                               KTNeedleScale scale = KTNeedleScale::semitones) {
        return KTMeterScale::xForSteps(bounds, steps, scale);
    }
    // The area a needle path covers when drawn, shadow included.
    QRect needleRect(const QPainterPath& path) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Every partial invalidation goes through here.
    virtual void setNeedsDisplayInRect(const QRect& rect);

private:
    void registerNotifications();
    void readDisplayPreferences();
    void layoutStrips();
    void drawRect(QPainter& painter, const QRect& rect);
    void setShadow(QPainter& painter) const;
    // Starts the stopped timer of a needle that has somewhere to go, unless
    // the meter is paused.
    void wakeIfMoving();
    // Whether the needle drawn at `target` would move by kJumpPixels or less.
    bool isSmallMove(float target) const;
    // Puts the needle on `steps` at once, at rest, and repaints it there.
    void placeNeedle(float steps);
    // The background and the scale, drawn once per size and colour: every
    // tick of a moving needle repaints only the strip around it.
    const QPixmap& scaleImage();
    void drawNeedle(QPainter& painter) const;
    const QImage& needleImage();

    QPainterPath line_;
    float lineWidth_ = 2.0f;
    QColor backgroundColor_;
    QColor needleColor_;
    QPixmap scaleImage_;
    QColor scaleImageColor_;
    QImage needleImage_;
    QPainterPath needleImageLine_;
    QPoint needleImageOrigin_;
    QColor needleImageColor_;
    float needleImageWidth_ = 0.0f;
    std::unique_ptr<KTRepeatingTimer> timer_;
    KTNeedleMotion motion_;
    KTNeedleScale scale_ = KTNeedleScale::semitones;
    std::function<double()> clock_;
    // The needle waits outside the view: at start, after a long silence and
    // while paused.
    bool parked_ = true;
    bool dimmed_ = false;
    double lastPitchTime_ = 0.0;
    void park();
    void showSilence();
    QColor shownNeedleColor() const;
    float extendedViewPrecision_ = 0.0f;
    KTGradientView* leftView_ = nullptr;
    KTGradientView* rightView_ = nullptr;
    bool drawExtendedView_ = false;
    bool paused_ = false;
    // Lets calls queued to the main thread notice that the view has gone.
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};
