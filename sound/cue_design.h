// SPDX-License-Identifier: MIT
// The sound cues, designed for a player who cannot see the field. Every cue is read from a
// change of the game's state between two moments (before and after one tick or input), so
// the cues follow the rules' own ticks and change nothing in play.
//
//   A falling bomb   a 20 ms blip on each of its fall steps, and when it comes in at the top.
//                    Its pan is its place across the field relative to the ship's laser:
//                    dead centre exactly while a shot would meet it, and from there a clear
//                    jump to the side it lies on, further out the further it is. Its pitch
//                    is its height: high at the top, two octaves lower at the bottom. Each
//                    bomb of a round has its own timbre and its own third of the 75 ms tick
//                    (bomb 1 on the tick, bomb 2 25 ms later, bomb 3 50 ms later), so that
//                    two or three bombs are heard one after the other, never on top of each
//                    other.
//   The ship         a tick on each step, panned by its place across the field and pitched
//                    by its height; a low thud when an arrow key meets a bound.
//   The laser        a zap when fired, a faint tick for each step of its climb.
//   A hit            a bright chime.      A loss      a long falling rumble.
//   The explosion    a faint crackle each time it shows while it blinks in view.
//   Pause, Reset     what they stop falls silent at once: the bombs and the laser on Pause,
//                    the bombs and the explosion on Reset (the laser flies on there).
//   The switch       turned off by the player, everything falls silent at once and nothing
//                    plays until it is turned on again.
#pragma once

#include "sound/cue.h"
#include "sound/play_state.h"

#include <vector>

namespace sound {

// The key that reached the ship in the input between the two states, if any.
enum class Press { None, Left, Up, Right, Down, Space, Other };

struct Cues {
    std::vector<Source> silenced; // what falls silent, before the new cues play
    std::vector<Cue> cues;
};

Cues cuesBetween(const PlayState& before, const PlayState& after, Press press);

// The press of a key code (a virtual-key code) that reached the ship.
Press pressOf(int keyCode);

// Where a bomb at `bombLeft` sounds for a ship at `shipLeft`: 0 exactly while a shot would
// meet it, else from +-0.3 on to +-1 (right positive).
float panForBomb(Twips bombLeft, Twips shipLeft);

// The pitch of a bomb whose Top is `top`: 1100 Hz at the top edge, 275 Hz at Top 5700.
float hertzForHeight(Twips top);

} // namespace sound
