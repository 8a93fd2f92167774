"""Runs the real game executable on a private Xvfb screen.

Each run gets its own program folder. The helpers find the game's window or
message box by its title, press keys and click buttons in it with xdotool.
"""
import hashlib
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from private_screen import silent_home, start_xvfb  # noqa: E402

TITLE = "Verakel Game - Tolvane"
SANITIZER_REPORT = "Sanitizer"  # in the stderr of a sanitizer build that found something
# Client-area centres of the buttons, in pixels.
BUTTONS = {"A": (48, 300), "B": (144, 300), "C": (240, 300), "D": (336, 300), "NEXT": (332, 244),
           "RESTART": (316, 180)}


class Display:
    def __init__(self):
        self.server, self.name = start_xvfb()
        # No sound server: the game plays its cues on ALSA's silent device, named as the
        # default in a home of its own.
        # In a sanitizer build, memory that system libraries keep is not the game's.
        tests = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
        self.home = silent_home()
        self.env = dict(os.environ, DISPLAY=self.name, QT_QPA_PLATFORM="xcb", PULSE_SERVER="unix:/nonexistent",
                        HOME=self.home,
                        LSAN_OPTIONS=f"suppressions={os.path.abspath(os.path.join(tests, 'lsan.supp'))}"
                                     ":print_suppressions=0")

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True).stdout.split()

    def wait_for_window(self, process, seconds=30):
        limit = time.monotonic() + seconds
        while time.monotonic() < limit and process.poll() is None:
            ids = self.xdotool("search", "--name", "^" + TITLE + "$")
            if ids:
                return ids[0]
            time.sleep(0.1)
        return None

    def press_enter(self, window):
        self.xdotool("windowfocus", "--sync", window)
        self.xdotool("key", "Return")

    def click(self, window, button):
        x, y = BUTTONS[button]
        self.xdotool("mousemove", "--window", window, str(x), str(y), "click", "1")

    def close(self):
        self.server.terminate()
        self.server.wait(timeout=10)
        shutil.rmtree(self.home, ignore_errors=True)


class GameTestCase(unittest.TestCase):
    """Test cases that share one Xvfb screen."""

    @classmethod
    def setUpClass(cls):
        cls.display = Display()

    @classmethod
    def tearDownClass(cls):
        cls.display.close()


def program_folder(game, sample=None):
    """A scratch folder holding, if given, a copy of the game and the sample quiz."""
    path = tempfile.mkdtemp(prefix="verakel-game-")
    if sample:
        for name in os.listdir(sample):
            if os.path.isfile(os.path.join(sample, name)):
                shutil.copy(os.path.join(sample, name), path)
    if game:
        shutil.copy(game, os.path.join(path, "verakel"))
    return path


def remove_folder(path):
    for root, dirs, _ in os.walk(path):
        for d in dirs:
            os.chmod(os.path.join(root, d), 0o755)
    shutil.rmtree(path, ignore_errors=True)


def fingerprint(path):
    """Every entry below path with its kind and, for files, a hash of its bytes."""
    seen = {}
    for root, dirs, files in os.walk(path):
        for name in sorted(dirs + files):
            full = os.path.join(root, name)
            info = os.lstat(full)
            entry = (stat.S_IFMT(info.st_mode), info.st_size, stat.S_IMODE(info.st_mode))
            if stat.S_ISREG(info.st_mode) and os.access(full, os.R_OK):
                with open(full, "rb") as f:
                    entry += (hashlib.sha256(f.read()).hexdigest(),)
            seen[os.path.relpath(full, path)] = entry
    return seen
