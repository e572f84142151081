#include "framework/KTLocalizedString.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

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
    const QLocale loc = locale.isEmpty() ? QLocale() : QLocale(locale);
    if (loc.language() == QLocale::English || loc.language() == QLocale::C)
        return !installed.empty();
    if (auto qt = qtTranslation(loc))
        installed.push_back(std::move(qt));
    auto translation = load(loc);
    const bool found = translation != nullptr;
    if (translation)
        installed.push_back(std::move(translation));
    return found;
}
