#include "framework/KTLocalizedString.h"

#include "framework/KTUserDefaults.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace {

// The language of the translation installed last.
QLocale::Language installedLanguage = QLocale::English;

// A letter name: A to H, then an accidental, an octave or nothing ("F#2",
// "H2", "E"); a solfège name goes on in lower case ("Mi2", "Ré3").
bool isLetterName(const std::string& name) {
    return !name.empty() && name[0] >= 'A' && name[0] <= 'H' &&
           (name.size() == 1 || !(name[1] >= 'a' && name[1] <= 'z'));
}

std::string italianSolfege(const std::string& note) {
    static const char* const kSyllables[] = {"La", "Si", "Do", "Re", "Mi", "Fa", "Sol"};
    if (note.empty() || note[0] < 'A' || note[0] > 'G')
        return note;
    return kSyllables[note[0] - 'A'] + note.substr(1);
}

} // namespace

QString KTLocalizedQString(const char* key) {
    return QCoreApplication::translate(kLocalizationContext, key);
}

std::string KTLocalizedString(const std::string& key) {
    return KTLocalizedQString(key.c_str()).toStdString();
}

namespace {

// Qt's own texts (standard buttons, the colour dialog, context menus of
// text fields) in the same language, from Qt's installed catalogues.
std::unique_ptr<QTranslator> qtTranslation(const QLocale& locale) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

bool KTInstallTranslation(const QString& locale) {
    // English is installed first so that texts keyed by a name
    // ("NoAudioDevice") read well in languages without a translation; the
    // language of `locale`, installed last, is searched first.
    static std::vector<std::unique_ptr<QTranslator>> installed;
    for (auto& t : installed)
        QCoreApplication::removeTranslator(t.get());
    installed.clear();
    auto load = [](const QLocale& loc) -> std::unique_ptr<QTranslator> {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(loc, "fretly", "_", ":/i18n"))
            return nullptr;
        QCoreApplication::installTranslator(translator.get());
        return translator;
    };
    if (auto english = load(QLocale(QLocale::English)))
        installed.push_back(std::move(english));
    installedLanguage = QLocale::English;
    const QLocale loc = locale.isEmpty() ? QLocale() : QLocale(locale);
    if (loc.language() == QLocale::English || loc.language() == QLocale::C)
        return !installed.empty();
    if (auto qt = qtTranslation(loc))
        installed.push_back(std::move(qt));
    auto translation = load(loc);
    const bool found = translation != nullptr;
    if (translation) {
        installed.push_back(std::move(translation));
        installedLanguage = loc.language();
    }
    return found;
}

KTNoteNaming KTLanguageNoteNaming() {
    switch (installedLanguage) {
    case QLocale::French:
    case QLocale::Spanish:
    case QLocale::Italian:
    case QLocale::Portuguese:
        return KTNoteNaming::solfege;
    default:
        return KTNoteNaming::letters;
    }
}

KTNoteNaming KTCurrentNoteNaming() {
    const std::string chosen = KTUserDefaults::standardUserDefaults().stringForKey(kKTNoteNamesKey);
    if (chosen == "letters")
        return KTNoteNaming::letters;
    if (chosen == "solfege")
        return KTNoteNaming::solfege;
    return KTLanguageNoteNaming();
}

std::string KTNoteName(const std::string& note) {
    // The translation writes the language's way; the other way is made here.
    const std::string localized = KTLocalizedString(note);
    if (KTCurrentNoteNaming() == KTLanguageNoteNaming())
        return localized;
    if (KTCurrentNoteNaming() == KTNoteNaming::letters)
        return isLetterName(localized) ? localized : note;
    return isLetterName(localized) ? italianSolfege(note) : localized;
}
