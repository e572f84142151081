#!/usr/bin/env python3
"""Writes resources/translations/fretly_<language>.ts from the text tables in
tools/texts/, one module per feature so that features add texts without
touching each other's tables.

The languages, in the order of every table: English, German, French,
Spanish, Italian, Brazilian Portuguese (LANGUAGES below). A module may define

  FRETLY = {key: (English, German, French, Spanish, Italian, Portuguese)}
      texts looked up in code (context "Fretly");
  CONTEXTS = {form class: {English: (German, French, Spanish, Italian,
                                     Portuguese)}}
      the texts of a Qt Designer form;
  TUNING_NAMES = {tuning name: (German, French, Spanish, Italian, Portuguese)}
      the names of the application tunings that read differently; in the
      others the notes, words of their own ("E A D G B E - Standard",
      "Drop D"), are written as the language writes notes.

A text given in fewer languages (an (English, German) pair, a German string
in CONTEXTS, TUNING_NAMES_DE = {name: German}) is written as unfinished in the
other languages, where Qt shows the English text; the translation test
refuses unfinished texts. The note names of resources/Frequencies.plist follow
each language's convention (note_name below).

Run after adding a text:  python3 tools/make_translations.py
Check that the .ts files are up to date:  python3 tools/make_translations.py --check
"""
import glob
import importlib.util
import os
import plistlib
import re
import sys
from xml.sax.saxutils import escape

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
LANGUAGES = ("en", "de", "fr", "es", "it", "pt_BR")
TRANSLATED = LANGUAGES[1:]

# Solfège syllables of C D E F G A B, by language; the languages not named
# here write letters (German with H for B).
SOLFEGE = {
    "fr": ("Do", "Ré", "Mi", "Fa", "Sol", "La", "Si"),
    "es": ("Do", "Re", "Mi", "Fa", "Sol", "La", "Si"),
    "it": ("Do", "Re", "Mi", "Fa", "Sol", "La", "Si"),
    "pt_BR": ("Do", "Re", "Mi", "Fa", "Sol", "La", "Si"),
}


def as_translations(value, source, path, key):
    """The translations of one entry, one per language of TRANSLATED (None
    where it has none); `source` is the English text."""
    if isinstance(value, str):
        value = (value,)
    value = tuple(value)
    if len(value) > len(TRANSLATED):
        raise SystemExit(f"{path}: {key!r} has more texts than there are languages")
    return dict(zip(TRANSLATED, value + (None,) * (len(TRANSLATED) - len(value)))), source


def load_tables():
    fretly, contexts, tuning_names = {}, {}, {}
    for path in sorted(glob.glob(os.path.join(ROOT, "tools", "texts", "*.py"))):
        spec = importlib.util.spec_from_file_location(os.path.basename(path)[:-3], path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        for key, value in getattr(module, "FRETLY", {}).items():
            entry = as_translations(value[1:], value[0], path, key)
            if key in fretly and fretly[key] != entry:
                raise SystemExit(f"{path}: text {key!r} defined twice with different values")
            fretly[key] = entry
        for name, messages in getattr(module, "CONTEXTS", {}).items():
            for source, value in messages.items():
                contexts.setdefault(name, {})[source] = as_translations(value, source, path, source)
        for name, value in getattr(module, "TUNING_NAMES_DE", {}).items():
            tuning_names.setdefault(name, as_translations(value, name, path, name))
        for name, value in getattr(module, "TUNING_NAMES", {}).items():
            tuning_names[name] = as_translations(value, name, path, name)
    return fretly, contexts, tuning_names


def note_name(name, language):
    """A note of the table ("B2", "F#3") as the language writes it: German
    names B "H"; French, Spanish, Italian and Portuguese write solfège. The
    octave numbers stay those of the table (A4 = 440 Hz) in every language."""
    letter, rest = name[0], name[1:]
    if language in SOLFEGE:
        return SOLFEGE[language]["CDEFGAB".index(letter)] + rest
    if language == "de" and letter == "B":
        return "H" + rest
    return name


def tuning_name(name, language, table):
    """A tuning's name in the language: the table's, else the name with its
    notes (single letters A to G) as the language writes them."""
    if name in table and table[name][0][language] is not None:
        return table[name][0][language]
    return re.sub(r"\b[A-G]\b", lambda m: note_name(m.group(0), language), name)


def note_names():
    with open(os.path.join(ROOT, "resources", "Frequencies.plist"), "rb") as f:
        return plistlib.load(f)["Names"]


def tuning_names():
    folder = os.path.join(ROOT, "resources", "Tunings")
    names = []
    for file in sorted(os.listdir(folder)):
        if file.endswith(".plist"):
            with open(os.path.join(folder, file), "rb") as f:
                names.append(plistlib.load(f)["Name"])
    return names


def context(name, messages):
    """`messages`: (source, translation or None for an unfinished one)."""
    out = [f"<context>\n    <name>{name}</name>"]
    for source, translation in messages:
        if translation is None:
            line = '        <translation type="unfinished"></translation>\n'
        else:
            line = f"        <translation>{escape(translation)}</translation>\n"
        out.append("    <message>\n"
                   f"        <source>{escape(source)}</source>\n"
                   f"{line}"
                   "    </message>")
    out.append("</context>")
    return "\n".join(out)


def ts_text(language, fretly, contexts):
    parts = ['<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n',
             f'<TS version="2.1" language="{language}">\n',
             context("Fretly", fretly) + "\n"]
    for name in sorted(contexts):
        parts.append(context(name, contexts[name]) + "\n")
    parts.append("</TS>\n")
    return "".join(parts)


def documents():
    """{path: text} of every .ts file."""
    fretly, contexts, names = load_tables()
    notes = note_names()
    tunings = tuning_names()
    out = {}
    for language in LANGUAGES:
        if language == "en":
            texts = [(k, source) for k, (_, source) in fretly.items()]
            forms = {name: [(s, s) for s in m] for name, m in contexts.items()}
        else:
            texts = [(k, t[language]) for k, (t, _) in fretly.items()]
            texts += [(n, tuning_name(n, language, names)) for n in tunings
                      if tuning_name(n, language, names) != n]
            texts += [(n, note_name(n, language)) for n in notes if note_name(n, language) != n]
            forms = {name: [(s, t[language]) for s, (t, _) in m.items()]
                     for name, m in contexts.items()}
        path = os.path.join(ROOT, "resources", "translations", f"fretly_{language}.ts")
        out[path] = ts_text(language, texts, forms)
    return out


def main(argv):
    stale = []
    for path, text in documents().items():
        try:
            with open(path, encoding="utf-8") as f:
                current = f.read()
        except FileNotFoundError:
            current = None
        if current == text:
            continue
        if "--check" in argv:
            stale.append(os.path.relpath(path, ROOT))
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if stale:
        print("not up to date with tools/texts (run python3 tools/make_translations.py): "
              + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
