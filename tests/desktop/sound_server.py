# SPDX-License-Identifier: MIT
# A sound server of a test's session: PulseAudio with a null sink, its monitor recorded by
# parec into a file of each recording's own, so that a test hears what the game plays. parec
# asks for a short latency: by default the server hands a recorder its sound up to 2 s late,
# and the file's end would lag as far behind what was played. It
# runs under the session's private XDG_RUNTIME_DIR, where clients find it; the session's
# client.conf keeps any client from starting a server of its own.
import array
import os
import subprocess
import time

BYTES_PER_SECOND = 48000 * 4
LOUD = 40  # a sample above this is sound, not the null sink's silence


class SoundFailed(Exception):
    pass


def poll(seconds, ready, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if ready():
            return
        time.sleep(0.02)
    raise SoundFailed("waited %d s for %s" % (seconds, what))


class SoundServer:
    def __init__(self, session):
        self.session = session
        self.server = None
        self.recorder = None
        self.recordings = 0
        config = os.path.join(session.env["XDG_CONFIG_HOME"], "pulse")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "client.conf"), "w") as conf:
            conf.write("autospawn = no\n")

    def start(self, seconds=60):
        """Starts the server and records its null sink from then on."""
        self.server = self.session.start(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
             "--load=module-null-sink sink_name=null", "--load=module-native-protocol-unix"],
            "pulseaudio.log")
        poll(seconds, lambda: subprocess.run(["pactl", "info"], env=self.session.env,
                                             capture_output=True).returncode == 0,
             "the sound server")
        self.recordings += 1
        self.recording = os.path.join(self.session.work, "null%d.raw" % self.recordings)
        self.recorder = self.session.start(
            ["sh", "-c", "exec parec -d null.monitor --latency-msec=20 --format=s16le "
             "--rate=48000 --channels=2 > '%s'" % self.recording], "parec.log")
        poll(seconds, lambda: self.recorded() > 0, "the recording")

    def restart(self):
        """The server killed, as a crash or a restart does, and a new one started."""
        for process in (self.recorder, self.server):
            process.kill()
            process.wait()
        self.start()

    def recorded(self):
        return os.path.getsize(self.recording) if os.path.exists(self.recording) else 0

    def samples(self, start, end):
        with open(self.recording, "rb") as raw:
            raw.seek(start - start % 4)
            data = array.array("h")
            data.frombytes(raw.read(max(0, (end - start) - (end - start) % 4)))
        return data

    def loud(self, start, end):
        return any(abs(sample) > LOUD for sample in self.samples(start, end))

    def last_loud(self, start, end):
        """Where the last sound between `start` and `end` is, in bytes of the recording."""
        samples = self.samples(start, end)
        loud = [i for i, sample in enumerate(samples) if abs(sample) > LOUD]
        return start + 2 * loud[-1] if loud else start

    def wait_recorded(self, seconds, deadline=60):
        """Waits until the server's clock has passed `seconds` more; gives (from, to)."""
        start = self.recorded()
        poll(deadline, lambda: self.recorded() >= start + int(seconds * BYTES_PER_SECOND),
             "%.1f s of recording" % seconds)
        return start, self.recorded()

    def wait_heard(self, seconds):
        """Waits for a cue from here on."""
        start = self.recorded()
        poll(seconds, lambda: self.loud(start, self.recorded()), "a cue to be heard")
