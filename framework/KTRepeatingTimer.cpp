/*
 * Wraps a QTimer that starts on construction and runs the stored callback at each timeout;
 * stopping it keeps the interval for a later resume.
 */
#include "framework/KTRepeatingTimer.h"

#include <QTimer>

KTRepeatingTimer::KTRepeatingTimer(int intervalMs, std::function<void()> fire)
    : timer_(std::make_unique<QTimer>()), fire_(std::move(fire)) {
    timer_->setInterval(intervalMs);
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { fire_(); });
    timer_->start();
}

KTRepeatingTimer::~KTRepeatingTimer() = default;

void KTRepeatingTimer::invalidate() {
    timer_->stop();
}
void KTRepeatingTimer::resume() {
    // Starting a running QTimer again would restart its interval and delay the next tick.
    if (!timer_->isActive())
        timer_->start();
}
bool KTRepeatingTimer::isValid() const {
    return timer_->isActive();
}
int KTRepeatingTimer::interval() const {
    return timer_->interval();
}
void KTRepeatingTimer::fire() {
    fire_();
}
