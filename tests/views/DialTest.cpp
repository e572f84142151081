#include "tests/views/DialTestSupport.h"
#include "tests/views/ViewTestSupport.h"
#include "tuning/KTViewUpdate.h"
#include "views/KTOpenGLView.h"

#include <GL/gl.h>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>

namespace {

class DialTest : public ::testing::Test {
protected:
    // A shown view with its timer stopped, so that the test moves it by hand.
    std::unique_ptr<KTOpenGLView> shownView(QSize size = {800, 600}) {
        auto view = KTOpenGLView::initWithFrame(QRect(QPoint(0, 0), size));
        if (!view)
            return nullptr;
        view->stopTimer();
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return view;
    }
    TempDefaults defaults;
};

struct AngleCase {
    float steps;
    float angle;
    bool beyondScale;
};

class DialAngleTest : public DialTest, public ::testing::WithParamInterface<AngleCase> {};

// The reading turns the needle; the letter follows the reading's string even
// beyond the scale, where the angle alone would light none. The grabbed
// frame shows the needle where the angle says, and not mirrored.
TEST_P(DialAngleTest, ReadingTurnsTheNeedle) {
    SKIP_WITHOUT_DISPLAY();
    auto view = shownView();
    ASSERT_TRUE(view);
    const AngleCase c = GetParam();
    KTViewUpdate reading;
    reading.string = 2;
    reading.steps = c.steps;
    KTPostViewUpdate(nullptr, reading);
    EXPECT_FLOAT_EQ(view->steps(), c.angle);
    EXPECT_EQ(view->currentGuitarString(), 2);
    view->setSteps(c.steps);
    EXPECT_EQ(view->currentGuitarString(), c.beyondScale ? -1 : 2);

    view->setCurrentSteps(view->steps());
    const QImage frame = view->grabFrame();
    const QSizeF size = frame.size();
    EXPECT_TRUE(looksLikeNeedle(meanColour(frame, needlePoint(size, c.angle, 0.3))))
        << "no needle at " << c.angle << " degrees";
    const double elsewhere = c.angle == 0.0f ? 40.0 : -c.angle;
    EXPECT_FALSE(looksLikeNeedle(meanColour(frame, needlePoint(size, elsewhere, 0.3))))
        << "needle also at " << elsewhere << " degrees";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DialAngleTest,
    ::testing::Values(AngleCase{0.0f, 0.0f, false}, AngleCase{1.0f, -50.0f, false},
                      AngleCase{-1.0f, 50.0f, false}, AngleCase{2.3f, -115.0f, false},
                      AngleCase{2.4f, -123.5f, true}, AngleCase{2.5f, -123.5f, true},
                      AngleCase{-2.41f, 123.5f, true}));

TEST_F(DialTest, NotANumberKeepsTheTarget) {
    auto view = KTOpenGLView::initWithFrame(QRect(0, 0, 100, 100));
    if (!view)
        GTEST_SKIP() << "no OpenGL on this display";
    view->setSteps(1.0f);
    view->setSteps(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(view->steps(), -50.0f);
}

// Each tick of the timer moves the shown angle 8 % of the way that remains,
// whether or not the tick draws.
TEST_F(DialTest, NeedleGlidesTowardsTheTarget) {
    SKIP_WITHOUT_DISPLAY();
    auto view = shownView();
    ASSERT_TRUE(view);
    view->setSteps(1.0f);
    view->drawFrame();
    EXPECT_NEAR(view->currentSteps(), -4.0f, 1e-4);
    view->drawFrame();
    EXPECT_NEAR(view->currentSteps(), -7.68f, 1e-4);
}

// The lit letter is green; the others are grey on the dark panel.
TEST_F(DialTest, LetterOfTheCurrentStringIsLit) {
    SKIP_WITHOUT_DISPLAY();
    auto view = shownView();
    ASSERT_TRUE(view);
    const float centres[6] = {-0.25f, -0.15f, -0.05f, 0.05f, 0.15f, 0.25f};
    for (int lit : {3, -1}) {
        view->setCurrentGuitarString(lit);
        const QImage frame = view->grabFrame();
        for (int string = 0; string < 6; ++string) {
            // The tile's ground, left of the letter's stroke.
            const QColor c =
                meanColour(frame, projected(frame.size(), centres[string] - 0.03, -0.5, 0.1));
            const bool green = c.green() > c.red() + 12;
            EXPECT_EQ(green, string == lit) << "string " << string << " with " << lit << " lit";
        }
    }
}

TEST_F(DialTest, ViewportAndProjectionFollowTheWindow) {
    SKIP_WITHOUT_DISPLAY();
    auto view = shownView({1440, 900});
    ASSERT_TRUE(view);
    view->grabFrame();
    view->makeCurrent();
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLfloat projection[16] = {};
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    view->doneCurrent();
    EXPECT_EQ(viewport[2], 1440);
    EXPECT_EQ(viewport[3], 900);
    EXPECT_NEAR(projection[5] / projection[0], 1.6, 1e-5);
    EXPECT_NEAR(projection[5], 1.0 / std::tan(22.5 * std::numbers::pi / 180.0), 1e-5);
}

TEST_F(DialTest, EscapeOrAClickAsksToLeaveAndOtherKeysDoNothing) {
    SKIP_WITHOUT_DISPLAY();
    auto view = shownView();
    ASSERT_TRUE(view);
    QSignalSpy leave(view.get(), &KTOpenGLView::leaveRequested);
    QTest::keyClick(view.get(), Qt::Key_A);
    QTest::keyClick(view.get(), Qt::Key_Space);
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_EQ(leave.count(), 0);
    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_EQ(leave.count(), 1);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(leave.count(), 2);
}

// A tick draws only what shows: a needle at rest and the same letter draw
// nothing; a turn the needle's tip makes visibly (a tenth of a pixel or
// more, here 0.05 degrees at 600 pixels high), a new letter or an exposed
// window draw a frame.
TEST_F(DialTest, TickDrawsOnlyWhatChanged) {
    SKIP_WITHOUT_DISPLAY();
    auto view = shownView();
    ASSERT_TRUE(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->frameCount() >= 1; }, 5000))
        << "exposing the window drew no frame";
    EXPECT_FALSE(view->needsRedraw());
    view->drawFrame();
    EXPECT_FALSE(view->needsRedraw()) << "a needle at rest asks for frames";

    view->setCurrentSteps(0.03f);
    EXPECT_FALSE(view->needsRedraw()) << "a turn of 0.03 degrees is not visible";
    view->setCurrentSteps(0.1f);
    EXPECT_TRUE(view->needsRedraw());
    view->setCurrentSteps(0.0f);
    view->setCurrentGuitarString(4);
    EXPECT_TRUE(view->needsRedraw()) << "a new letter needs a frame";

    const long before = view->frameCount();
    view->drawFrame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->frameCount() > before; }, 5000));
    EXPECT_FALSE(view->needsRedraw()) << "the frame drawn is not remembered";
}

// The timer keeps running and moving the needle: a needle on its way draws a
// frame per tick until it is close to the target.
TEST_F(DialTest, TimerDrawsAMovingNeedle) {
    SKIP_WITHOUT_DISPLAY();
    auto view = KTOpenGLView::initWithFrame(QRect(0, 0, 400, 300));
    ASSERT_TRUE(view);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    EXPECT_EQ(view->timer()->interval(), 26);
    view->setSteps(-1.0f);
    const long before = view->frameCount();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->frameCount() >= before + 5; }, 5000));
    EXPECT_GT(view->currentSteps(), 0.0f);
    view->stopTimer();
    EXPECT_FALSE(view->timer()->isValid());
}

} // namespace
