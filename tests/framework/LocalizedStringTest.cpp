#include "framework/KTLocalizedString.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <gtest/gtest.h>

namespace {

TEST(KTLocalizedString, TranslationByEnglishKeyAndMissingEntriesShowTheKey) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name};
    QCoreApplication app(argc, argv);
    ASSERT_TRUE(KTInstallTranslation("de"));
    EXPECT_EQ(KTLocalizedString("Quit"), "Beenden");
    EXPECT_EQ(KTLocalizedString("No entry for this text"), "No entry for this text");
    ASSERT_TRUE(KTInstallTranslation("en"));
    EXPECT_EQ(KTLocalizedString("Quit"), "Quit");
    EXPECT_EQ(KTLocalizedString("NoAudioDevice"), "No Audio Input Device");
    EXPECT_FALSE(KTInstallTranslation("fr")); // no French: English texts, not keys
    EXPECT_EQ(KTLocalizedString("NoAudioDevice"), "No Audio Input Device");
    EXPECT_EQ(KTLocalizedString("Quit"), "Quit");
}

// Qt's standard buttons and dialogs speak the language too.
TEST(KTLocalizedString, QtsOwnCatalogueComesWithTheLanguage) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name};
    QCoreApplication app(argc, argv);
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        GTEST_SKIP() << "Qt's translations (qt6-translations-l10n) are not installed";
    ASSERT_TRUE(KTInstallTranslation("de"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    ASSERT_TRUE(KTInstallTranslation("en"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

} // namespace
