// SPDX-License-Identifier: MIT
// What the sound cues read of the game: the places and flags that tell what moved, taken
// from the game's read-only view after each tick and each input.
#pragma once

#include "core/geometry.h"
#include "core/int16.h"

#include <array>

namespace game {
struct GameView;
}

namespace sound {

using core::Twips;

struct Place {
    Twips left = 0;
    Twips top = 0;
    friend bool operator==(const Place&, const Place&) = default;
};

struct PlayState {
    Place ship;
    std::array<Place, 3> bombs; // imgBomb1 to imgBomb3
    Place laser;
    bool laserFlying = false; // Timer8
    Place bang;               // imgBang, where the last loss put the explosion
    bool bangVisible = false;
    bool blinking = false; // Timer6
    core::Int16 score = 0;
    bool paused = false; // mnuPause reads "Unpause"
    bool cuesOn = true;  // the sound cues' switch
};

PlayState stateOf(const game::GameView& view);

} // namespace sound
