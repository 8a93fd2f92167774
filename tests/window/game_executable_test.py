#!/usr/bin/env python3
"""The real game executable under Xvfb, each case in its own program folder.

A fatal error must show a message box titled with the window's title, print
the code and message (with the file) on standard error and end the program
with a non-zero status once the box is closed. A good quiz must open its
window. Needs Xvfb and xdotool.
"""
import os
import resource
import shutil
import subprocess
import sys
import time
import tempfile
import unittest
import zipfile

from game_runner import SANITIZER_REPORT, TITLE, GameTestCase, program_folder, remove_folder

GAME = None
SAMPLE = None


class GameExecutableTest(GameTestCase):
    def folder(self, with_sample=True):
        path = program_folder(GAME, SAMPLE if with_sample else None)
        self.addCleanup(remove_folder, path)
        return path

    def start(self, folder, *arguments, game=None, wrapper=(), limit=None):
        def limit_memory():
            resource.setrlimit(resource.RLIMIT_AS, (limit, limit))
        return subprocess.Popen([*wrapper, game or os.path.join(folder, "verakel"), *arguments],
                                env=self.display.env, cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True, preexec_fn=limit_memory if limit else None)

    def expect_fatal(self, folder, code, *words, arguments=(), game=None, **options):
        game = self.start(folder, *arguments, game=game, **options)
        box = self.display.wait_for_window(game)
        self.assertIsNotNone(box, "no message box appeared")
        # A box that has just appeared may not take a key yet (on a busy
        # machine, seconds later): Enter again until the game has ended.
        for _ in range(10):
            self.display.press_enter(box)
            try:
                _, err = game.communicate(timeout=3)
                break
            except subprocess.TimeoutExpired:
                continue
        else:
            _, err = game.communicate(timeout=5)
        self.assertNotEqual(game.returncode, 0)
        self.assertGreater(game.returncode, 0, "ended by a signal")
        self.assertIn(f"Error {code}:", err)
        self.assertNotIn(SANITIZER_REPORT, err)
        for word in words:
            self.assertIn(word, err)

    def test_missing_bank_is_reported_with_code_53_and_its_path(self):
        folder = self.folder()
        os.remove(os.path.join(folder, "data.txt"))
        self.expect_fatal(folder, 53, os.path.join(folder, "data.txt"))

    def test_broken_bank_names_the_line(self):
        folder = self.folder()
        with open(os.path.join(folder, "data.txt"), "w") as f:
            f.write('"Q1","A","B","C","D","A"\n"Q2","A,"B"\n')
        self.expect_fatal(folder, 62, "data.txt, line 2")

    def test_missing_welcome_picture_is_fatal(self):
        folder = self.folder()
        os.remove(os.path.join(folder, "beg.gif"))
        self.expect_fatal(folder, 53, "beg.gif")

    def test_a_quiz_folder_named_on_the_command_line_is_played(self):
        # The game lies in one folder, the quiz in another: everything comes from the quiz's.
        quiz = self.folder(with_sample=True)
        os.remove(os.path.join(quiz, "verakel"))
        os.remove(os.path.join(quiz, "beg.gif"))
        self.expect_fatal(quiz, 53, os.path.join(quiz, "beg.gif"), arguments=[quiz], game=GAME)
        self.expect_fatal(quiz, 53, os.path.join(quiz, "beg.gif"),
                          arguments=[os.path.join(quiz, "data.txt")], game=GAME)

    def test_every_failure_ends_in_a_report_never_an_abort(self):
        """Failures from outside the game's own rules: each is reported with its code and the
        game ends with status 1, never with a signal."""
        sanitized = b"__asan_init" in open(GAME, "rb").read()

        def huge_bank(folder):
            with open(os.path.join(folder, "data.txt"), "wb") as f:
                f.truncate(1 << 30)  # sparse: 1 GB that takes no disk
            return {"limit": 640 << 20}

        def unlistable(folder):
            # Found only through the letter-case lookup, in a folder others may enter but not list.
            os.rename(os.path.join(folder, "data.txt"), os.path.join(folder, "Data.txt"))
            for name in os.listdir(folder):
                os.chmod(os.path.join(folder, name), 0o644)
            os.chmod(folder, 0o711)
            return {"wrapper": ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]}

        cases = {
            "a bank too large for the memory at hand": (huge_bank, 7, not sanitized),
            "a folder that cannot be listed": (unlistable, 75, os.geteuid() == 0 and shutil.which("setpriv")),
        }
        for name, (prepare, code, possible) in cases.items():
            with self.subTest(name):
                if not possible:
                    self.skipTest("needs a plain build, root and setpriv")
                folder = self.folder()
                options = prepare(folder)
                self.expect_fatal(folder, code, folder, arguments=[folder], game=GAME, **options)
        for name, display in {"no display": "", "a display that does not answer": ":97"}.items():
            with self.subTest(name):
                game = subprocess.run([GAME], env=dict(self.display.env, DISPLAY=display), capture_output=True,
                                      text=True, timeout=30)
                self.assertEqual(game.returncode, 1, game.stderr)
                self.assertEqual(len(game.stderr.splitlines()), 1, game.stderr)
                self.assertIn("xvfb-run", game.stderr)

    def test_the_command_line_is_answered_before_any_window(self):
        cases = {"--help": 0, "--version": 0, "--fullscreen": 2, "/no/such/quiz": 2, "-x": 2}
        for argument, status in cases.items():
            with self.subTest(argument):
                game = subprocess.run([GAME, argument], env=dict(self.display.env, DISPLAY=""),
                                      capture_output=True, text=True, timeout=30)
                self.assertEqual(game.returncode, status, game.stderr)
                self.assertTrue((game.stdout if status == 0 else game.stderr).strip())
                if status:
                    self.assertEqual(len(game.stderr.splitlines()), 1, game.stderr)

    def ended_by_terminate(self, game):
        """Sends SIGTERM, as a logout does: the game ends at once, whatever it shows."""
        game.terminate()
        _, err = game.communicate(timeout=10)
        self.assertGreaterEqual(game.returncode, 0, "killed by the signal, not ended by it")
        return err

    def test_a_quiz_file_is_played_where_it_lies(self):
        # A quiz file made by hand: the quiz folder's files zipped in a folder of their own,
        # played under a private temporary folder the game cannot write to.
        quiz = self.folder()
        temporary = tempfile.mkdtemp(prefix="verakel-tmpdir-")
        runtime = tempfile.mkdtemp(prefix="verakel-runtime-")
        for path in (temporary, runtime):
            self.addCleanup(shutil.rmtree, path, True)
        file = os.path.join(runtime, "My quiz.verakel")
        with zipfile.ZipFile(file, "w") as archive:
            for name in os.listdir(quiz):
                if name != "verakel" and not name.endswith(".so"):
                    archive.write(os.path.join(quiz, name), "My quiz/" + name)
        os.chmod(temporary, 0o500)
        env = dict(self.display.env, TMPDIR=temporary, XDG_RUNTIME_DIR=runtime)
        game = subprocess.Popen([GAME, file], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True)
        window = self.display.wait_for_window(game)
        self.assertIsNotNone(window, game.stderr)
        self.display.click(window, "NEXT")
        time.sleep(0.3)
        err = self.ended_by_terminate(game)
        self.assertEqual(game.returncode, 0, err)
        self.assertNotIn("Error", err)
        self.assertEqual(os.listdir(temporary), [])
        # Not a quiz file, and a pipe named as one: the error box names the file, and a
        # logout ends the game while it shows.
        broken = os.path.join(runtime, "broken.verakel")
        with open(broken, "wb") as f:
            f.write(b"PK\x03\x04 cut off")
        pipe = os.path.join(runtime, "pipe.verakel")
        os.mkfifo(pipe)
        for bad in (broken, pipe):
            with self.subTest(os.path.basename(bad)):
                game = subprocess.Popen([GAME, bad], env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)
                self.assertIsNotNone(self.display.wait_for_window(game))
                err = self.ended_by_terminate(game)
                self.assertEqual(game.returncode, 1)
                self.assertIn(bad, err)
                self.assertIn("Error 75:", err)
        self.assertEqual(os.listdir(temporary), [])

    def test_the_sample_quiz_opens_its_window(self):
        folder = self.folder()
        game = self.start(folder)
        window = self.display.wait_for_window(game)
        time.sleep(0.3)
        running = game.poll() is None
        game.terminate()
        _, err = game.communicate(timeout=20)
        self.assertIsNotNone(window, f"no window (exit status {game.returncode}): {err}")
        self.assertTrue(running, err)


if __name__ == "__main__":
    GAME = os.path.abspath(sys.argv.pop(1))
    SAMPLE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
