#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# A display that stops answering does not hold the game: SIGTERM, SIGINT and SIGHUP end it
# with status 0 when its X server is stopped (SIGSTOP) before the game starts, when the
# display is a socket that accepts and never answers, and when the server is stopped once
# the window is there. Before the window an earlier recording at the --record name stays as
# it was, and no file is left beside it (on a file system without unnamed files, where the
# writer makes a named one); after the window the recording holds the game.
#
#     display_not_answering.py PROGRAM NO_UNNAMED_FILES_LIBRARY
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time

program, no_unnamed = sys.argv[1], sys.argv[2]
END_WITHIN = 60  # seconds: a bound for a game that does not end, not a measure of speed
EARLIER = b"an earlier recording\n"
failures = []


def poll(ready, what, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if ready():
            return
        time.sleep(0.05)
    raise RuntimeError(f"waited {seconds} s for {what}")


def start_xvfb(work):
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "800x600x24",
                               "-nolisten", "tcp"], pass_fds=[write],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as display:
        return server, ":" + display.readline().strip()


def mute_display():
    """A display that accepts every connection and never answers: the abstract socket the X
    client library tries first, at a display number no server uses."""
    for number in range(500, 600):
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            listener.bind(f"\0/tmp/.X11-unix/X{number}")
        except OSError:
            listener.close()
            continue
        if os.path.exists(f"/tmp/.X11-unix/X{number}"):
            listener.close()
            continue
        listener.listen(8)
        return listener, f":{number}"
    raise RuntimeError("no free display number")


def window_shown(display):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Drovana$"],
                           env=dict(os.environ, DISPLAY=display), capture_output=True)
    return found.returncode == 0 and found.stdout.strip() != b""


def waiting_on_display(game, display_socket_count):
    """The game has connected to the display and waits in poll for its answer."""
    try:
        with open(f"/proc/{game.pid}/wchan") as wchan:
            waiting = wchan.read().strip() == "do_sys_poll"
        sockets = sum(1 for fd in os.listdir(f"/proc/{game.pid}/fd")
                      if os.readlink(f"/proc/{game.pid}/fd/{fd}").startswith("socket:"))
    except OSError:
        return False
    return waiting and sockets >= display_socket_count


def folder_state(folder):
    return {name: open(os.path.join(folder, name), "rb").read()
            for name in sorted(os.listdir(folder))}


def case(name, sig, work, prepare):
    folder = os.path.join(work, name + "-" + sig.name)
    os.mkdir(folder)
    recording = os.path.join(folder, "game.txt")
    with open(recording, "wb") as earlier:
        earlier.write(EARLIER)
    held = []
    try:
        display, wait_for, after_window = prepare(held)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", LD_PRELOAD=no_unnamed)
        # The sanitizer build's runtime lets a preloaded library come before it.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"),
                                                     "verify_asan_link_order=0"]))
        env.pop("WAYLAND_DISPLAY", None)
        # Started in a session of its own, with SIGINT not ignored as a background job's is.
        game = subprocess.Popen([program, "--record", recording], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                start_new_session=True)
        held.append(game)
        poll(lambda: wait_for(game), "the game to wait on its display")
        if after_window:
            after_window()
        game.send_signal(sig)
        try:
            _, err = game.communicate(timeout=END_WITHIN)
        except subprocess.TimeoutExpired:
            failures.append(f"{name}, {sig.name}: still running {END_WITHIN} s after the signal")
            return
        err = err.decode(errors="replace")
        if game.returncode != 0:
            failures.append(f"{name}, {sig.name}: status {game.returncode}, not 0: {err}")
        files = folder_state(folder)
        if list(files) != ["game.txt"]:
            failures.append(f"{name}, {sig.name}: the folder holds {list(files)}")
        elif after_window is None and files["game.txt"] != EARLIER:
            failures.append(f"{name}, {sig.name}: the earlier recording became "
                            f"{files['game.txt'][:60]!r}")
        elif after_window and not files["game.txt"].startswith(b"# Recording of drovana"):
            failures.append(f"{name}, {sig.name}: the recording holds "
                            f"{files['game.txt'][:60]!r}")
    finally:
        for process in reversed(held):
            if isinstance(process, socket.socket):
                process.close()
                continue
            if process.poll() is None:
                process.send_signal(signal.SIGCONT)
                process.kill()
                process.wait()


def stopped_before_start(held):
    server, display = start_xvfb(work)
    held.append(server)
    server.send_signal(signal.SIGSTOP)
    return display, lambda game: waiting_on_display(game, 1), None


def answering_never(held):
    listener, display = mute_display()
    held.append(listener)
    accepted = []

    def connected(game):
        listener.settimeout(0.05)
        try:
            connection, _ = listener.accept()
            accepted.append(connection)
            held.append(connection)
        except socket.timeout:
            pass
        return bool(accepted) and waiting_on_display(game, 1)
    return display, connected, None


def stopped_after_window(held):
    server, display = start_xvfb(work)
    held.append(server)
    return (display, lambda game: window_shown(display),
            lambda: server.send_signal(signal.SIGSTOP))


with tempfile.TemporaryDirectory() as work:
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        case("server stopped before the game", sig, work, stopped_before_start)
        case("a display that never answers", sig, work, answering_never)
        case("server stopped after the window", sig, work, stopped_after_window)

for failure in failures:
    print(failure)
if failures:
    sys.exit(1)
print("every signal ended the game on a display that did not answer, the recording kept")
