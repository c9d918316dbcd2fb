// SPDX-License-Identifier: MIT
// The game's fixed numbers, all in twips unless they say otherwise.
#pragma once

#include "core/geometry.h"

namespace game {

using core::Twips;

// Sprites and moves.
constexpr Twips ParkedTop = 7000; // below the visible client area (6870 high): out of view
constexpr Twips StepSize = 100;   // one step of the ship, a falling bomb, the climbing laser

// The ship's bounds, each tested strictly before the step and never clamped.
constexpr Twips ShipRightBound = 5800; // moves right only while Left < 5800
constexpr Twips ShipLeftBound = 100;   // moves left only while Left > 100
constexpr Twips ShipLowerBound = 5910; // moves down only while Top < 5910
constexpr Twips ShipUpperBound = 0;    // moves up only while Top > 0
constexpr Twips ShipStartLeft = 3000;
constexpr Twips ShipStartTop = 3000;

// The laser.
constexpr Twips LaserOffset = 500; // the laser's Left is the ship's Left plus this
constexpr Twips LaserTopLimit = 0; // a laser whose Top is below this is parked
constexpr Twips BombHeight = 810;  // imgBomb1's bottom edge in the laser's own test

// The box tests: fixed reaches, not the sprites' sizes.
constexpr Twips ReachAbove = 810;      // bomb.Top + 810 > target.Top
constexpr Twips ReachLeft = 400;       // target.Left - 400 < bomb.Left
constexpr Twips ShipReachRight = 1000; // ship.Left + 1000 > bomb.Left
constexpr Twips LaserReachRight = 400; // laser.Left + 400 > bomb.Left
constexpr Twips ReachBelow = 975;      // target.Top + 975 > bomb.Top

// The bomb rounds.
constexpr Twips FallLimitTop = 5910;    // a bomb falls only while its Top is below this
constexpr Twips RespawnTop = 5710;      // a bomb whose Top is above this goes back to the top
constexpr Twips BombLeftSpan = 5000;    // a respawned bomb's Left is r x 5000, 0 <= r < 1
constexpr Twips Bomb2LaunchLeft = 4578; // where LaunchBomb2 places imgBomb2
constexpr Twips Bomb3LaunchLeft = 976;  // where LaunchBomb3 places imgBomb3
constexpr Twips BombEntryTop = 0;       // the top edge, where a bomb comes into the field

// mnuPause's caption is the pause state itself.
constexpr char PauseCaption[] = "Pause";     // while the game runs
constexpr char UnpauseCaption[] = "Unpause"; // while it is paused

// The player's own keys on the ship, beside the arrows and the space bar: plain letters,
// which no menu and no screen reader's command takes (Orca's own keys go with Insert or
// Caps Lock).
constexpr int SoundCuesKey = 'S';   // turns the sound cues on or off
constexpr int HowAmIDoingKey = 'H'; // says the score and the state of play

// The generator's one seed.
constexpr unsigned RandomSeed = 5800;

// Timer intervals in milliseconds.
constexpr int RoundTickMs = 75; // Timer1, Timer2, Timer3
constexpr int Launch2Ms = 1200; // Timer4
constexpr int Launch3Ms = 777;  // Timer5
constexpr int BlinkMs = 100;    // Timer6
constexpr int LaserTickMs = 50; // Timer8

} // namespace game
