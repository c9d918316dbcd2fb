// SPDX-License-Identifier: MIT
// The bomb rounds: each tick lets its bombs fall a step and sends a bomb past the respawn
// line back to the top at a random Left. Bombs 2 and 3 join late, through the one-shot
// launch timers Timer4 and Timer5.
#include "game/game_window.h"

namespace game {

namespace {

// A bomb waits while its launch timer is still pending.
bool Released(const core::Timer* hold) {
    return hold == nullptr || !hold->enabled();
}

} // namespace

// The tests run at fixed places among the moves, so each sees what the steps before it
// wrote: a bomb parked by a loss is still tested for a hit, then respawned.
void GameWindow::OneBombTick() {
    if (LossTest(imgBomb1)) {
        LossSequence(imgBomb1);
    }
    if (HitTest(imgBomb1)) {
        HitSequence(imgBomb1);
    }
    FallBomb(imgBomb1, nullptr);
    if (RespawnBomb(imgBomb1, Bomb1Left, nullptr)) {
        SelectOneBombTick();
    }
}

// Bomb 2 is tested against the ship before bomb 1 moves and against the laser after; it is
// tested even while it waits below the field for its launch.
void GameWindow::TwoBombTick() {
    if (LossTest(imgBomb1)) {
        LossSequence(imgBomb1);
    }
    if (HitTest(imgBomb1)) {
        HitSequence(imgBomb1);
    }
    if (LossTest(imgBomb2)) {
        LossSequence(imgBomb2);
    }
    FallBomb(imgBomb1, nullptr);
    RespawnBomb(imgBomb1, Bomb1Left, nullptr);
    if (HitTest(imgBomb2)) {
        HitSequence(imgBomb2);
    }
    FallBomb(imgBomb2, &Timer4);
    if (RespawnBomb(imgBomb2, Bomb2Left, &Timer4)) {
        SelectTwoBombTick();
    }
}

// The three-bomb round tests nothing: no shot scores and no bomb meets the ship. Bombs 2
// and 3 respawn even while their launch is pending, and then wait at the top edge for it.
void GameWindow::ThreeBombTick() {
    FallBomb(imgBomb1, nullptr);
    RespawnBomb(imgBomb1, Bomb1Left, nullptr);
    FallBomb(imgBomb2, &Timer4);
    RespawnBomb(imgBomb2, Bomb2Left, nullptr);
    FallBomb(imgBomb3, &Timer5);
    if (RespawnBomb(imgBomb3, Bomb3Left, nullptr)) {
        SelectThreeBombTick();
    }
}

// A launch does not ask which round is running.
void GameWindow::LaunchBomb2() {
    Bomb2Left = Bomb2LaunchLeft;
    imgBomb2.setTop(BombEntryTop);
    imgBomb2.setLeft(Bomb2Left);
    Timer4.setEnabled(false);
}

void GameWindow::LaunchBomb3() {
    Bomb3Left = Bomb3LaunchLeft;
    imgBomb3.setTop(BombEntryTop);
    imgBomb3.setLeft(Bomb3Left);
    Timer5.setEnabled(false);
}

// A parked bomb does not fall: ParkedTop lies past the fall limit.
void GameWindow::FallBomb(ui::Sprite& bomb, const core::Timer* hold) {
    const bool aboveLimit = bomb.top() < FallLimitTop;
    const bool released = Released(hold);
    if (aboveLimit && released) {
        bomb.setTop(bomb.top() + StepSize);
    }
}

// Returns whether the bomb went back to the top, so that the tick can run the Select
// procedure that follows this step.
bool GameWindow::RespawnBomb(ui::Sprite& bomb, Twips& field, const core::Timer* hold) {
    const bool pastLine = bomb.top() > RespawnTop;
    const bool released = Released(hold);
    if (!(pastLine && released)) {
        return false;
    }
    field = Twips(random_.next() * BombLeftSpan);
    bomb.setTop(BombEntryTop);
    bomb.setLeft(field);
    return true;
}

// At most one round tick runs; each Select switches to its own.
void GameWindow::SelectOneBombTick() {
    Timer1.setEnabled(true);
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
}

void GameWindow::SelectTwoBombTick() {
    Timer1.setEnabled(false);
    Timer3.setEnabled(false);
    Timer2.setEnabled(true);
}

void GameWindow::SelectThreeBombTick() {
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer3.setEnabled(true);
}

} // namespace game
