#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Where the program loads its sound plugin from. A copy of the program unpacked in a folder
# of its own, PLACE/x/drovana, would find a plugin at PLACE/lib/<architecture>/drovana/ beside
# it: one planted there by another user (in PLACE shared with others as /tmp is, a folder on
# the way or the plugin itself someone else's, PLACE or the plugin writable by others) never
# runs, and the game says why it plays no cues; one that only the player could have put there
# is loaded, in a PLACE shared as /tmp is too.
# With no plugin at all, the game plays silent and says so; with a plugin whose library is
# missing, as the real one's is on a system without PulseAudio's client library (libpulse0,
# which the package only recommends), too, and once only, however often the reader starts.
# The planted plugin's constructor leaves a trace when it runs.
#
# The places are made under WORK, which must itself be in folders only the player may change
# (the build folder).
#
#     dbus-run-session -- plugin_place.py PROGRAM PLANTED_PLUGIN PLUGIN_NEEDING_GONE_LIBRARY
#                                         PLUGIN_DIR WORK CASE
#
# CASE is a place of PLACES, "missing" or "library_missing"; each runs on a session bus of
# its own.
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


def run(desktop, program, trace, while_running=None):
    """The game started with a screen reader running, until it has said why it plays no
    cues or its plugin ran, then `while_running(game)`, then ended. What it said on
    standard error."""
    desktop.env["DROVANA_PLANTED_TRACE"] = trace
    desktop.screen_reader(True)
    game = Game(desktop, program, "menu 1 Bomb\nwait 60000\nmenu Exit\n")
    try:
        poll(lambda: NOTE in said(game) or os.path.exists(trace), "the plugin loaded or refused")
        if while_running:
            while_running(game)
    finally:
        game.process.terminate()
        game.finish()
    return said(game)


def said(game):
    with open(game.stderr, errors="replace") as err:
        return err.read()


def traces(trace):
    if not os.path.exists(trace):
        return 0
    with open(trace) as lines:
        return len(lines.readlines())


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
    """As a planted plugin is met: PLACE shared as /tmp is, and PLACE/lib another user's."""
    os.chmod(place, 0o1777)
    for folder, _, files in os.walk(os.path.join(place, "lib")):
        for name in [folder] + [os.path.join(folder, file) for file in files]:
            os.chown(name, NOBODY, NOBODY)


def writable_by_all(place, plugin):
    """PLACE writable by all without the sticky bit: anyone may rename what is in it."""
    os.chmod(place, 0o777)


def shared_like_tmp_and_ours(place, plugin):
    """PLACE shared as /tmp is, and all in it the player's own: no one else can change it."""
    os.chmod(place, 0o1777)


def folder_of_another_user(place, plugin):
    os.chown(os.path.join(place, "lib"), NOBODY, NOBODY)


def plugin_of_another_user(place, plugin):
    os.chown(plugin, NOBODY, NOBODY)


def plugin_writable_by_others(place, plugin):
    os.chmod(plugin, 0o666)


def only_the_players(place, plugin):
    pass


def check_missing(program, plugin_dir, work):
    place = os.path.join(work, "missing")
    os.mkdir(place, 0o700)
    unpack(program, None, plugin_dir, place, plant=False)
    desktop = Desktop(os.path.join(work, "missing.desktop"), sound_server=False)
    try:
        said = run(desktop, os.path.join(place, "x", "drovana"),
                   os.path.join(work, "missing.trace"))
    finally:
        desktop.end()
    notes = [line for line in said.splitlines() if NOTE in line]
    require(len(notes) == 1 and "not installed" in notes[0],
            f"missing: the game did not say that it plays no cues: {said!r}")
    print(f"missing: {notes[0]}")


def check_library_missing(program, planted, needing_gone, plugin_dir, work):
    """A plugin whose library is missing: one note, however often the reader starts again.
    Between the starts the planted plugin stands in its place for a while, so that its
    trace shows the game has come that far. (A game slow to follow the reader may load the
    stand-in at a start meant for the missing library: the note is then not tested there,
    but nothing fails that should not.)"""
    place = os.path.join(work, "library_missing")
    os.mkdir(place, 0o700)
    plugin = unpack(program, needing_gone, plugin_dir, place, plant=True)
    trace = os.path.join(work, "library_missing.trace")

    def put(source):
        shutil.copy(source, plugin + ".new")
        os.rename(plugin + ".new", plugin)

    def restart_reader():
        desktop.screen_reader(False)
        desktop.screen_reader(True)

    def starts_again(game):
        for loaded in (1, 2):
            put(planted)
            restart_reader()
            poll(lambda: traces(trace) >= loaded, f"the stand-in plugin's trace {loaded}")
            put(needing_gone)
            restart_reader()
        put(planted)
        restart_reader()
        poll(lambda: traces(trace) >= 3, "the stand-in plugin's last trace")

    desktop = Desktop(os.path.join(work, "library_missing.desktop"), sound_server=False)
    try:
        said = run(desktop, os.path.join(place, "x", "drovana"), trace, starts_again)
    finally:
        desktop.end()
    notes = [line for line in said.splitlines() if NOTE in line]
    require(len(notes) == 1 and "libdrovana_library_gone.so: cannot open shared object file"
            in notes[0], f"library_missing: the game did not say once that it plays no cues: "
            f"{said!r}")
    print(f"library_missing: {notes[0]}")


# The places a plugin may be planted in: whether the game loads it, and whether the case
# needs the superuser (to make files of another user).
PLACES = {
    "writable_by_all": (writable_by_all, False, False),
    "plugin_writable_by_others": (plugin_writable_by_others, False, False),
    "only_the_players": (only_the_players, True, False),
    "shared_like_tmp_and_ours": (shared_like_tmp_and_ours, True, False),
    "shared_like_tmp": (shared_like_tmp, False, True),
    "folder_of_another_user": (folder_of_another_user, False, True),
    "plugin_of_another_user": (plugin_of_another_user, False, True),
}


def main():
    program, planted, needing_gone, plugin_dir, under, name = sys.argv[1:7]
    os.makedirs(under, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=under) as work:
        os.chmod(work, 0o755)  # the user nobody reaches the folders it is given
        try:
            if name == "missing":
                check_missing(program, plugin_dir, work)
            elif name == "library_missing":
                check_library_missing(program, planted, needing_gone, plugin_dir, work)
            else:
                shape, loaded, superuser = PLACES[name]
                if superuser and os.geteuid() != 0:
                    print(f"{name}: needs the superuser, to make files of another user")
                    return 0
                check(program, planted, plugin_dir, work, name, shape, loaded)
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
