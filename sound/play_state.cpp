// SPDX-License-Identifier: MIT
#include "sound/play_state.h"

#include "game/constants.h"
#include "game/game_view.h"

namespace sound {

namespace {

Place placeOf(const ui::Sprite& sprite) {
    return {sprite.left(), sprite.top()};
}

} // namespace

// Copies plain values out of the view, so cuesBetween can compare an earlier state with a later
// one.
PlayState stateOf(const game::GameView& view) {
    PlayState state;
    state.ship = placeOf(view.picShip);
    // Order matters: addBombs picks voice, source and delay by index, so imgBomb3 sounds 2 * 25 =
    // 50 ms late.
    state.bombs = {placeOf(view.imgBomb1), placeOf(view.imgBomb2), placeOf(view.imgBomb3)};
    state.laser = placeOf(view.imgLaser);
    state.laserFlying = view.Timer8.enabled();
    state.bang = placeOf(view.imgBang);
    state.bangVisible = view.imgBang.visible();
    state.blinking = view.Timer6.enabled();
    state.score = view.Score;
    // Pausing is told by the menu's text alone: a caption other than UnpauseCaption counts as not
    // paused.
    state.paused = view.mnuPause.caption() == game::UnpauseCaption;
    state.cuesOn = view.SoundCues.on();
    return state;
}

} // namespace sound
