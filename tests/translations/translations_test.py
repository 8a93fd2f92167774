#!/usr/bin/env python3
"""The teachers' tools in other languages: every text of the sources has a
translation in each language file, finished, with the same placeholders as
the English; and the files are in step with the sources (lupdate finds
nothing new). The game's window has none of them.
   translations_test.py LUPDATE SOURCE_DIR
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

LUPDATE = SOURCE = None
LANGUAGES = ("de", "fr", "es")


def ts_path(language):
    return os.path.join(SOURCE, "translations", "verakel_%s.ts" % language)


def messages(language):
    """(context, source, numerus, [translations], unfinished) of each message."""
    for context in ET.parse(ts_path(language)).getroot().iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [form.text or "" for form in translation.iter("numerusform")] or [translation.text or ""]
            yield (name, message.find("source").text, message.get("numerus") == "yes", forms,
                   translation.get("type") in ("unfinished", "vanished", "obsolete"))


def placeholders(text):
    return sorted(set(re.findall(r"%[1-9n]", text)))


def mnemonics(text):
    return text.replace("&&", "").count("&")


class TranslationsTest(unittest.TestCase):
    def test_every_text_is_translated_with_its_placeholders(self):
        for language in LANGUAGES:
            count = 0
            for context, source, numerus, forms, unfinished in messages(language):
                count += 1
                with self.subTest(language=language, source=source[:60]):
                    self.assertFalse(unfinished)
                    self.assertEqual(len(forms), 2 if numerus else 1)
                    for form in forms:
                        self.assertTrue(form.strip(), "empty")
                        self.assertEqual(placeholders(form), placeholders(source))
                        self.assertEqual(mnemonics(form), mnemonics(source))
            # The finding kinds' mends, the maker's commands and the checker's words are among them.
            contexts = {context for context, *_ in messages(language)}
            for needed in ("FindingKinds", "Checker", "Converter", "verakel::MakerWindow", "verakel-check"):
                self.assertIn(needed, contexts)
            self.assertGreater(count, 350)

    def test_the_files_are_in_step_with_the_sources(self):
        scratch = tempfile.mkdtemp(prefix="verakel-lupdate-")
        self.addCleanup(shutil.rmtree, scratch, True)
        copy = os.path.join(scratch, "verakel_de.ts")
        shutil.copy(ts_path("de"), copy)
        sources = [path for pattern in ("**/*.cpp", "**/*.h")
                   for path in glob.glob(os.path.join(SOURCE, "src", pattern), recursive=True)]
        result = subprocess.run([LUPDATE, "-tr-function-alias",
                                 "translate+=Tr,QT_TRANSLATE_NOOP+=TrNoop,QT_TRANSLATE_N_NOOP+=TrNNoop",
                                 "-locations", "none", "-no-obsolete", *sources, "-ts", copy],
                                capture_output=True, text=True, timeout=300)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout, r"\(0 new and \d+ already existing\)", result.stdout)
        unfinished = [source for _, source, _, _, left in messages_of(copy) if left]
        self.assertEqual(unfinished, [])

    def test_the_game_window_has_no_text_to_translate(self):
        # The window's designed texts are the same in every language.
        for language in LANGUAGES:
            contexts = {context for context, *_ in messages(language)}
            self.assertNotIn("verakel::Form1", contexts)


def messages_of(path):
    for context in ET.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            yield (context.find("name").text, message.find("source").text, False, [],
                   translation.get("type") in ("unfinished", "vanished", "obsolete"))


if __name__ == "__main__":
    LUPDATE = sys.argv.pop(1)
    SOURCE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
