"""What the tests and the measuring scripts that run the real programs share:
a private Xvfb screen, and a home of their own whose one file names ALSA's
silent device as the default, so that the programs make no sound and write
nothing into the source tree.
"""
import os
import shutil
import subprocess
import tempfile

ASOUNDRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "media", "alsa-null", ".asoundrc")


def start_xvfb(screen="1024x768x24"):
    """Starts Xvfb on a free display. Returns the server's process and its display name (":N")."""
    read, write = os.pipe()
    # -noreset: a server that resets when its last client leaves refuses the next one meanwhile.
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp",
                               "-noreset"], pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        return server, ":" + f.readline().strip()


def silent_home():
    """A new temporary home holding only the .asoundrc of ALSA's silent device; the caller removes it."""
    home = tempfile.mkdtemp(prefix="verakel-home-")
    shutil.copy(ASOUNDRC, os.path.join(home, ".asoundrc"))
    return home
