/*
 * Drives the frequency meter with posted readings and checks where its needle goes, what it
 * repaints and when its timer runs. A reading sets a target, ticks carry the shown position
 * towards it, and the position becomes a line whose bounds and pixels the tests read. Tests of the
 * motion call the tick by hand, while those about stopping and resting let the real timer run in
 * the event loop. Readings and preferences travel through shared singletons, so the fixture sets
 * up a store of its own before it builds the view.
 */
#include "ViewTestSupport.h"
#include "framework/KTMainThread.h"
#include "framework/KTNotificationCenter.h"
#include "framework/KTRepeatingTimer.h"
#include "prefs/KTPreferencesManager.h"
#include "tests/support/TestNames.h"
#include "tuning/KTViewUpdate.h"
#include "views/KTFrequencyView.h"
#include "views/KTGradientView.h"

#include <QScreen>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <thread>

namespace {

constexpr int kWidth = 300; // a step is 50 pixels wide
constexpr int kHeight = 100;

// A meter of 300 x 100 on a fresh preferences store, ticked by hand: its
// own timer is replaced so that only the test moves the needle.
class FrequencyViewTest : public ::testing::Test {
protected:
    FrequencyViewTest() {
        view.resize(kWidth, kHeight);
        view.awakeFromNib();
        view.setTimer(nullptr);
    }

    // Handles the first paints before returning, so that a PaintRecorder installed afterwards sees
    // only what the test causes. A failed assertion here leaves just this helper; the calling test
    // goes on.
    void showAndSettle() {
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QCoreApplication::processEvents();
    }

    static KTPreferencesManager& prefs() { return KTPreferencesManager::sharedInstance(); }

    // Goes through the notification centre as a real reading does, not straight to the view. The
    // tests read the new target right after the call, so they rely on delivery before the post
    // returns.
    static void postReading(float steps) {
        KTNotificationCenter::defaultCenter().postNotification(
            kKTViewsShouldUpdate, nullptr,
            {{"string", 2}, {"steps", steps}, {"frequency", 110.0f}});
    }

    int needleX() const { return int(view.line().boundingRect().x()); }
    // Visibility is asked relative to the view, so the answer holds even in tests that never show
    // the view itself.
    bool leftShown() const { return view.leftView()->isVisibleTo(&view); }
    bool rightShown() const { return view.rightView()->isVisibleTo(&view); }

    // The standard defaults are registered before the view reads them; the
    // tests here follow the smooth motion tick by tick.
    struct Store : TempDefaults {
        Store() {
            KTPreferencesManager::registerStandardDefaults();
            KTPreferencesManager::sharedInstance().setNeedleDamping(KTNeedleDamping::smooth);
        }
    } store;
    // Being declared after the store, the view is also destroyed before it and never outlives the
    // preferences it reads.
    KTFrequencyView view;
};

struct PositionCase {
    float steps;
    int x;
};

class NeedlePosition : public FrequencyViewTest,
                       public ::testing::WithParamInterface<PositionCase> {};

// Sets the line directly, with no target or tick, so only the mapping from steps to pixels is
// tested.
TEST_P(NeedlePosition, OneStepIsASixthOfTheWidth) {
    view.setLineForSteps(GetParam().steps);
    EXPECT_EQ(needleX(), GetParam().x);
    EXPECT_EQ(view.line().boundingRect().top(), 0);
    EXPECT_EQ(view.line().boundingRect().bottom(), kHeight);
}

// x is 150 + 50 * steps. For 0.51 that is 175.5, expected as 176; for -3.2 it is -10, expected as
// -9. Both are what adding a half and cutting towards zero gives.
INSTANTIATE_TEST_SUITE_P(Steps, NeedlePosition,
                         ::testing::Values(PositionCase{0.0f, 150}, PositionCase{3.0f, 300},
                                           PositionCase{-1.5f, 75}, PositionCase{-3.0f, 0},
                                           PositionCase{0.51f, 176}, PositionCase{-3.2f, -9}),
                         [](const auto& info) { return "Steps" + testNamePart(info.param.steps); });

// A posted reading and the target it must leave. The scale ends at 3 steps, so 3.2 is beyond the
// edge; 3.1 itself is still kept as it is, and infinities park like other large readings.
struct ClampCase {
    float reading;
    float steps;
};

class Clamp : public FrequencyViewTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(Clamp, ParksReadingsBeyondThreePointOneOutsideTheView) {
    postReading(GetParam().reading);
    EXPECT_EQ(view.steps(), GetParam().steps);
}

constexpr float kInf = std::numeric_limits<float>::infinity();
INSTANTIATE_TEST_SUITE_P(Readings, Clamp,
                         ::testing::Values(ClampCase{3.5f, 3.2f}, ClampCase{100.0f, 3.2f},
                                           ClampCase{kInf, 3.2f}, ClampCase{-3.5f, -3.2f},
                                           ClampCase{-kInf, -3.2f}, ClampCase{3.1f, 3.1f},
                                           ClampCase{-3.1f, -3.1f}, ClampCase{-0.3f, -0.3f}),
                         [](const auto& info) {
                             return "Reading" + testNamePart(info.param.reading);
                         });

// Comparisons with NaN are false, so limits alone would let it through as a target, and each later
// tick would then spread it to the shown position.
TEST_F(FrequencyViewTest, NotANumberKeepsThePreviousTarget) {
    postReading(1.25f);
    postReading(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(view.steps(), 1.25f);
}

// The target was 2.0, so 0 shows that a missing value counts as zero and does not keep the
// previous reading, unlike a NaN.
TEST_F(FrequencyViewTest, ANotificationWithoutStepsCentresTheNeedle) {
    postReading(2.0f);
    KTNotificationCenter::defaultCenter().postNotification(kKTViewsShouldUpdate, nullptr,
                                                           {{"string", 1}, {"frequency", 110.0f}});
    EXPECT_EQ(view.steps(), 0.0f);
}

// Each tick leaves 92 % of the distance. After 63 ticks 0.92^63 = 0.0052 of the step remains,
// after 64 it is 0.0048, the first value below 0.005, and the next tick no longer moves the
// needle.
TEST_F(FrequencyViewTest, AOneStepJumpComesToRestAfter64Ticks) {
    view.setCurrentSteps(0.0f);
    postReading(1.0f);
    int moves = 0;
    // Ends at the first tick that leaves the position exactly unchanged; the limit of 1000 keeps a
    // needle that never settles from hanging the test.
    for (float before = view.currentSteps(); moves < 1000; before = view.currentSteps()) {
        view.computeNewSteps();
        if (view.currentSteps() == before)
            break;
        ++moves;
    }
    EXPECT_EQ(moves, 64);
    EXPECT_LT(std::fabs(1.0 - view.currentSteps()), 0.005);
    EXPECT_EQ(needleX(), KTFrequencyView::needleXForSteps(view.rect(), view.currentSteps()));
}

TEST_F(FrequencyViewTest, TheNeedleCoversHalfAJumpInAboutEightTicks) {
    view.setCurrentSteps(0.0f);
    postReading(2.0f);
    for (int tick = 0; tick < 8; ++tick)
        view.computeNewSteps();
    // 0.92^8 is 0.513, so the needle has covered 0.974 of the 2 steps. The tolerance leaves room
    // for float rounding over eight ticks.
    EXPECT_NEAR(view.currentSteps(), 2.0 * (1.0 - std::pow(0.92, 8)), 1e-4);
}

// A reading that moves the needle by a pixel or two puts it there at once,
// with one repaint and nothing left for the timer; a larger move eases.
TEST_F(FrequencyViewTest, ASmallMoveIsMadeAtOnceAndALargerOneEases) {
    view.setCurrentSteps(0.5f);
    postReading(0.5f);
    showAndSettle();
    PaintRecorder paints(&view);
    // 0.004 steps are 0.2 pixels: the needle goes from 175.0 to 175.2, so the position changes but
    // no pixel does.
    postReading(0.504f);
    EXPECT_TRUE(view.isAtRest());
    EXPECT_EQ(view.currentSteps(), 0.504f);
    QCoreApplication::processEvents();
    EXPECT_TRUE(paints.regions.empty()); // the same pixel
    // A step is a sixth of the width, so a pixel is 6 / width steps; two pixels are 0.04 steps
    // here.
    const float twoPixels = 2.0f * 6.0f / float(view.width());
    postReading(0.504f + twoPixels);
    EXPECT_TRUE(view.isAtRest());
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.regions.size(), 1u);
    // The needle already stands two pixels on, at 0.544, so this reading is 0.12 steps or six
    // pixels away.
    postReading(0.504f + 4.0f * twoPixels);
    EXPECT_FALSE(view.isAtRest());
}

TEST_F(FrequencyViewTest, ATickRepaintsOnlyTheOldAndTheNewNeedle) {
    view.setCurrentSteps(0.0f);
    postReading(1.0f);
    // This tick builds the line for the shown position before anything is recorded, so that the
    // rectangle taken below as the old needle is the one on screen.
    view.computeNewSteps();
    showAndSettle();
    PaintRecorder paints(&view);
    const QRect before = view.needleRect(view.line());
    view.computeNewSteps();
    const QRect after = view.needleRect(view.line());
    QCoreApplication::processEvents();
    ASSERT_EQ(paints.regions.size(), 1u);
    EXPECT_EQ(paints.regions.front(), (QRegion(before) | QRegion(after)) & view.rect());
    // The shadow and the needle's width lie inside what was repainted.
    EXPECT_GE(before.width(), 4 * view.needleThickness());
    EXPECT_GE(after.x() + after.width(), needleX() + view.needleThickness() / 2 + 1 + 3);
}

// What the partial repaints leave on screen equals a full drawing: a thin
// needle moving left leaves no trail of its shadow.
TEST_F(FrequencyViewTest, PartialRepaintsLeaveNoTrail) {
    // Starts at 2 and after 40 ticks has 4 * 0.92^40 = 0.14 steps left to go, so the needle has
    // crossed nearly the whole path on which a trail could stay.
    prefs().setNeedleThickness(1.0f);
    showAndSettle();
    view.setCurrentSteps(2.0f);
    postReading(-2.0f);
    // Events are handled after every tick; otherwise the updates would merge into one paint and
    // the partial repaints would not be tested one by one.
    for (int tick = 0; tick < 40; ++tick) {
        view.computeNewSteps();
        QCoreApplication::processEvents();
    }
    // One image is read from the screen, as the partial paints left it, the other is drawn afresh.
    // The formats are matched first because QImage's comparison also looks at the format.
    const QImage onScreen = view.screen()->grabWindow(view.winId()).toImage();
    const QImage drawn = view.grab().toImage();
    EXPECT_EQ(onScreen.convertToFormat(drawn.format()), drawn);
}

TEST_F(FrequencyViewTest, WithTheExtendedViewATickRepaintsTheWholeMeter) {
    prefs().setShowExtendedView(true);
    view.setCurrentSteps(0.0f);
    postReading(1.0f);
    showAndSettle();
    PaintRecorder paints(&view);
    view.computeNewSteps();
    QCoreApplication::processEvents();
    // The regions are joined, so the result does not depend on how many paint events Qt splits the
    // tick into.
    QRegion repainted;
    for (const QRegion& region : paints.regions)
        repainted |= region;
    EXPECT_EQ(repainted, QRegion(view.rect()));
}

TEST_F(FrequencyViewTest, TheExtendedViewLiftsTheNeedlesFootAboveTheStrips) {
    for (bool extended : {true, false}) {
        prefs().setShowExtendedView(extended);
        // Back to 0 in both rounds: the second one posts the same target again, and without the
        // reset the needle would have less or nothing left to move.
        view.setCurrentSteps(0.0f);
        postReading(0.5f);
        view.computeNewSteps();
        EXPECT_EQ(view.line().boundingRect().bottom(), kHeight - (extended ? 5 : 0))
            << "extended " << extended;
    }
}

// A shown position and the strips it must light. The cases at 0.1 use the same float as the
// precision, so they meet the limit exactly and show that equality lights nothing.
struct StripCase {
    float currentSteps;
    bool left;
    bool right;
};

class Strips : public FrequencyViewTest, public ::testing::WithParamInterface<StripCase> {};

// With precision 0.1 a strip lights up only beyond +-0.1 (strictly).
TEST_P(Strips, ShowTheSideOfTheDeviationBeyondThePrecision) {
    prefs().setExtendedPrecision(0.1f);
    prefs().setShowExtendedView(true);
    view.setCurrentSteps(GetParam().currentSteps);
    view.showStripsForCurrentSteps();
    EXPECT_EQ(leftShown(), GetParam().left);
    EXPECT_EQ(rightShown(), GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(
    Precision, Strips,
    ::testing::Values(StripCase{-0.15f, true, false}, StripCase{0.15f, false, true},
                      StripCase{-0.1f, false, false}, StripCase{0.1f, false, false},
                      StripCase{0.0f, false, false}),
    [](const auto& info) { return "Steps" + testNamePart(info.param.currentSteps); });

// The strips are the bottom 5 of 100 pixels and 150 wide each. Their white ends meet in the
// middle, so the needle's colour grows stronger towards both edges.
TEST_F(FrequencyViewTest, StripsLieAlongTheBottomAndFadeFromTheNeedleColourToWhite) {
    const QColor needle = view.needleColor();
    EXPECT_EQ(view.leftView()->geometry(), QRect(0, kHeight - 5, kWidth / 2, 5));
    EXPECT_EQ(view.rightView()->geometry(), QRect(kWidth / 2, kHeight - 5, kWidth / 2, 5));
    EXPECT_EQ(view.leftView()->leftColor(), needle);
    EXPECT_EQ(view.leftView()->rightColor(), QColor(Qt::white));
    EXPECT_EQ(view.rightView()->leftColor(), QColor(Qt::white));
    EXPECT_EQ(view.rightView()->rightColor(), needle);
    EXPECT_FALSE(leftShown());
    EXPECT_FALSE(rightShown());
}

TEST_F(FrequencyViewTest, TicksShowTheStripOfTheSideTheNeedleMovesTo) {
    prefs().setExtendedPrecision(0.1f);
    prefs().setShowExtendedView(true);
    view.setCurrentSteps(0.0f);
    postReading(-1.0f);
    // Three ticks take the needle to -(1 - 0.92^3) = -0.22, beyond the precision of 0.1; a single
    // one would reach only -0.08 and light nothing.
    for (int tick = 0; tick < 3; ++tick)
        view.computeNewSteps();
    EXPECT_TRUE(leftShown());
    EXPECT_FALSE(rightShown());

    // Switching the extended view off must hide the lit strip at once, without waiting for another
    // tick.
    prefs().setShowExtendedView(false);
    EXPECT_FALSE(leftShown());
    EXPECT_FALSE(rightShown());
}

// The getters are read straight after the writes, with no tick or event loop between. A new needle
// colour must also reach the outer ends of both strips.
TEST_F(FrequencyViewTest, FollowsTheDisplayPreferences) {
    prefs().setNeedleColor(QColor(Qt::blue));
    prefs().setBackgroundColor(QColor(Qt::black));
    prefs().setNeedleThickness(4.0f);
    prefs().setExtendedPrecision(0.25f);
    prefs().setShowExtendedView(true);
    EXPECT_EQ(view.needleColor(), QColor(Qt::blue));
    EXPECT_EQ(view.backgroundColor(), QColor(Qt::black));
    EXPECT_EQ(view.needleThickness(), 4.0f);
    EXPECT_EQ(view.extendedViewPrecision(), 0.25f);
    EXPECT_TRUE(view.drawExtendedView());
    EXPECT_EQ(view.leftView()->leftColor(), QColor(Qt::blue));
    EXPECT_EQ(view.rightView()->rightColor(), QColor(Qt::blue));
}

TEST_F(FrequencyViewTest, PreferencesWrittenOnAnotherThreadApplyOnTheMainThread) {
    // With this queue, work meant for the main thread waits until the test pumps it, so the moment
    // between the write and its effect can be checked.
    auto queue = std::make_shared<KTPumpedMainThreadQueue>();
    KTMainThread::setQueue(queue);
    std::thread writer([] { prefs().setNeedleColor(QColor(Qt::green)); });
    writer.join();
    EXPECT_NE(view.needleColor(), QColor(Qt::green));
    queue->pump();
    EXPECT_EQ(view.needleColor(), QColor(Qt::green));
    // The queue is shared by the whole process, so it is taken out again before later tests run.
    KTMainThread::setQueue(nullptr);
}

TEST_F(FrequencyViewTest, DrawsTheNeedleInItsColourOverTheBackground) {
    prefs().setNeedleColor(QColor(Qt::red));
    prefs().setBackgroundColor(QColor(Qt::white));
    view.setCurrentSteps(0.5f);
    // Rebuilds the line by hand, because no tick runs here to do it after the position is set.
    view.setLineForSteps(view.currentSteps());
    const QImage image = view.grab().toImage();
    const int x = needleX();
    EXPECT_LE(colorDistance(image.pixelColor(x, kHeight * 3 / 5), QColor(Qt::red)), 8);
    EXPECT_EQ(image.pixelColor(x - 25, kHeight * 3 / 5), QColor(Qt::white));
    // The shadow falls to the right.
    EXPECT_LT(image.pixelColor(x + 3, kHeight * 3 / 5).red(), 250);
}

// Runs the real 26 ms timer.
TEST_F(FrequencyViewTest, StopParksTheNeedleAndStartGlidesToTheLatestReading) {
    view.setCurrentSteps(1.0f);
    view.startTimer();
    view.stopTimer();
    EXPECT_FALSE(view.timer()->isValid());
    EXPECT_EQ(view.currentSteps(), -3.2f);
    // At -3.2 steps the line is at x = -9; twice the thickness is added to cover the needle's
    // width as well.
    EXPECT_LT(needleX() + 2 * view.needleThickness(), 0) << "parked outside the view";

    // The reading is kept as the target although nothing moves, and the restart below glides to
    // it. The wait spans three timer intervals, enough for a running timer to show itself.
    postReading(0.5f);
    QTest::qWait(3 * KTFrequencyView::kTimerIntervalMs);
    EXPECT_EQ(view.currentSteps(), -3.2f) << "a paused meter does not move";
    EXPECT_FALSE(view.timer()->isValid()) << "a reading does not wake a paused meter";

    view.startTimer();
    EXPECT_EQ(view.timer()->interval(), KTFrequencyView::kTimerIntervalMs);
    // From -3.2 the needle needs about 25 ticks to pass 0, some 650 ms, so five seconds leave
    // ample time on a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([this] { return view.currentSteps() > 0.0f; }, 5000));
    EXPECT_EQ(view.steps(), 0.5f);
}

// Runs the real 26 ms timer: it stops once the needle has come to rest and
// a reading away from the needle starts it again.
TEST_F(FrequencyViewTest, ANeedleAtRestSchedulesNoTicks) {
    view.startTimer();
    view.setCurrentSteps(0.0f);
    // A tenth of a pixel from the needle counts as at rest, so the running timer has nothing to do
    // and must end by itself.
    postReading(0.002f);
    ASSERT_TRUE(view.isAtRest());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !view.timer()->isValid(); }, 1000));

    postReading(0.004f);
    EXPECT_FALSE(view.timer()->isValid()) << "a reading within the rest distance";

    postReading(0.5f);
    EXPECT_TRUE(view.timer()->isValid());
    // Rest and the end of the timer are awaited separately, since the timer need not stop in the
    // same moment in which the needle comes to rest.
    EXPECT_TRUE(QTest::qWaitFor([this] { return view.isAtRest(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !view.timer()->isValid(); }, 1000));
    EXPECT_NEAR(view.currentSteps(), 0.5f, KTFrequencyView::kRestDistance);
}

// Normal damping on a clock the test moves: a silence holds the reading,
// dimmed, for a second, then parks the needle; the next reading is shown at
// once instead of gliding in from the edge.
TEST_F(FrequencyViewTest, ASilenceHoldsTheReadingDimmedForASecondThenParks) {
    double now = 100.0;
    view.setClock([&now] { return now; });
    prefs().setNeedleDamping(KTNeedleDamping::normal);
    // What marks a silence is the frequency of 1.0. Its steps of -40 must not be taken as a
    // reading, or the target would become -3.2 and not stay 0.3.
    auto silence = [] {
        KTNotificationCenter::defaultCenter().postNotification(
            kKTViewsShouldUpdate, nullptr, {{"string", 2}, {"steps", -40.0f}, {"frequency", 1.0f}});
    };
    postReading(0.3f);
    EXPECT_EQ(view.currentSteps(), 0.3f) << "from the parked position the needle jumps";
    // Five silences, from 100.19 to 100.95, all within a second of the reading at 100.0.
    for (now = 100.19; now < 101.0; now += 0.19) {
        silence();
        EXPECT_TRUE(view.isDimmed());
        EXPECT_EQ(view.steps(), 0.3f);
    }
    // 1.05 s after the reading but only 0.86 s after the first silence: the second counts from the
    // last reading, and repeated silences do not extend it.
    now = 101.05;
    silence();
    EXPECT_TRUE(view.isParked());
    EXPECT_FALSE(view.isDimmed());
    EXPECT_EQ(view.currentSteps(), -KTFrequencyView::kParkedSteps);

    postReading(-0.1f);
    EXPECT_EQ(view.currentSteps(), -0.1f);
    EXPECT_FALSE(view.isDimmed());
    // A reading while the needle is shown eases from where it is.
    postReading(0.2f);
    now += 0.026;
    view.computeNewSteps();
    EXPECT_GT(view.currentSteps(), -0.1f);
    EXPECT_LT(view.currentSteps(), 0.2f);
    // Normal damping goes by the clock and not by the number of ticks: 126 ms after the reading,
    // this second tick lands exactly on the target.
    now += 0.1;
    view.computeNewSteps();
    EXPECT_EQ(view.currentSteps(), 0.2f);
}

TEST_F(FrequencyViewTest, TheDimmedNeedleIsDrawnFainter) {
    prefs().setNeedleColor(QColor(Qt::red));
    prefs().setBackgroundColor(QColor(Qt::white));
    prefs().setNeedleDamping(KTNeedleDamping::normal);
    postReading(0.5f);
    const int x = needleX();
    const QColor lit = view.grab().toImage().pixelColor(x, kHeight * 3 / 5);
    // Without steps an ordinary reading would centre the needle; the pixel checked below is still
    // at the old x, so a silence must also leave it in place.
    KTNotificationCenter::defaultCenter().postNotification(kKTViewsShouldUpdate, nullptr,
                                                           {{"string", 2}, {"frequency", 1.0f}});
    const QColor dimmed = view.grab().toImage().pixelColor(x, kHeight * 3 / 5);
    EXPECT_LE(colorDistance(lit, QColor(Qt::red)), 8);
    // Red over white has almost no green. Fading towards white raises green while red stays high,
    // so green tells how far the needle is dimmed.
    EXPECT_GT(dimmed.green(), 120) << "faded towards the background";
    EXPECT_GT(dimmed.red(), 200);
}

struct FineCase {
    float cents;
    int x;
};

class FineScale : public FrequencyViewTest, public ::testing::WithParamInterface<FineCase> {};

// 300 pixels for 100 cents: 3 pixels a cent here; readings beyond the scale
// stay just inside its edge.
TEST_P(FineScale, OneCentIsAHundredthOfTheWidth) {
    prefs().setNeedleDamping(KTNeedleDamping::normal);
    prefs().setNeedleScale(KTNeedleScale::cents);
    // A step is 100 cents. The needle starts parked, so with normal damping the reading is shown
    // at once and no tick is needed.
    postReading(GetParam().cents / 100.0f);
    EXPECT_EQ(needleX(), GetParam().x);
}

// x is 150 + 3 * cents, so 4 cents give 162. At 50 cents the sum is 300, just outside the view,
// and the needle is held at 299; far to the left it stops at 2.
INSTANTIATE_TEST_SUITE_P(Cents, FineScale,
                         ::testing::Values(FineCase{0.0f, 150}, FineCase{4.0f, 162},
                                           FineCase{-30.0f, 60}, FineCase{50.0f, 299},
                                           FineCase{-250.0f, 2}),
                         [](const auto& info) { return "Cents" + testNamePart(info.param.cents); });

// The meter of the default window (560 points wide, 14-point margins) on the
// fine scale: a cent is at least 4 pixels; the extended view still lights
// up beyond its precision.
TEST_F(FrequencyViewTest, TheFineScaleGivesACentFourPixelsAtTheDefaultSize) {
    // 532 pixels for 100 cents are 5.32 pixels a cent.
    view.resize(560 - 2 * 14, kHeight);
    prefs().setNeedleDamping(KTNeedleDamping::normal);
    prefs().setNeedleScale(KTNeedleScale::cents);
    prefs().setExtendedPrecision(0.02f);
    prefs().setShowExtendedView(true);
    double now = 10.0;
    view.setClock([&now] { return now; });
    postReading(0.0f);
    const int centre = needleX();
    postReading(0.01f);
    // A whole second is more than a normal move takes, so the single tick below finishes it.
    now += 1.0;
    view.computeNewSteps();
    EXPECT_GE(needleX() - centre, 4);
    // Three cents flat is beyond the precision of 0.02 steps, which is two cents.
    postReading(-0.03f);
    now += 1.0;
    view.computeNewSteps();
    EXPECT_TRUE(leftShown());
    EXPECT_FALSE(rightShown());
}

// Uses no fixture, because the view has to be gone before the posts. There is nothing to compare:
// a view still registered would be called after its destruction, and the test passes by getting
// through both calls.
TEST(FrequencyViewLifetime, ADestroyedViewNoLongerObserves) {
    TempDefaults defaults;
    auto view = std::make_unique<KTFrequencyView>();
    view.reset();
    KTNotificationCenter::defaultCenter().postNotification(kKTViewsShouldUpdate, nullptr,
                                                           {{"steps", 1.0f}});
    KTPreferencesManager::sharedInstance().setNeedleThickness(3.0f);
}

} // namespace
