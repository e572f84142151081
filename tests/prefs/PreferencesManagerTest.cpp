#include "framework/KTNotificationCenter.h"
#include "prefs/KTPreferencesManager.h"
#include "tests/support/TestDefaults.h"

#include <gtest/gtest.h>

namespace {

class PreferencesManagerTest : public ::testing::Test {
protected:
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
}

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
    store.defaults().registerDefaults({{"minAmplitude", 9.0f}, {"minHarmonic", 9.0f}});
    EXPECT_EQ(prefs.minAmplitude(), 2.0f);
    EXPECT_EQ(prefs.minHarmonic(), 9.0f);
}

TEST_F(PreferencesManagerTest, DebugComesFromTheArgumentDomain) {
    store.defaults().setArgumentDomain({"-debug", "YES"});
    EXPECT_TRUE(prefs.debug());
}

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
    const QColor teal = QColor::fromRgbF(0.0f, 0.5f, 0.5f, 0.75f);
    c.set(teal);
    ASSERT_TRUE(store.defaults().synchronize());
    KTUserDefaults::resetStandardUserDefaults(store.path());
    EXPECT_EQ(c.get(), teal);
}

TEST_P(ColorPreferenceTest, UnreadableDataFallsBackAsIfMissing) {
    const ColorCase& c = GetParam();
    const QByteArray valid = KTPreferencesManager::archivedColor(Qt::blue);
    for (const QByteArray& bad :
         {QByteArray("not a colour"), valid.left(valid.size() - 1), valid + "x", QByteArray()}) {
        store.defaults().setData(bad, c.key);
        EXPECT_EQ(c.get(), c.supplied) << bad.toHex().toStdString();
        EXPECT_EQ(KTPreferencesManager::unarchiveColor(store.defaults().dataForKey(c.key)),
                  c.supplied);
    }
}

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
