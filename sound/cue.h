// SPDX-License-Identifier: MIT
// A sound cue: one short sound of the game, with the voice it is played in, where it stands
// between the ears and how high it sounds. The cue design (cue_design.h) makes them from the
// game's state; the synthesiser (synthesiser.h) turns them into samples.
#pragma once

#include <cstdint>

namespace sound {

// Each kind of sound has a voice of its own; each bomb of a round its own timbre.
enum class Voice : std::uint8_t {
    Bomb1,       // a soft sine blip
    Bomb2,       // a reedy square blip
    Bomb3,       // a fluttering blip
    ShipStep,    // a short high tick
    ShipBump,    // a low thud: the ship stands at a bound
    LaserShot,   // a falling zap
    LaserFlight, // a faint tick per step of the climbing laser
    Hit,         // a bright two-note chime
    Loss,        // a long falling rumble
    Blink,       // a faint crackle as the explosion shows
};

// What a sound belongs to, so that it can be silenced when that thing stops.
enum class Source : std::uint8_t { Bomb1, Bomb2, Bomb3, Ship, Laser, Score, Explosion };

struct Cue {
    Voice voice = Voice::Bomb1;
    Source source = Source::Bomb1;
    int delayMs = 0; // after the moment of the tick or input that made it
    float pan = 0;   // -1 left, 0 centre, +1 right
    float hertz = 0; // the pitch, for the voices that have one
};

// Every cue's sound lasts this long, in milliseconds.
int lengthMsOf(Voice voice);

} // namespace sound
