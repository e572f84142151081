/*
 * Checks the texts and note names shown in each language. Installing a translation changes the
 * state of the whole process: KTLocalizedString, KTNoteName and Qt's own texts all follow the
 * language installed last. Each test therefore ends with English installed again, through the
 * fixture's TearDown or by its own last step. Note names also depend on a stored preference, which
 * the tests write to a TestDefaults store.
 */
#include "framework/KTLocalizedString.h"
#include "tests/support/TestDefaults.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <gtest/gtest.h>

namespace {

class KTLocalizedStringTest : public ::testing::Test {
protected:
    void TearDown() override { KTInstallTranslation("en"); }

    int argc = 1;
    // QCoreApplication keeps referring to argc and argv, so these members are declared before
    // `app` and outlive it. The name is an array because argv needs writable characters.
    char name[5] = "test";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    TestDefaults store;
};

TEST_F(KTLocalizedStringTest, TranslationByEnglishKeyAndMissingEntriesShowTheKey) {
    ASSERT_TRUE(KTInstallTranslation("de"));
    EXPECT_EQ(KTLocalizedString("Quit"), "Beenden");
    EXPECT_EQ(KTLocalizedString("No entry for this text"), "No entry for this text");
    ASSERT_TRUE(KTInstallTranslation("en"));
    EXPECT_EQ(KTLocalizedString("Quit"), "Quit");
    EXPECT_EQ(KTLocalizedString("NoAudioDevice"), "No Audio Input Device");
    // A failed installation returns false but leaves English in place, so keys such as
    // NoAudioDevice still show their text.
    EXPECT_FALSE(KTInstallTranslation("ja")); // no Japanese: English texts, not keys
    EXPECT_EQ(KTLocalizedString("NoAudioDevice"), "No Audio Input Device");
    EXPECT_EQ(KTLocalizedString("Quit"), "Quit");
}

// Qt's standard buttons and dialogs speak the language too.
TEST(KTLocalizedString, QtsOwnCatalogueComesWithTheLanguage) {
    // This test has no fixture, since gtest does not allow TEST and TEST_F in one suite, and so it
    // makes its own application object and puts English back itself.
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

TEST_F(KTLocalizedStringTest, EveryLanguageIsThereAndBringsQtsOwnTexts) {
    const struct {
        const char* locale;
        const char* quit;
        const char* qtCancel; // QDialogButtonBox's "Cancel", from qtbase
    } languages[] = {{"de", "Beenden", "Abbrechen"},
                     {"fr", "Quitter", "Annuler"},
                     {"es", "Salir", "Cancelar"},
                     {"it", "Esci", "Annulla"},
                     {"pt_BR", "Sair", "Cancelar"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.locale);
        ASSERT_TRUE(KTInstallTranslation(l.locale));
        EXPECT_EQ(KTLocalizedString("Quit"), l.quit);
        const QString qtbase =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + l.locale + ".qm";
        // Qt's catalogues are installed separately; where one is absent, only the program's own
        // text is checked.
        if (QFile::exists(qtbase)) {
            EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(),
                      l.qtCancel);
        }
    }
}

struct NoteCase {
    const char* locale;
    const char* preference; // "noteNames"; "" for the language's way
    const char* note;
    const char* shown;
};

// Inherits the application, the store and the return to English for each case.
class KTNoteNameTest : public KTLocalizedStringTest,
                       public ::testing::WithParamInterface<NoteCase> {};

TEST_P(KTNoteNameTest, TheLanguagesWayUnlessLettersOrSolfegeAreChosen) {
    const NoteCase& c = GetParam();
    ASSERT_TRUE(KTInstallTranslation(c.locale));
    // An empty preference leaves the key unset instead of storing an empty string.
    if (*c.preference)
        store.defaults().setString(c.preference, kKTNoteNamesKey);
    EXPECT_EQ(KTNoteName(c.note), c.shown);
}

// German writes B as H, so B2 becomes H2 while A#2 stays. Choosing letters in German still gives
// H, and an unknown preference such as "neumes" acts as if none were set.
INSTANTIATE_TEST_SUITE_P(
    Languages, KTNoteNameTest,
    ::testing::Values(NoteCase{"en", "", "B2", "B2"}, NoteCase{"de", "", "B2", "H2"},
                      NoteCase{"de", "", "A#2", "A#2"}, NoteCase{"fr", "", "D3", "Ré3"},
                      NoteCase{"fr", "", "F#2", "Fa#2"}, NoteCase{"es", "", "D3", "Re3"},
                      NoteCase{"it", "", "G3", "Sol3"}, NoteCase{"pt_BR", "", "E4", "Mi4"},
                      // Letters everywhere: the language's letters (German H).
                      NoteCase{"fr", "letters", "D3", "D3"},
                      NoteCase{"pt_BR", "letters", "B3", "B3"},
                      NoteCase{"de", "letters", "B3", "H3"},
                      // Solfège where the language writes letters.
                      NoteCase{"en", "solfege", "C#3", "Do#3"},
                      NoteCase{"de", "solfege", "B3", "Si3"},
                      NoteCase{"fr", "solfege", "D3", "Ré3"},
                      // Anything else is the language's way.
                      NoteCase{"fr", "neumes", "A2", "La2"}),
    [](const auto& info) {
        std::string name =
            std::string(info.param.locale) + "_" + info.param.preference + "_" + info.param.note;
        // gtest accepts only letters, digits and underscores in test names, and they must be
        // unique: en, solfege and C#3 give en_solfege_C_3.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

} // namespace
