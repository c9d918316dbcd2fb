#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# What a blind player hears: Debian's screen reader Orca, with default settings, listens to
# the real program in a desktop session of the test's own (Xvfb, openbox, the accessibility
# bus), and a stand-in speech server records every text Orca would speak. The game is
# driven by keys alone, as such a player drives it, and each step waits for what Orca says:
#
#   the window opens          "Drovana frame." with the field's and the ship's descriptions
#   F10, Down five times      "Reset." and each item down to "Exit."
#   Right, Right              "Difficulty.", then "Introduction.", and never the ship between
#   Escape                    the ship has the keys again: "Ship image." and how to steer it
#   a round of scoring        each new score, 1, 2, 3 ..., in order, none left out
#   a bomb meets the ship     "You Lose"
#   About, Difficulty, Tab    their captions, texts and buttons; a digit typed is echoed
#   the introduction          each of its lines as it shows, once
#   1 Bomb, H, S, S           "One bomb round.", the score and the round, the cues' switch
#
# Orca is started as from a terminal, the desktop's screen reader setting off, in each order
# a player meets: the game first, then Orca, which speaks the menus; Orca ended mid-round and
# started again; Orca first, then the game (the games above). A sound server's null sink
# is recorded all along: the round's blips are heard while Orca runs and none from 2 s after
# it ended; the server restarted mid-round, the blips are heard again.
#
#     /usr/bin/python3 orca_hears.py PROGRAM
#
# It runs itself again inside a session bus of its own (dbus-run-session), started with the
# test's private home and settings.
#
# Orca is Debian's, run without its launcher's refusal to start beside another Orca of the
# same user (see orca_session.py); CTest's lock named orca still runs one at a time.
import os
import subprocess
import sys
import tempfile

import pyatspi

from orca_session import OrcaSession, SessionFailed, private_folders, wait_until
from sound_server import BYTES_PER_SECOND, SoundFailed

SAY_S = 15  # what Orca is waited for, at most, after a key
CUE_S = 30  # a blip is waited for, at most (a new server's null sink is mute for its first 2 s)
# What Orca says of the ship after its name: how to play, the player's own keys among it.
SHIP = ("Your ship. The arrow keys move it; the space bar fires the laser. S turns the sound "
        "cues on or off; H tells the score and the state of play.")


class CheckFailed(Exception):
    pass


class Player:
    """Presses keys as a player does and follows what Orca says after each of them."""

    def __init__(self, session, program):
        self.session = session
        self.speech = session.speech
        self.heard_from = 0  # what was said before the current step is not looked at again
        self.program = program
        self.game = None
        self.games = 0

    def start_game(self):
        self.games += 1
        self.game = self.session.start([self.program], "game%d.log" % self.games,
                                       env=dict(self.session.env, QT_QPA_PLATFORM="xcb"))

    def wait_shown(self):
        """Waits until the game's window is on the screen (no reader to say so)."""
        if not wait_until(SAY_S, lambda: subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(self.game.pid)],
                env=self.session.env, capture_output=True).stdout.strip()):
            raise CheckFailed("the game's window never showed")

    def end_game(self, how):
        """Ends the game by Ctrl+Q, as the player does, or by SIGTERM, as the desktop does
        (the introduction window holds the keys); its status must be 0."""
        if how == "ctrl+q":
            self.keys("ctrl+q")
        else:
            self.game.terminate()
        try:
            status = self.game.wait(SAY_S)
        except subprocess.TimeoutExpired:
            raise CheckFailed("the game did not end at %s" % how)
        if status != 0:
            raise CheckFailed("the game ended with status %d at %s" % (status, how))

    def keys(self, *names):
        subprocess.run(["xdotool", "key", *names], env=self.session.env, check=True)

    def ship_left(self):
        """Where the ship is on the screen, in pixels, as the accessibility bus tells it."""
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Drovana":
                ship = pyatspi.findDescendant(app, lambda n: n.name == "Ship")
                if ship is not None:
                    return ship.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x
        return None

    def steer(self, key, steps):
        """Steers the ship and waits until it has moved: the keys pass through the screen
        reader before they reach the game, and may come late."""
        before = self.ship_left()
        self.keys(*[key] * steps)
        # 100 twips a step, 15 twips a pixel.
        moved = round(steps * 100 / 15) * (-1 if key == "Left" else 1)
        if before is None or not wait_until(SAY_S, lambda: abs(
                self.ship_left() - (before + moved)) <= 1):
            raise CheckFailed("the ship was not steered %d steps %s" % (steps, key))

    def hear(self, wanted, what):
        """Waits for the first text from here on for which `wanted` holds; gives it."""
        found = self.speech.wait_for(self.heard_from, wanted, SAY_S)
        if found is None:
            if self.game.poll() is not None:
                raise CheckFailed("the program ended (status %d) while waiting for %s"
                                  % (self.game.returncode, what))
            raise CheckFailed("Orca never said %s; it said, from the step on: %r"
                              % (what, self.speech.spoken()[self.heard_from:]))
        text = self.speech.spoken()[found]
        self.heard_from = found + 1
        return text

    def hear_exactly(self, text):
        return self.hear(lambda said: said == text, repr(text))

    def since(self, start):
        return self.speech.spoken()[start:self.heard_from]

    def press_and_hear(self, key, text):
        self.keys(key)
        return self.hear_exactly(text)


def window_opens(player, report):
    start = player.heard_from
    player.hear_exactly("Drovana frame.")
    player.hear_exactly("Ship image.")
    player.hear_exactly(SHIP)
    report("the window opens", player.since(start))


def steps(player, report):
    window_opens(player, report)

    # F10, then Down five times: every item of the File list.
    start = player.heard_from
    player.press_and_hear("F10", "Reset.")
    for item in ("1 Bomb.", "2 Bombs.", "3 Bombs.", "Pause.", "Exit."):
        player.press_and_hear("Down", item)
    report("F10, then Down five times", player.since(start))

    # Right twice: the neighbouring lists' first items, and never the ship while a list is open.
    for item in ("Difficulty.", "Introduction."):
        start = player.heard_from
        player.press_and_hear("Right", item)
        said = player.since(start)
        if any("Ship" in text for text in said):
            raise CheckFailed("the ship was reported while a list was open: %r" % said)
        report("Right, to the list of " + item, said)

    # Escape: the list closes and the ship has the keys again.
    start = player.heard_from
    player.press_and_hear("Escape", "Ship image.")
    player.hear_exactly(SHIP)
    report("Escape", player.since(start))

    score(player, report)


def score(player, report):
    """The shot of the laser_hit script: the ship 14 steps left, "1 Bomb", the space bar once
    the ship has the keys again; the laser then rests and fires again each time the score
    was heard, and meets the bomb respawned above it."""
    start = player.heard_from
    player.steer("Left", 14)
    player.press_and_hear("F10", "Reset.")
    player.press_and_hear("Down", "1 Bomb.")
    player.keys("Return")
    player.hear_exactly("notification One bomb round.")
    player.hear_exactly("Ship image.")  # the keys are the ship's again
    player.session.sound.wait_heard(CUE_S)  # the round's blips, Orca started first
    player.keys("space")
    for score in (1, 2, 3):
        player.hear_exactly("notification Score %d." % score)
        player.keys("space")
    said = [text for text in player.since(start) if text.startswith("notification Score")]
    if said != ["notification Score %d." % score for score in (1, 2, 3)]:
        raise CheckFailed("the scores said are %r" % said)
    report("a laser scores", said)
    # The player's own keys: how the play goes (the laser may have scored once more), and
    # the cues' switch, turned and turned back.
    start = player.heard_from
    player.keys("h")
    player.hear(lambda text: text.startswith("notification Score ") and text.endswith(
        ". One bomb round."), "the score and the round")
    player.keys("s")
    first = player.hear(lambda text: text in (
        "notification Sound cues on.", "notification Sound cues off."), "the cues' switch")
    player.keys("s")
    player.hear_exactly("notification Sound cues %s." % ("off" if first.endswith("on.") else "on"))
    report("H, S, S", player.since(start))


def lose(player, report):
    """The loss of the one_bomb_loss script, in a new game: the ship six steps left meets
    the first bomb."""
    start = player.heard_from
    player.steer("Left", 6)
    player.press_and_hear("F10", "Reset.")
    player.press_and_hear("Down", "1 Bomb.")
    player.keys("Return")
    player.hear_exactly("notification You Lose.")
    report("a bomb reaches the ship", [t for t in player.since(start) if "You Lose" in t])


def side_windows(player, report):
    start = player.heard_from
    player.press_and_hear("F10", "Reset.")
    player.press_and_hear("Left", "Introduction.")
    player.press_and_hear("Down", "About.")
    player.keys("Return")
    player.hear(lambda text: "About Drovana" in text, "the about box's caption")
    player.hear(lambda text: text.startswith("Ok"), "the about box's Ok")
    report("About opens", player.since(start))
    player.keys("Return")
    player.hear_exactly("Ship image.")

    start = player.heard_from
    player.press_and_hear("F10", "Reset.")
    player.press_and_hear("Right", "Difficulty.")
    player.keys("Return")
    player.hear(lambda text: "Difficulty Level" in text, "the difficulty window's caption")
    player.hear(lambda text: "Difficulty level" in text, "the difficulty window's text box")
    report("Difficulty opens", player.since(start))
    start = player.heard_from
    player.keys("Tab")
    player.hear(lambda text: text.startswith("Ok"), "the difficulty window's Ok")
    report("Tab", player.since(start))
    start = player.heard_from
    player.keys("shift+Tab")
    player.hear(lambda text: "Difficulty level" in text, "the text box again")
    player.press_and_hear("3", "3")
    report("typing", player.since(start))
    player.keys("Tab", "Return")
    player.hear_exactly("Ship image.")

    start = player.heard_from
    player.press_and_hear("F10", "Reset.")
    player.press_and_hear("Left", "Introduction.")
    player.keys("Return")
    # Orca reads the three dots out ("dot dot dot").
    player.hear(lambda text: "The Year was 2004" in text, "the introduction's first line")
    for line in ("...and this is just an introduction example", "of what I can do",
                 "I will probably need something better"):
        player.hear_exactly("notification %s." % line)
    said = player.since(start)
    report("the introduction", said)
    for line in ("The Year was 2004", "...and this is just", "of what I can do", "I will probably"):
        if sum(line in text for text in said) != 1:
            raise CheckFailed("the introduction's line %r was not said once: %r" % (line, said))


def orca_comes_later(player, report):
    """The game first, then Orca, on a session that never ran Orca (which leaves IsEnabled
    on when it ends); Orca ended mid-round and started again; the sound server restarted
    mid-round."""
    session = player.session
    player.start_game()
    player.wait_shown()
    session.start_orca()
    player.heard_from = len(session.speech.spoken())
    start = player.heard_from
    player.press_and_hear("F10", "Reset.")
    player.press_and_hear("Down", "1 Bomb.")
    player.press_and_hear("Down", "2 Bombs.")
    player.keys("Return")
    player.hear_exactly("Ship image.")
    report("the game first, then Orca: F10, Down, Down, Enter", player.since(start))
    session.sound.wait_heard(CUE_S)
    report("the game first, then Orca: the round's blips heard", [])

    session.end_orca()
    ended = session.sound.recorded()
    session.sound.wait_recorded(2)
    quiet = session.sound.wait_recorded(1)
    if session.sound.loud(*quiet):
        last = session.sound.last_loud(ended, session.sound.recorded())
        raise CheckFailed("blips were heard 2 s after Orca ended, the last %.2f s after it"
                          % ((last - ended) / BYTES_PER_SECOND))
    report("Orca ended mid-round: no blip from 2 s on", [])
    session.start_orca()
    session.sound.wait_heard(CUE_S)
    player.heard_from = len(session.speech.spoken())
    start = player.heard_from
    player.press_and_hear("F10", "Reset.")
    player.press_and_hear("Escape", "Ship image.")
    report("Orca started again: the blips heard, F10, Escape", player.since(start))

    session.sound.restart()
    session.sound.wait_heard(CUE_S)
    report("the sound server restarted mid-round: the blips heard again", [])


def in_own_session(program):
    """Runs this test again inside a session bus of its own, started with the private home
    and settings in its environment."""
    # ORCA_HEARS_KEEP=FOLDER keeps the session's logs (Orca's debug log among them) there.
    keep = os.environ.get("ORCA_HEARS_KEEP")
    with tempfile.TemporaryDirectory() as scratch:
        work = keep or scratch
        env = dict(os.environ, ORCA_HEARS_WORK=work, **private_folders(work))
        return subprocess.run(["dbus-run-session", "--", sys.executable,
                               os.path.abspath(__file__), program], env=env).returncode


def main():
    if len(sys.argv) != 2:
        print("usage: orca_hears.py PROGRAM", file=sys.stderr)
        return 2
    work = os.environ.get("ORCA_HEARS_WORK")
    if not work:
        return in_own_session(sys.argv[1])
    heard = []
    session = OrcaSession(work)
    try:
        player = Player(session, sys.argv[1])
        report = lambda step, said: heard.append((step, said))
        session.start_display()
        session.sound.start()
        session.start_accessibility_bus()
        orca_comes_later(player, report)
        player.end_game("SIGTERM")
        # Orca runs: the next game: the menus by the keyboard, and a score; a new one for the loss,
        # whose bomb falls where the seed puts it in a game that drew nothing before.
        player.start_game()
        steps(player, report)
        player.end_game("ctrl+q")
        player.start_game()
        window_opens(player, report)
        lose(player, report)
        side_windows(player, report)
        player.end_game("SIGTERM")
    except (CheckFailed, SessionFailed, SoundFailed) as failure:
        print("orca_hears:", failure)
        for step, said in heard:
            print("  %s: %r" % (step, said))
        print("Orca's last words: %r" % session.speech.spoken()[-20:])
        for name in ("game1.log", "game2.log", "game3.log"):
            log = os.path.join(work, name)
            if os.path.exists(log):
                print("the program said (%s):\n%s" % (name, open(log).read()))
        return 1
    finally:
        session.end()
    print("Orca said, step by step:")
    for step, said in heard:
        print("  %s: %s" % (step, " / ".join(said)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
