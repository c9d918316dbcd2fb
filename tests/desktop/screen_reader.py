#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# What a screen reader gets, read through the desktop's real accessibility bus (AT-SPI):
# the game window is a frame and the side windows are dialogs; every menu item is named by
# its caption and has a "click" action, which chooses it; the score label is named "Score",
# its text is the score, empty at start; a hit scored through play (menu items chosen
# through their "click", keys typed through XTest) announces the new score as a text change,
# and the text then reads the last score announced, and the game window's notification
# shows with "Score N" for each; "You Lose"'s showing reaches the bus when a bomb meets the
# ship, and the notification shows with it, and its going at Reset; while a menu list is
# open its highlighted item is focused and the ship is not, and the ship is again once
# Escape closed it; the game commands confirm themselves in notifications ("One bomb round.",
# "Paused.", "Going on.", "Reset."), as do the player's own keys S (the sound cues' switch)
# and H (the score and the state of play); the introduction is a window of its own whose
# notifications say each of its lines once, as it shows; the focused "Ok" of the about and
# difficulty windows is reported as focused, once as the about box opens from the keyboard.
#
#     dbus-run-session -- /usr/bin/python3 screen_reader.py PROGRAM
#
# Starts its own Xvfb. Waits are bounded polls, so a broken program fails the check.
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

APPEAR_S = 60
REACT_S = 20


class CheckFailed(Exception):
    pass


def require(condition, what):
    if not condition:
        raise CheckFailed(what)


def spin(seconds):
    """Lets AT-SPI deliver its events for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def poll(seconds, ready):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        spin(0.05)
        found = ready()
        if found:
            return found
    return None


def find(node, wanted):
    """The first node below `node`, depth first, for which `wanted` holds."""
    for child in node:
        if child is None:
            continue
        if wanted(child):
            return child
        found = find(child, wanted)
        if found is not None:
            return found
    return None


def named(name, role):
    return lambda node: node.name == name and node.getRole() == role


def start_xvfb(work):
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=[write], stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "xvfb.log"), "w"))
    os.close(write)
    number = b""
    end = time.monotonic() + APPEAR_S
    while not number.endswith(b"\n") and time.monotonic() < end:
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    require(number.strip().isdigit(), "Xvfb gave no display")
    return server, ":" + number.decode().strip()


class Game:
    def __init__(self, program, work):
        self.server, display = start_xvfb(work)
        self.env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.log = open(os.path.join(work, "game.log"), "w+")
        self.process = subprocess.Popen([program], env=self.env, stdout=self.log, stderr=self.log)
        self.app = poll(APPEAR_S, self.application)
        require(self.app is not None, "the program never appeared on the accessibility bus")

    def application(self):
        require(self.process.poll() is None, "the program ended at start: " + self.said())
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Drovana" and app.childCount > 0:
                return app
        return None

    def said(self):
        self.log.seek(0)
        return self.log.read()

    def choose(self, caption):
        """Chooses a menu item through its AT-SPI action, as a screen reader's user does."""
        item = find(self.app, named(caption, pyatspi.ROLE_MENU_ITEM))
        require(item is not None, "no menu item " + caption)
        action = item.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        require("click" in names, "the menu item %s offers %r, no click" % (caption, names))
        action.doAction(names.index("click"))

    def keys(self, *names):
        self.keys_to("Drovana", *names)

    def keys_to(self, title, *names):
        window = subprocess.check_output(
            ["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
            env=self.env).split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=self.env, check=True,
                       timeout=REACT_S)
        subprocess.run(["xdotool", "key", "--delay", "5", *names], env=self.env, check=True)

    def end(self):
        """Ends the program with SIGTERM; gives its exit status."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(REACT_S)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.server.terminate()
        self.server.wait()
        return self.process.returncode


CAPTIONS = ["Reset", "1 Bomb", "2 Bombs", "3 Bombs", "Pause", "Exit", "Difficulty", "Empty",
            "Introduction", "About"]


INTRODUCTION = ["The Year was 2004...", "...and this is just an introduction example",
                "of what I can do", "I will probably need something better"]


def told_in_words(game, notified, score_text):
    """The game commands and the player's own keys, each told once in words, in order."""
    score = score_text.getText(0, -1)
    before = len(notified)
    game.choose("2 Bombs")
    game.choose("Pause")
    game.keys("h")
    game.keys("s")
    game.keys("s")
    game.choose("Unpause")
    game.choose("Reset")
    game.keys("h")
    # The cues' switch turns from whatever the screen reader's presence made it.
    switched = poll(REACT_S, lambda: next(
        (told for told in notified[before:] if told.startswith("Sound cues")), None))
    back = "Sound cues off." if switched == "Sound cues on." else "Sound cues on."
    # The round plays on between the commands (between Unpause and Reset above all), so a
    # laser still in flight may score on a slow machine: such a hit is told as a score of its
    # own ("Score 4"), and H then says the score as it stands.
    hit = re.compile(r"Score (\d+)")

    def told():
        return [text for text in notified[before:] if not hit.fullmatch(text)]

    wanted = ["Two bomb round.", "Paused.", "Score %s. Two bomb round, paused.", switched, back,
              "Going on.", "Reset.", "Score %s. No round."]
    poll(REACT_S, lambda: len(told()) >= len(wanted))
    spin(0.5)
    said, expected, standing = notified[before:], [], score
    for text in said:
        if hit.fullmatch(text):
            standing = hit.fullmatch(text).group(1)
        elif len(expected) < len(wanted):
            want = wanted[len(expected)]
            expected.append(want % standing if "%s" in want else want)
    require(switched in ("Sound cues on.", "Sound cues off.") and told() == expected,
            "the commands and keys were told as %r, not %r" % (said, expected))


def about_from_the_keyboard(game):
    """About chosen by F10, Left, Down and Enter: its Ok is told focused once."""
    told = []

    def on_focused(event):
        if event.source is not None and event.source.name == "Ok" and event.detail1:
            told.append(event.source.parent.name if event.source.parent else None)

    pyatspi.Registry.registerEventListener(on_focused, "object:state-changed:focused")
    game.keys("F10", "Left", "Down", "Return")
    poll(REACT_S, lambda: told)
    spin(1.5)
    pyatspi.Registry.deregisterEventListener(on_focused, "object:state-changed:focused")
    require(len(told) == 1, "the about box's Ok was told focused %d times" % len(told))
    game.keys_to("Form1", "Return")  # Ok puts it away (the caption is the window's title)


def focused(node):
    return node is not None and node.getState().contains(pyatspi.STATE_FOCUSED)


def left_of(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x


def steer_under_a_bomb(game, frame):
    """Steers the ship to a bomb falling in view, its left edge 300 twips right of the
    ship's (the ship meets a bomb from 400 left to 1000 right of its own left edge)."""
    bomb = poll(REACT_S, lambda: find(frame, lambda n: n.name == "Bomb" and n.getState(
    ).contains(pyatspi.STATE_SHOWING)))
    require(bomb is not None, "no bomb fell")
    ship = find(frame, lambda n: n.name == "Ship")
    steps = round(((left_of(bomb) - left_of(ship)) * 15 - 300) / 100)
    if steps:
        game.keys(*["Right" if steps > 0 else "Left"] * abs(steps))


def require_focused_ok(game, title):
    dialog = poll(REACT_S, lambda: next(
        (w for w in game.app if w is not None and w.name == title), None))
    require(dialog is not None, "no window named %r" % title)
    ok = poll(REACT_S, lambda: find(dialog, lambda n: n.name == "Ok" and n.getState().contains(
        pyatspi.STATE_FOCUSED)))
    require(ok is not None, "the %r window's Ok is not reported as focused" % title)


def check(game):
    announced = []
    removed = []
    shown = []
    notified = []

    def on_text_change(event):
        if event.source is not None and event.source.name == "Score":
            announced.append(event.any_data)

    def on_text_removed(event):
        if event.source is not None and event.source.name == "Score":
            removed.append(event.any_data)

    def on_showing(event):
        if event.source is None:
            return
        if event.source.name == "You Lose":
            shown.append(event.detail1)
        if event.source.getRole() == pyatspi.ROLE_NOTIFICATION and event.detail1:
            notified.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_text_change, "object:text-changed:insert")
    pyatspi.Registry.registerEventListener(on_text_removed, "object:text-changed:delete")
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")

    frame = game.app[0]
    require(frame.getRole() == pyatspi.ROLE_FRAME and frame.name == "Drovana",
            "the game window is a %s named %r, not a frame named 'Drovana'"
            % (frame.getRoleName(), frame.name))
    score = find(frame, named("Score", pyatspi.ROLE_LABEL))
    require(score is not None, "the game window has no label named Score")
    caption = find(frame, named("Bombs Destroyed:", pyatspi.ROLE_LABEL))
    require(caption is not None and caption.queryText().getText(0, -1) == "Bombs Destroyed:",
            "the score's caption does not read 'Bombs Destroyed:' as its text")
    text = score.queryText()
    require(text.getText(0, -1) == "", "the score reads %r at start, not nothing"
            % text.getText(0, -1))
    lose = find(frame, named("You Lose", pyatspi.ROLE_LABEL))
    require(lose is not None, "the game window has no label named 'You Lose'")
    items = [n.name for n in pyatspi.findAllDescendants(
        frame, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.childCount == 0)]
    require(items == CAPTIONS, "the menu items are %r, not %r" % (items, CAPTIONS))

    # While a menu list is open its highlighted item is the focus, not the ship; closed, the
    # ship is again.
    ship = find(frame, named("Ship", pyatspi.ROLE_IMAGE))
    require(ship is not None, "the game window has no image named Ship")
    for key, item in (("F10", "Reset"), ("Right", "Difficulty"), ("Right", "Introduction")):
        game.keys(key)
        require(poll(REACT_S, lambda: focused(find(game.app, named(item, pyatspi.ROLE_MENU_ITEM)))),
                "after %s the menu item %s is not reported focused" % (key, item))
        require(not focused(ship), "the ship is reported focused while a list is open")
    game.keys("Escape")
    require(poll(REACT_S, lambda: focused(ship)), "the ship is not focused once the list closed")

    # The shot of the laser_hit script: the ship 14 steps left puts the laser within reach
    # of the first bomb; fired at once, it meets the bomb as it falls; fired again once the
    # score shows, it meets the bomb respawned above it.
    game.keys(*["Left"] * 14)
    game.choose("1 Bomb")
    game.keys("space")
    require(poll(REACT_S, lambda: text.getText(0, -1) != ""),
            "the score never changed after a shot at the first bomb")
    game.keys("space")
    require(poll(REACT_S, lambda: text.getText(0, -1) not in ("", "1")),
            "the score never changed after a second shot")
    game.choose("Pause")
    spin(0.5)  # what the last tick announced arrives
    now = text.getText(0, -1)
    require(announced, "the new score was not announced")
    require(announced[0] == "1", "the first score announced is %r, not '1'" % announced[0])
    require(announced[-1] == now,
            "the score reads %r but the last one announced is %r" % (now, announced[-1]))
    require(announced == [str(n) for n in range(1, len(announced) + 1)],
            "the scores announced are not 1, 2, ...: %r" % announced)
    # Each new score replaces the one before it, not the first one.
    require(removed == announced[:-1],
            "the scores replaced are %r for the scores %r" % (removed, announced))
    scores = [told for told in notified if told.startswith("Score ")]
    require(scores == ["Score " + score for score in announced],
            "the notifications of the score are %r for the scores %r" % (scores, announced))
    require(notified[0] == "One bomb round.", "the round's start was told as %r" % notified[:1])

    # A loss: the ship steered under the first bomb as it falls.
    game.choose("Reset")
    game.choose("Unpause")
    game.choose("1 Bomb")
    steer_under_a_bomb(game, frame)
    require(poll(REACT_S, lambda: 1 in shown), "no event told that 'You Lose' is showing")
    require(lose.getState().contains(pyatspi.STATE_SHOWING),
            "'You Lose' is not showing after the loss")
    require(poll(REACT_S, lambda: "You Lose" in notified),
            "no notification said 'You Lose': %r" % notified)
    # Reset takes it away, and a reader is told it went.
    game.choose("Reset")
    require(poll(REACT_S, lambda: shown[-1] == 0), "no event told that 'You Lose' went away")

    told_in_words(game, notified, text)
    about_from_the_keyboard(game)

    # Each side window is under the same application: the about box and the difficulty
    # window are dialogs, the slideshow a window of its own, which says each line once.
    for item, title, role in (("Introduction", "Introduction", pyatspi.ROLE_FRAME),
                              ("About", "About Drovana", pyatspi.ROLE_DIALOG),
                              ("Difficulty", "Difficulty Level", pyatspi.ROLE_DIALOG)):
        before = len(notified)
        game.choose(item)
        dialog = poll(REACT_S, lambda: next(
            (w for w in game.app if w is not None and w.name == title), None))
        require(dialog is not None, "choosing %s showed no window named %r" % (item, title))
        require(dialog.getRole() == role,
                "the window %r is a %s" % (title, dialog.getRoleName()))
        if title == "About Drovana":
            require_focused_ok(game, title)
        if title == "Introduction":
            poll(REACT_S, lambda: len(notified) >= before + len(INTRODUCTION))
            spin(1.5)  # nothing more is said: the slideshow rests on its last line
            require(notified[before:] == INTRODUCTION,
                    "the introduction said %r" % notified[before:])
    # The difficulty window opens on its text box; Tab takes the focus to its Ok.
    game.keys_to("Difficulty Level", "Tab")
    require_focused_ok(game, "Difficulty Level")


def main():
    if len(sys.argv) != 2:
        print("usage: screen_reader.py PROGRAM", file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as work:
        game = None
        try:
            game = Game(sys.argv[1], work)
            check(game)
            status = game.end()
            require(status == 0, "the program ended with status %d on SIGTERM" % status)
        except CheckFailed as failure:
            print("screen_reader:", failure)
            if game is not None:
                game.end()
                print("the program said:\n" + game.said())
            return 1
    print("a screen reader reads the windows' roles, chooses every menu item, hears the score "
          "and the loss, and finds the focused buttons")
    return 0


if __name__ == "__main__":
    sys.exit(main())
