/*
 * Drives a strobe view by hand, with a fake clock and explicit ticks, so band movement is checked
 * without waiting for real time. The fixture feeds readings in cents, then advances the clock and
 * ticks while the tests compare the phase gained or the paint events received. Each tick needs the
 * clock moved first, since the view reads its time from the fixture.
 */
#include "ViewTestSupport.h"
#include "prefs/KTPreferencesManager.h"
#include "tuning/KTViewUpdate.h"
#include "views/KTStrobeView.h"

#include <QCoreApplication>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct StrobeTest : ::testing::Test {
    StrobeTest() {
        view.resize(300, 120);
        view.setClock([this] { return now; });
    }
    void show(float cents, float frequency = 110.0f) {
        KTViewUpdate reading;
        reading.steps = cents / 100.0f;
        reading.frequency = frequency;
        view.showReading(reading);
    }
    // The phase gained over one second of ticks.
    double drift() {
        const double before = view.phase();
        double gained = 0.0, last = before;
        for (int i = 0; i < 40; ++i) {
            now += 0.025;
            view.tick();
            double step = view.phase() - last;
            // A step from 0.98 to 0.03 reads as -0.95; subtracting its rounded value, -1, leaves
            // 0.05. This holds only while a tick moves less than half a period.
            step -= std::round(step); // the phase wraps at whole periods
            gained += step;
            last = view.phase();
        }
        return gained;
    }
    TempDefaults defaults;
    double now = 50.0;
    KTStrobeView view;
};

// Right when sharp, left when flat, in proportion; still within 0.1 cent
// and without a pitch, with the timer stopped.
TEST_F(StrobeTest, BandsDriftWithTheDeviationAndStandStillInTune) {
    view.show();
    show(10.0f);
    EXPECT_TRUE(view.timer()->isValid());
    const double sharp = drift();
    EXPECT_NEAR(sharp, 10 * KTStrobeView::kPeriodsPerSecondPerCent, 1e-6);
    show(-50.0f);
    EXPECT_NEAR(drift(), -50 * KTStrobeView::kPeriodsPerSecondPerCent, 1e-6);
    show(0.08f);
    EXPECT_FALSE(view.isMoving());
    EXPECT_EQ(drift(), 0.0);
    EXPECT_FALSE(view.timer()->isValid()) << "no ticks while still";
    show(20.0f, 1.0f); // no pitch
    EXPECT_FALSE(view.isMoving());
}

TEST_F(StrobeTest, RepaintsOnlyWhileMoving) {
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    show(0.0f);
    // Paints still pending from showing the view are delivered here, before the recorder starts
    // counting.
    QCoreApplication::processEvents();
    PaintRecorder paints(&view);
    now += 0.026;
    view.tick();
    QCoreApplication::processEvents();
    EXPECT_TRUE(paints.regions.empty());
    show(5.0f);
    now += 0.026;
    view.tick();
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.regions.size(), 1u);
}

} // namespace
