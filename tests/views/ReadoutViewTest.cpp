#include "ViewTestSupport.h"
#include "framework/KTLocalizedString.h"
#include "framework/KTNotificationCenter.h"
#include "tuning/KTViewUpdate.h"
#include "views/KTReadoutView.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const std::vector<QString> kNames = {"E2", "A2", "D3", "G3", "B3", "E4"};

struct ReadingCase {
    const char* name;
    float steps;
    float frequency;
    KTReadoutView::State state;
    const char* cents;
    const char* frequencyText;
};

class ReadoutReadingTest : public ::testing::TestWithParam<ReadingCase> {};

// Whole cents with their sign, in tune up to two of them either way.
TEST_P(ReadoutReadingTest, ShowsTheNoteTheCentsAndTheFrequency) {
    const ReadingCase& c = GetParam();
    KTReadoutView view;
    view.setNoteNames(kNames);
    KTViewUpdate reading;
    reading.string = 1;
    reading.steps = c.steps;
    reading.frequency = c.frequency;
    view.showReading(reading);
    EXPECT_EQ(view.state(), c.state);
    EXPECT_EQ(view.noteText(), "A2");
    EXPECT_EQ(view.centsText(), QString::fromUtf8(c.cents));
    EXPECT_EQ(view.frequencyText(), c.frequencyText);
}

const ReadingCase kReadings[] = {
    {"InTune", 0.004f, 110.03f, KTReadoutView::State::inTune, "0 cents", "110.0 Hz"},
    {"OneCentUp", 0.01f, 110.06f, KTReadoutView::State::inTune, "+1 cent", "110.1 Hz"},
    {"TwoCentsDown", -0.024f, 109.85f, KTReadoutView::State::inTune, "\u22122 cents", "109.8 Hz"},
    {"ThreeCentsUp", 0.026f, 110.17f, KTReadoutView::State::sharp, "+3 cents", "110.2 Hz"},
    {"TenCentsDown", -0.104f, 109.34f, KTReadoutView::State::flat, "\u221210 cents", "109.3 Hz"},
    {"FarOff", 2.5f, 127.0f, KTReadoutView::State::sharp, "+250 cents", "127.0 Hz"},
};

INSTANTIATE_TEST_SUITE_P(Readings, ReadoutReadingTest, ::testing::ValuesIn(kReadings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadoutView, IsBlankWithoutAPitchAndShowsNoStaleNumber) {
    KTReadoutView view;
    view.setNoteNames(kNames);
    EXPECT_EQ(view.state(), KTReadoutView::State::noPitch);
    EXPECT_TRUE(view.noteText().isEmpty());
    KTNotificationCenter::defaultCenter().postNotification(
        kKTViewsShouldUpdate, nullptr, {{"string", 4}, {"steps", 0.3f}, {"frequency", 251.3f}});
    EXPECT_EQ(view.noteText(), "B3") << "readings arrive by the notification";
    EXPECT_EQ(view.state(), KTReadoutView::State::sharp);

    KTViewUpdate silence; // the estimators' 1.0 Hz, classified as far below string 0
    silence.steps = -76.0f;
    view.showReading(silence);
    EXPECT_EQ(view.state(), KTReadoutView::State::noPitch);
    EXPECT_TRUE(view.noteText().isEmpty());
    EXPECT_TRUE(view.centsText().isEmpty());
    EXPECT_TRUE(view.frequencyText().isEmpty());
    EXPECT_TRUE(view.stateText().isEmpty());
}

TEST(ReadoutView, NamesTheReferencePitchOnlyWhenItIsNot440) {
    KTReadoutView view;
    EXPECT_TRUE(view.referenceText().isEmpty());
    view.setReferencePitch(442.0f);
    EXPECT_EQ(view.referenceText(), "A4 = 442 Hz");
    view.setReferencePitch(415.3f);
    EXPECT_EQ(view.referenceText(), "A4 = 415.3 Hz");
    view.setReferencePitch(440.0f);
    EXPECT_TRUE(view.referenceText().isEmpty());
}

// The whole panel turns green in tune; off tune it stays the colour of a
// text field, so the difference shows from across the room.
TEST(ReadoutView, InTuneFillsThePanelGreen) {
    KTReadoutView view;
    view.resize(520, 96);
    view.setNoteNames(kNames);
    KTViewUpdate reading;
    reading.string = 0;
    reading.frequency = 82.41f;
    reading.steps = 0.0f;
    view.showReading(reading);
    const QColor green = renderOverWhite(view).pixelColor(4, 48);
    EXPECT_GT(green.green(), green.red() + 60);
    reading.steps = 0.05f;
    view.showReading(reading);
    const QColor off = renderOverWhite(view).pixelColor(4, 48);
    EXPECT_LE(colorDistance(off, view.palette().color(QPalette::Base)), 4);
}

// A taller panel draws larger texts, up to a height of a quarter of its
// width: a tall panel in a narrow window keeps the proportions of a wide one.
TEST(ReadoutView, TextsGrowWithTheHeightUpToAQuarterOfTheWidth) {
    KTReadoutView view;
    view.setNoteNames(kNames);
    KTViewUpdate reading;
    reading.string = 1;
    reading.steps = 0.05f;
    reading.frequency = 110.3f;
    view.showReading(reading);
    const auto noteFont = [&](int w, int h) {
        view.resize(w, h);
        return view.layoutTexts().front().font.pixelSize();
    };
    EXPECT_GT(noteFont(1000, 200), noteFont(1000, 100) * 3 / 2);
    EXPECT_EQ(noteFont(440, 300), noteFont(440, 110));
}

} // namespace

// The areas Qt repaints on a shown view.
struct PaintedRegion : QObject {
    QRegion region;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// Readings arrive five times a second and mostly move only the frequency.
TEST(ReadoutView, RepaintsOnlyTheLinesAReadingChanges) {
    constexpr int kWidth = 520, kHeight = 96;
    KTReadoutView view;
    view.setNoteNames(kNames);
    view.resize(kWidth, kHeight);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    KTViewUpdate reading;
    reading.string = 1;
    reading.steps = 0.1f;
    reading.frequency = 110.6f;
    view.showReading(reading);
    PaintedRegion painted;
    view.installEventFilter(&painted);
    const auto paintedAfter = [&](const KTViewUpdate& next) {
        QCoreApplication::processEvents();
        painted.region = {};
        view.showReading(next);
        QCoreApplication::processEvents();
        return painted.region.boundingRect();
    };

    EXPECT_TRUE(paintedAfter(reading).isEmpty()) << "the same reading again";

    reading.frequency = 110.7f;
    // Each line is repainted over its column: the whole text, and neither
    // the note nor the state beside it.
    const auto texts = view.layoutTexts();
    const QRect frequencyLine = paintedAfter(reading);
    EXPECT_TRUE(frequencyLine.contains(texts[2].box.toAlignedRect()));
    EXPECT_LT(frequencyLine.width(), kWidth / 2);
    EXPECT_GT(frequencyLine.top(), kHeight / 2);

    reading.steps = 0.12f;
    const QRect centsLine = paintedAfter(reading);
    EXPECT_TRUE(centsLine.contains(texts[1].box.toAlignedRect()));
    EXPECT_LT(centsLine.width(), kWidth / 2);
    EXPECT_LT(centsLine.bottom(), kHeight * 2 / 3);

    reading.steps = 0.0f; // in tune: the whole panel turns green
    EXPECT_EQ(paintedAfter(reading), view.rect());
    reading.string = 2;
    EXPECT_EQ(paintedAfter(reading), view.rect()) << "another note";
}

namespace {

struct LongestCase {
    const char* locale;
    float steps;
    float frequency;
    const char* cents;
    const char* note; // G#4, the longest note name in solfège
};

class ReadoutFit : public ::testing::TestWithParam<LongestCase> {
protected:
    void TearDown() override { KTInstallTranslation("en"); }
};

// The longest readings, in every language, at the smallest size the
// window gives the readout and at the sizes it grows to: every text keeps
// its sign, unit and plural and lies whole inside its own column.
TEST_P(ReadoutFit, TheLongestValuesFitAtEverySize) {
    ASSERT_TRUE(KTInstallTranslation(GetParam().locale));
    KTReadoutView view;
    view.setNoteNames(kNames);
    view.setReferencePitch(415.3f);
    KTViewUpdate reading;
    reading.string = 1;
    reading.note = "G#4";
    reading.steps = GetParam().steps;
    reading.frequency = GetParam().frequency;
    view.showReading(reading);
    EXPECT_EQ(view.centsText(), QString::fromUtf8(GetParam().cents));
    EXPECT_EQ(view.noteText(), QString::fromUtf8(GetParam().note));
    for (const QSize size : {view.minimumSizeHint(), QSize(432, 88), QSize(532, 100),
                             QSize(1252, 240), QSize(432, 300)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        view.resize(size);
        const auto texts = view.layoutTexts();
        ASSERT_EQ(texts.size(), 5u);
        for (const auto& text : texts) {
            const QFontMetricsF metrics(text.font);
            EXPECT_LE(metrics.horizontalAdvance(text.text), text.box.width() + 0.5)
                << text.text.toStdString();
            EXPECT_LE(metrics.height(), text.box.height() + 0.5) << text.text.toStdString();
            EXPECT_TRUE(QRectF(view.rect()).contains(text.box)) << text.text.toStdString();
            EXPECT_GE(text.font.pixelSize(), 9) << "still readable: " << text.text.toStdString();
        }
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i].box.intersects(texts[j].box))
                    << texts[i].text.toStdString() << " / " << texts[j].text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Longest, ReadoutFit,
    ::testing::Values(LongestCase{"en", -24.0f, 1000.0f, "\u22122400 cents", "G#4"},
                      LongestCase{"en", 24.0f, 1000.0f, "+2400 cents", "G#4"},
                      LongestCase{"de", -24.0f, 1000.0f, "\u22122400 Cent", "G#4"},
                      LongestCase{"de", 24.0f, 1000.0f, "+2400 Cent", "G#4"},
                      LongestCase{"fr", -24.0f, 1000.0f, "\u22122400 cents", "Sol#4"},
                      LongestCase{"fr", 24.0f, 1000.0f, "+2400 cents", "Sol#4"},
                      LongestCase{"es", 24.0f, 1000.0f, "+2400 cents", "Sol#4"},
                      LongestCase{"it", -24.0f, 1000.0f, "\u22122400 cent", "Sol#4"},
                      LongestCase{"pt_BR", 24.0f, 1000.0f, "+2400 cents", "Sol#4"}),
    [](const auto& info) {
        return std::string(info.param.locale) + (info.param.steps < 0 ? "Flat" : "Sharp");
    });

// The note of a reading reads as the language writes it: H in German.
TEST_F(ReadoutFit, TheNoteOfAReadingIsInTheLanguagesNames) {
    ASSERT_TRUE(KTInstallTranslation("de"));
    KTReadoutView view;
    view.setNoteNames(kNames);
    KTViewUpdate reading;
    reading.string = 4;
    reading.note = "B3";
    reading.steps = 0.1f;
    reading.frequency = 248.0f;
    view.showReading(reading);
    EXPECT_EQ(view.noteText(), "H3");
}

} // namespace
