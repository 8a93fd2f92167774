"""A private PulseAudio server with a null sink, for tests and measurements
that listen to what the game plays: its env points clients at it, and the
sink's monitor, null.monitor, records what the sink plays."""
import os
import signal
import subprocess
import time


class SoundServer:
    def __init__(self, root):
        self.env = dict(os.environ, HOME=os.path.join(root, "home"), XDG_RUNTIME_DIR=os.path.join(root, "run"))
        os.makedirs(self.env["HOME"])
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        self.env.pop("PULSE_SERVER", None)

    def start(self):
        subprocess.run(["pulseaudio", "--daemonize=yes", "--exit-idle-time=-1", "--system=no", "-n",
                        "--load=module-null-sink sink_name=null norewinds=1",
                        "--load=module-native-protocol-unix"], env=self.env, check=True, capture_output=True)
        for _ in range(100):
            if subprocess.run(["pactl", "info"], env=self.env, capture_output=True).returncode == 0:
                return
            time.sleep(0.1)
        raise RuntimeError("PulseAudio did not start")

    def stop(self):
        pidfile = os.path.join(self.env["XDG_RUNTIME_DIR"], "pulse", "pid")
        try:
            with open(pidfile) as f:
                os.kill(int(f.read().split()[0]), signal.SIGTERM)
        except (OSError, ValueError):
            pass
