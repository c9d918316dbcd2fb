// SPDX-License-Identifier: MIT
#include "state_invariants.h"

#include <cmath>

namespace {

using tests::State;

double number(const State& state, const QString& name) {
    return state.value(name).toDouble();
}

// The match is exact: a value other than "True" counts as false.
bool flag(const State& state, const QString& name) {
    return state.value(name) == "True";
}

// Cuts one character off each end, the quotes a dump puts round a text: "1" in quotes becomes 1,
// and a pair of quotes alone becomes an empty text.
QString text(const State& state, const QString& name) {
    QString value = state.value(name);
    return value.mid(1, value.size() - 2);
}

// A whole number of steps of 100 twips within [low, high].
bool onStepGrid(double value, double low, double high) {
    // The steps count from 0, not from low: with low 100, 5700 passes and 5750 does not.
    return value >= low && value <= high && std::fmod(value, 100.0) == 0.0;
}

// What every state of the game must show; the first broken rule, or an empty text.
class StateChecker {
  public:
    // Takes the states of one run in order, since the laser, bomb and score rules depend on what
    // earlier calls saw. The checks run until one finds a broken rule, and its message is
    // returned.
    QString check(const State& state, const QStringList& errors,
                  const RandomScript::Expected& expected) {
        for (const QString& error : errors) {
            if (error != "error Overflow") {
                return "an error other than the overflow: " + error;
            }
        }
        QString broken = checkCommands(state, expected);
        if (broken.isEmpty()) {
            broken = checkShipAndLaser(state);
        }
        if (broken.isEmpty()) {
            broken = checkExplosion(state);
        }
        if (broken.isEmpty()) {
            broken = checkBombs(state);
        }
        if (broken.isEmpty()) {
            broken = checkRoundsAndScore(state);
        }
        // Stored only after the score check, which would otherwise compare the state with itself.
        previous_ = state;
        return broken;
    }

  private:
    QString checkCommands(const State& state, const RandomScript::Expected& expected) const {
        if (qint64(number(state, "time")) != expected.timeMs) {
            return QString("time %1, expected %2").arg(state.value("time")).arg(expected.timeMs);
        }
        if (text(state, "mnuPause.Caption") != expected.pauseCaption) {
            return "mnuPause.Caption " + state.value("mnuPause.Caption") + ", expected " +
                   expected.pauseCaption;
        }
        if (int(number(state, "BombCount")) != expected.bombCount) {
            return QString("BombCount %1, expected %2")
                .arg(state.value("BombCount"))
                .arg(expected.bombCount);
        }
        return {};
    }

    // The ship moves in steps of 100 from 3000, 3000; a loss parks it at 7000, from where
    // it can be brought back up. The laser starts at a ship's place and climbs in steps.
    QString checkShipAndLaser(const State& state) {
        const double shipLeft = number(state, "picShip.Left");
        const double shipTop = number(state, "picShip.Top");
        if (!onStepGrid(shipLeft, 100, 5800) || !onStepGrid(shipTop, 0, 7000)) {
            return QString("ship at %1, %2").arg(shipLeft).arg(shipTop);
        }
        const double laserLeft = number(state, "imgLaser.Left");
        const double laserTop = number(state, "imgLaser.Top");
        // Stays true once the laser has been seen away from its layout place, so a later return to
        // 720, 7200 is a broken rule.
        laserFired_ = laserFired_ || laserTop != 7200 || laserLeft != 720;
        const bool atLayout = !laserFired_ && laserLeft == 720 && laserTop == 7200;
        // The laser's range is the ship's moved 500 to the right: 100 to 5800 becomes 600 to 6300.
        // The layout place needs its own case, as 720 is off the grid and 7200 is above the limit.
        if (!atLayout && (!onStepGrid(laserLeft, 600, 6300) || !onStepGrid(laserTop, 0, 7000))) {
            return QString("laser at %1, %2").arg(laserLeft).arg(laserTop);
        }
        return {};
    }

    // The explosion stands where the layout put it or where a loss found the ship, until
    // Reset parks it at 7000 keeping its Left.
    QString checkExplosion(const State& state) const {
        struct Bang {
            const char* sprite;
            double layoutLeft;
        };
        for (const Bang& bang : {Bang{"imgBang", 3360}, Bang{"imgBang2", 4800}}) {
            const QString sprite = bang.sprite;
            const double left = number(state, sprite + ".Left");
            const double top = number(state, sprite + ".Top");
            const bool atLayout = left == bang.layoutLeft && top == 6960;
            const bool atShip = onStepGrid(left, 100, 5800) && onStepGrid(top, 0, 7000);
            // The last case is a Reset before any loss: imgBang at 3360, 7000 is off the grid and
            // no longer at Top 6960. After a loss the Left is a ship's, so atShip already covers
            // the parked place.
            if (!atLayout && !atShip && !(left == bang.layoutLeft && top == 7000)) {
                return QString("%1 at %2, %3").arg(sprite).arg(left).arg(top);
            }
        }
        return {};
    }

    // Bombs fall in steps from Top 0 and never end a tick below 5700; parked at 7000; at
    // 7200 only where the layout put them. Each Left is the field last chosen for it.
    QString checkBombs(const State& state) {
        struct Bomb {
            const char* sprite;
            const char* field;
            double layoutLeft;
            double launchLeft;
        };
        const Bomb bombs[] = {{"imgBomb1", "Bomb1Left", 1440, -1},
                              {"imgBomb2", "Bomb2Left", 2040, 4578},
                              {"imgBomb3", "Bomb3Left", 2640, 976}};
        for (int i = 0; i < 3; ++i) {
            const Bomb& bomb = bombs[i];
            const QString sprite = bomb.sprite;
            const double top = number(state, sprite + ".Top");
            const double left = number(state, sprite + ".Left");
            const double field = number(state, bomb.field);
            // Kept for each bomb by itself: in a one-bomb round the others may still stand at
            // 7200.
            bombInPlay_[i] = bombInPlay_[i] || top != 7200;
            // 7000 is named apart because the falling range ends at 5700; a Top of 5800 to 6900 is
            // refused.
            const bool topOk =
                onStepGrid(top, 0, 5700) || top == 7000 || (top == 7200 && !bombInPlay_[i]);
            if (!topOk) {
                return QString("%1.Top %2").arg(sprite).arg(top);
            }
            const bool fieldOk = (field >= 0 && field < 5000) || field == bomb.launchLeft;
            // The chosen Left need not be on the grid (2086.7349, say), so it is compared with the
            // field itself. Until a choice is made the field is 0 while the sprite keeps its
            // layout Left, such as 1440.
            const bool leftOk = left == field || (left == bomb.layoutLeft && field == 0);
            if (!fieldOk || !leftOk) {
                return QString("%1.Left %2 with %3 %4")
                    .arg(sprite)
                    .arg(left)
                    .arg(bomb.field)
                    .arg(field);
            }
        }
        return {};
    }

    QString checkRoundsAndScore(const State& state) const {
        const int rounds = int(flag(state, "Timer1.Enabled")) + int(flag(state, "Timer2.Enabled")) +
                           int(flag(state, "Timer3.Enabled"));
        // No enabled tick is allowed too: no round is then running.
        if (rounds > 1) {
            return QString("%1 round ticks enabled").arg(rounds);
        }
        if (flag(state, "lblLose.Visible") != flag(state, "Timer6.Enabled")) {
            return "lblLose.Visible and Timer6.Enabled differ";
        }
        const int score = int(number(state, "Score"));
        const QString caption = text(state, "lblDisplay.Caption");
        // A score of 0 must be shown as an empty caption, not as "0".
        if (caption != (score == 0 ? QString() : QString::number(score))) {
            return QString("Score %1 shown as \"%2\"").arg(score).arg(caption);
        }
        // The first state has nothing before it to compare with. An equal score passes: after 3,
        // another 3 is fine and 2 is not.
        if (!previous_.isEmpty() && score < int(number(previous_, "Score"))) {
            return QString("Score fell to %1").arg(score);
        }
        return {};
    }

    // The last state checked, empty before the first.
    State previous_;
    bool laserFired_ = false;
    bool bombInPlay_[3] = {false, false, false};
};

} // namespace

InvariantCheck checkRun(const tests::ParsedRun& run, const RandomScript& script) {
    // One checker serves the whole run and no other, because it remembers what has already moved.
    StateChecker checker;
    // Dump, errors and expectation are matched by index, and the shorter of dumps and expectations
    // ends the loop. errorsBefore needs an entry for each dump compared.
    for (qsizetype i = 0; i < run.dumps.size() && i < script.expected().size(); ++i) {
        const QString broken =
            checker.check(run.dumps[i], run.errorsBefore[i], script.expected()[i]);
        if (!broken.isEmpty()) {
            // Stops at the first broken state; the index counts from 0.
            return {false, i, broken};
        }
    }
    return {};
}
