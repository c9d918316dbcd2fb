# SPDX-License-Identifier: MIT
# A desktop session of a test's own in which Debian's screen reader Orca listens: Xvfb with
# openbox, the session's accessibility bus, a stand-in speech server on a socket of its own,
# a sound server whose null sink is recorded, and Orca started (and ended, and started
# again) with default settings (private HOME and XDG folders), its debug log kept. Run inside
# a session bus of its own (dbus-run-session) started with the private folders already in its
# environment (private_folders), so that what the bus starts on demand (dconf-service) writes
# the test's settings, not the user's. Everything it starts it ends by its process id, the
# D-Bus activated settings service included.
import ctypes
import os
import signal
import subprocess
import time

from sound_server import SoundServer
from speech_server import SpeechServer

START_S = 60

# Debian's /usr/bin/orca, run as it is but for its refusal to start while another process
# named orca of the same user runs (a pgrep over the whole machine): this session's Orca
# listens on this session's buses alone, and another test's, or a user's, is no matter.
ORCA_LAUNCHER = """
import sys, types
launcher = types.ModuleType("orca_launcher")
launcher.__file__ = "/usr/bin/orca"
with open("/usr/bin/orca") as source:
    exec(compile(source.read(), "/usr/bin/orca", "exec"), launcher.__dict__)
launcher.otherOrcas = lambda: []
sys.exit(launcher.main())
"""


class SessionFailed(Exception):
    pass


def die_with_the_test():
    """In a started program: it is killed should the test itself be killed (a timeout), so
    that no Orca is left to refuse the next one."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def session_bus_call(*arguments):
    return subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", *arguments],
        capture_output=True, text=True, timeout=10)


def name_has_owner(name):
    answer = session_bus_call("org.freedesktop.DBus.NameHasOwner", "string:" + name)
    return "boolean true" in answer.stdout


def owner_pid(name):
    answer = session_bus_call("org.freedesktop.DBus.GetConnectionUnixProcessID", "string:" + name)
    words = answer.stdout.split()
    return int(words[-1]) if answer.returncode == 0 and words and words[-1].isdigit() else None


def wait_until(seconds, ready):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = ready()
        if found:
            return found
        time.sleep(0.05)
    return None


def end_process(process, grace_s=5):
    """Ends a started process by its id: SIGTERM, then SIGKILL if it does not go."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(grace_s)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def private_folders(work):
    """The session's own home and settings under `work`, made; to be in the environment of
    the session bus from its start."""
    home = os.path.join(work, "home")
    runtime = os.path.join(work, "runtime")
    for folder in (home, runtime):
        os.makedirs(folder, mode=0o700, exist_ok=True)
    return dict(HOME=home, XDG_RUNTIME_DIR=runtime,
                XDG_CONFIG_HOME=os.path.join(home, ".config"),
                XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                XDG_CACHE_HOME=os.path.join(home, ".cache"))


class OrcaSession:
    def __init__(self, work):
        self.work = work
        self._started = []
        self.orca = None
        self.orcas = 0
        self.env = dict(os.environ, **private_folders(work))
        for name in ("QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "GTK_MODULES",
                     "SPEECHD_ADDRESS", "QT_SCALE_FACTOR"):
            self.env.pop(name, None)
        socket_path = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech.sock")
        self.speech = SpeechServer(socket_path)
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket_path
        self.sound = SoundServer(self)

    def log(self, name):
        return open(os.path.join(self.work, name), "w")

    def start(self, argv, log_name, env=None):
        """Starts a program on the session's display, its output kept in the log named."""
        process = subprocess.Popen(argv, env=env or self.env, stdout=self.log(log_name),
                                   stderr=subprocess.STDOUT, preexec_fn=die_with_the_test)
        self._started.append(process)
        return process

    def start_display(self):
        read, write = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp"], pass_fds=[write], stdout=subprocess.DEVNULL, stderr=self.log("xvfb.log"),
            preexec_fn=die_with_the_test)
        self._started.append(server)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip().isdigit():
            raise SessionFailed("Xvfb gave no display")
        self.env["DISPLAY"] = ":" + number.decode().strip()
        self.start(["openbox"], "openbox.log")
        # openbox manages the screen once it names itself on the root window.
        if not wait_until(START_S, self._window_manager_ready):
            raise SessionFailed("openbox never took the screen")

    def _window_manager_ready(self):
        answer = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                capture_output=True, text=True)
        return "window id" in answer.stdout

    def start_accessibility_bus(self):
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "a11y-bus.log")
        # Asking the session bus who owns the name; calling the name would start another.
        if not wait_until(START_S, lambda: name_has_owner("org.a11y.Bus")):
            raise SessionFailed("the accessibility bus never started")

    def start_orca(self):
        """Starts Orca as Debian ships it, as from a terminal (the desktop's screen reader
        setting stays off), and waits until it says it is on."""
        self.orcas += 1
        self.orca_log = os.path.join(self.work, "orca-debug%d.log" % self.orcas)
        log = "orca%d.log" % self.orcas
        heard_from = len(self.speech.spoken())
        self.orca = self.start(["/usr/bin/python3", "-c", ORCA_LAUNCHER, "--debug",
                                "--debug-file=" + self.orca_log], log)
        if self.speech.wait_for(heard_from, lambda said: said == "Screen reader on.",
                                START_S) is None:
            raise SessionFailed("Orca never said \"Screen reader on.\": "
                                + open(os.path.join(self.work, log)).read())

    def end_orca(self):
        """Ends Orca by its id, as a player quitting it or a crash does."""
        end_process(self.orca)
        self.orca = None

    def end(self):
        # Orca first, by its id; some runs it ignores SIGTERM for seconds.
        end_process(self.orca)
        dconf = owner_pid("ca.desrt.dconf")
        for process in reversed(self._started):
            end_process(process)
        if dconf:
            try:
                os.kill(dconf, signal.SIGTERM)
            except ProcessLookupError:
                pass
        self.speech.close()
