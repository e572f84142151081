#!/usr/bin/env python3
"""Every text of every language is translated and finished:

- the .ts files are what tools/make_translations.py writes from tools/texts/;
- each language of the tables is compiled in (resources/CMakeLists.txt);
- every text the code looks up (KTLocalizedString/KTLocalizedQString with a
  literal) and every translatable text of the .ui forms is in the tables;
- in each language every message has a finished, non-empty translation that
  keeps the placeholders (%@, %1 ...) and a menu title's shortcut mark (&).

Usage: translations_test.py SOURCE_DIR
"""
import glob
import importlib.util
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

CODE_DIRS = ("framework", "analysis", "audio", "tuning", "prefs", "update", "views", "ui", "cli",
             "app")
LOOKUP = re.compile(r'KTLocalized(?:Q)?String\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)')
PLACEHOLDER = re.compile(r"%(?:@|\d)")


def load_generator(root):
    spec = importlib.util.spec_from_file_location(
        "make_translations", os.path.join(root, "tools", "make_translations.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def cpp_string(literals):
    """The text of adjacent C++ string literals (UTF-8 source, simple escapes)."""
    text = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', literals))
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    return re.sub(r"\\(u[0-9a-fA-F]{4}|.)",
                  lambda m: chr(int(m.group(1)[1:], 16)) if len(m.group(1)) == 5
                  else escapes.get(m.group(1), m.group(1)), text)


def code_keys(root):
    keys = set()
    for folder in CODE_DIRS:
        for path in glob.glob(os.path.join(root, folder, "**", "*.cpp"), recursive=True):
            with open(path, encoding="utf-8") as f:
                for match in LOOKUP.finditer(f.read()):
                    keys.add((cpp_string(match.group(1)), os.path.relpath(path, root)))
    return keys


def form_texts(root):
    """(form class, text) of every translatable string of the .ui files."""
    texts = set()
    for path in glob.glob(os.path.join(root, "resources", "ui", "*.ui")):
        tree = ET.parse(path)
        name = tree.getroot().findtext("class")
        for string in tree.iter("string"):
            if string.get("notr") != "true" and (string.text or "").strip():
                texts.add((name, string.text))
    return texts


def ts_messages(path):
    """{(context, source): (translation, its type attribute or None)}."""
    messages = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            messages[(name, message.findtext("source"))] = (translation.text or "",
                                                            translation.get("type"))
    return messages


def main(argv):
    root = argv[1]
    failures = []
    generator = load_generator(root)

    check = subprocess.run([sys.executable, os.path.join(root, "tools", "make_translations.py"),
                            "--check"], capture_output=True, text=True)
    if check.returncode != 0:
        failures.append(check.stderr.strip())

    with open(os.path.join(root, "resources", "CMakeLists.txt"), encoding="utf-8") as f:
        cmake = f.read()
    for language in generator.LANGUAGES:
        if f"translations/fretly_{language}.ts" not in cmake:
            failures.append(f"fretly_{language}.ts is not compiled in (resources/CMakeLists.txt)")

    fretly, contexts, _ = generator.load_tables()
    for key, where in sorted(code_keys(root)):
        if key not in fretly:
            failures.append(f"{where}: the text {key!r} is in no table of tools/texts/")
    for form, text in sorted(form_texts(root)):
        if text not in contexts.get(form, {}):
            failures.append(f"resources/ui: the text {text!r} of {form} is in no table of "
                            "tools/texts/")

    folder = os.path.join(root, "resources", "translations")
    english = ts_messages(os.path.join(folder, "fretly_en.ts"))
    for language in generator.TRANSLATED:
        messages = ts_messages(os.path.join(folder, f"fretly_{language}.ts"))
        for (context, source) in english:
            if (context, source) not in messages:
                failures.append(f"{language}: no message for {source!r} ({context})")
        for (context, source), (translation, kind) in messages.items():
            where = f"{language}: {source!r} ({context})"
            if kind is not None:
                failures.append(f"{where} is {kind}")
                continue
            if not translation.strip():
                failures.append(f"{where} has an empty translation")
                continue
            # A key such as "NoAudioDevice" carries its placeholders in English.
            english_text = english.get((context, source), (source, None))[0]
            if sorted(PLACEHOLDER.findall(english_text)) != sorted(PLACEHOLDER.findall(translation)):
                failures.append(f"{where}: {translation!r} does not keep the placeholders")
            if re.search(r"&\w", english_text) and not re.search(r"&\w", translation):
                failures.append(f"{where}: {translation!r} lost the shortcut mark")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
