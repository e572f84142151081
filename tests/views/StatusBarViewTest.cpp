#include "ViewTestSupport.h"
#include "views/KTStatusBarView.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    bool top;
    bool bottom;
};

class StatusBarLines : public ::testing::TestWithParam<LineCase> {};

// An edge row drawn with a line is darker than the middle of the strip; an
// edge row without one shows only the translucent fill, like the middle.
TEST_P(StatusBarLines, DrawsExactlyTheChosenEdges) {
    KTStatusBarView bar;
    bar.resize(200, 22);
    bar.setDrawTopLine(GetParam().top);
    bar.setDrawBottomLine(GetParam().bottom);
    const QImage image = renderOverWhite(bar);
    const int middle = image.pixelColor(100, 11).red();
    const int top = image.pixelColor(100, 0).red();
    const int bottom = image.pixelColor(100, 21).red();
    if (GetParam().top)
        EXPECT_LT(top, middle - 40);
    else
        EXPECT_EQ(top, middle);
    if (GetParam().bottom)
        EXPECT_LT(bottom, middle - 40);
    else
        EXPECT_EQ(bottom, middle);
}

INSTANTIATE_TEST_SUITE_P(Edges, StatusBarLines,
                         ::testing::Values(LineCase{true, false}, LineCase{true, true},
                                           LineCase{false, false}, LineCase{false, true}),
                         [](const auto& info) {
                             return std::string(info.param.top ? "Top" : "NoTop") +
                                    (info.param.bottom ? "Bottom" : "NoBottom");
                         });

TEST(StatusBarView, DefaultsToATopLineOverATranslucentGreyFill) {
    KTStatusBarView bar;
    EXPECT_TRUE(bar.drawTopLine());
    EXPECT_FALSE(bar.drawBottomLine());
    bar.resize(200, 22);
    // Grey 0.6 at alpha 0.2 over white.
    const QColor middle = renderOverWhite(bar).pixelColor(100, 11);
    EXPECT_LE(colorDistance(middle, QColor::fromRgbF(0.92f, 0.92f, 0.92f)), 2);
}

} // namespace
