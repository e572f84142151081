/*
 * Checks the spectrum panel at two levels: the bar geometry and note marks as painter paths, and
 * the shared panel as it is fed through KTPostViewUpdate. Paths are read back by bars(), which
 * turns y upside down so that heights count up from the bottom edge. The panel is a single shared
 * controller, so AmplitudesPanelTest has to restore it after each test; a panel left frozen would
 * refuse the next test's spectra.
 */
#include "ViewTestSupport.h"
#include "tuning/KTViewUpdate.h"
#include "views/KTAmplitudesController.h"
#include "views/KTAmplitudesView.h"

#include <QPushButton>
#include <QTest>
#include <cmath>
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

// Three bars in 90 points stand 30 apart, centred at 15, 45 and 75. A height is value / maximum *
// 100 - 5: 50 gives 45 and 100 gives 95.
TEST(AmplitudesViewGeometry, BarsShareTheWidthAndTheLargestEndsFiveBelowTheTop) {
    const auto path =
        KTAmplitudesView::barsForAmplitudes({0.0f, 50.0f, 100.0f}, QRectF(0, 0, 90, 100));
    // The 0 bar points 5 points downwards, out of the view.
    EXPECT_EQ(bars(path, 100.0),
              (std::vector<std::pair<double, double>>{{15.0, -5.0}, {45.0, 45.0}, {75.0, 95.0}}));
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).isMoveTo()) {
            EXPECT_EQ(path.elementAt(i).y, 100.0); // every bar rises from the bottom edge
        }

    // 84 bins in 168 points: two points apart, touching.
    Amplitudes spectrum(84, 1.0f);
    // With 7 as the largest of the values, bar 40 reaches 80 - 5 = 75. The spacing of 2 puts the
    // first bar's centre at 1 and the last one's at 167.
    spectrum[40] = 7.0f;
    const auto narrow =
        bars(KTAmplitudesView::barsForAmplitudes(spectrum, QRectF(0, 0, 168, 80)), 80);
    ASSERT_EQ(narrow.size(), 84u);
    EXPECT_EQ(narrow.front().first, 1.0);
    EXPECT_EQ(narrow.back().first, 167.0);
    EXPECT_DOUBLE_EQ(narrow[40].second, 75.0);
    EXPECT_EQ(KTAmplitudesView::barWidth(2.0), 2.0);
    EXPECT_EQ(KTAmplitudesView::barWidth(6.0), 5.0); // wide bars keep a hairline apart
}

// The marks stand on the bins of the open strings' frequencies, whatever
// the rate: a string's peak rises under its mark, not beside it.
struct RateCase {
    double rate;
    int width;
};

class AmplitudesViewMarks : public ::testing::TestWithParam<RateCase> {};

TEST_P(AmplitudesViewMarks, EachStringsPeakRisesUnderItsMark) {
    const double binWidth = GetParam().rate / 8192.0;
    // Cuts out the bins from about 50 to 500 Hz. At 44100 Hz a bin is about 5.38 Hz wide, giving
    // bins 9 to 92, 84 in all; at 48000 Hz they are 8 to 85, 78 in all.
    const int low = int(50.0 / binWidth), high = int(500.0 / binWidth);
    KTAmplitudesView view;
    view.resize(GetParam().width, 200);
    view.awakeFromNib();
    for (double hz : KTAmplitudesView::kNoteMarkFrequencies) {
        Amplitudes spectrum(size_t(high - low + 1), 1.0f);
        // The nearest bin to the string, counted from low: at 44100 Hz, 110 Hz is bin 20 and
        // therefore index 11.
        const int peak = int(std::lround(hz / binWidth)) - low;
        spectrum[size_t(peak)] = 100.0f;
        view.setAmplitudes(spectrum, {float(low * binWidth), float(binWidth)});
        const auto drawn = bars(view.path(), view.barArea().bottom());
        const double pitch = view.barArea().width() / double(spectrum.size());
        // Rounding to a bin moves the peak by up to half a bin, which is half a pitch on screen,
        // so the tolerance cannot be tighter.
        EXPECT_NEAR(drawn[size_t(peak)].first, view.xForFrequency(hz), pitch / 2.0) << hz << " Hz";
    }
    EXPECT_EQ(view.noteSkala().elementCount(), 12); // six marks of two points each
    EXPECT_NEAR(view.noteSkala().elementAt(0).x, view.xForFrequency(82.41), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Rates, AmplitudesViewMarks,
                         ::testing::Values(RateCase{44100, 172}, RateCase{48000, 172},
                                           RateCase{48000, 640}, RateCase{96000, 400}),
                         [](const auto& info) {
                             return std::to_string(int(info.param.rate)) + "Hz" +
                                    std::to_string(info.param.width) + "Wide";
                         });

// Zeros alone leave no maximum to scale by, so the path stays empty instead of holding the result
// of a division by zero.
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

    // Unfreezing comes first, because a frozen panel keeps its picture when closed and ignores new
    // data. The destructor's body runs before delegate and store are destroyed, so both still
    // exist while the window closes.
    ~AmplitudesPanelTest() override {
        if (view()->isFreezed())
            panel().doFreeze(panel().freezeButton());
        panel().window()->close();
        panel().setAmplitudes(std::nullopt);
    }

    static KTAmplitudesController& panel() { return KTAmplitudesController::sharedInstance(); }
    static KTAmplitudesView* view() { return panel().amplitudesView(); }
    static void post(std::optional<Amplitudes> amplitudes, KTSpectrumScale scale = {}) {
        KTViewUpdate update;
        update.amplitudes = std::move(amplitudes);
        update.amplitudesScale = scale;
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
    // An update without a spectrum must not clear a frozen picture either.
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
    spectrum[20] = 10.0f;
    post(spectrum);
    const QImage image = view()->grab().toImage();
    // The image is in device pixels, the geometry in points; at() multiplies by the ratio so that
    // the samples also fit a high-density screen.
    const double dpr = image.devicePixelRatio();
    const QRectF area = view()->barArea();
    const double pitch = area.width() / 84.0;
    auto at = [&](double x, double y) { return image.pixelColor(int(x * dpr), int(y * dpr)); };
    const double middle = area.height() / 2.0;
    // Bin 20 spans 20 to 21 pitches, so 20.5 is its middle. As the largest value its bar ends 5
    // below the top and covers the half height sampled here.
    EXPECT_LT(colorDistance(at(20.5 * pitch, middle), QColor(230, 46, 38)), 40);
    EXPECT_EQ(colorDistance(at(15.5 * pitch, middle), Qt::black), 0);
    // Silent bins leave no dots along the bottom edge.
    EXPECT_EQ(colorDistance(at(15.5 * pitch, area.bottom() - 0.5), Qt::black), 0);
    // A hairline mark: lighter than the background, over it.
    const double mark = view()->noteSkala().elementAt(2).x; // A2
    EXPECT_NEAR(mark, view()->xForFrequency(110.0), 1.0);
    EXPECT_GT(at(mark, middle).lightness(), 60);
    EXPECT_FALSE(view()->noteSkala().isEmpty());
}

// The spectrum takes the room its window gives it: a wider panel, wider bars.
TEST_F(AmplitudesPanelTest, TheSpectrumWidensWithItsWindow) {
    showPanel();
    const QSize before = view()->size();
    EXPECT_GE(before.width(), 300);
    panel().window()->resize(panel().window()->width() + 300, panel().window()->height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return view()->width() > before.width(); }, 2000));
    EXPECT_EQ(view()->width(), before.width() + 300);
    post(Amplitudes(84, 1.0f));
    // The last bar's centre lies half a pitch before the right edge, and with 84 bars half a pitch
    // is width / 168.
    EXPECT_NEAR(bars(view()->path(), view()->barArea().bottom()).back().first,
                view()->width() - view()->width() / 168.0, 1e-6);

    // The notification says where the bins lie; the marks follow.
    const KTSpectrumScale at48k{8 * 48000.0f / 8192, 48000.0f / 8192};
    post(Amplitudes(78, 1.0f), at48k);
    EXPECT_EQ(view()->scale(), at48k);
    // Element 10 starts the sixth mark, the one at 329.63 Hz.
    EXPECT_NEAR(view()->noteSkala().elementAt(10).x, view()->xForFrequency(329.63), 1.0);
    post(std::nullopt);
    EXPECT_EQ(view()->scale(), at48k) << "the last scale known stays";
}

TEST_F(AmplitudesPanelTest, OpensBesideItsNeighbour) {
    QWidget neighbour;
    neighbour.setGeometry(100, 100, 300, 200);
    neighbour.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&neighbour));
    // A controller that has not placed its window yet.
    KTAmplitudesController::releaseSharedInstance();
    // References to the released controller are no longer valid; from here the fixture's panel()
    // yields this new one too, so its destructor restores the right object.
    KTAmplitudesController& fresh = KTAmplitudesController::sharedInstance();
    fresh.showWindow(&neighbour);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fresh.window()));
    EXPECT_GT(fresh.window()->frameGeometry().left(), neighbour.frameGeometry().right());
    EXPECT_EQ(fresh.window()->frameGeometry().top(), neighbour.frameGeometry().top());
    fresh.window()->close();
}

} // namespace
