#pragma once
// A strobe display, the needle meter's alternative for the last cent: three
// rows of bands that drift right while the string is sharp and left while
// it is flat, at a speed proportional to the deviation (one band period in
// 12.5 s per cent: 4 periods a second at 50 cents), and stand still within
// +-0.1 cent. Readings arrive through the view-update notification; a 26 ms
// timer runs only while the bands move, and a window without a pitch stops
// and dims them. Colours follow the needle meter's preferences. Main thread
// only.
#include "framework/KTRepeatingTimer.h"

#include <QColor>
#include <QWidget>
#include <functional>
#include <memory>

struct KTNotification;
struct KTViewUpdate;

class KTStrobeView : public QWidget {
public:
    static constexpr int kTimerIntervalMs = 26;
    static constexpr double kStillCents = 0.1;
    static constexpr double kPeriodsPerSecondPerCent = 0.08;
    // Band periods of the three rows, in pixels, top row first.
    static constexpr int kRowPeriods[3] = {64, 32, 16};

    explicit KTStrobeView(QWidget* parent = nullptr);
    ~KTStrobeView() override;

    void showReading(const KTViewUpdate& reading);
    // One animation tick (the timer's action).
    void tick();

    // In band periods; grows while sharp.
    double phase() const { return phase_; }
    // Periods per second the bands drift (negative: to the left).
    double periodsPerSecond() const;
    double cents() const { return cents_; }
    bool hasPitch() const { return hasPitch_; }
    bool isMoving() const;
    KTRepeatingTimer* timer() const { return timer_.get(); }
    // Tests tick by hand.
    void setTimer(std::unique_ptr<KTRepeatingTimer> timer) { timer_ = std::move(timer); }
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
    // Paused while another view takes the screen.
    void stopTimer();
    void startTimer();

    QSize sizeHint() const override { return {480, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void readColors();
    void wakeIfMoving();

    std::unique_ptr<KTRepeatingTimer> timer_;
    std::function<double()> clock_;
    double phase_ = 0.0;
    double cents_ = 0.0;
    double lastTick_ = 0.0;
    bool hasPitch_ = false;
    bool paused_ = false;
    QColor bandColor_;
    QColor backgroundColor_;
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};
