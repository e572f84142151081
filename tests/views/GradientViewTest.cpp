/*
 * Checks the two-colour strip in three ways: by the pixels it paints, by its blend function alone,
 * and by the repaints that colour changes cause. The pixel tests render the view over white
 * without showing it, so unpainted parts stay white. The repaint test needs a shown window, since
 * it counts real paint events.
 */
#include "ViewTestSupport.h"
#include "tests/support/TestNames.h"
#include "views/KTGradientView.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The place serves both as the test's name and in the failure message.
struct PixelCase {
    const char* where;
    QPoint pixel;
    QColor expected;
};

class GradientPixels : public ::testing::TestWithParam<PixelCase> {};

// A 100 x 5 strip from red to white: red at the lower-left corner, white at
// the upper-right one, (1, 0.5, 0.5) halfway.
TEST_P(GradientPixels, FollowTheBlendFromLowerLeftToUpperRight) {
    KTGradientView view;
    view.resize(100, 5);
    view.setLeftColor(QColor::fromRgbF(1, 0, 0, 1));
    view.setRightColor(Qt::white);
    const QImage image = renderOverWhite(view);
    const QColor actual = image.pixelColor(GetParam().pixel);
    // Pixel centres lie half a pixel in, so x = 50 is about 0.505 of the way and gives 129 where
    // the exact half gives 128. The tolerance of 3 covers this.
    EXPECT_LE(colorDistance(actual, GetParam().expected), 3)
        << GetParam().where << ": " << actual.name(QColor::HexArgb).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Strip, GradientPixels,
    ::testing::Values(PixelCase{"lower-left", {0, 4}, QColor(255, 0, 0)},
                      PixelCase{"upper-right", {99, 0}, QColor(255, 255, 255)},
                      PixelCase{"middle", {50, 2}, QColor::fromRgbF(1, 0.5, 0.5)},
                      PixelCase{"quarter", {25, 2}, QColor::fromRgbF(1, 0.25, 0.25)}),
    [](const auto& info) { return testNamePart(info.param.where); });

// Halfway, red is (0.2 + 1.0) / 2 = 0.6 and alpha 0.5: the colours are blended without being
// multiplied by alpha. The tolerance allows for QColor storing its components as 16-bit integers.
TEST(GradientView, InterpolateBlendsEveryComponentIncludingAlpha) {
    KTGradientView view;
    view.setLeftColor(QColor::fromRgbF(0.2f, 0.4f, 0.6f, 1.0f));
    view.setRightColor(QColor::fromRgbF(1.0f, 0.0f, 0.5f, 0.0f));
    struct Case {
        float t;
        std::array<float, 4> expected;
    };
    for (const Case& c :
         {Case{0.0f, {0.2f, 0.4f, 0.6f, 1.0f}}, Case{1.0f, {1.0f, 0.0f, 0.5f, 0.0f}},
          Case{0.5f, {0.6f, 0.2f, 0.55f, 0.5f}}}) {
        std::array<float, 4> out{};
        KTGradientView::Interpolate(view, c.t, out);
        for (std::size_t i = 0; i < out.size(); ++i)
            EXPECT_NEAR(out[i], c.expected[i], 1e-3) << "t " << c.t << " component " << i;
    }
}

TEST(GradientView, UnsetColoursLeaveTheErasedWhite) {
    KTGradientView view;
    view.resize(20, 5);
    EXPECT_EQ(renderOverWhite(view).pixelColor(10, 2), QColor(Qt::white));
}

TEST(GradientView, OnlyANewColourRedraws) {
    KTGradientView view;
    view.resize(100, 5);
    view.setLeftColor(Qt::red);
    view.setRightColor(Qt::white);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    PaintRecorder paints(&view);

    // Equal colours in newly made objects: the comparison must go by value for nothing to be
    // painted.
    view.setLeftColor(QColor(Qt::red));
    view.setRightColor(QColor(Qt::white));
    QCoreApplication::processEvents();
    EXPECT_TRUE(paints.regions.empty());

    // Every blended pixel depends on both end colours, so one new colour repaints the whole strip,
    // in a single paint.
    view.setRightColor(Qt::blue);
    QCoreApplication::processEvents();
    ASSERT_EQ(paints.regions.size(), 1u);
    EXPECT_EQ(paints.regions.front(), QRegion(view.rect()));
}

} // namespace
