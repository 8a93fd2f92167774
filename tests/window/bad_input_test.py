#!/usr/bin/env python3
"""Broken quiz files through the real game, each in a quiz folder of its own
that the game is given, so that it plays with its sound modules.

Every case must end in a normal start (the game plays on through a few
presses) or in a clear error report that names the file, after which the
game exits with a non-zero status. Never a crash signal or a hang, and the
folder's files are byte-identical afterwards.
   bad_input_test.py GAME SAMPLE_FOLDER
"""
import os
import random
import re
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import wave

from game_runner import SANITIZER_REPORT, GameTestCase, fingerprint, program_folder, remove_folder

GAME = None
SAMPLE = None
START = "start"
ANY_BANK_OUTCOME = "a normal start, or an error naming data.txt"
PRESSES = ["NEXT", "A", "NEXT", "B", "NEXT", "NEXT", "C", "RESTART", "NEXT", "D", "D"]


def record(n, text="x"):
    return f'"Q{n} {text}","A","B","C","D","A"\r\n'.encode()


def sample_bank():
    with open(os.path.join(SAMPLE, "data.txt"), "rb") as f:
        return f.read()


def tone_wav(path, sample_width):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(sample_width)
        w.setframerate(22050)
        w.writeframes(b"\x00\x10\x20" * 2000)


def huge_gif():
    """A GIF that declares 65535 x 65535 pixels but holds almost nothing."""
    screen = struct.pack("<HHBBB", 0xFFFF, 0xFFFF, 0x80, 0, 0) + b"\x00\x00\x00\xff\xff\xff"
    image = b"\x2c" + struct.pack("<HHHHB", 0, 0, 0xFFFF, 0xFFFF, 0) + b"\x02\x02\x4c\x01\x00"
    return b"GIF89a" + screen + image + b"\x3b"


def write(folder, name, data):
    path = os.path.join(folder, name)
    if os.path.isdir(path):
        os.rmdir(path)
    with open(path, "wb") as f:
        f.write(data)


def bank_cases():
    rng = random.Random(20261207)
    sample = sample_bank()
    return {
        "random bytes": (lambda d: write(d, "data.txt", bytes(rng.randrange(256) for _ in range(65536))),
                         ANY_BANK_OUTCOME),
        "NUL bytes": (lambda d: write(d, "data.txt", b"\x00" * 4096), (62, "data.txt, line 1")),
        "a 5 MB field": (lambda d: write(d, "data.txt", b'"' + b"x" * (5 << 20) + b'","A","B","C","D","A"\n'),
                         START),
        "an unclosed quote": (lambda d: write(d, "data.txt", record(1) + b'"Q2","A\n'), (62, "data.txt, line 2")),
        "only commas": (lambda d: write(d, "data.txt", b"," * 1000), (62, "data.txt, line 1")),
        "only line ends": (lambda d: write(d, "data.txt", b"\r\n\n\r" * 100), START),
        "CR-only line ends": (lambda d: write(d, "data.txt", sample.replace(b"\n", b"\r")), START),
        "600 records": (lambda d: write(d, "data.txt", b"".join(record(n) for n in range(1, 601))),
                        (9, "data.txt, line 501")),
        "501 records": (lambda d: write(d, "data.txt", b"".join(record(n) for n in range(1, 502))),
                        (9, "data.txt, line 501")),
        "500 records with long texts": (
            lambda d: write(d, "data.txt", b"".join(record(n, "y" * 2000) for n in range(1, 501))), START),
        "a record cut short": (lambda d: write(d, "data.txt", sample + b'"Q21","A","B"\n'), (62, "data.txt, line 21")),
        "invalid UTF-8": (lambda d: write(d, "data.txt", sample.replace(b"Mars", b"M\xe4rs\xc3")), START),
        "UTF-16 with its byte-order mark": (
            lambda d: write(d, "data.txt", b"\xff\xfe" + sample.decode().encode("utf-16-le")), START),
        "UTF-16 without its byte-order mark": (
            lambda d: write(d, "data.txt", sample.decode().encode("utf-16-le")), ANY_BANK_OUTCOME),
        "a folder named data.txt": (lambda d: (os.remove(os.path.join(d, "data.txt")),
                                               os.mkdir(os.path.join(d, "data.txt"))), (75, "data.txt")),
        "a pipe named data.txt": (lambda d: (os.remove(os.path.join(d, "data.txt")),
                                             os.mkfifo(os.path.join(d, "data.txt"))), (75, "data.txt")),
        "a link to a device": (lambda d: (os.remove(os.path.join(d, "data.txt")),
                                          os.symlink("/dev/zero", os.path.join(d, "data.txt"))), (75, "data.txt")),
        "a dangling link": (lambda d: (os.remove(os.path.join(d, "data.txt")),
                                       os.symlink("gone.txt", os.path.join(d, "data.txt"))), (53, "data.txt")),
        "an empty file": (lambda d: write(d, "data.txt", b""), START),
        "only quotes": (lambda d: write(d, "data.txt", b'"' * 13), (62, "data.txt, line 1")),
        "one long line without commas": (lambda d: write(d, "data.txt", b"z" * (1 << 20)), (62, "data.txt, line 1")),
        "byte-order mark, CR LF and blank lines": (
            lambda d: write(d, "data.txt", b"\xef\xbb\xbf\r\n\r\n" + sample.replace(b"\n", b"\r\n\r\n")), START),
        "quotes inside unquoted fields": (lambda d: write(d, "data.txt", b'Q"1,A"",B,C,D,A""\n'), START),
    }


def picture_cases():
    gif = open(os.path.join(SAMPLE, "101.gif"), "rb").read()
    return {
        "garbage question picture": (lambda d: write(d, "101.gif", b"not a picture " * 100), START),
        "truncated question picture": (lambda d: write(d, "101.gif", gif[:len(gif) // 2]), START),
        "GIF header with garbage": (lambda d: write(d, "101.gif", gif[:13] + b"\xde\xad\xbe\xef" * 200), START),
        "a huge declared size": (lambda d: write(d, "101.gif", huge_gif()), START),
        "a folder named 101.gif": (lambda d: (os.remove(os.path.join(d, "101.gif")),
                                              os.mkdir(os.path.join(d, "101.gif"))), START),
        "garbage welcome picture": (lambda d: write(d, "beg.gif", b"GIF89a garbage"), (481, "beg.gif")),
        "huge welcome picture": (lambda d: write(d, "beg.gif", huge_gif()), (481, "beg.gif")),
        "missing fallback picture": (lambda d: (os.remove(os.path.join(d, "101.gif")),
                                                os.remove(os.path.join(d, "not.gif"))), (53, "not.gif")),
    }


def cue_cases():
    wav = open(os.path.join(SAMPLE, "LASER.WAV"), "rb").read()
    return {
        "empty cue": (lambda d: write(d, "LASER.WAV", b""), START),
        "truncated cue": (lambda d: write(d, "LASER.WAV", wav[:len(wav) // 3]), START),
        "cue header only": (lambda d: write(d, "CHIMES.WAV", wav[:44]), START),
        "garbage cue": (lambda d: write(d, "EXPLODE.WAV", b"RIFF....WAVEfmt garbage" * 50), START),
        "24-bit cue": (lambda d: tone_wav(os.path.join(d, "LASER.WAV"), 3), START),
        "a folder named LASER.WAV": (lambda d: (os.remove(os.path.join(d, "LASER.WAV")),
                                                os.mkdir(os.path.join(d, "LASER.WAV"))), START),
        "no cues at all": (lambda d: [os.remove(os.path.join(d, n)) for n in
                                      ("LASER.WAV", "HORN1.WAV", "CHIMES.WAV", "EXPLODE.WAV")], START),
    }


class BadInputTest(GameTestCase):
    def run_case(self, prepare, expected):
        folder = program_folder(None, SAMPLE)
        self.addCleanup(remove_folder, folder)
        prepare(folder)
        before = fingerprint(folder)
        with tempfile.TemporaryFile("w+") as errors:
            game = subprocess.Popen([GAME, folder], cwd=folder, env=self.display.env,
                                    stdout=subprocess.DEVNULL, stderr=errors)
            outcome = self.drive(game, errors)
            errors.seek(0)
            stderr = errors.read()
        self.assertEqual(fingerprint(folder), before, "the program changed its folder")
        self.assertNotIn(SANITIZER_REPORT, stderr)
        self.assertNotIn("no sound", stderr, "the cues never reached a sound module")
        if outcome == START:
            self.assertIn(expected, (START, ANY_BANK_OUTCOME), f"started normally; expected {expected}")
            return
        self.assertNotEqual(expected, START, f"failed: {stderr}")
        self.assertGreater(outcome, 0, f"ended by signal {-outcome}")
        code, where = (r"\d+", "data.txt") if expected == ANY_BANK_OUTCOME else (str(expected[0]), expected[1])
        self.assertRegex(stderr, f"Error {code}:")
        self.assertIn(os.path.join(folder, where), stderr)

    def drive(self, game, errors):
        """Plays until the game reports an error or the presses run out.
        Returns START, or the exit status after an error report."""
        try:
            window = self.display.wait_for_window(game)
            self.assertIsNotNone(window, "no window and no message box")
            for press in [None] + PRESSES:
                if press:
                    self.display.click(window, press)
                deadline = time.monotonic() + 0.25
                while time.monotonic() < deadline:
                    errors.seek(0)
                    if re.search(r"Error \d+:", errors.read()) or game.poll() is not None:
                        return self.close_report(game)
                    time.sleep(0.05)
            self.assertIsNone(game.poll(), "the game ended by itself")
            return START
        finally:
            if game.poll() is None:
                game.send_signal(signal.SIGTERM)
            game.wait(timeout=30)

    def close_report(self, game):
        deadline = time.monotonic() + 30
        while game.poll() is None and time.monotonic() < deadline:
            boxes = self.display.xdotool("search", "--onlyvisible", "--name", "^Verakel Game - Tolvane$")
            if boxes:
                self.display.press_enter(boxes[-1])
            time.sleep(0.2)
        self.assertIsNotNone(game.poll(), "the game hung after its error report")
        return game.returncode


def add_cases(cases):
    for name, (prepare, expected) in cases.items():
        def test(self, prepare=prepare, expected=expected):
            self.run_case(prepare, expected)
        setattr(BadInputTest, "test_" + re.sub(r"\W+", "_", name), test)


if __name__ == "__main__":
    GAME = os.path.abspath(sys.argv.pop(1))
    SAMPLE = os.path.abspath(sys.argv.pop(1))
    for cases in (bank_cases(), picture_cases(), cue_cases()):
        add_cases(cases)
    unittest.main(verbosity=2)
