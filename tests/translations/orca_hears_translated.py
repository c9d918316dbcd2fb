#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# What a blind German player hears: Debian's screen reader Orca, with default settings,
# listens to the real program started under a German locale (LANGUAGE=de,
# LANG=de_DE.UTF-8) in a desktop session of the test's own (tests/desktop/orca_session.py),
# and the stand-in speech server records every text Orca would speak:
#
#   the window opens          "Schiff" and the ship's German description
#   F10, Down                 the File list's items in German: "Zurücksetzen.", "1 Bombe."
#   Return                    the round confirmed: "notification Runde mit einer Bombe."
#   a round of scoring        "notification Punkte 1.", "Punkte 2."
#   a bomb meets the ship     "notification Verloren."
#   H                         "notification Punkte: 0. Runde mit einer Bombe. Verloren."
#
# Orca itself keeps its own language (its words "image", "notification" stay English); the
# game's words are the German translation's.
#
#     dbus-run-session -- /usr/bin/python3 orca_hears_translated.py PROGRAM DESKTOP_TESTS
import os
import subprocess
import sys
import tempfile

SAY_S = 15  # what Orca is waited for, at most, after a key
GAME_LOCALE = {"LANGUAGE": "de", "LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8"}
SHIP = "Schiff"
SHIP_SAYS = ("Dein Schiff. Die Pfeiltasten bewegen es, die Leertaste feuert den Laser. "
             "S schaltet die Tonsignale ein oder aus, H nennt die Punkte und den Spielstand.")


class CheckFailed(Exception):
    pass


def main():
    if len(sys.argv) != 3:
        print("usage: orca_hears_translated.py PROGRAM DESKTOP_TESTS", file=sys.stderr)
        return 2
    program, desktop_tests = sys.argv[1:]
    sys.path.insert(0, desktop_tests)
    import pyatspi
    from orca_session import OrcaSession, SessionFailed, wait_until

    with tempfile.TemporaryDirectory() as work:
        session = OrcaSession(work)
        speech = session.speech
        heard_from = 0
        game = None

        def keys(*names):
            subprocess.run(["xdotool", "key", *names], env=session.env, check=True)

        def hear(text):
            nonlocal heard_from
            found = speech.wait_for(heard_from, lambda said: said == text, SAY_S)
            if found is None:
                raise CheckFailed("Orca never said %r; it said: %r"
                                  % (text, speech.spoken()[heard_from:]))
            heard_from = found + 1

        def ship_left():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "Drovana":
                    ship = pyatspi.findDescendant(app, lambda n: n.name == SHIP)
                    if ship is not None:
                        return ship.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x
            return None

        def steer_left(steps):
            before = ship_left()
            keys(*["Left"] * steps)
            moved = -round(steps * 100 / 15)  # 100 twips a step, 15 twips a pixel
            if before is None or not wait_until(
                    SAY_S, lambda: abs(ship_left() - (before + moved)) <= 1):
                raise CheckFailed("the ship named %r was not steered" % SHIP)

        def start_game():
            return session.start([program], "game.log",
                                 env=dict(session.env, QT_QPA_PLATFORM="xcb", **GAME_LOCALE))

        try:
            session.start_display()
            session.start_accessibility_bus()
            session.start_orca()
            # The shot of the laser_hit script: 14 steps left, "1 Bomb", the space bar.
            game = start_game()
            hear(SHIP + " image.")
            hear(SHIP_SAYS)
            steer_left(14)
            keys("F10")
            hear("Zurücksetzen.")
            keys("Down")
            hear("1 Bombe.")
            keys("Return")
            hear("notification Runde mit einer Bombe.")
            hear(SHIP + " image.")
            keys("space")
            for score in (1, 2):
                hear("notification Punkte %d." % score)
                keys("space")
            game.terminate()
            game.wait(SAY_S)
            # The loss of the one_bomb_loss script, in a new game: six steps left.
            game = start_game()
            hear(SHIP_SAYS)
            steer_left(6)
            keys("F10")
            hear("Zurücksetzen.")
            keys("Down", "Return")
            hear("notification Verloren.")
            keys("h")
            hear("notification Punkte: 0. Runde mit einer Bombe. Verloren.")
            game.terminate()
            game.wait(SAY_S)
        except (CheckFailed, SessionFailed, subprocess.TimeoutExpired) as failure:
            print("orca_hears_translated:", failure)
            log = os.path.join(work, "game.log")
            if os.path.exists(log):
                print("the program said:\n" + open(log).read())
            return 1
        finally:
            session.end()
    print("Orca spoke the German menu items, round, score, loss and state of play")
    return 0


if __name__ == "__main__":
    sys.exit(main())
