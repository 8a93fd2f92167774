#!/usr/bin/env python3
"""Sound cues against a real sound server.

Starts PulseAudio with a null sink in a private home, records what the sink
plays while cue_probe drives a game, and checks the recording: a cue is heard
in full, a new cue cuts the old one, a refused NEXT plays nothing, every
common WAV encoding plays, a cue file replaced during a game is heard, and
broken cue files change nothing and never hold up the exit. Without a server
the ALSA module takes over, and without a device the game is silent and
says why in one line. Needs pulseaudio, pulseaudio-utils and sox.
"""
import array
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from private_screen import silent_home  # noqa: E402
from sound_server import SoundServer

PROBE = None
RATE = 44100
BANK = '"Q1","A1","B1","C1","D1","A1"\n"Q2","A2","B2","C2","D2","A2"\n'


def sox(*args):
    subprocess.run(["sox", *args], check=True, capture_output=True)


def tone(path, seconds, frequency, *encoding):
    sox("-n", "-r", str(RATE), *encoding, "-c", "1", path, "synth", str(seconds), "sine", str(frequency), "vol", "0.7")


def bursts(path, window=0.01, threshold=0.02, gap=0.06):
    """Stretches of sound in a recording, as (start, length) in seconds."""
    with wave.open(path) as w:
        samples = array.array("h", w.readframes(w.getnframes()))
    size = int(RATE * window)
    loud = []
    for i in range(0, len(samples) - size, size):
        chunk = samples[i:i + size]
        rms = (sum(s * s for s in chunk) / size) ** 0.5 / 32768
        loud.append(rms > threshold)
    found = []
    start = None
    quiet = 0
    for i, is_loud in enumerate(loud + [False] * int(gap / window + 2)):
        if is_loud:
            if start is None:
                start = i
            quiet = 0
        elif start is not None:
            quiet += 1
            if quiet * window > gap:
                found.append((start * window, (i - quiet + 1 - start) * window))
                start = None
    return found


class CueSoundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="cue-sound-")
        cls.server = SoundServer(cls.root)
        cls.server.start()

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        shutil.rmtree(cls.root, ignore_errors=True)

    def setUp(self):
        self.quiz = tempfile.mkdtemp(dir=self.root)
        with open(os.path.join(self.quiz, "data.txt"), "w") as f:
            f.write(BANK)

    def play(self, steps, env=None, stderr=None):
        """Runs the probe while recording; returns (probe output, bursts heard, seconds to run)."""
        recording = os.path.join(self.quiz, "heard.wav")
        recorder = subprocess.Popen(["parecord", "--device=null.monitor", "--format=s16le", f"--rate={RATE}",
                                     "--channels=1", "--file-format=wav", recording], env=self.server.env)
        time.sleep(0.5)
        began = time.monotonic()
        probe = subprocess.run([PROBE, self.quiz, *steps], env=env or self.server.env,
                               capture_output=True, text=True, timeout=30)
        took = time.monotonic() - began
        time.sleep(0.4)
        recorder.send_signal(signal.SIGINT)
        recorder.wait(timeout=10)
        self.assertEqual(probe.returncode, 0, probe.stderr)
        self.assertIn("exit ok", probe.stdout)
        if stderr is not None:
            stderr.append(probe.stderr)
        return probe.stdout, bursts(recording), took

    def cue(self, name, seconds, frequency=440, *encoding):
        tone(os.path.join(self.quiz, name), seconds, frequency, *encoding)

    def test_a_cue_is_heard_in_full(self):
        self.cue("LASER.WAV", 1.0)
        out, heard, _ = self.play(["next", "wait:1800"])
        self.assertIn("audio ready", out)
        self.assertEqual(len(heard), 1, heard)
        self.assertGreater(heard[0][1], 0.95, heard)

    def test_a_new_cue_cuts_the_one_still_playing(self):
        self.cue("LASER.WAV", 1.5, 440)
        self.cue("CHIMES.WAV", 0.2, 1000)
        _, heard, _ = self.play(["next", "wait:300", "a", "wait:1800"])
        self.assertEqual(len(heard), 1, heard)
        # 0.3 s of the first cue, then 0.2 s of the second; mixed, it would last 1.5 s.
        self.assertLess(heard[0][1], 0.8, heard)
        self.assertGreater(heard[0][1], 0.4, heard)

    def test_a_refused_next_plays_nothing(self):
        self.cue("LASER.WAV", 0.4)
        _, heard, _ = self.play(["next", "wait:800", "next", "wait:800", "next", "wait:800"])
        self.assertEqual(len(heard), 1, heard)

    def test_every_common_wav_encoding_plays(self):
        encodings = {
            "8-bit": ["-b", "8", "-e", "unsigned-integer"],
            "16-bit": ["-b", "16"],
            "24-bit": ["-b", "24"],
            "32-bit float": ["-b", "32", "-e", "floating-point"],
            "64-bit float": ["-b", "64", "-e", "floating-point"],
            "IMA ADPCM": ["-e", "ima-adpcm"],
            "MS ADPCM": ["-e", "ms-adpcm"],
            "u-law": ["-e", "u-law"],
            "A-law": ["-e", "a-law"],
            "22050 Hz stereo": ["-r", "22050", "-c", "2"],
        }
        for name, encoding in encodings.items():
            with self.subTest(name):
                self.cue("LASER.WAV", 0.6, 440, *encoding)
                _, heard, _ = self.play(["next", "wait:1000"])
                self.assertEqual(len(heard), 1, heard)
                self.assertGreater(heard[0][1], 0.55, heard)

    def test_broken_cues_change_nothing(self):
        tone(os.path.join(self.quiz, "full.wav"), 1.0, 440)
        with open(os.path.join(self.quiz, "full.wav"), "rb") as f:
            whole = f.read()
        cases = {
            "empty": b"",
            "truncated header": whole[:30],
            "truncated data": whole[: len(whole) // 3],
            "garbage": b"RIFF\x10\x00\x00\x00WAVEfmt garbage garbage garbage" * 10,
        }
        for name, content in cases.items():
            with self.subTest(name):
                with open(os.path.join(self.quiz, "LASER.WAV"), "wb") as f:
                    f.write(content)
                out, heard, took = self.play(["next", "wait:600", "a", "next", "wait:600"])
                self.assertLess(took, 10, "exit held up")
                self.assertLessEqual(len(heard), 2, heard)

    def test_a_missing_cue_rings_the_bell_instead(self):
        out, heard, _ = self.play(["next", "wait:300"])
        self.assertEqual(out.count("bell"), 1, out)
        self.assertEqual(heard, [])

    def test_a_cue_file_replaced_during_a_game_is_heard(self):
        self.cue("LASER.WAV", 0.3)
        self.cue("LONG.WAV", 1.0)
        _, heard, _ = self.play(["next", "wait:700", "a", "move:LONG.WAV:LASER.WAV", "next", "wait:1300"])
        self.assertEqual(len(heard), 2, heard)
        self.assertLess(heard[0][1], 0.5, heard)
        self.assertGreater(heard[1][1], 0.9, heard)

    def drive(self, steps):
        """Starts the probe on steps that contain pauses; returns the process, waiting at the first."""
        probe = subprocess.Popen([PROBE, self.quiz, *steps], env=self.server.env, stdin=subprocess.PIPE,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.assertEqual(probe.stdout.readline().strip(), "audio ready")
        return probe

    def paused(self, probe):
        line = probe.stdout.readline().strip()
        while line == "bell":  # for the cues these tests leave out
            line = probe.stdout.readline().strip()
        self.assertEqual(line, "paused")

    def go_on(self, probe):
        probe.stdin.write("\n")
        probe.stdin.flush()

    def record(self, name):
        recording = os.path.join(self.quiz, name)
        recorder = subprocess.Popen(["parecord", "--device=null.monitor", "--format=s16le", f"--rate={RATE}",
                                     "--channels=1", "--file-format=wav", recording], env=self.server.env)
        time.sleep(0.5)
        return recorder, recording

    def stop_recording(self, recorder, recording):
        time.sleep(0.4)
        recorder.send_signal(signal.SIGINT)
        recorder.wait(timeout=10)
        return bursts(recording)

    def test_sound_comes_back_after_the_server_restarts_and_each_change_is_one_line(self):
        self.cue("LASER.WAV", 0.4, 440)
        self.cue("CHIMES.WAV", 0.2, 1000)
        self.cue("HORN1.WAV", 0.5, 700)
        try:
            probe = self.drive(["next", "wait:600", "pause", "a", "wait:300", "next", "wait:1100", "pause",
                                "b", "restart", "wait:900"])
            self.paused(probe)
            self.server.stop()
            self.go_on(probe)  # a cue fails, and one too soon after it is dropped
            self.paused(probe)
            self.server.start()
            recorder, recording = self.record("after.wav")
            self.go_on(probe)
            out, errors = probe.communicate(timeout=30)
            heard = self.stop_recording(recorder, recording)
        finally:
            self.server.start() if not self.server.pid() else None
        self.assertIn("exit ok", out)
        lines = errors.splitlines()
        self.assertEqual(len(lines), 2, errors)
        self.assertTrue(lines[0].startswith("sound stopped"), lines)
        self.assertEqual(lines[1], "sound is back")
        # The answer reopens sound and is cut by RESTART, whose cue plays whole.
        self.assertEqual(len(heard), 1, heard)
        self.assertGreater(heard[0][1], 0.45, heard)

    def test_a_frozen_server_holds_up_nothing_and_the_latest_cue_plays_when_it_thaws(self):
        self.cue("LASER.WAV", 0.3, 440)
        self.cue("HORN1.WAV", 0.5, 700)
        steps = ["next", "wait:500", "pause"] + ["a", "restart", "next"] * 30 + ["restart", "pause", "wait:1500"]
        recorder, recording = self.record("thawed.wav")
        probe = self.drive(steps)
        try:
            self.paused(probe)
            self.server.signal(signal.SIGSTOP)
            began = time.monotonic()
            self.go_on(probe)  # 91 cues at a stopped server
            self.paused(probe)
            took = time.monotonic() - began
            self.server.signal(signal.SIGCONT)
            self.go_on(probe)
            out, errors = probe.communicate(timeout=30)
        finally:
            self.server.signal(signal.SIGCONT)
        heard = self.stop_recording(recorder, recording)
        self.assertLess(took, 5, "the clicks waited for the server")
        self.assertIn("exit ok", out)
        self.assertEqual(errors, "")
        # The first NEXT, then, once thawed, at most the cue that was on its way and the last one.
        self.assertIn(len(heard), (2, 3), heard)
        self.assertGreater(heard[-1][1], 0.45, heard)

    def test_without_a_sound_server_alsa_plays_and_without_a_device_the_game_is_silent(self):
        self.cue("LASER.WAV", 0.3)
        no_server = dict(self.server.env, PULSE_SERVER="unix:/nonexistent/native")
        home = silent_home()
        self.addCleanup(shutil.rmtree, home, True)
        errors = []
        out, heard, took = self.play(["next", "wait:300"], env=dict(no_server, HOME=home), stderr=errors)
        self.assertIn("audio ready", out)
        self.assertEqual(errors, [""])
        errors = []
        out, heard, took = self.play(["next", "wait:300"], env=dict(no_server, ALSA_CONFIG_PATH="/dev/null"),
                                     stderr=errors)
        self.assertIn("no audio", out)
        self.assertNotIn("bell", out)
        self.assertLess(took, 10)
        self.assertEqual(len(errors[0].splitlines()), 1, errors)
        self.assertIn("no sound server", errors[0])


if __name__ == "__main__":
    PROBE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
