#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Where the program loads its sound plugin from. A copy of the program unpacked in a folder
# of its own, PLACE/x/drovana, would find a plugin at PLACE/lib/<architecture>/drovana/ beside
# it: one planted there by another user (PLACE shared with others as /tmp is, a folder on the
# way or the plugin itself someone else's, the plugin writable by others) never runs, and
# the game says why it plays no cues; one that only the player could have put there is loaded.
# With no plugin at all, the game plays silent and says so once, however often the screen
# reader starts; so too with a plugin whose library is missing, as the real one's is on a
# system without PulseAudio's client library (libpulse0, which the package only recommends).
# The planted plugin's constructor leaves a trace when it runs.
#
# The places are made under WORK, which must itself be in folders only the player may change
# (the build folder, not /tmp).
#
#     dbus-run-session -- plugin_place.py PROGRAM PLANTED_PLUGIN PLUGIN_NEEDING_GONE_LIBRARY
#                                         PLUGIN_DIR WORK
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_sound import CheckFailed, Desktop, Game, poll, require  # noqa: E402

NOBODY = 65534
NOTE = "no sound cues: "


def unpack(program, planted, plugin_dir, place, plant):
    """The program copied to PLACE/x/drovana, and the planted plugin beside it if `plant`;
    the planted plugin's path."""
    os.makedirs(os.path.join(place, "x"))
    shutil.copy(program, os.path.join(place, "x", "drovana"))
    plugin = os.path.join(place, plugin_dir, "libdrovana-pulse.so")
    if plant:
        os.makedirs(os.path.dirname(plugin))
        shutil.copy(planted, plugin)
    return plugin


def run(desktop, program, trace, toggles=1):
    """The game started with a screen reader running, until it has said why it plays no
    cues or its plugin ran; the reader stopped and started again `toggles - 1` times; then
    ended. What it said on standard error."""
    desktop.env["DROVANA_PLANTED_TRACE"] = trace
    desktop.screen_reader(True)
    game = Game(desktop, program, "menu 1 Bomb\nwait 60000\nmenu Exit\n")
    said = lambda: open(game.stderr, errors="replace").read()
    try:
        poll(lambda: NOTE in said() or os.path.exists(trace), "the plugin loaded or refused")
        for _ in range(toggles - 1):
            desktop.screen_reader(False)
            desktop.screen_reader(True)
        if toggles > 1:
            # The reader's last start has reached the game once the bus has answered again:
            # a further toggle makes no second note either way.
            desktop.screen_reader(False)
    finally:
        game.process.terminate()
        game.finish()
    return said()


def check(program, planted, plugin_dir, work, name, shape, loaded):
    place = os.path.join(work, name)
    os.mkdir(place, 0o700)
    plugin = unpack(program, planted, plugin_dir, place, plant=True)
    shape(place, plugin)
    trace = os.path.join(work, name + ".trace")
    desktop = Desktop(os.path.join(work, name + ".desktop"), sound_server=False)
    try:
        said = run(desktop, os.path.join(place, "x", "drovana"), trace)
    finally:
        desktop.end()
    ran = os.path.exists(trace)
    if loaded:
        require(ran, f"{name}: the plugin the player put there was not loaded: {said!r}")
    else:
        require(not ran, f"{name}: the planted plugin ran in the game")
        require(said.count(NOTE) == 1 and "not loaded" in said,
                f"{name}: the game did not say once why it plays no cues: {said!r}")
    print(f"{name}: {'loaded' if loaded else 'refused'}")


def shared_like_tmp(place, plugin):
    os.chmod(place, 0o1777)


def folder_of_another_user(place, plugin):
    os.chown(os.path.join(place, "lib"), NOBODY, NOBODY)


def plugin_of_another_user(place, plugin):
    os.chown(plugin, NOBODY, NOBODY)


def plugin_writable_by_others(place, plugin):
    os.chmod(plugin, 0o666)


def only_the_players(place, plugin):
    pass


def check_missing(program, plugin, plugin_dir, work, name, words):
    """No plugin (`plugin` None), or that plugin where the program looks: one note saying
    `words`."""
    place = os.path.join(work, name)
    os.mkdir(place, 0o700)
    unpack(program, plugin, plugin_dir, place, plant=plugin is not None)
    desktop = Desktop(os.path.join(work, name + ".desktop"), sound_server=False)
    try:
        said = run(desktop, os.path.join(place, "x", "drovana"),
                   os.path.join(work, name + ".trace"), toggles=3)
    finally:
        desktop.end()
    notes = [line for line in said.splitlines() if NOTE in line]
    require(len(notes) == 1 and words in notes[0],
            f"{name}: the game did not say once that it plays no cues: {said!r}")
    print(f"{name}: {notes[0]}")


def main():
    program, planted, needing_gone, plugin_dir, under = sys.argv[1:6]
    os.makedirs(under, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=under) as work:
        os.chmod(work, 0o755)  # the user nobody reaches the folders it is given
        try:
            cases = [("shared_like_tmp", shared_like_tmp, False),
                     ("plugin_writable_by_others", plugin_writable_by_others, False),
                     ("only_the_players", only_the_players, True)]
            if os.geteuid() == 0:
                cases += [("folder_of_another_user", folder_of_another_user, False),
                          ("plugin_of_another_user", plugin_of_another_user, False)]
            for name, shape, loaded in cases:
                check(program, planted, plugin_dir, work, name, shape, loaded)
            check_missing(program, None, plugin_dir, work, "missing", "not installed")
            check_missing(program, needing_gone, plugin_dir, work, "library_missing",
                          "libdrovana_library_gone.so: cannot open shared object file")
        except CheckFailed as failure:
            print(failure)
            for root, _, files in os.walk(work):
                for log in files:
                    if log.endswith(".log") or log.endswith(".err"):
                        with open(os.path.join(root, log), errors="replace") as text:
                            tail = text.read()[-1500:]
                        if tail:
                            print(f"--- {log}\n{tail}")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
