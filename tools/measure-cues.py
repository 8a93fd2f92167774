#!/usr/bin/env python3
"""What a player hears, measured at a private sound server's null sink while
the real game runs on a private Xvfb screen:
  - click-to-sound latency: NEXT is clicked with xdotool CLICKS times, and
    the time from each click to the first loud sample of its cue on the
    sink's monitor is taken (median and 90th percentile);
  - gaps: a 3 s cue played while 2 busy loops load the cores, and every
    silence of 5 ms or more inside it;
  - peak resident memory after a game that played all four cues, against
    an empty Qt window of the same size with the same server.
   tools/measure-cues.py [BUILD_DIR] [CLICKS]      (defaults: build 30)
Needs pulseaudio, pulseaudio-utils, sox, Xvfb and xdotool.
"""
import array
import ctypes
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from private_screen import start_xvfb  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "media"))
from sound_server import SoundServer  # noqa: E402

RATE = 44100
LOUD = 3000  # a sample this far from zero is sound
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
# Client-area centres of the buttons used, in pixels.
NEXT, ANSWER_A, ANSWER_B, RESTART = (332, 244), (48, 300), (144, 300), (316, 180)


class Recorder:
    """Reads the sink's monitor as it plays, with the time each sample arrived."""

    def __init__(self, env):
        self.process = subprocess.Popen(["parec", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=1",
                                         "--latency-msec=1", "--device=null.monitor"], env=env,
                                        stdout=subprocess.PIPE)
        self.samples = array.array("h")
        self.arrivals = []  # (time the chunk arrived, samples so far)
        self.thread = threading.Thread(target=self.read, daemon=True)
        self.thread.start()

    def read(self):
        while True:
            chunk = self.process.stdout.read1(4096)
            if not chunk:
                return
            now = time.monotonic()
            self.samples.frombytes(chunk[: len(chunk) // 2 * 2])
            self.arrivals.append((now, len(self.samples)))

    def time_of(self, index):
        """When sample `index` reached the monitor: its chunk's arrival, less what followed it."""
        for arrived, total in self.arrivals:
            if total > index:
                return arrived - (total - 1 - index) / RATE
        return None

    def index_at(self, moment):
        for arrived, total in self.arrivals:
            if arrived >= moment:
                return max(0, total - int((arrived - moment) * RATE) - 1)
        return len(self.samples)

    def onset_after(self, moment):
        start = self.index_at(moment)
        for i in range(start, len(self.samples)):
            if abs(self.samples[i]) > LOUD:
                return self.time_of(i)
        return None

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def sox(*args):
    subprocess.run(["sox", *args], check=True, capture_output=True)


def quiz(folder, questions, laser_seconds):
    for name in ("beg.gif", "not.gif", "end.gif"):
        shutil.copy(os.path.join(SOURCE, name), folder)
    with open(os.path.join(folder, "data.txt"), "w") as f:
        for n in range(1, questions + 1):
            f.write(f'"Question {n}?","a","b","c","d","a"\n')
    sox("-n", "-r", str(RATE), "-b", "16", "-c", "1", os.path.join(folder, "LASER.WAV"),
        "synth", str(laser_seconds), "sine", "1000", "vol", "0.7")
    for name in ("CHIMES.WAV", "EXPLODE.WAV", "HORN1.WAV"):  # heard as silence
        sox("-n", "-r", str(RATE), "-b", "16", "-c", "1", os.path.join(folder, name), "trim", "0", "0.05")


class Mouse:
    """Clicks through the X test extension from this process, so that the
    time of a click is the moment its release reached the X server (an
    xdotool process takes milliseconds to start and to end)."""

    def __init__(self, display_name):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for name in ("XFlush", "XCloseDisplay"):
            getattr(self.x11, name).argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display_name.encode())

    def click(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1, 0)
        self.x11.XFlush(self.display)
        time.sleep(0.02)
        self.xtst.XTestFakeButtonEvent(self.display, 1, 0, 0)  # a button acts on its release
        self.x11.XFlush(self.display)
        return time.monotonic()


class Game:
    def __init__(self, game, folder, env):
        self.env = env
        self.mouse = Mouse(env["DISPLAY"])
        self.process = subprocess.Popen([game, folder], env=env, stderr=subprocess.PIPE, text=True)
        self.window = None
        for _ in range(300):
            found = self.xdotool("search", "--name", "^Verakel Game - Tolvane$")
            if found:
                self.window = found[0]
                break
            time.sleep(0.1)
        if self.window is None:
            sys.exit("the game opened no window: " + self.process.stderr.read())
        time.sleep(1.5)  # audio opens after the first frame
        geometry = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", self.window))
        self.origin = (int(geometry["X"]), int(geometry["Y"]))

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True).stdout.split()

    def click(self, where):
        """Clicks; returns the time the click had been sent."""
        return self.mouse.click(self.origin[0] + where[0], self.origin[1] + where[1])

    def peak_rss_kb(self):
        with open(f"/proc/{self.process.pid}/status") as f:
            return next(int(line.split()[1]) for line in f if line.startswith("VmHWM:"))

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def latency(build, env, root, clicks):
    folder = os.path.join(root, "latency")
    os.mkdir(folder)
    quiz(folder, clicks + 1, 0.15)
    recorder = Recorder(env)
    game = Game(os.path.join(build, "game", "verakel"), folder, env)
    delays = []
    for _ in range(clicks):
        clicked = game.click(NEXT)
        time.sleep(0.35)
        onset = recorder.onset_after(clicked - 0.005)
        if onset is not None:
            delays.append((onset - clicked) * 1000)
        game.click(ANSWER_A)
        time.sleep(0.15)
    # The rest of the four cues: a wrong answer to the last question, then RESTART.
    game.click(NEXT)
    time.sleep(0.2)
    game.click(ANSWER_B)
    time.sleep(0.2)
    game.click(RESTART)
    time.sleep(0.5)
    rss = game.peak_rss_kb()
    game.stop()
    recorder.stop()
    return delays, rss


def gaps(build, env, root):
    folder = os.path.join(root, "gaps")
    os.mkdir(folder)
    quiz(folder, 2, 3.0)
    recorder = Recorder(env)
    game = Game(os.path.join(build, "game", "verakel"), folder, env)
    busy = [subprocess.Popen([sys.executable, "-c", "while True: pass"]) for _ in range(2)]
    try:
        clicked = game.click(NEXT)
        time.sleep(3.6)
    finally:
        for loop in busy:
            loop.kill()
    onset = recorder.onset_after(clicked - 0.005)
    game.stop()
    recorder.stop()
    if onset is None:
        return None
    # Silences of 5 ms or more inside the cue (a 1 kHz tone crosses zero
    # every 0.5 ms, so 5 ms without a loud sample is a dropout).
    start = recorder.index_at(onset)
    found = []
    quiet = 0
    for sample in recorder.samples[start + 10: start + int(2.95 * RATE)]:
        if abs(sample) > LOUD:
            if quiet >= 0.005 * RATE:
                found.append(quiet / RATE * 1000)
            quiet = 0
        else:
            quiet += 1
    return found


def empty_window_rss(build, env):
    window = subprocess.Popen([os.path.join(build, "bench", "empty_window")], env=env)
    time.sleep(2.5)
    with open(f"/proc/{window.pid}/status") as f:
        rss = next(int(line.split()[1]) for line in f if line.startswith("VmHWM:"))
    window.terminate()
    window.wait(timeout=10)
    return rss


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    clicks = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    root = tempfile.mkdtemp(prefix="verakel-cues-")
    server = SoundServer(root)
    server.start()
    xvfb, display = start_xvfb()
    env = dict(server.env, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    try:
        delays, game_rss = latency(build, env, root, clicks)
        found = gaps(build, env, root)
        window_rss = empty_window_rss(build, env)
    finally:
        xvfb.terminate()
        server.stop()
        shutil.rmtree(root, ignore_errors=True)
    delays.sort()
    print(f"click to sound, {len(delays)} of {clicks} clicks heard: median {statistics.median(delays):.1f} ms, "
          f"p90 {delays[int(0.9 * (len(delays) - 1))]:.1f} ms (range {delays[0]:.1f} to {delays[-1]:.1f} ms)")
    if found is None:
        print("gaps: the 3 s cue was not heard")
    else:
        print(f"gaps in a 3 s cue under 2 busy loops: {len(found)}"
              + (f", longest {max(found):.1f} ms" if found else ""))
    print(f"peak RSS after a game that played all four cues: {game_rss / 1024:.1f} MB, "
          f"empty window {window_rss / 1024:.1f} MB: {game_rss / window_rss:.2f}x")


if __name__ == "__main__":
    main()
