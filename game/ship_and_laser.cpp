// SPDX-License-Identifier: MIT
// The player's side: the arrow keys move the ship a step at a time inside its bounds, and
// the space bar fires the one laser shot, which then climbs on Timer8 until it leaves the
// top of the field. The player's own two keys are told in players_keys.cpp.
#include "core/key_codes.h"
#include "game/game_window.h"

namespace game {

// Only the key code counts: Shift, Ctrl and Alt change nothing.
void GameWindow::ShipKeyDown(const core::KeyEvent& key) {
    switch (key.keyCode) {
    case core::KeySpace:
        FireLaser();
        break;
    case core::KeyLeft:
        MoveShipLeft();
        break;
    case core::KeyUp:
        MoveShipUp();
        break;
    case core::KeyRight:
        MoveShipRight();
        break;
    case core::KeyDown:
        MoveShipDown();
        break;
    case SoundCuesKey:
        ToggleSoundCues();
        break;
    case HowAmIDoingKey:
        SayHowThePlayGoes();
        break;
    default:
        break;
    }
}

// The bound is tested before the step and the step is never clamped, so a ship that
// starts off the grid of steps can end a little past its bound.
void GameWindow::MoveShipRight() {
    if (picShip.left() < ShipRightBound) {
        picShip.setLeft(picShip.left() + StepSize);
    }
}

void GameWindow::MoveShipLeft() {
    if (picShip.left() > ShipLeftBound) {
        picShip.setLeft(picShip.left() - StepSize);
    }
}

void GameWindow::MoveShipDown() {
    if (picShip.top() < ShipLowerBound) {
        picShip.setTop(picShip.top() + StepSize);
    }
}

// Also brings a parked ship back up from below the field.
void GameWindow::MoveShipUp() {
    if (picShip.top() > ShipUpperBound) {
        picShip.setTop(picShip.top() - StepSize);
    }
}

// There is only one shot: firing again takes the laser back to the ship.
void GameWindow::FireLaser() {
    imgLaser.setLeft(picShip.left() + LaserOffset);
    imgLaser.setTop(picShip.top());
    Timer8.setEnabled(true);
}

void GameWindow::LaserTick() {
    imgLaser.setTop(imgLaser.top() - StepSize);
    if (imgLaser.top() < LaserTopLimit) {
        imgLaser.setTop(ParkedTop);
        Timer8.setEnabled(false);
    }
    // The laser's own test against imgBomb1: only an exact meeting of the laser's top with
    // the bomb's bottom edge counts, wherever the two lie across, and it scores nothing.
    if (Twips(imgBomb1.top() + BombHeight) == imgLaser.top()) {
        imgBomb1.setTop(ParkedTop);
    }
}

} // namespace game
