// SPDX-License-Identifier: MIT
#include "sound/cue_design.h"

#include "core/key_codes.h"
#include "game/constants.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

using game::ParkedTop;
using game::StepSize;

constexpr Twips FieldWidth = 6855;       // the play field's square
constexpr Twips VisibleBottom = 6870;    // the client area's bottom edge
constexpr Twips LowestFallTop = 5700;    // a falling bomb ends no tick lower than this
constexpr Twips ShipHalfWidth = 510;     // the ship's centre from its Left
constexpr float SidePan = 0.3f;          // a bomb just out of the laser's reach
constexpr Twips FullSideDistance = 4600; // from the edge of the reach to the full side
constexpr int BombSlotMs = 25;           // each bomb's third of the round's tick
constexpr float HighestBombHertz = 1100;
constexpr float OctavesOfFall = 2;

bool inView(const Place& place) {
    return place.top < VisibleBottom;
}

// Across the whole field: -1 at its left edge, +1 at its right edge.
float panAcrossField(Twips centre) {
    return std::clamp(2 * centre / FieldWidth - 1, -1.0f, 1.0f);
}

// The ship's tick: 3000 Hz at the top of the field, 1800 Hz at the bottom.
float hertzForShip(Twips top) {
    return 3000.0f * std::pow(0.6f, std::clamp(top / 6000.0f, 0.0f, 1.2f));
}

// The laser's tick rises as it climbs: 3000 Hz low, 5000 Hz at the top.
float hertzForLaser(Twips top) {
    return 5000.0f - 2000.0f * std::clamp(top / 6000.0f, 0.0f, 1.0f);
}

Cue cue(Voice voice, Source source, float pan, float hertz = 0, int delayMs = 0) {
    return {voice, source, delayMs, pan, hertz};
}

constexpr Voice BombVoices[] = {Voice::Bomb1, Voice::Bomb2, Voice::Bomb3};
constexpr Source BombSources[] = {Source::Bomb1, Source::Bomb2, Source::Bomb3};

void addBombs(const PlayState& before, const PlayState& after, Cues& out) {
    for (std::size_t bomb = 0; bomb < after.bombs.size(); ++bomb) {
        const Place& now = after.bombs[bomb];
        if (now == before.bombs[bomb]) {
            continue;
        }
        if (inView(now) && now.top <= LowestFallTop) {
            out.cues.push_back(cue(BombVoices[bomb], BombSources[bomb],
                                   panForBomb(now.left, after.ship.left), hertzForHeight(now.top),
                                   int(bomb) * BombSlotMs));
        } else if (!inView(now)) {
            out.silenced.push_back(BombSources[bomb]);
        }
    }
}

bool isArrow(Press press) {
    return press == Press::Left || press == Press::Up || press == Press::Right ||
           press == Press::Down;
}

void addShip(const PlayState& before, const PlayState& after, Press press, Cues& out) {
    if (!isArrow(press)) {
        return;
    }
    const float pan = panAcrossField(after.ship.left + ShipHalfWidth);
    if (after.ship == before.ship) {
        out.cues.push_back(cue(Voice::ShipBump, Source::Ship, pan));
    } else {
        out.cues.push_back(cue(Voice::ShipStep, Source::Ship, pan, hertzForShip(after.ship.top)));
    }
}

void addLaser(const PlayState& before, const PlayState& after, Press press, Cues& out) {
    if (press == Press::Space) {
        out.silenced.push_back(Source::Laser); // a shot in flight ends: this one starts
        out.cues.push_back(cue(Voice::LaserShot, Source::Laser, 0));
        return;
    }
    if (after.laserFlying && after.laser.top == before.laser.top - StepSize) {
        // Off centre once the ship has moved from under its shot.
        out.cues.push_back(cue(Voice::LaserFlight, Source::Laser,
                               panForBomb(after.laser.left, after.ship.left),
                               hertzForLaser(after.laser.top)));
    }
}

void addHitAndLoss(const PlayState& before, const PlayState& after, Cues& out) {
    if (std::int16_t(after.score) > std::int16_t(before.score)) {
        out.cues.push_back(
            cue(Voice::Hit, Source::Score, panForBomb(after.laser.left, after.ship.left)));
    }
    if (after.ship.top == ParkedTop && before.ship.top != ParkedTop) {
        out.cues.push_back(
            cue(Voice::Loss, Source::Explosion, panAcrossField(after.bang.left + ShipHalfWidth)));
    }
}

void addExplosion(const PlayState& before, const PlayState& after, Cues& out) {
    if (before.blinking && !after.blinking) {
        out.silenced.push_back(Source::Explosion);
        return;
    }
    if (after.blinking && after.bangVisible && !before.bangVisible && inView(after.bang)) {
        out.cues.push_back(
            cue(Voice::Blink, Source::Explosion, panAcrossField(after.bang.left + ShipHalfWidth)));
    }
}

} // namespace

float panForBomb(Twips bombLeft, Twips shipLeft) {
    // The laser's reach, as the hit test reckons it, in single precision.
    const Twips laserLeft = shipLeft + game::LaserOffset;
    const Twips reachLeft = laserLeft - game::ReachLeft;
    const Twips reachRight = laserLeft + game::LaserReachRight;
    if (reachLeft < bombLeft && reachRight > bombLeft) {
        return 0;
    }
    const Twips beyond = bombLeft >= reachRight ? bombLeft - reachRight : reachLeft - bombLeft;
    const float side = SidePan + (1 - SidePan) * std::min(1.0f, beyond / FullSideDistance);
    return bombLeft >= reachRight ? side : -side;
}

float hertzForHeight(Twips top) {
    const float fallen = std::clamp(top / LowestFallTop, 0.0f, 1.0f);
    return HighestBombHertz * std::exp2(-OctavesOfFall * fallen);
}

Press pressOf(int keyCode) {
    switch (keyCode) {
    case core::keyCode("Left"):
        return Press::Left;
    case core::keyCode("Up"):
        return Press::Up;
    case core::keyCode("Right"):
        return Press::Right;
    case core::keyCode("Down"):
        return Press::Down;
    case core::keyCode("Space"):
        return Press::Space;
    default:
        return Press::Other;
    }
}

Cues cuesBetween(const PlayState& before, const PlayState& after, Press press) {
    Cues out;
    if (!after.cuesOn) {
        if (before.cuesOn) {
            out.silenced = {Source::Bomb1, Source::Bomb2, Source::Bomb3,    Source::Ship,
                            Source::Laser, Source::Score, Source::Explosion};
        }
        return out;
    }
    if (after.paused && !before.paused) {
        out.silenced = {Source::Bomb1, Source::Bomb2, Source::Bomb3, Source::Laser};
    }
    addBombs(before, after, out);
    addShip(before, after, press, out);
    addLaser(before, after, press, out);
    addHitAndLoss(before, after, out);
    addExplosion(before, after, out);
    return out;
}

} // namespace sound
