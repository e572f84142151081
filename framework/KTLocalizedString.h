#pragma once
// Localized texts, keyed by their English text. A key without an entry in the
// loaded translation is returned unchanged.
#include <QString>
#include <string>

// Context under which every text of the application is translated.
inline constexpr const char* kLocalizationContext = "Fretly";

QString KTLocalizedQString(const char* key);
std::string KTLocalizedString(const std::string& key);

// Loads the translation for `locale` (e.g. "de"; empty: the system locale)
// from the compiled-in resources, and beside it Qt's own catalogue for that
// language (qtbase_de from Qt's translations folder) where it is installed.
// Needs a QCoreApplication; false when no translation of ours exists for
// that locale (English then shows the keys).
bool KTInstallTranslation(const QString& locale = {});
