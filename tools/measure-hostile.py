#!/usr/bin/env python3
"""The real game on hostile quiz folders, on a private Xvfb screen:
  - a 2 GB cue (a valid WAV header over a sparse file) as LASER.WAV, which
    every NEXT plays: NEXT answered, then timed from click to screen;
  - one question of 50 MB, shown by the NEXT after each RESTART;
  - for each, the median and slowest NEXT of CLICKS, the game's peak
    resident memory against its bank's size, and the time from asking the
    window to close until the process has ended;
  - a stopped sound server (SIGSTOP): the growth of resident memory over
    400 clicks of the game's flow and cue player (tests/media/cue_probe).
   tools/measure-hostile.py [BUILD_DIR] [CLICKS] [GAME]
GAME defaults to BUILD_DIR/game/verakel (its sound modules beside it).
Needs Xvfb, pulseaudio and pulseaudio-utils.
"""
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import signal
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from private_screen import silent_home, start_xvfb  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")
TITLE = "Verakel Game - Tolvane"


def wav_header(data_bytes, rate=44100, channels=2, bits=16):
    block = channels * bits // 8
    return (b"RIFF" + struct.pack("<I", min(36 + data_bytes, 0xFFFFFFFF)) + b"WAVE" + b"fmt " +
            struct.pack("<IHHIIHH", 16, 1, channels, rate, rate * block, block, bits) + b"data" +
            struct.pack("<I", min(data_bytes, 0xFFFFFFFF)))


def sample_quiz(root, name):
    folder = os.path.join(root, name)
    os.makedirs(folder)
    for entry in os.listdir(ASSETS):
        if os.path.isfile(os.path.join(ASSETS, entry)):
            shutil.copy(os.path.join(ASSETS, entry), folder)
    return folder


def big_cue(root):
    folder = sample_quiz(root, "big-cue")
    size = 2 * 1024 ** 3 - 100
    with open(os.path.join(folder, "LASER.WAV"), "wb") as f:
        f.write(wav_header(size))
        f.truncate(44 + size)
    return folder


def big_question(root):
    folder = sample_quiz(root, "big-question")
    with open(os.path.join(folder, "data.txt"), "r+b") as f:
        rest = f.read()
        f.seek(0)
        f.write(b'"' + b"x" * (50 * 1024 ** 2) + b'","a","b","c","d","a"\r\n' + rest)
    return folder


def peak_rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return -1


def measure(game, clicker, folder, mode, clicks, env):
    process = subprocess.Popen([game, folder], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    window = None
    limit = time.monotonic() + 60
    while window is None and time.monotonic() < limit and process.poll() is None:
        found = subprocess.run(["xdotool", "search", "--name", "^" + TITLE + "$"], env=env,
                               capture_output=True, text=True).stdout.split()
        window = found[0] if found else None
        time.sleep(0.2)
    if window is None:
        process.kill()
        sys.exit(f"{folder}: no window ({process.stderr.read().decode()[-300:]})")
    time.sleep(1.0)  # the first frame, and audio opening beside it
    out = subprocess.run([clicker, window, str(clicks), mode], env=env, capture_output=True, text=True,
                         timeout=1800)
    if out.returncode != 0:
        process.kill()
        sys.exit(f"{folder}: {out.stderr.strip()}")
    times = [float(t) for t in out.stdout.split()]
    rss = peak_rss_kb(process.pid)
    began = time.monotonic()
    subprocess.run([clicker, window, "0", "close"], env=env, check=True)
    try:
        process.wait(timeout=30)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    closed = time.monotonic() - began
    return times, rss, closed


def frozen_server_growth(build, root):
    """Resident memory of the cue player before and after 400 clicks at a stopped sound server."""
    sys.path.insert(0, os.path.join(HERE, "..", "tests", "media"))
    from sound_server import SoundServer
    server = SoundServer(os.path.join(root, "server"))
    server.start()
    quiz = sample_quiz(root, "frozen")
    steps = ["next", "wait:500", "rss", "pause"] + ["a", "restart", "next"] * 133 + ["next", "rss"]
    try:
        probe = subprocess.Popen([os.path.join(build, "tests", "media", "cue_probe"), quiz, *steps],
                                 env=server.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        before = None
        for line in probe.stdout:
            if line.startswith("rss "):
                before = int(line.split()[1])
            elif line.strip() == "paused":
                server.signal(signal.SIGSTOP)
                probe.stdin.write("\n")
                probe.stdin.flush()
                break
        after = None
        for line in probe.stdout:
            if line.startswith("rss "):
                after = int(line.split()[1])
        probe.wait(timeout=60)
        return after - before
    finally:
        server.signal(signal.SIGCONT)
        server.stop()


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    clicks = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    game = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else os.path.join(build, "game", "verakel")
    clicker = os.path.join(build, "bench", "click_to_paint")
    root = tempfile.mkdtemp(prefix="verakel-hostile-")
    xvfb, display = start_xvfb()
    # No sound server: ALSA's silent device, named as the default by the tests' .asoundrc.
    home = silent_home()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", PULSE_SERVER="unix:/nonexistent",
               HOME=home)
    try:
        cases = [("2 GB cue", big_cue(root), "answer"), ("50 MB question", big_question(root), "restart")]
        print(f"{'case':<16}{'NEXT median':>14}{'slowest':>13}{'peak RSS':>11}{'bank':>9}{'close':>9}")
        for name, folder, mode in cases:
            times, rss, closed = measure(game, clicker, folder, mode, clicks, env)
            bank = os.path.getsize(os.path.join(folder, "data.txt")) / 1024 ** 2
            print(f"{name:<16}{statistics.median(times):>11.1f} ms{max(times):>10.1f} ms"
                  f"{rss / 1024:>8.0f} MB{bank:>6.1f} MB{closed:>7.2f} s")
        growth = frozen_server_growth(build, root)
        print(f"stopped sound server: resident memory {growth:+d} KB over 400 clicks")
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(root, ignore_errors=True)
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
