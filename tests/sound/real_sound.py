#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The real program's cues through a real sound server: PulseAudio with a null sink, its
# monitor recorded with parec, on a private X server, session bus and accessibility bus.
#
#   live        with no screen reader the game loads no audio library and nothing is heard;
#               once the accessibility bus says a reader runs (ScreenReaderEnabled), the
#               plugin and the server's library are loaded and a round's blips are heard, 75
#               ms apart as the ticks; once it says the reader stopped, they fall silent.
#   idle        with the cues on, a round heard and paused, heard again and paused again,
#               nothing moving: the game's own thread sleeps, and the stream rests again
#               (no thread of the game wakes).
#   server_dies the server killed during a round: the game plays on to its end, silent,
#               and says nothing.
#   no_server   a reader and no server at all: the same.
#   server_back the server restarted during a round: the blips are heard again from the new
#               server, and nothing is said.
#   launcher_later  the accessibility bus's launcher starts after the game, as at login
#               (the game, where the session bus could start one, starts none): a screen
#               reader on its bus turns the cues on, and the launcher's end turns them off.
#   other_setting   the accessibility bus's other setting (IsEnabled) turned on and off while
#               the reader's setting stays on: the cues go on.
#   setting_left_on the desktop's setting on and a reader on the bus, the reader killed and
#               the setting left on: the cues stop; the setting turned on anew: they play.
#   reader_client   a screen reader on the accessibility bus, the desktop's setting off:
#               the cues play while it runs and stop once it ends, and a client that is not
#               a reader (an inspector listening for the focus) does not keep them on.
#   switch      no reader, the game started with --sound-cues=on: the round's blips are
#               heard; the player's S turns them off, the plugin goes, and a reader starting
#               then does not bring them back: the player's choice holds.
#
#     dbus-run-session -- real_sound.py PROGRAM CHECK
import array
import os
import signal
import subprocess
import sys
import tempfile
import time

BYTES_PER_SECOND = 48000 * 4
WAIT_S = 30


class CheckFailed(Exception):
    pass


def require(condition, what):
    if not condition:
        raise CheckFailed(what)


def poll(ready, what, seconds=WAIT_S):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = ready()
        if found:
            return found
        time.sleep(0.02)
    raise CheckFailed(f"waited {seconds} s for {what}")


class Desktop:
    """A sound server, the accessibility bus and an X server, private to this check."""

    def __init__(self, work, sound_server=True, launcher=True):
        self.work = work
        self.processes = []
        env = dict(os.environ)
        env["XDG_RUNTIME_DIR"] = os.path.join(work, "runtime")
        env["HOME"] = os.path.join(work, "home")
        env["XDG_CONFIG_HOME"] = os.path.join(work, "home", ".config")
        for folder in (env["XDG_RUNTIME_DIR"], env["XDG_CONFIG_HOME"]):
            os.makedirs(folder, mode=0o700)
        self.env = env
        os.makedirs(os.path.join(env["XDG_CONFIG_HOME"], "pulse"))
        with open(os.path.join(env["XDG_CONFIG_HOME"], "pulse", "client.conf"), "w") as conf:
            conf.write("autospawn = no\n")
        if sound_server:
            self.start_server()
        if launcher:
            self.start_launcher()
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                    "-nolisten", "tcp"], "xvfb.log", pass_fds=[write])
        os.close(write)
        with os.fdopen(read) as display:
            env["DISPLAY"] = ":" + display.readline().strip()
        env["QT_QPA_PLATFORM"] = "xcb"
        self.recordings = 0

    def start_server(self):
        self.server = self.start(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
             "--load=module-null-sink sink_name=null", "--load=module-native-protocol-unix"],
            "pulseaudio.log")
        poll(lambda: subprocess.run(["pactl", "info"], env=self.env, capture_output=True)
             .returncode == 0, "the sound server")

    def start_launcher(self):
        launcher = self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                              "a11y.log")
        poll(self.launcher_running, "the accessibility bus")
        return launcher

    def launcher_running(self):
        # Asked of the session bus: calling the name itself would start it (the session bus
        # can start it on demand).
        return b"true" in subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
             "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
            env=self.env, capture_output=True).stdout

    def client(self, name):
        """A client of the accessibility bus named `name`, once its listeners are there."""
        process = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(os.path.dirname(__file__),
                                              "accessibility_client.py"), name],
            env=self.env, stdout=subprocess.PIPE, stderr=open(
                os.path.join(self.work, name + ".log"), "w"), text=True)
        self.processes.append(process)
        require(process.stdout.readline().strip() == "listening", f"the client {name} failed")
        return process

    def start(self, argv, log, **options):
        process = subprocess.Popen(argv, env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=open(os.path.join(self.work, log), "w"), **options)
        self.processes.append(process)
        return process

    def record(self):
        """Records the null sink from here on, in a file of its own."""
        self.recordings += 1
        self.recording = os.path.join(self.work, f"null{self.recordings}.raw")
        self.start(["sh", "-c", f"exec parec -d null.monitor --format=s16le --rate=48000 "
                    f"--channels=2 > {self.recording}"], "parec.log")
        poll(lambda: self.recorded() > 0, "the recording")

    def recorded(self):
        return os.path.getsize(self.recording) if os.path.exists(self.recording) else 0

    def wait_recorded(self, seconds):
        """Waits until the server's clock has passed `seconds` more; returns (from, to)."""
        start = self.recorded()
        poll(lambda: self.recorded() >= start + int(seconds * BYTES_PER_SECOND),
             f"{seconds} s of recording")
        return start, self.recorded()

    def samples(self, span):
        start, end = span
        with open(self.recording, "rb") as raw:
            raw.seek(start - start % 4)
            data = array.array("h")
            data.frombytes(raw.read((end - start) - (end - start) % 4))
        return data

    def screen_reader(self, running, setting="ScreenReaderEnabled"):
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                        "string:org.a11y.Status", "string:" + setting,
                        f"variant:boolean:{'true' if running else 'false'}"],
                       env=self.env, check=True, capture_output=True)

    def heard(self):
        """Waits for a blip from here on."""
        first = self.recorded()
        poll(lambda: any(self.samples((first, self.recorded()))), "a cue to be heard")

    def end(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


class Game:
    def __init__(self, desktop, program, recording, options=()):
        path = os.path.join(desktop.work, "round.txt")
        with open(path, "w") as out:
            out.write("# Recording of drovana 1.0.0\n" + recording)
        self.stderr = os.path.join(desktop.work, "game.err")
        self.process = subprocess.Popen([program, *options, "--replay", path], env=desktop.env,
                                        stdout=subprocess.DEVNULL, stderr=open(self.stderr, "w"))
        poll(lambda: "libQt6XcbQpa" in self.maps(), "the game's window")

    def maps(self):
        try:
            with open(f"/proc/{self.process.pid}/maps") as maps:
                return maps.read()
        except OSError:
            return ""

    def wait_shown(self, env):
        """Waits until the window is on the screen: the game's loop runs, its watch is made."""
        poll(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                     str(self.process.pid)], env=env,
                                    capture_output=True).stdout.strip(), "the window shown")

    def sound_loaded(self):
        maps = self.maps()
        return "libdrovana-pulse" in maps and "libpulse" in maps

    def own_thread_switches(self):
        with open(f"/proc/{self.process.pid}/task/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("voluntary_ctxt_switches"):
                    return int(line.split()[1])
        return 0

    def all_switches(self):
        total = 0
        for task in os.listdir(f"/proc/{self.process.pid}/task"):
            with open(f"/proc/{self.process.pid}/task/{task}/status") as status:
                total += sum(int(line.split()[1]) for line in status
                             if line.startswith("voluntary_ctxt_switches"))
        return total

    def finish(self, seconds=WAIT_S):
        status = self.process.wait(seconds)
        with open(self.stderr) as err:
            return status, err.read()


def onsets(samples):
    found, quiet = [], 10**9
    for frame in range(len(samples) // 2):
        loud = abs(samples[2 * frame]) > 40 or abs(samples[2 * frame + 1]) > 40
        if loud and quiet >= 96:
            found.append(frame)
        quiet = 0 if loud else quiet + 1
    return found


def check_live(program, work):
    desktop = Desktop(work)
    try:
        desktop.record()
        game = Game(desktop, program, "menu 1 Bomb\nwait 60000\nmenu Exit\n")
        quiet = desktop.wait_recorded(1)
        require("libpulse" not in game.maps() and "drovana-pulse" not in game.maps(),
                "an audio library is loaded with no screen reader running")
        require(not any(desktop.samples(quiet)), "sound is heard with no screen reader running")
        desktop.screen_reader(True)
        poll(game.sound_loaded, "the sound plugin once the screen reader runs")
        first = desktop.recorded()
        poll(lambda: any(desktop.samples((first, desktop.recorded()))), "the first cue")
        heard = desktop.samples(desktop.wait_recorded(3))
        starts = onsets(heard)
        gaps = [(b - a) / 48 for a, b in zip(starts, starts[1:])]
        on_beat = sum(1 for gap in gaps if abs(gap - 75) <= 1)
        print(f"live: {len(starts)} blips heard in 3 s, {on_beat} of {len(gaps)} gaps 75 ms")
        require(len(starts) >= 30, f"only {len(starts)} blips in 3 s of a round")
        require(on_beat >= 0.8 * len(gaps), f"the blips are not 75 ms apart: {gaps[:12]}")
        require(max(map(abs, heard)) <= 8230, "a sample above -12 dBFS")
        desktop.screen_reader(False)
        poll(lambda: "libdrovana-pulse" not in game.maps(), "the plugin to go once it stopped")
        desktop.wait_recorded(0.3)  # what the server still held
        require(not any(desktop.samples(desktop.wait_recorded(1))),
                "sound is heard after the screen reader stopped")
        game.process.send_signal(signal.SIGTERM)
        status, said = game.finish()
        require(status == 0 and said == "", f"the game ended with {status}, saying {said!r}")
    finally:
        desktop.end()


def check_switch(program, work):
    desktop = Desktop(work)
    try:
        desktop.record()
        game = Game(desktop, program, "menu 1 Bomb\nwait 3000\nkey S\nwait 60000\nmenu Exit\n",
                    ["--sound-cues=on"])
        poll(game.sound_loaded, "the sound plugin with the cues on from the command line")
        first = desktop.recorded()
        poll(lambda: any(desktop.samples((first, desktop.recorded()))), "the first cue")
        poll(lambda: "libdrovana-pulse" not in game.maps(), "the plugin to go once S turned "
             "the cues off")
        desktop.wait_recorded(0.3)  # what the server still held
        desktop.screen_reader(True)
        require(not any(desktop.samples(desktop.wait_recorded(1.5))),
                "sound is heard after S turned the cues off")
        require("libdrovana-pulse" not in game.maps(), "a screen reader turned the cues on "
                "against the player's choice")
        game.process.send_signal(signal.SIGTERM)
        status, said = game.finish()
        require(status == 0 and said == "", f"the game ended with {status}, saying {said!r}")
    finally:
        desktop.end()


def check_idle(program, work):
    desktop = Desktop(work)
    try:
        desktop.record()
        desktop.screen_reader(True)
        # A round heard for a second and paused, then heard again for a second and paused
        # again: nothing moves any more, and the stream must rest a second time.
        game = Game(desktop, program, "menu 1 Bomb\nwait 1000\nmenu Pause\nwait 3000\n"
                                      "menu Unpause\nwait 1000\nmenu Pause\nwait 60000\n"
                                      "menu Exit\n")
        poll(game.sound_loaded, "the sound plugin")
        desktop.heard()
        desktop.wait_recorded(1.5)  # the first pause
        desktop.heard()  # the round goes on
        desktop.wait_recorded(2.5)  # the second pause, and the plugin's stream at rest again
        before = game.own_thread_switches(), game.all_switches()
        desktop.wait_recorded(2)
        woken = game.own_thread_switches() - before[0], game.all_switches() - before[1]
        print(f"idle: in 2 s of the second pause with the cues on, the game's own thread woke "
              f"{woken[0]} times, all its threads {woken[1]} times")
        require(woken[0] == 0, f"the game's own thread woke {woken[0]} times in 2 s")
        require(woken[1] <= 10, f"the game's threads woke {woken[1]} times in 2 s")
    finally:
        desktop.end()


def check_server_dies(program, work):
    desktop = Desktop(work)
    try:
        desktop.screen_reader(True)
        game = Game(desktop, program, "menu 2 Bombs\nwait 4000\nmenu Exit\n")
        poll(game.sound_loaded, "the sound plugin")
        desktop.server.kill()
        status, said = game.finish()
        require(status == 0, f"the game ended with status {status}")
        require(len(said.splitlines()) <= 1, f"the game said, as the server died: {said!r}")
    finally:
        desktop.end()


def check_no_server(program, work):
    desktop = Desktop(work, sound_server=False)
    try:
        desktop.screen_reader(True)
        game = Game(desktop, program, "menu 2 Bombs\nwait 3000\nmenu Exit\n")
        status, said = game.finish()
        require(status == 0, f"the game ended with status {status}")
        require(len(said.splitlines()) <= 1, f"the game said, with no server: {said!r}")
    finally:
        desktop.end()


def check_server_back(program, work):
    desktop = Desktop(work)
    try:
        desktop.screen_reader(True)
        game = Game(desktop, program, "menu 2 Bombs\nwait 60000\nmenu Exit\n")
        desktop.record()
        desktop.heard()
        desktop.server.kill()
        desktop.server.wait()
        desktop.start_server()
        desktop.record()
        desktop.heard()
        game.process.send_signal(signal.SIGTERM)
        status, said = game.finish()
        require(status == 0 and said == "", f"the game ended with {status}, saying {said!r}")
    finally:
        desktop.end()


def check_launcher_later(program, work):
    desktop = Desktop(work, launcher=False)
    try:
        game = Game(desktop, program, "menu 2 Bombs\nwait 60000\nmenu Exit\n")
        game.wait_shown(desktop.env)
        require(not desktop.launcher_running(), "the game started the accessibility bus")
        launcher = desktop.start_launcher()
        desktop.client("orca")
        poll(game.sound_loaded, "the sound plugin once a reader is on the later launcher's bus")
        launcher.terminate()  # and its bus with it
        poll(lambda: "libdrovana-pulse" not in game.maps(), "the plugin to go with the launcher")
    finally:
        desktop.end()


def check_other_setting(program, work):
    desktop = Desktop(work)
    try:
        desktop.record()
        desktop.screen_reader(True)
        game = Game(desktop, program, "menu 2 Bombs\nwait 60000\nmenu Exit\n")
        desktop.heard()
        desktop.screen_reader(True, "IsEnabled")
        desktop.screen_reader(False, "IsEnabled")
        desktop.wait_recorded(2.5)  # longer than the cues take to stop after a reader
        require(game.sound_loaded(), "the cues stopped as IsEnabled went off")
        desktop.heard()
    finally:
        desktop.end()


def check_reader_client(program, work):
    desktop = Desktop(work)
    try:
        desktop.record()
        game = Game(desktop, program, "menu 2 Bombs\nwait 60000\nmenu Exit\n")
        desktop.client("accerciser")
        reader = desktop.client("orca")
        poll(game.sound_loaded, "the sound plugin while a reader is on the accessibility bus")
        desktop.heard()
        reader.terminate()
        reader.wait()
        poll(lambda: "libdrovana-pulse" not in game.maps(),
             "the plugin to go once the reader ended, the other client still there")
        game.process.send_signal(signal.SIGTERM)
        status, said = game.finish()
        require(status == 0 and said == "", f"the game ended with {status}, saying {said!r}")
    finally:
        desktop.end()


def check_setting_left_on(program, work):
    desktop = Desktop(work)
    try:
        desktop.screen_reader(True)  # the desktop's switch starts a reader
        game = Game(desktop, program, "menu 2 Bombs\nwait 60000\nmenu Exit\n")
        reader = desktop.client("orca")
        poll(game.sound_loaded, "the sound plugin")
        reader.kill()  # the reader killed: the desktop's setting stays on
        reader.wait()
        poll(lambda: "libdrovana-pulse" not in game.maps(),
             "the plugin to go once the reader ended, the setting left on")
        desktop.screen_reader(False)
        desktop.screen_reader(True)  # the switch again: a reader starts again
        poll(game.sound_loaded, "the sound plugin once the setting is turned on again")
    finally:
        desktop.end()


CHECKS = {"live": check_live, "idle": check_idle, "server_dies": check_server_dies,
          "no_server": check_no_server, "server_back": check_server_back,
          "launcher_later": check_launcher_later, "other_setting": check_other_setting,
          "reader_client": check_reader_client, "setting_left_on": check_setting_left_on,
          "switch": check_switch}


def main():
    program, check = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        try:
            CHECKS[check](program, work)
        except CheckFailed as failure:
            print(f"{check}: {failure}")
            for log in sorted(os.listdir(work)):
                if log.endswith(".log") or log.endswith(".err"):
                    with open(os.path.join(work, log), errors="replace") as text:
                        tail = text.read()[-1500:]
                    if tail:
                        print(f"--- {log}\n{tail}")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
