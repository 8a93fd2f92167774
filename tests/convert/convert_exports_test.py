#!/usr/bin/env python3
"""verakel-convert as a teacher runs it: each real export (../sources/sheets/exports/) becomes
a quiz folder that verakel-check passes with exit 0 and that holds the same
questions; a quiz folder goes out to every format and comes back the same;
an existing folder is never written into without --force.
   convert_exports_test.py CONVERT CHECK SAMPLE_QUIZ
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

CONVERT = CHECK = SAMPLE = None
EXPORTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sources", "sheets", "exports")
SPREADSHEET = [
    ("Who was the first president of the USA?", "George Washington"),
    ("Who said \u201cEureka\u201d?", "Archimedes"),
    ("Which drink is a caf\u00e9 au lait?", "Coffee with milk"),
    ("How many legs has a spider, counted twice?", "16"),
]
# file: (exit status of the conversion, questions and answers that come over)
CASES = {
    "excel-utf8.csv": (0, SPREADSHEET),
    "excel-semicolon-1252.csv": (0, SPREADSHEET),
    "libreoffice.csv": (0, SPREADSHEET),
    "numbers.tsv": (0, SPREADSHEET),
    "letters.xlsx": (0, SPREADSHEET),
    "letters.ods": (0, SPREADSHEET),
    "aiken.txt": (1, [("Who was the first president of the USA?", "George Washington"),
                      ("Which planet is known as the Red Planet?", "Mars")]),
    "gift.gift": (1, [("Who said \u201cEureka\u201d?", "Archimedes"), ("What is 2 + 2 = ?", "4"),
                      ("Which of these is a mammal?", "Whale")]),
    "moodle.xml": (1, [("What shines in this picture?", "The sun")]),
}


def run(*arguments, **environment):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", **environment)
    for name in [n for n, value in environment.items() if value is None]:
        del env[name]
    return subprocess.run(list(arguments), capture_output=True, text=True, timeout=120, env=env)


class ConvertExportsTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="verakel-convert-")
        self.addCleanup(shutil.rmtree, self.root, True)

    def checked(self, folder):
        """The folder's questions as (question, answer), after verakel-check passed it."""
        check = run(CHECK, "--json", folder)
        report = json.loads(check.stdout)
        self.assertEqual(check.returncode, 0, report["findings"])
        return [(q["question"], q["answer"]) for q in report["questions"]]

    def test_every_export_becomes_a_quiz_that_checks_and_plays_the_same_questions(self):
        for name, (status, questions) in CASES.items():
            with self.subTest(name):
                folder = os.path.join(self.root, name + "-quiz")
                converted = run(CONVERT, os.path.join(EXPORTS, name), folder)
                self.assertEqual(converted.returncode, status, converted.stdout)
                self.assertEqual(self.checked(folder), questions)
        self.assertTrue(os.path.exists(os.path.join(self.root, "moodle.xml-quiz", "101.gif")))

    def test_a_quiz_goes_out_to_every_format_and_comes_back(self):
        sample = self.checked(SAMPLE)
        for extension, status in ((".xml", 0), (".gift", 1), (".aiken", 1), (".csv", 1), (".tsv", 1),
                                  (".verakel", 0)):
            with self.subTest(extension):
                exported = os.path.join(self.root, "sample" + extension)
                out = run(CONVERT, SAMPLE, exported)
                self.assertEqual(out.returncode, status, out.stdout)
                folder = os.path.join(self.root, "back" + extension.replace(".", "-"))
                back = run(CONVERT, exported, folder)
                self.assertEqual(back.returncode, 0, back.stdout)
                self.assertEqual(self.checked(folder), sample)
        # Moodle XML carries the pictures along; a quiz file carries every file byte for byte, and is
        # checked as its folder is.
        self.assertEqual(len([n for n in os.listdir(os.path.join(self.root, "back-xml")) if n[0].isdigit()]), 20)
        quiz_own = [n for n in os.listdir(SAMPLE) if re.fullmatch(r"data\.txt|\d+\.gif|(beg|not|end)\.gif|[A-Z0-9]+\.WAV", n)]
        self.assertEqual(sorted(os.listdir(os.path.join(self.root, "back-verakel"))), sorted(quiz_own))
        for name in quiz_own:
            with open(os.path.join(SAMPLE, name), "rb") as a, \
                    open(os.path.join(self.root, "back-verakel", name), "rb") as b:
                self.assertEqual(a.read(), b.read(), name)
        self.assertEqual(self.checked(os.path.join(self.root, "sample.verakel")), sample)
        # A quiz file is known by its bytes, whatever its name ends in.
        renamed = os.path.join(self.root, "sample quiz.zip")
        shutil.copy(os.path.join(self.root, "sample.verakel"), renamed)
        back = run(CONVERT, renamed, os.path.join(self.root, "from-zip"))
        self.assertEqual(back.returncode, 0, back.stdout)
        self.assertEqual(self.checked(os.path.join(self.root, "from-zip")), sample)
        # Any format goes straight into a quiz file, pictures and all.
        pupils = os.path.join(self.root, "from moodle.verakel")
        self.assertEqual(run(CONVERT, os.path.join(EXPORTS, "moodle.xml"), pupils).returncode, 1)
        self.assertEqual(self.checked(pupils), CASES["moodle.xml"][1])

    def test_an_existing_folder_is_written_into_only_when_asked(self):
        folder = os.path.join(self.root, "mine")
        os.mkdir(folder)
        with open(os.path.join(folder, "notes.txt"), "w") as f:
            f.write("keep me")
        source = os.path.join(EXPORTS, "excel-utf8.csv")
        refused = run(CONVERT, source, folder)
        self.assertEqual(refused.returncode, 2)
        self.assertEqual(os.listdir(folder), ["notes.txt"])
        self.assertEqual(run(CONVERT, "--force", source, folder).returncode, 0)
        self.assertTrue(os.path.exists(os.path.join(folder, "data.txt")))
        self.assertTrue(os.path.exists(os.path.join(folder, "notes.txt")))

    def test_a_picture_column_brings_each_photo_as_a_gif_that_fits(self):
        source = os.path.join(self.root, "with pictures")
        os.mkdir(source)
        shutil.copy(os.path.join(EXPORTS, "Mars photo.jpg"), os.path.join(source, "Mars photo.jpg"))
        with open(os.path.join(source, "quiz.csv"), "w") as f:
            f.write("Question,A,B,C,D,Answer,Picture\r\n"
                    "Which planet is red?,Venus,Mars,Jupiter,Saturn,Mars,Mars photo.jpg\r\n"
                    "Which is blue?,Sky,Grass,Sun,Snow,Sky,gone.jpg\r\n"
                    "Which is green?,Sky,Grass,Sun,Snow,Grass,../Mars photo.jpg\r\n")
        folder = os.path.join(self.root, "pictured")
        converted = run(CONVERT, os.path.join(source, "quiz.csv"), folder)
        # Every question came over (exit 0); gone.jpg is named as missing.
        self.assertEqual(converted.returncode, 0, converted.stdout)
        self.assertIn("gone.jpg", converted.stdout)
        # A picture outside the source's folder is named and left out.
        self.assertIn("../Mars photo.jpg lies outside", converted.stdout)
        # The 800 x 600 photo as a GIF that fits the 241 x 185 panel, its shape kept.
        with open(os.path.join(folder, "101.gif"), "rb") as f:
            head = f.read(10)
        self.assertEqual(head[:4], b"GIF8")
        self.assertEqual((int.from_bytes(head[6:8], "little"), int.from_bytes(head[8:10], "little")), (241, 180))
        self.assertFalse(os.path.exists(os.path.join(folder, "102.gif")))
        self.assertEqual(len(self.checked(folder)), 3)

    def test_a_workbook_reads_as_the_desktop_of_its_language_shows_it(self):
        # No --locale: the desktop's language decides, C's number functions included.
        shown = {"de_DE": ["0,33", "1.234,50 \u20ac", "3,5", "14.07.1789"],
                 "fr_FR": ["0,33", "1\u00a0234,50 \u20ac", "3,5", "VRAI"],
                 "en_US": ["0.33", "1,234.50 \u20ac", "3.5"]}
        for locale, texts in shown.items():
            with self.subTest(locale):
                folder = os.path.join(self.root, "klasse-" + locale)
                converted = run(CONVERT, os.path.join(EXPORTS, "klasse-7b.xlsx"), folder,
                                LANG=locale + ".UTF-8", LC_ALL=None, LC_NUMERIC=None, LC_TIME=None)
                self.assertEqual(converted.returncode, 1, converted.stdout)
                self.assertIn(locale, converted.stdout)
                with open(os.path.join(folder, "data.txt"), encoding="utf-8") as f:
                    bank = f.read()
                for text in texts:
                    self.assertIn('"%s"' % text, bank)
                self.assertNotRegex(bank, r"\d[,.]\d+[,.]\d+[,.]")

    def test_a_quiz_file_never_carries_a_picture_the_game_cannot_show(self):
        folder = os.path.join(self.root, "broken")
        shutil.copytree(SAMPLE, folder)
        with open(os.path.join(folder, "103.gif"), "wb") as f:
            f.write(b"GIF89a and then nothing")
        packed = run(CONVERT, folder, os.path.join(self.root, "broken.verakel"))
        self.assertEqual(packed.returncode, 2)
        self.assertIn("103.gif", packed.stdout)
        self.assertFalse(os.path.exists(os.path.join(self.root, "broken.verakel")))

    def test_nothing_to_convert_makes_no_folder(self):
        empty = os.path.join(self.root, "empty.csv")
        with open(empty, "w") as f:
            f.write("Question,A,B,C,D,Answer\r\n")
        folder = os.path.join(self.root, "none")
        self.assertEqual(run(CONVERT, empty, folder).returncode, 2)
        self.assertFalse(os.path.exists(folder))


if __name__ == "__main__":
    CONVERT, CHECK, SAMPLE = (os.path.abspath(a) for a in sys.argv[1:4])
    del sys.argv[1:4]
    unittest.main(verbosity=2)
