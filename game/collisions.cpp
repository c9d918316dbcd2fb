// SPDX-License-Identifier: MIT
// The box tests the round ticks run on their bombs, and what follows them: a bomb on the
// ship loses (the message, the blinking explosion, the ship taken off the field), a bomb on
// the laser scores.
#include "game/game_window.h"

#include <string>

namespace game {

namespace {

// Whether the bomb's top-left corner lies strictly inside the box that reaches from 810
// above to 975 below the target's Top and from 400 left to reachRight right of its Left.
// The reaches are the game's fixed numbers, not the sprites' sizes. Parked sprites are not
// skipped: a bomb and a laser both at rest below the field can still meet.
bool Meets(const ui::Sprite& bomb, const ui::Sprite& target, Twips reachRight) {
    const bool belowTop = Twips(bomb.top() + ReachAbove) > target.top();
    const bool rightOfLeft = Twips(target.left() - ReachLeft) < bomb.left();
    const bool leftOfRight = Twips(target.left() + reachRight) > bomb.left();
    const bool aboveBottom = Twips(target.top() + ReachBelow) > bomb.top();
    return belowTop && rightOfLeft && leftOfRight && aboveBottom;
}

} // namespace

bool GameWindow::LossTest(const ui::Sprite& bomb) const {
    return Meets(bomb, picShip, ShipReachRight);
}

bool GameWindow::HitTest(const ui::Sprite& bomb) const {
    return Meets(bomb, imgLaser, LaserReachRight);
}

// A loss does not end the round: the bomb parked here is respawned later in the same tick,
// and in the one-bomb round that respawn switches Timer1 on again. In the two-bomb round
// Timer1 is off already, so its round goes on.
void GameWindow::LossSequence(ui::Sprite& bomb) {
    lblLose.setVisible(true);
    Timer6.setEnabled(true);
    imgBang.setTop(picShip.top());
    imgBang2.setTop(picShip.top());
    imgBang.setLeft(picShip.left());
    imgBang2.setLeft(picShip.left());
    picShip.setTop(ParkedTop);
    Timer1.setEnabled(false);
    bomb.setTop(ParkedTop);
}

// What the player reads when the score would pass what it can hold.
constexpr const char* ScoreOverflowWords =
    "Overflow: the score cannot count past 32767. It stays at 32767, and play goes on.";

// At 32767 the increment raises "Overflow": the bomb and the laser are parked already, the
// caption keeps the last score, and the rest of the tick does not run.
void GameWindow::HitSequence(ui::Sprite& bomb) {
    bomb.setTop(ParkedTop);
    Timer8.setEnabled(false);
    imgLaser.setTop(ParkedTop);
    Score = Score.plusOne(ScoreOverflowWords);
    lblDisplay.setCaption(std::to_string(int(Score)));
}

// imgBang covers imgBang2 at the same corner, so hiding and showing it shows the two
// pictures in turn.
void GameWindow::BlinkExplosion() {
    imgBang.setVisible(!imgBang.visible());
}

} // namespace game
