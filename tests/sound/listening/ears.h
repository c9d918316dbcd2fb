// SPDX-License-Identifier: MIT
// What a listener makes of the game's sound, one piece of the script tool's `sound` at a
// time: the blip of a falling bomb (where it is between the ears, and how high from its
// pitch), the chime of a hit, the rumble of a loss. It knows the cues as a player learns
// them, and nothing of the game's state.
#pragma once

#include <string>
#include <vector>

namespace listening {

struct Piece {
    std::vector<float> left, right; // full scale is 1
    std::size_t frames() const { return left.size(); }
};

// A WAV written by `sound`; throws std::runtime_error for anything else.
Piece readWav(const std::string& path);

struct Blip {
    bool heard = false;
    float pan = 0; // -1 left .. +1 right
    float top = 0; // the height the pitch tells, in twips from the top edge
};

// The blip in the first 20 ms of the piece, if a bomb's blip is there.
Blip hearBlip(const Piece& piece);

// The chime of a hit sounds in the piece.
bool hearsChime(const Piece& piece);

// The rumble of a loss sounds in the piece: broad noise no other cue has.
bool hearsRumble(const Piece& piece);

} // namespace listening
