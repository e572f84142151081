/*
 * Checks the preferences manager through its typed getters and setters on one side and the raw
 * user defaults on the other. Values can come from registered defaults, from what was stored or
 * from the argument domain, and the tests pin down which one wins and what is read when a value is
 * out of range or unreadable. The manager is a shared instance, so each test gets its own defaults
 * store from the fixture. Colours differ from the other settings in that reading a missing one
 * writes it.
 */
#include "framework/KTLog.h"
#include "framework/KTNotificationCenter.h"
#include "prefs/KTPreferencesManager.h"
#include "prefs/KTTuningTones.h"
#include "tests/support/TestDefaults.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class PreferencesManagerTest : public ::testing::Test {
protected:
    // Runs after the members are constructed, so the defaults are registered with this test's
    // store already in place.
    void SetUp() override { KTPreferencesManager::registerStandardDefaults(); }
    TestDefaults store;
    KTPreferencesManager& prefs = KTPreferencesManager::sharedInstance();
};

TEST_F(PreferencesManagerTest, NewUserReadsRegisteredDefaults) {
    EXPECT_EQ(prefs.tuningName(), "E A D G B E - Standard");
    EXPECT_TRUE(prefs.isInAutoMode());
    EXPECT_TRUE(prefs.checkForUpdates());
    EXPECT_FALSE(store.defaults().boolForKey("isDockTuningEnabled"));
    EXPECT_FALSE(prefs.showExtendedView());
    EXPECT_FALSE(prefs.debug());
    EXPECT_EQ(prefs.minAmplitude(), 2.0f);
    EXPECT_EQ(prefs.minHarmonic(), 5.0f);
    EXPECT_EQ(prefs.extendedPrecision(), 0.06f);
    EXPECT_EQ(prefs.needleThickness(), 2.0f);
    EXPECT_EQ(prefs.deviceUID(), "");
    EXPECT_EQ(prefs.deviceSourceName(), "");
    EXPECT_EQ(store.defaults().integerForKey("logLevel"), 0);
    EXPECT_EQ(prefs.pitchEstimator(), KTPitchEstimatorKind::precise);
    EXPECT_EQ(store.defaults().stringForKey("pitchEstimator"), "precise");
    EXPECT_EQ(prefs.referencePitch(), 440.0f);
}

// Each value differs from the registered default, so a setter that wrote nothing, or wrote under
// another key, would show up below.
TEST_F(PreferencesManagerTest, SettersWriteTheirOwnKeys) {
    prefs.setTuningName("Drop D");
    prefs.setIsInAutoMode(false);
    prefs.setCheckForUpdates(false);
    prefs.setIsDockTuningEnabled(true);
    prefs.setMinAmplitude(3.5f);
    prefs.setMinHarmonic(7.25f);
    prefs.setExtendedPrecision(0.1f);
    prefs.setNeedleThickness(4.0f);
    prefs.setShowExtendedView(true);
    prefs.setDeviceUID("alsa_input.usb-1");
    prefs.setDeviceSourceName("Line In");

    KTUserDefaults& d = store.defaults();
    EXPECT_EQ(d.stringForKey("tuningName"), "Drop D");
    EXPECT_FALSE(d.boolForKey("isInAutoMode"));
    EXPECT_FALSE(d.boolForKey("checkForUpdates"));
    EXPECT_TRUE(d.boolForKey("isDockTuningEnabled"));
    EXPECT_EQ(d.floatForKey("minAmplitude"), 3.5f);
    EXPECT_EQ(d.floatForKey("minHarmonic"), 7.25f);
    EXPECT_EQ(prefs.extendedPrecision(), 0.1f);
    EXPECT_EQ(d.floatForKey("KTNeedleThickness"), 4.0f);
    EXPECT_TRUE(d.boolForKey("KTShowExtendedView"));
    EXPECT_EQ(d.stringForKey("deviceUID"), "alsa_input.usb-1");
    EXPECT_EQ(d.stringForKey("deviceSourceName"), "Line In");
}

TEST_F(PreferencesManagerTest, WrittenValueOutlivesLaterRegisteredDefaults) {
    prefs.setMinAmplitude(2.0f); // equal to the default, but now stored
    // 9.0 lies within the accepted range of both settings, so the range check cannot hide which
    // value was read. minHarmonic was never stored and follows the new default.
    store.defaults().registerDefaults({{"minAmplitude", 9.0f}, {"minHarmonic", 9.0f}});
    EXPECT_EQ(prefs.minAmplitude(), 2.0f);
    EXPECT_EQ(prefs.minHarmonic(), 9.0f);
}

// Every log line, whatever the log level (0 here).
struct LogLines {
    LogLines() {
        KTSetLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    // The sink holds a pointer to this object, so it must be replaced before `lines` goes away.
    ~LogLines() { KTSetLogSink({}); }
    std::vector<std::string> lines;
};

TEST_F(PreferencesManagerTest, EstimatorAndReferencePitchAreStoredAndComeFromTheArgumentDomain) {
    prefs.setPitchEstimator(KTPitchEstimatorKind::classic);
    EXPECT_EQ(store.defaults().stringForKey("pitchEstimator"), "classic");
    EXPECT_EQ(prefs.pitchEstimator(), KTPitchEstimatorKind::classic);
    EXPECT_TRUE(prefs.setReferencePitch(415.0f));
    EXPECT_EQ(store.defaults().floatForKey("referencePitch"), 415.0f);

    // The stored values are still classic and 415 here, so reading precise and 442 shows that
    // arguments take precedence over them.
    store.defaults().setArgumentDomain({"-pitchEstimator", "precise", "-referencePitch", "442"});
    EXPECT_EQ(prefs.pitchEstimator(), KTPitchEstimatorKind::precise);
    EXPECT_EQ(prefs.referencePitch(), 442.0f);
}

TEST_F(PreferencesManagerTest, AReferencePitchOutside415To466IsRefusedWithOneLogLine) {
    LogLines log;
    EXPECT_FALSE(prefs.setReferencePitch(414.5f));
    EXPECT_FALSE(prefs.setReferencePitch(467.0f));
    EXPECT_TRUE(prefs.setReferencePitch(466.0f));
    EXPECT_EQ(prefs.referencePitch(), 466.0f) << "the refused values left the stored one";
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("referencePitch '414.5'"), std::string::npos) << log.lines[0];

    log.lines.clear();
    // The argument hides the stored 466, and as 500 is out of range the getter answers the default
    // 440 instead of going back to the stored value.
    store.defaults().setArgumentDomain({"-referencePitch", "500"});
    EXPECT_EQ(prefs.referencePitch(), 440.0f);
    EXPECT_EQ(prefs.referencePitch(), 440.0f);
    ASSERT_EQ(log.lines.size(), 1u) << "once, however often it is read";
    EXPECT_NE(log.lines[0].find("referencePitch '500'"), std::string::npos) << log.lines[0];
}

// Every stored number reads within the range its control offers; anything
// else (a hand-edited file, a number no window could set) reads as the
// default. A needle of 1e6 pixels took gigabytes, one of 1e30 overflowed.
TEST_F(PreferencesManagerTest, StoredNumbersOutsideTheirControlsRangeReadAsTheDefault) {
    struct Number {
        const char* key;
        float (KTPreferencesManager::*get)() const;
        float fallback, lowest, highest;
    };
    const Number numbers[] = {
        {kKTNeedleThicknessKey, &KTPreferencesManager::needleThickness, 2.0f, 0.5f, 6.0f},
        {kKTExtendedPrecisionKey, &KTPreferencesManager::extendedPrecision, 0.06f, 0.01f, 1.0f},
        {kKTMinAmplitudeKey, &KTPreferencesManager::minAmplitude, 2.0f, 0.0f, 10.0f},
        {kKTMinHarmonicKey, &KTPreferencesManager::minHarmonic, 5.0f, 0.0f, 20.0f},
    };
    LogLines log;
    for (const Number& n : numbers) {
        // Stored as text, so the getters have to parse it. 1e30 still fits in a float and is
        // caught only by the range, and nan needs care because each ordered comparison with it is
        // false.
        for (const char* bad : {"1e6", "1e30", "-1", "nan", "inf", "-inf"}) {
            store.defaults().setString(bad, n.key);
            EXPECT_EQ((prefs.*n.get)(), n.fallback) << n.key << " = " << bad;
        }
        // Both ends of the range are themselves accepted.
        for (float good : {n.lowest, n.highest}) {
            store.defaults().setFloat(good, n.key);
            EXPECT_EQ((prefs.*n.get)(), good) << n.key;
        }
    }
    EXPECT_FALSE(log.lines.empty());
}

TEST_F(PreferencesManagerTest, AnUnknownEstimatorReadsAsPreciseWithOneLogLine) {
    LogLines log;
    store.defaults().setArgumentDomain({"-pitchEstimator", "fastest"});
    EXPECT_EQ(prefs.pitchEstimator(), KTPitchEstimatorKind::precise);
    EXPECT_EQ(prefs.pitchEstimator(), KTPitchEstimatorKind::precise);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("pitchEstimator 'fastest'"), std::string::npos) << log.lines[0];
}

// Tunings are written for A4 = 440 Hz; the targets follow the reference.
TEST_F(PreferencesManagerTest, TheReferencePitchMovesEveryTarget) {
    const KTTuningDescription standard{
        "E A D G B E - Standard",
        {"E2", "A2", "D3", "G3", "B3", "E4"},
        {82.4068892f, 110.0f, 146.832384f, 195.997718f, 246.941651f, 329.627557f}};
    const auto at440 = KTTonesForTuning(standard, 0, 440.0f);
    const auto at442 = KTTonesForTuning(standard, 0, 442.0f);
    ASSERT_TRUE(at440 && at442);
    for (size_t s = 0; s < 6; ++s) {
        // Exact equality is meant: at 440 Hz the factor is 1 and must not disturb a single bit. At
        // 442 Hz each target grows by 442 / 440, so string A goes from 110 to 110.5 Hz.
        EXPECT_EQ((*at440)[s].frequency(), standard.frequencies[s]) << "unchanged at 440 Hz";
        EXPECT_NEAR((*at442)[s].frequency() / standard.frequencies[s], 442.0 / 440.0, 1e-6);
        EXPECT_NEAR((*at442)[s].floor() / (*at440)[s].floor(), 442.0 / 440.0, 1e-6);
    }
    EXPECT_NEAR((*at442)[1].frequency(), 110.5f, 1e-4);
}

TEST_F(PreferencesManagerTest, DebugComesFromTheArgumentDomain) {
    store.defaults().setArgumentDomain({"-debug", "YES"});
    EXPECT_TRUE(prefs.debug());
}

// Plain function pointers let one set of tests serve each colour. `supplied` is the colour
// expected when nothing readable is stored.
struct ColorCase {
    const char* key;
    QColor (*get)();
    void (*set)(const QColor&);
    QColor supplied;
};

class ColorPreferenceTest : public PreferencesManagerTest,
                            public ::testing::WithParamInterface<ColorCase> {};

TEST_P(ColorPreferenceTest, FirstReadStoresTheSuppliedColourOnce) {
    const ColorCase& c = GetParam();
    int notifications = 0;
    // Registered after SetUp, so only writes caused by the getter are counted. The callback refers
    // to a local variable and must be removed before the test returns.
    KTNotificationCenter::defaultCenter().addObserver(
        this, kUserDefaultsDidChangeNotification, [&](const KTNotification&) { ++notifications; });

    EXPECT_EQ(c.get(), c.supplied);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(KTPreferencesManager::unarchiveColor(store.defaults().dataForKey(c.key)), c.supplied);

    EXPECT_EQ(c.get(), c.supplied);
    EXPECT_EQ(notifications, 1) << "a stored colour is read back without writing";
    KTNotificationCenter::defaultCenter().removeObserver(this);
}

TEST_P(ColorPreferenceTest, StoredColourSurvivesARestart) {
    const ColorCase& c = GetParam();
    // QColor keeps 16 bits a channel, and 0.5 falls between the 8-bit steps 32639 and 32896 of
    // 65535. An archive that rounded to 8 bits would not compare equal.
    const QColor teal = QColor::fromRgbF(0.0f, 0.5f, 0.5f, 0.75f);
    c.set(teal);
    ASSERT_TRUE(store.defaults().synchronize());
    // Reopens the defaults from the file just synchronized, so the colour has to come from disk
    // and not from memory.
    KTUserDefaults::resetStandardUserDefaults(store.path());
    EXPECT_EQ(c.get(), teal);
}

TEST_P(ColorPreferenceTest, UnreadableDataFallsBackAsIfMissing) {
    const ColorCase& c = GetParam();
    const QByteArray valid = KTPreferencesManager::archivedColor(Qt::blue);
    // Covers foreign bytes, an archive one byte short, one with a byte too many, and no bytes at
    // all. The valid archive is blue, unlike either supplied colour, so a reader that tolerated a
    // wrong length would be noticed.
    for (const QByteArray& bad :
         {QByteArray("not a colour"), valid.left(valid.size() - 1), valid + "x", QByteArray()}) {
        store.defaults().setData(bad, c.key);
        EXPECT_EQ(c.get(), c.supplied) << bad.toHex().toStdString();
        EXPECT_EQ(KTPreferencesManager::unarchiveColor(store.defaults().dataForKey(c.key)),
                  c.supplied);
    }
}

// Lets the lambdas below stay free of captures and fetch the manager only when a test calls them.
KTPreferencesManager& shared() {
    return KTPreferencesManager::sharedInstance();
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ColorPreferenceTest,
    ::testing::Values(ColorCase{"needleColor", [] { return shared().needleColor(); },
                                [](const QColor& c) { shared().setNeedleColor(c); },
                                QColor(Qt::red)},
                      ColorCase{"backgroundColor", [] { return shared().backgroundColor(); },
                                [](const QColor& c) { shared().setBackgroundColor(c); },
                                QColor(Qt::white)}),
    [](const auto& info) { return std::string(info.param.key); });

} // namespace
