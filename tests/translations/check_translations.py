#!/usr/bin/env python3
"""Every tr() text of the program and the libraries has a finished
translation in every interface language.

Texts are taken from the sources with lupdate; a language's translations
are the union of its files in every area folder (they are released into one
.qm). Prints each missing text and exits 1 when any is missing.

One button shown on several pages reads the same on each of them: the
texts in ONE_WORD have one translation per language across all contexts.

usage: check_translations.py LUPDATE SOURCE_DIR
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ["de", "en", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "sv", "zh_CN", "zh_TW"]

# (name, source folders, folder of the .ts files, file name before "_<code>.ts")
DOMAINS = [
    ("program", ["app"], "app/resources/translations", "lanague"),
    ("tesk_widgets", ["libs/tesk_widgets"], "libs/tesk_widgets/ts", "tesk_widgets"),
    ("tesk_component_downloader", ["libs/tesk_component_downloader"],
     "libs/tesk_component_downloader/ts", "tesk_component_downloader"),
    ("tesk_core", ["libs/tesk_core"], "libs/tesk_core/ts", "tesk_core"),
]


# Sources of a button that several pages show.
ONE_WORD = ["Home"]


def translations_of(ts_file, source):
    """(context, translation) of each finished message with that source."""
    found = []
    root = ET.parse(ts_file).getroot()
    for context in root.iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            if message.findtext("source") != source or translation is None or not translation.text:
                continue
            found.append((context.findtext("name") or "", translation.text))
    return found


def mixed_words(root, ts_folder, prefix, code):
    """Messages of ONE_WORD whose translations differ within the language."""
    faults = []
    for source in ONE_WORD:
        seen = []
        for ts in language_files(root, ts_folder, prefix, code):
            seen += translations_of(ts, source)
        if len(set(text for _, text in seen)) > 1:
            faults.append("%s %r: %s" % (code, source, ", ".join("[%s] %r" % pair for pair in sorted(seen))))
    return faults


def messages(ts_file, finished_only):
    """(context, source, comment) keys of a .ts file."""
    keys = set()
    root = ET.parse(ts_file).getroot()
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            if not finished_only:
                keys.add(key)
                continue
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            forms = translation.findall("numerusform")
            texts = [f.text for f in forms] if forms else [translation.text]
            if all(t and t.strip() for t in texts):
                keys.add(key)
    return keys


def source_texts(lupdate, root, folders, work):
    out = os.path.join(work, "texts.ts")
    if os.path.exists(out):
        os.remove(out)
    subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-recursive"]
                   + [os.path.join(root, f) for f in folders] + ["-ts", out],
                   check=True, stdout=subprocess.DEVNULL)
    return messages(out, finished_only=False) if os.path.exists(out) else set()


def language_files(root, folder, prefix, code):
    found = []
    for directory, _, files in os.walk(os.path.join(root, folder)):
        if prefix + "_" + code + ".ts" in files:
            found.append(os.path.join(directory, prefix + "_" + code + ".ts"))
    return sorted(found)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    lupdate, root = sys.argv[1], sys.argv[2]
    missing_total = 0
    with tempfile.TemporaryDirectory() as work:
        for name, folders, ts_folder, prefix in DOMAINS:
            texts = source_texts(lupdate, root, folders, work)
            if not texts:
                continue
            for code in LANGUAGES:
                done = set()
                for ts in language_files(root, ts_folder, prefix, code):
                    done |= messages(ts, finished_only=True)
                missing = sorted(texts - done)
                missing_total += len(missing)
                for fault in mixed_words(root, ts_folder, prefix, code):
                    print("%s: one button, several words: %s" % (name, fault))
                    missing_total += 1
                for context, source, comment in missing:
                    extra = " (" + comment + ")" if comment else ""
                    print("%s %s: [%s] %r%s" % (name, code, context, source, extra))
            print("%s: %d texts checked in %d languages" % (name, len(texts), len(LANGUAGES)))
    if missing_total:
        print("%d translations missing" % missing_total)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
