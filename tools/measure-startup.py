#!/usr/bin/env python3
"""Start-up figures, each table from one run of its programs in turns on a
private Xvfb screen (the order reversed every other round):

With a private sound server, as on a desktop:
- the game on the sample quiz against an empty Qt window of the same size
  and widget count, and the game on the same quiz as a quiz file: the
  median time from exec to the first painted frame, the median peak
  resident memory, and the ratios of the pairs run side by side;
- verakel-check on a quiz of 500 questions with 500 pictures, as a folder
  and as a quiz file: the median time to its verdict and peak memory;
- the quiz maker on that quiz as a folder and as a quiz file, and on the
  same questions without pictures: first frame and peak memory.
   tools/measure-startup.py [BUILD_DIR] [RUNS]      (defaults: build 25)
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "support"))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "media"))
from private_screen import start_xvfb  # noqa: E402
from sound_server import SoundServer  # noqa: E402


def pack(folder, file):
    """A quiz file of a quiz folder's own files, as the converter makes it."""
    with zipfile.ZipFile(file, "w") as archive:
        archive.writestr(zipfile.ZipInfo("mimetype"), "application/x-verakel-quiz")
        for name in sorted(os.listdir(folder)):
            if name.lower().endswith((".txt", ".gif", ".wav")):
                stored = zipfile.ZIP_STORED if name.endswith(".gif") else zipfile.ZIP_DEFLATED
                archive.write(os.path.join(folder, name), name, compress_type=stored)
    return file


def big_quiz(sample, folder, pictures):
    """500 questions, each with one of the sample's pictures when asked for."""
    os.makedirs(folder)
    gifs = sorted(n for n in os.listdir(sample) if n[:1].isdigit() and n.endswith(".gif"))
    for name in os.listdir(sample):
        if not name[:1].isdigit() and name.lower().endswith((".gif", ".wav")):
            shutil.copy(os.path.join(sample, name), folder)
    with open(os.path.join(folder, "data.txt"), "w", newline="") as bank:
        for n in range(1, 501):
            bank.write(f'"Question {n}: which is right?","one","two","three","four","two"\r\n')
            if pictures:
                shutil.copy(os.path.join(sample, gifs[n % len(gifs)]), os.path.join(folder, f"{100 + n}.gif"))
    return folder


def first_frame(probe, env, command):
    out = subprocess.run([probe, "512", "384", *command], env=env, capture_output=True, text=True,
                         timeout=60)
    if out.returncode != 0:
        sys.exit(f"{command[0]}: no frame painted ({out.stderr.strip()})")
    ms, rss = out.stdout.split()
    return float(ms), int(rss) / 1024


def verdict(env, command):
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(process.pid, 0)
    return (time.monotonic() - start) * 1000, usage.ru_maxrss / 1024


def interleaved(runs, programs, measure):
    results = {name: [] for name in programs}
    for run in range(runs):
        order = list(programs.items())
        if run % 2:
            order.reverse()
        for name, command in order:
            results[name].append(measure(command))
    return results


def table(title, results, pairs):
    print(f"\n{title}")
    print(f"{'':28}{'time (median)':>16}{'peak RSS (median)':>20}")
    for name, figures in results.items():
        ms = statistics.median(f[0] for f in figures)
        rss = statistics.median(f[1] for f in figures)
        print(f"{name:28}{ms:>13.1f} ms{rss:>17.1f} MB")
    # Paired ratios: each run against the one beside it.
    for first, second in pairs:
        a, b = results[first], results[second]
        time_ratio = statistics.median(x[0] / y[0] for x, y in zip(a, b))
        rss_ratio = statistics.median(x[1] / y[1] for x, y in zip(a, b))
        print(f"{first + ' / ' + second:28}{time_ratio:>15.2f}x{rss_ratio:>19.2f}x")


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 25
    game_folder = os.path.join(build, "game")
    game = os.path.join(game_folder, "verakel")
    probe = os.path.join(build, "bench", "first_frame")
    scratch = tempfile.mkdtemp(prefix="verakel-startup-")
    # With sound on: a private sound server, as a desktop has one.
    server = SoundServer(os.path.join(scratch, "sound"))
    server.start()
    xvfb, display = start_xvfb()
    env = dict(server.env, DISPLAY=display, QT_QPA_PLATFORM="xcb", LANGUAGE="en")
    try:
        sample_file = pack(game_folder, os.path.join(scratch, "sample.verakel"))
        pictures = big_quiz(game_folder, os.path.join(scratch, "pictures"), True)
        plain = big_quiz(game_folder, os.path.join(scratch, "plain"), False)
        pictures_file = pack(pictures, os.path.join(scratch, "pictures.verakel"))
        print(f"{runs} interleaved runs a table on {os.cpu_count()} cores")
        games = {"game": [game], "empty window": [os.path.join(build, "bench", "empty_window")],
                 "game on a quiz file": [game, sample_file]}
        table("The game's first frame", interleaved(runs, games, lambda c: first_frame(probe, env, c)),
              [("game", "empty window"), ("game on a quiz file", "game")])
        checker = os.path.join(game_folder, "verakel-check")
        checks = {"check: folder": [checker, pictures], "check: quiz file": [checker, pictures_file]}
        table("verakel-check, 500 questions and pictures",
              interleaved(runs, checks, lambda c: verdict(env, c)), [("check: quiz file", "check: folder")])
        maker = os.path.join(game_folder, "verakel-maker")
        makers = {"maker: no pictures": [maker, plain], "maker: 500 pictures": [maker, pictures],
                  "maker: quiz file": [maker, pictures_file]}
        table("The maker's first frame, 500 questions",
              interleaved(max(runs // 2, 3), makers, lambda c: first_frame(probe, env, c)),
              [("maker: 500 pictures", "maker: no pictures"), ("maker: quiz file", "maker: 500 pictures")])
    finally:
        xvfb.terminate()
        server.stop()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
