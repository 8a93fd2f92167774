#!/usr/bin/env python3
"""verakel-check as a quiz author runs it: exit status 0, 1 or 2, the problem
lines with their line numbers, and --json output that parses.
   check_quiz_test.py CHECKER SAMPLE_FOLDER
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


class CheckQuizTest(unittest.TestCase):
    def folder(self):
        path = tempfile.mkdtemp(prefix="verakel-check-")
        self.addCleanup(shutil.rmtree, path, True)
        for name in os.listdir(SAMPLE):
            shutil.copy(os.path.join(SAMPLE, name), path)
        return path

    def check(self, folder, *options):
        return subprocess.run([CHECKER, *options, folder], capture_output=True, text=True, timeout=60)

    def test_the_sample_quiz_is_clean(self):
        result = self.check(SAMPLE)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertIn("20 questions, read as UTF-8", result.stdout)

    def test_a_broken_quiz_lists_its_problems_by_line(self):
        folder = self.folder()
        with open(os.path.join(folder, "data.txt"), "wb") as f:
            f.write(b'"Q1","a","b","c","d","a"\r\n"Q2","Caf\xe9","b","c","d","caf\xe9"\r\n')
        os.remove(os.path.join(folder, "101.gif"))
        os.remove(os.path.join(folder, "HORN1.WAV"))
        with open(os.path.join(folder, "end.gif"), "wb") as f:
            f.write(b"not a picture")
        result = self.check(folder)
        self.assertEqual(result.returncode, 1, result.stdout)
        lines = result.stdout.splitlines()
        self.assertIn("read as Windows-1252", lines[0])
        self.assertTrue(lines[1].startswith("line 1, question 1: no picture 101.gif"), lines)
        self.assertTrue(lines[2].startswith('line 2, question 2: the right answer "café" differs from choice A'), lines)
        self.assertTrue(any(line.startswith("end.gif is not a readable picture") for line in lines), lines)
        self.assertTrue(any(line.startswith("HORN1.WAV is missing") for line in lines), lines)

    def test_json_gives_the_bank_in_utf8_with_line_numbers(self):
        folder = self.folder()
        with open(os.path.join(folder, "data.txt"), "wb") as f:
            f.write(b'\n\n"Caf\xe9?","a, b","c","d","e","a, b"\n')
        result = self.check(folder, "--json")
        report = json.loads(result.stdout)
        self.assertEqual(report["encoding"], "Windows-1252")
        self.assertEqual(report["questions"][0]["line"], 3)
        self.assertEqual(report["questions"][0]["question"], "Café?")
        self.assertEqual(report["questions"][0]["choices"]["A"], "a, b")
        self.assertEqual(report["status"], result.returncode)

    def test_a_quiz_the_game_cannot_load_exits_2(self):
        cases = {"unclosed quote": (b'"Q1","a\n', 62), "too many questions": (b'Q,a,b,c,d,a\n' * 501, 9)}
        for name, (content, code) in cases.items():
            with self.subTest(name):
                folder = self.folder()
                with open(os.path.join(folder, "data.txt"), "wb") as f:
                    f.write(content)
                result = self.check(folder)
                self.assertEqual(result.returncode, 2, result.stdout)
                self.assertIn(f"error {code}:", result.stdout)
                self.assertEqual(json.loads(self.check(folder, "--json").stdout)["error"]["code"], code)
        empty = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, empty, True)
        self.assertEqual(self.check(empty).returncode, 2)


if __name__ == "__main__":
    CHECKER = os.path.abspath(sys.argv.pop(1))
    SAMPLE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
