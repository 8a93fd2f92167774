#!/usr/bin/env python3
"""verakel-check as a quiz author runs it, on real folders: the exit status,
and the kind and line of each finding, for what needs the real program:
texts measured in the game's fonts, real pictures, UTF-16 files, folder
names that are not UTF-8, and the command line.
   check_quiz_test.py CHECKER SAMPLE_FOLDER PICTURE_FOLDER
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECKER = None
SAMPLE = None
PICTURES = None
FIXED = ["beg.gif", "not.gif", "end.gif", "LASER.WAV", "HORN1.WAV", "CHIMES.WAV", "EXPLODE.WAV"]


def lines(*rows):
    return "".join(row + "\r\n" for row in rows).encode()


def copy_picture(name, target):
    return lambda folder: shutil.copy(os.path.join(PICTURES, name), os.path.join(folder, target))


def cut_picture(folder):
    with open(os.path.join(SAMPLE, "101.gif"), "rb") as f:
        whole = f.read()
    with open(os.path.join(folder, "101.gif"), "wb") as f:
        f.write(whole[: len(whole) * 2 // 3])


def remove(name):
    return lambda folder: os.remove(os.path.join(folder, name))


SEMICOLONS = lines(*['"Q{0}";"a";"b";"c";"d";"a"'.format(n) for n in range(1, 6)])
BANK = lines('"Which planet is red?","Venus","Mars","Jupiter","Saturn","Mars"',
             '"How many legs has a spider?","6","8","10","12","8"')
# name: (data.txt, preparation of the folder, status, [(kind, line)] of the findings that are not notes)
CASES = {
    "a clean quiz of text only": (BANK, None, 0, []),
    "a semicolon export": (SEMICOLONS, None, 2, [("separator", 1), ("cannot-load", 1)]),
    "doubled quotes from a spreadsheet": (
        BANK + lines('"What does ""Hamlet"" mean?","a","b","c","d","a"'), None, 1, [("text-after-quote", 3)]),
    "UTF-16 LE with its mark": (b"\xff\xfe" + BANK.decode().encode("utf-16-le"), None, 0, []),
    "UTF-16 BE with its mark": (b"\xfe\xff" + BANK.decode().encode("utf-16-be"), None, 0, []),
    "UTF-16 LE without its mark": (BANK.decode().encode("utf-16-le"), None, 2,
                                   [("utf16-without-mark", 1), ("cannot-load", 3)]),
    "a Windows-1252 line in UTF-8": (
        lines('"Café?","a","b","c","d","a"', '"Crème?","a","b","c","d","a"').replace("è".encode(), b"\xe8"),
        None, 1, [("mixed-encoding", 2)]),
    "a stray comma": (lines(*["Q{0},a,b,c,d,a".format(n) for n in range(1, 6)]).replace(b"Q2,", b"Q2,x,"),
                      None, 2, [("field-count", 2), ("cannot-load", 5)]),
    "texts too long for the game's boxes": (
        lines('"Which planet is red?","Venus","Mars","Jupiter","Saturn","Mars"',
              '"What is the name of the animal with a bill like a duck\'s and fur like an otter\'s?",'
              '"The duck-billed platypus","Beaver","Otter","Mole","Beaver"'),
        None, 0, [("too-long", 2), ("too-long", 2)]),
    "a picture larger than the panel": (BANK, copy_picture("large-300x200.gif", "101.gif"), 0,
                                        [("picture-too-large", 1)]),
    "a picture cut short": (BANK, cut_picture, 1, [("picture-truncated", 1)]),
    "an empty bank": (b"", None, 2, [("no-questions", 0)]),
    "no welcome picture": (BANK, remove("beg.gif"), 2, [("picture-missing", 0)]),
    "no closing picture": (BANK, remove("end.gif"), 2, [("picture-missing", 0)]),
    "200 questions": (lines(*["Q{0},a,b,c,d,a".format(n) for n in range(200)]), None, 1,
                                [("no-penalty", 0)]),
}


class CheckQuizTest(unittest.TestCase):
    def folder(self, bank, prepare=None, name=b"quiz"):
        """A quiz folder with the sample's fixed pictures and cues; name is bytes."""
        root = tempfile.mkdtemp(prefix="verakel-check-")
        self.addCleanup(shutil.rmtree, root, True)
        path = os.path.join(root, os.fsdecode(name))
        os.mkdir(path)
        for fixed in FIXED:
            shutil.copy(os.path.join(SAMPLE, fixed), os.path.join(path, fixed))
        with open(os.path.join(path, "data.txt"), "wb") as f:
            f.write(bank)
        if prepare:
            prepare(path)
        return path

    def check(self, *arguments):
        return subprocess.run([CHECKER, *arguments], capture_output=True, timeout=60,
                              env=dict(os.environ, LANGUAGE="en"))

    def report(self, folder):
        result = self.check("--json", folder)
        report = json.loads(result.stdout)
        self.assertEqual(report["status"], result.returncode)
        return report

    def test_each_kind_of_quiz_gives_its_status_and_lines(self):
        for name, (bank, prepare, status, facts) in CASES.items():
            with self.subTest(name):
                report = self.report(self.folder(bank, prepare))
                found = [(f["kind"], f["line"]) for f in report["findings"] if f["severity"] != "note"]
                self.assertEqual(report["status"], status, report["findings"])
                self.assertEqual(found, facts)

    def test_the_sample_quiz_is_clean(self):
        result = self.check(SAMPLE)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertIn(b"20 questions, read as UTF-8", result.stdout)

    def test_a_long_text_is_measured_in_the_games_font(self):
        report = self.report(self.folder(CASES["texts too long for the game's boxes"][0]))
        choice = [f for f in report["findings"] if "platypus" in f["message"] and f["kind"] == "too-long"]
        self.assertEqual(len(choice), 1, report["findings"])
        self.assertEqual(choice[0]["question"], 2)
        self.assertIn('only "The duck-bill', choice[0]["message"])

    def test_a_folder_name_that_is_not_utf8_still_gives_json(self):
        folder = self.folder(BANK, name=b"quiz-\xe9t\xe9")
        report = self.report(folder)
        self.assertEqual(report["status"], 0)
        self.assertEqual(len(report["questions"]), 2)
        self.assertEqual(self.check(folder).returncode, 0)

    def test_the_checker_speaks_the_desktops_language(self):
        folder = self.folder(BANK + lines('"Ist Rom in Italien?","ja","nein","vielleicht","nie","Ja"'))
        english = self.report(folder)
        for language, word in (("de", "Antwort"), ("fr", "réponse"), ("es", "respuesta")):
            with self.subTest(language):
                env = dict(os.environ, LANGUAGE=language)
                run = subprocess.run([CHECKER, "--json", folder], capture_output=True, timeout=60, env=env)
                report = json.loads(run.stdout)
                self.assertEqual(run.returncode, english["status"])
                self.assertEqual([(f["kind"], f["severity"], f["line"]) for f in report["findings"]],
                                 [(f["kind"], f["severity"], f["line"]) for f in english["findings"]])
                slip = [f["message"] for f in report["findings"] if f["kind"] == "answer-slip"]
                self.assertEqual(len(slip), 1)
                self.assertIn(word, slip[0])
                text = subprocess.run([CHECKER, folder], capture_output=True, timeout=60, env=env)
                self.assertEqual(text.returncode, english["status"])
                self.assertNotIn(b"fault", text.stdout)
                # --help too, its headings included.
                help = subprocess.run([CHECKER, "--help"], capture_output=True, timeout=60, env=env)
                for english_word in (b"Usage:", b"Options:", b"Arguments:"):
                    self.assertNotIn(english_word, help.stdout)

    def test_the_command_line(self):
        folder = self.folder(BANK)
        cases = {
            "the data.txt path instead of its folder": ([os.path.join(folder, "data.txt")], 0),
            "help": (["--help"], 0),
            "version": (["--version"], 0),
            "an unknown option": (["--strict", folder], 2),
            "no such folder": ([folder + "-gone"], 2),
            "two folders": ([folder, folder], 2),
        }
        gone = tempfile.mkdtemp(prefix="verakel-gone-")
        os.rmdir(gone)
        result = subprocess.run([CHECKER], capture_output=True, timeout=60, cwd=folder)
        self.assertEqual(result.returncode, 0, result.stdout)
        os.mkdir(gone)
        deleted = subprocess.Popen([CHECKER], stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=gone,
                                   preexec_fn=lambda: os.rmdir(gone))
        out, errors = deleted.communicate(timeout=60)
        self.assertEqual(deleted.returncode, 2)
        self.assertEqual(len(errors.splitlines()), 1, errors)
        # Not a regular file, named as a quiz file: refused by its name, never read.
        others = self.folder(BANK)
        pipe, zero = os.path.join(others, "pipe.verakel"), os.path.join(others, "zero.verakel")
        os.mkfifo(pipe)
        os.symlink("/dev/zero", zero)
        for bad in (pipe, zero):
            result = self.check(bad)
            self.assertEqual(result.returncode, 2)
            self.assertIn(bad.encode(), result.stdout)
        for name, (arguments, status) in cases.items():
            with self.subTest(name):
                result = self.check(*arguments)
                self.assertEqual(result.returncode, status, result.stderr)
                if status == 2:
                    self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                    self.assertEqual(result.stdout, b"")


if __name__ == "__main__":
    CHECKER = os.path.abspath(sys.argv.pop(1))
    SAMPLE = os.path.abspath(sys.argv.pop(1))
    PICTURES = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
