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

    def pid(self):
        try:
            with open(os.path.join(self.env["XDG_RUNTIME_DIR"], "pulse", "pid")) as f:
                return int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            return None

    def signal(self, number):
        """SIGSTOP freezes the server, SIGCONT thaws it."""
        pid = self.pid()
        if pid:
            os.kill(pid, number)

    def stop(self):
        """Ends the server and waits until it is gone."""
        pid = self.pid()
        if not pid:
            return
        try:
            os.kill(pid, signal.SIGCONT)
            os.kill(pid, signal.SIGTERM)
            for _ in range(100):
                os.kill(pid, 0)
                time.sleep(0.05)
            os.kill(pid, signal.SIGKILL)
        except OSError:
            pass
