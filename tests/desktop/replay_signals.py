#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# No replay file holds the game: SIGTERM, SIGINT and SIGHUP end `drovana --replay FILE` at
# every moment before its window too (a FIFO whose writer never comes or never finishes, the
# check that plays a long recording through before the window), and after it (many inputs
# at one moment), and the check never
# outlives the game, even when the game is killed outright. A wait that no game reaches is
# refused at once. Each case sends its signal after a second and waits for the end with a
# generous bound: what is checked is that it ends, and leaves nothing running behind; the
# check of a game killed outright must be gone at once. A FIFO written once is read once
# and played.
import os
import signal
import subprocess
import sys
import tempfile
import threading
import time

program = sys.argv[1]
MARK = "# Recording of drovana 1.0.0\n"
END_WITHIN = 30  # seconds: a bound for a game that does not end, not a measure of speed
# Seconds for the check to die once its game was killed: it is killed with the game, so
# only the kernel's own delay passes, far below the check's length.
GONE_WITHIN = 3
failures = []


def survivors(group):
    """The processes of the game's own process group still running (zombies aside)."""
    alive = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[2]) == group and fields[0] != "Z":
            alive.append(int(entry))
    return alive


def replay(name, path, sig, status, said="", writer=None):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    game = subprocess.Popen([program, "--replay", path], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, start_new_session=True)
    time.sleep(1)
    if game.poll() is None:
        game.send_signal(sig)
    try:
        _, err = game.communicate(timeout=END_WITHIN)
    except subprocess.TimeoutExpired:
        os.killpg(game.pid, signal.SIGKILL)
        game.communicate()
        failures.append(f"{name}, {sig.name}: still running {END_WITHIN} s after the signal")
        return
    finally:
        if writer:
            os.close(writer)
    err = err.decode(errors="replace")
    if game.returncode != status:
        failures.append(f"{name}, {sig.name}: status {game.returncode}, not {status}: {err}")
    elif said not in err:
        failures.append(f"{name}, {sig.name}: standard error '{err}' does not say '{said}'")
    deadline = time.monotonic() + END_WITHIN
    while survivors(game.pid) and time.monotonic() < deadline:
        time.sleep(0.1)
    if survivors(game.pid):
        os.killpg(game.pid, signal.SIGKILL)
        failures.append(f"{name}, {sig.name}: the check outlived the game")


def check_of(game):
    """The game's child, the check before the window, while it runs; None if there is none."""
    try:
        with open(f"/proc/{game}/task/{game}/children") as children:
            pids = children.read().split()
    except OSError:
        return None
    return int(pids[0]) if pids else None


def running(pid):
    """Whether the process is there and not a zombie."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def killed_during_check(path):
    """The game killed outright while its check runs: the check must end with it. The
    check is seen running first, so that a check ended on its own passes nothing, and is
    looked for at once after the kill."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    game = subprocess.Popen([program, "--replay", path], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)
    deadline = time.monotonic() + END_WITHIN
    check = None
    while check is None and game.poll() is None and time.monotonic() < deadline:
        time.sleep(0.02)
        check = check_of(game.pid)
    if check is None:
        os.killpg(game.pid, signal.SIGKILL)
        game.wait()
        failures.append("the game killed during its check: no check was seen running")
        return
    game.kill()
    game.wait()
    deadline = time.monotonic() + GONE_WITHIN
    while running(check) and time.monotonic() < deadline:
        time.sleep(0.02)
    if running(check):
        os.kill(check, signal.SIGKILL)
        failures.append(f"the game killed during its check: the check still ran {GONE_WITHIN} s"
                        " after the game's end")


def fifo_played_once(fifo):
    """A recording written once into a FIFO is read once, checked and played: its dump is
    printed, where a second reading of the FIFO by name would wait for ever."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    game = subprocess.Popen([program, "--replay", fifo], env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, start_new_session=True)
    with open(fifo, "w") as writer:
        writer.write(MARK + "menu 1 Bomb\nwait 300\ndump\nmenu Exit\n")
    printed = []
    watcher = threading.Thread(target=lambda: printed.append(game.stdout.readline()))
    watcher.start()
    watcher.join(END_WITHIN)
    game.send_signal(signal.SIGTERM)
    try:
        game.wait(timeout=END_WITHIN)
    except subprocess.TimeoutExpired:
        os.killpg(game.pid, signal.SIGKILL)
        game.wait()
    if printed != [b"time 300\n"]:
        failures.append(f"a FIFO written once: the replay printed {printed}, not its dump")
    elif game.returncode != 0:
        failures.append(f"a FIFO written once: status {game.returncode} after SIGTERM")


with tempfile.TemporaryDirectory() as work:
    fifo = os.path.join(work, "fifo")
    os.mkfifo(fifo)
    # A window built and destroyed 100,000 times: the check before the window takes
    # seconds, past the one second before each signal. What the check spends its time on is
    # inputs, not the game's time (a day of ticks takes it well under a second).
    long_check = os.path.join(work, "long_check.txt")
    with open(long_check, "w") as file:
        file.write(MARK + "menu 2 Bombs\n" + "menu About\nclose frmAbout\n" * 100000)
    # Ten times as many: the check lasts about ten times GONE_WITHIN on the slowest
    # machine the suite has met, and far more elsewhere.
    longer_check = os.path.join(work, "longer_check.txt")
    with open(longer_check, "w") as file:
        file.write(MARK + "menu 2 Bombs\n" + "menu About\nclose frmAbout\n" * 1000000)
    huge_wait = os.path.join(work, "huge_wait.txt")
    with open(huge_wait, "w") as file:
        file.write(MARK + "wait 9223372036854\n")
    # Many inputs at one moment, played in the window in runs between which signals count.
    many_inputs = os.path.join(work, "many_inputs.txt")
    with open(many_inputs, "w") as file:
        file.write(MARK + "menu 1 Bomb\n" + "key Left\nkey Right\n" * 50000 + "wait 100000\n")

    fifo_played_once(fifo)
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        replay("a FIFO no one writes", fifo, sig, 0)
        # The writer opens it and gives the first line, then nothing more.
        writer = os.open(fifo, os.O_RDWR)
        os.write(writer, MARK.encode())
        replay("a FIFO whose writer stops", fifo, sig, 0, writer=writer)
        replay("a long check", long_check, sig, 0)
        replay("many inputs at one moment", many_inputs, sig, 0)
    killed_during_check(longer_check)
    replay("a wait past the clock's end", huge_wait, signal.SIGTERM, 2,
           said="longer than a replay plays")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("every signal ended the replay before and after its window, and no check outlived it")
