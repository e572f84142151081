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

// How note names are written: as the language writes them (German letters
// with H for B; solfège in French, Spanish, Italian and Portuguese), or in
// letters or in solfège whatever the language. The preference "noteNames"
// holds "letters" or "solfege"; unset or anything else, the language's way.
enum class KTNoteNaming { letters, solfege };
inline constexpr const char* kKTNoteNamesKey = "noteNames";
// The naming the preference asks for, else the one of the installed language.
KTNoteNaming KTCurrentNoteNaming();
// The naming of the installed language.
KTNoteNaming KTLanguageNoteNaming();

// A note of the note table ("E2", "F#3", "B2") as the user reads it: the
// language's letters ("H2" in German) or solfège ("Ré3" in French, "Re3" in
// Spanish, Italian and Portuguese, else Italian syllables). Octave numbers
// stay as the table writes them (A4 = 440 Hz). Main thread.
std::string KTNoteName(const std::string& note);
