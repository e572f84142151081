#!/usr/bin/env python3
"""Writes resources/translations/fretly_{en,de}.ts from the text tables in
tools/texts/, one module per feature so that features add texts without
touching each other's tables.

A module may define FRETLY = {key: (English, German)} for texts looked up in
code (context "Fretly"), CONTEXTS = {form class: {English: German}} for the
texts of a Qt Designer form, and TUNING_NAMES_DE = {tuning name: German}.
Run after adding a text:  python3 tools/make_translations.py
"""
import glob
import importlib.util
import os
import plistlib
import re
from xml.sax.saxutils import escape

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def load_tables():
    fretly, contexts, tuning_names_de = {}, {}, {}
    for path in sorted(glob.glob(os.path.join(ROOT, "tools", "texts", "*.py"))):
        spec = importlib.util.spec_from_file_location(os.path.basename(path)[:-3], path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        for key, value in getattr(module, "FRETLY", {}).items():
            if key in fretly and fretly[key] != value:
                raise SystemExit(f"{path}: text {key!r} defined twice with different values")
            fretly[key] = value
        for name, messages in getattr(module, "CONTEXTS", {}).items():
            contexts.setdefault(name, {}).update(messages)
        tuning_names_de.update(getattr(module, "TUNING_NAMES_DE", {}))
    return fretly, contexts, tuning_names_de


def german_note(name):
    # German names the note B "H".
    return "H" + name[1:] if name.startswith("B") else name


def german_tuning_name(name, table):
    # Listed names first; otherwise the note B, a word of its own in names
    # like "E A D G B E - Standard" or "Drop B", becomes "H".
    if name in table:
        return table[name]
    return re.sub(r"\bB\b", "H", name)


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
    out = [f"<context>\n    <name>{name}</name>"]
    for source, translation in messages:
        out.append("    <message>\n"
                   f"        <source>{escape(source)}</source>\n"
                   f"        <translation>{escape(translation)}</translation>\n"
                   "    </message>")
    out.append("</context>")
    return "\n".join(out)


def write(language, fretly, contexts):
    path = os.path.join(ROOT, "resources", "translations", f"fretly_{language}.ts")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(f'<TS version="2.1" language="{language}">\n')
        f.write(context("Fretly", fretly) + "\n")
        for name in sorted(contexts):
            f.write(context(name, contexts[name]) + "\n")
        f.write("</TS>\n")


def main():
    fretly, contexts, tuning_names_de = load_tables()
    notes = note_names()
    tunings = tuning_names()
    en = [(k, v[0]) for k, v in fretly.items()]
    de = [(k, v[1]) for k, v in fretly.items()]
    de += [(t, german_tuning_name(t, tuning_names_de)) for t in tunings
           if german_tuning_name(t, tuning_names_de) != t]
    de += [(n, german_note(n)) for n in notes if german_note(n) != n]
    write("en", en, {name: [(k, k) for k in m] for name, m in contexts.items()})
    write("de", de, {name: list(m.items()) for name, m in contexts.items()})


if __name__ == "__main__":
    main()
