#!/usr/bin/env python3
"""Start-up of the game against an empty Qt window of the same size and
widget count, run in turns on a private Xvfb screen: the median time from
exec to the first painted frame, the median peak resident memory, and the
game's ratio to the empty window for both.
   tools/measure-startup.py [BUILD_DIR] [RUNS]      (defaults: build 25)
"""
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from private_screen import start_xvfb  # noqa: E402


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 25
    programs = {"game": os.path.join(build, "game", "verakel"),
                "empty window": os.path.join(build, "bench", "empty_window")}
    probe = os.path.join(build, "bench", "first_frame")
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    results = {name: ([], []) for name in programs}
    try:
        for run in range(runs):
            order = list(programs.items())
            if run % 2:
                order.reverse()
            for name, path in order:
                out = subprocess.run([probe, "512", "384", path], env=env, capture_output=True, text=True,
                                     cwd=os.path.dirname(path), timeout=60)
                if out.returncode != 0:
                    sys.exit(f"{name}: no frame painted ({out.stderr.strip()})")
                ms, rss = out.stdout.split()
                results[name][0].append(float(ms))
                results[name][1].append(int(rss))
    finally:
        xvfb.terminate()
    print(f"{runs} interleaved runs on {os.cpu_count()} cores")
    print(f"{'':14}{'first frame (median)':>22}{'peak RSS (median)':>20}")
    medians = {}
    for name, (times, rss) in results.items():
        medians[name] = (statistics.median(times), statistics.median(rss))
        print(f"{name:14}{medians[name][0]:>19.1f} ms{medians[name][1] / 1024:>17.1f} MB")
    # Paired ratios: each game run against the empty-window run beside it.
    time_ratio = statistics.median(g / e for g, e in zip(results["game"][0], results["empty window"][0]))
    rss_ratio = statistics.median(g / e for g, e in zip(results["game"][1], results["empty window"][1]))
    print(f"{'game / empty':14}{time_ratio:>21.2f}x{rss_ratio:>19.2f}x")


if __name__ == "__main__":
    main()
