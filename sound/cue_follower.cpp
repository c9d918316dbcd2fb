// SPDX-License-Identifier: MIT
#include "sound/cue_follower.h"

#include "game/game_window.h"
#include "ui/application.h"

namespace sound {

// The state at construction is the first baseline, so whatever already stands on the field makes
// no sound until it changes.
CueFollower::CueFollower(ui::Application& application, const game::GameWindow& game, CueSink& sink)
    : application_(application), game_(game), sink_(sink), last_(stateOf(game.view())) {
    application_.scheduler().follow(this);
    application_.listenToInputs(this);
}

CueFollower::~CueFollower() {
    application_.stopListening(this);
    application_.scheduler().unfollow(this);
}

void CueFollower::follow(Press press, std::int64_t ms) {
    const PlayState now = stateOf(game_.view());
    const Cues cues = cuesBetween(last_, now, press);
    // Replaced only after the comparison, and even when it gave no cue, so that each change is
    // measured once.
    last_ = now;
    if (!cues.cues.empty() || !cues.silenced.empty()) {
        sink_.cuesAt(cues, ms);
    }
}

void CueFollower::tickHandled(std::int64_t ms) {
    follow(Press::None, ms);
}

bool CueFollower::keyDown(const ui::PictureBox& box, const core::KeyEvent& key, std::int64_t) {
    if (&box == &game_.picShip) {
        // Held until inputHandled, when the state shows what the key did.
        press_ = pressOf(key.keyCode);
    }
    return true;
}

void CueFollower::inputHandled() {
    follow(press_, application_.scheduler().nowMs());
    // Otherwise a later input without a ship key would reuse this one: after Left, an unmoved ship
    // would sound ShipBump.
    press_ = Press::None;
}

} // namespace sound
