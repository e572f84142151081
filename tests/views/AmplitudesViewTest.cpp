#include "ViewTestSupport.h"
#include "tuning/KTViewUpdate.h"
#include "views/KTAmplitudesController.h"
#include "views/KTAmplitudesView.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Amplitudes = KTAmplitudesView::Amplitudes;

// The bars of a path: (x, height above the bottom edge) of each line's end.
std::vector<std::pair<double, double>> bars(const QPainterPath& path, double bottom) {
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).isLineTo())
            out.emplace_back(path.elementAt(i).x, bottom - path.elementAt(i).y);
    return out;
}

TEST(AmplitudesViewGeometry, BarsStandTwoPointsApartAndTheLargestEndsFiveBelowTheTop) {
    const auto path =
        KTAmplitudesView::barsForAmplitudes({0.0f, 50.0f, 100.0f}, QRectF(0, 0, 100, 100));
    // The 0 bar points 5 points downwards, out of the view: only its round foot shows.
    EXPECT_EQ(bars(path, 100.0),
              (std::vector<std::pair<double, double>>{{1.0, -5.0}, {3.0, 45.0}, {5.0, 95.0}}));
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).isMoveTo()) {
            EXPECT_EQ(path.elementAt(i).y, 100.0); // every bar rises from the bottom edge
        }

    Amplitudes spectrum(84, 1.0f);
    spectrum[40] = 7.0f;
    const auto wide =
        bars(KTAmplitudesView::barsForAmplitudes(spectrum, QRectF(0, 0, 200, 80)), 80);
    ASSERT_EQ(wide.size(), 84u);
    EXPECT_EQ(wide.front().first, 1.0);
    EXPECT_EQ(wide.back().first, 167.0);
    EXPECT_DOUBLE_EQ(wide[40].second, 75.0);
}

TEST(AmplitudesViewGeometry, SilenceAndNoSpectrumDrawNoBars) {
    EXPECT_TRUE(KTAmplitudesView::barsForAmplitudes({0, 0, 0}, QRectF(0, 0, 100, 100)).isEmpty());
    EXPECT_TRUE(KTAmplitudesView::barsForAmplitudes({}, QRectF(0, 0, 100, 100)).isEmpty());
    EXPECT_EQ(KTAmplitudesView::maxInAmplitudes({}), 0.0f);
    EXPECT_EQ(KTAmplitudesView::maxInAmplitudes({0.5f, 3.0f, 2.0f}), 3.0f);
}

// The shared panel on a fresh preferences store, left as it was found:
// running, closed and without a spectrum.
class AmplitudesPanelTest : public ::testing::Test {
protected:
    struct Delegate : KTAmplitudesControllerDelegate {
        void ampitudesWindowDidClose() override { ++closed; }
        int closed = 0;
    };

    ~AmplitudesPanelTest() override {
        if (view()->isFreezed())
            panel().doFreeze(panel().freezeButton());
        panel().window()->close();
        panel().setAmplitudes(std::nullopt);
    }

    static KTAmplitudesController& panel() { return KTAmplitudesController::sharedInstance(); }
    static KTAmplitudesView* view() { return panel().amplitudesView(); }
    static void post(std::optional<Amplitudes> amplitudes) {
        KTViewUpdate update;
        update.amplitudes = std::move(amplitudes);
        KTPostViewUpdate(nullptr, update);
    }
    void showPanel() {
        panel().showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel().window()));
    }

    TempDefaults store;
    std::shared_ptr<Delegate> delegate = std::make_shared<Delegate>();
};

TEST_F(AmplitudesPanelTest, ShowsEachSpectrumAndClearsOnAnUpdateWithout) {
    showPanel();
    post(Amplitudes{1, 2, 3});
    EXPECT_EQ(panel().amplitudes(), (Amplitudes{1, 2, 3}));
    EXPECT_EQ(view()->maxInAmplitudes(), 3.0f);
    EXPECT_FALSE(view()->path().isEmpty());
    post(std::nullopt);
    EXPECT_FALSE(panel().amplitudes());
    EXPECT_TRUE(view()->path().isEmpty());
    EXPECT_EQ(view()->maxInAmplitudes(), 0.0f);
}

TEST_F(AmplitudesPanelTest, AFrozenPictureSurvivesNewSpectraAndClosingAndReopening) {
    panel().setDelegate(delegate);
    showPanel();
    post(Amplitudes{4, 5, 6});
    QPushButton* button = panel().freezeButton();
    EXPECT_EQ(button->text(), "Freeze");
    button->click();
    EXPECT_TRUE(view()->isFreezed());
    EXPECT_EQ(button->text(), "Sample");

    post(Amplitudes{9, 9, 9});
    post(std::nullopt);
    panel().window()->close();
    EXPECT_EQ(delegate->closed, 1);
    showPanel();
    EXPECT_EQ(panel().amplitudes(), (Amplitudes{4, 5, 6}));

    button->click();
    EXPECT_FALSE(view()->isFreezed());
    EXPECT_EQ(button->text(), "Freeze");
    post(Amplitudes{7, 8});
    EXPECT_EQ(panel().amplitudes(), (Amplitudes{7, 8}));
    panel().window()->close();
    EXPECT_EQ(delegate->closed, 2);
    EXPECT_FALSE(panel().amplitudes()); // running: closing drops the picture
}

TEST_F(AmplitudesPanelTest, DrawsRedBarsOnBlackUnderWhiteNoteMarks) {
    showPanel();
    Amplitudes spectrum(84, 0.0f);
    spectrum[20] = 10.0f; // x = 41
    post(spectrum);
    const QImage image = view()->grab().toImage();
    const double dpr = image.devicePixelRatio();
    const QRectF area = view()->barArea();
    auto at = [&](double x, double y) { return image.pixelColor(int(x * dpr), int(y * dpr)); };
    const double middle = area.height() / 2.0;
    EXPECT_LT(colorDistance(at(41, middle), QColor(230, 46, 38)), 40);
    EXPECT_EQ(colorDistance(at(31, middle), Qt::black), 0);
    // Silent bins leave no dots along the bottom edge.
    EXPECT_EQ(colorDistance(at(31, area.bottom() - 0.5), Qt::black), 0);
    // A hairline mark: lighter than the background, over it.
    EXPECT_GT(at(KTAmplitudesView::kNoteMarks[0], middle).lightness(), 60);
    EXPECT_FALSE(view()->noteSkala().isEmpty());
}

TEST_F(AmplitudesPanelTest, OpensBesideItsNeighbour) {
    QWidget neighbour;
    neighbour.setGeometry(100, 100, 300, 200);
    neighbour.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&neighbour));
    // A controller that has not placed its window yet.
    KTAmplitudesController::releaseSharedInstance();
    KTAmplitudesController& fresh = KTAmplitudesController::sharedInstance();
    fresh.showWindow(&neighbour);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fresh.window()));
    EXPECT_GT(fresh.window()->frameGeometry().left(), neighbour.frameGeometry().right());
    EXPECT_EQ(fresh.window()->frameGeometry().top(), neighbour.frameGeometry().top());
    fresh.window()->close();
}

} // namespace
