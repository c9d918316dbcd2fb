// SPDX-License-Identifier: MIT
// The proof that the game can be played by ear. One player, three ways of perceiving the
// field, on the same seeded one-bomb and two-bomb rounds of 60 s in the script tool:
//
//   listening  hears the tool's `sound` piece by piece (25 ms at a time), nothing else;
//   seeing     is given the bombs' and the ship's exact places from the state block;
//   deaf       perceives nothing, and fires now and then from where it stands.
//
// All three send only keys, at most one arrow and one shot per 25 ms, and decide alike:
// go down to the bottom, turn to the lowest bomb that can still be shot, step towards it
// until it is in the laser's reach, fire when it is and no shot is on its way, climb back
// after a loss. The referee reads the score from the state block at the end. The listener
// must destroy at least half as many bombs as the seeing player, and far more than the deaf
// one.
//
//     listening_player DROVANA-SCRIPT [SEEDS]
#include "ears.h"
#include "tool_session.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <unistd.h>

namespace listening {

namespace {

constexpr int StepMs = 25;            // the player's reaction time, and one piece of sound
constexpr int RoundMs = 60'000;       // a round's length
constexpr int TickMs = 75;            // the round's tick: a bomb's blip comes once per tick
constexpr float ShipBottomTop = 6000; // the lowest the ship goes
constexpr float ParkedTop = 7000;
constexpr float StillShootableTop = 5100; // lower, it meets a ship at the bottom first
constexpr float Step = 100;

enum class Sense { Listening, Seeing, Deaf };

// One bomb as the player perceives it.
struct Bomb {
    bool present = false;
    bool inReach = false; // a shot from here would meet it
    float dx = 0;         // how far right of the laser's line, as well as the player knows
    float top = 0;
};

struct Perception {
    std::array<Bomb, 2> bombs;
    bool laserFlying = false;
    bool lost = false; // the ship was just taken off the field
};

// What the player keeps of its own: where its ship stands, as far as its keys tell.
struct Player {
    float shipTop = 3000;
    int sinceShotMs = 1 << 20;
    std::array<Bomb, 2> remembered; // the listener's last blips, moved with its own steps
};

// ---- perceiving ----

float number(const StateBlock& block, const std::string& name) {
    return std::strtof(block.at(name).c_str(), nullptr);
}

Perception seen(const StateBlock& block, int bombs) {
    Perception perceived;
    const float shipLeft = number(block, "picShip.Left");
    const float laserLeft = shipLeft + 500; // where a shot starts
    for (int bomb = 0; bomb < bombs; ++bomb) {
        const std::string name = "imgBomb" + std::to_string(bomb + 1);
        const float left = number(block, name + ".Left");
        const float top = number(block, name + ".Top");
        Bomb& seenBomb = perceived.bombs[std::size_t(bomb)];
        seenBomb.present = top < 6870;
        seenBomb.inReach = laserLeft - 400 < left && laserLeft + 400 > left;
        seenBomb.dx = left - laserLeft;
        seenBomb.top = top;
    }
    perceived.laserFlying = block.at("Timer8.Enabled") == "True";
    perceived.lost = number(block, "picShip.Top") == ParkedTop;
    return perceived;
}

// The distance a pan stands for, as the cues make it: dead centre within the reach, then
// from 0.3 at its edge (400 twips) to 1 at 5000.
float distanceOfPan(float pan) {
    const float side = std::fabs(pan);
    const float beyond = std::max(0.0f, (side - 0.3f) / 0.7f * 4600);
    return std::copysign(400 + beyond, pan);
}

// A piece that begins on a tick carries bomb 1's blip; 25 ms later bomb 2's.
Perception heard(const Piece& piece, int pieceIndex, Player& player, bool& wasRumbling) {
    Perception perceived;
    const int slot = (pieceIndex * StepMs % TickMs) / StepMs;
    if (slot < 2) {
        const Blip blip = hearBlip(piece);
        Bomb& bomb = player.remembered[std::size_t(slot)];
        bomb.present = blip.heard;
        bomb.inReach = blip.heard && std::fabs(blip.pan) < 0.15f;
        bomb.dx = bomb.inReach ? 0 : distanceOfPan(blip.pan);
        bomb.top = blip.top;
    }
    perceived.bombs = player.remembered;
    const bool rumbling = hearsRumble(piece);
    perceived.lost = rumbling && !wasRumbling;
    wasRumbling = rumbling;
    if (hearsChime(piece)) {
        player.sinceShotMs = 1 << 20; // the shot has met its bomb
    }
    // A shot climbs 100 twips per 50 ms from the ship until it leaves the field.
    perceived.laserFlying = player.sinceShotMs < int((player.shipTop / Step + 1) * 50);
    return perceived;
}

// ---- deciding ----

const Bomb* targetOf(const Perception& perceived) {
    const Bomb* target = nullptr;
    for (const Bomb& bomb : perceived.bombs) {
        if (!bomb.present) {
            continue;
        }
        const bool shootable = bomb.top <= StillShootableTop;
        const bool targetShootable = target && target->top <= StillShootableTop;
        if (!target || (shootable && !targetShootable) ||
            (shootable == targetShootable && bomb.top > target->top)) {
            target = &bomb;
        }
    }
    return target;
}

struct Keys {
    std::optional<std::string> arrow;
    bool fire = false;
};

Keys decide(Sense sense, const Perception& perceived, Player& player, int nowMs) {
    Keys keys;
    if (perceived.lost) {
        player.shipTop = ParkedTop;
    }
    if (player.shipTop < ShipBottomTop) {
        keys.arrow = "Down";
        player.shipTop += Step;
    } else if (player.shipTop > ShipBottomTop) {
        keys.arrow = "Up";
        player.shipTop -= Step;
    }
    if (sense == Sense::Deaf) {
        keys.fire = nowMs % 500 == 0;
        return keys;
    }
    const Bomb* target = targetOf(perceived);
    if (!target) {
        return keys;
    }
    if (target->inReach) {
        keys.fire = !perceived.laserFlying;
    } else if (!keys.arrow && std::fabs(target->dx) >= Step / 2) {
        const bool right = target->dx > 0;
        keys.arrow = right ? "Right" : "Left";
        // What the listener remembers moves with its own steps until the next blip.
        for (Bomb& bomb : player.remembered) {
            bomb.dx += right ? -Step : Step;
        }
    }
    return keys;
}

// ---- the referee ----

struct Round {
    int bombs;
    int seed;
};

// The seed draws that many positions before the round, so each seed's bombs fall elsewhere.
void startRound(ToolSession& tool, const Round& round) {
    for (int draw = 0; draw < round.seed * 7; ++draw) {
        tool.send("menu 1 Bomb");
    }
    tool.send("menu Reset");
    tool.send(round.bombs == 1 ? "menu 1 Bomb" : "menu 2 Bombs");
}

int play(const std::string& toolPath, const std::string& folder, const Round& round, Sense sense) {
    ToolSession tool(toolPath);
    startRound(tool, round);
    const std::string wav = folder + "/piece.wav";
    Player player;
    bool wasRumbling = false;
    for (int index = 0, now = 0; now < RoundMs; ++index, now += StepMs) {
        tool.send("wait " + std::to_string(StepMs));
        tool.send("sound " + wav);
        // The dump also tells the referee that the piece is written; only the seeing
        // player is given what it holds.
        const StateBlock block = tool.dump();
        Perception perceived;
        if (sense == Sense::Seeing) {
            perceived = seen(block, round.bombs);
        } else if (sense == Sense::Listening) {
            perceived = heard(readWav(wav), index, player, wasRumbling);
        }
        // The piece just heard ends now; the keys act at its end.
        const Keys keys = decide(sense, perceived, player, now + StepMs);
        player.sinceShotMs += StepMs;
        if (keys.arrow) {
            tool.send("key " + *keys.arrow);
        }
        if (keys.fire) {
            tool.send("key Space");
            player.sinceShotMs = 0;
        }
    }
    return std::atoi(tool.dump().at("Score").c_str());
}

} // namespace

} // namespace listening

int main(int argc, char** argv) {
    using namespace listening;
    if (argc < 2) {
        std::fprintf(stderr, "usage: listening_player DROVANA-SCRIPT [SEEDS]\n");
        return 2;
    }
    const int seeds = argc > 2 ? std::atoi(argv[2]) : 3;
    // In memory where the system has it: a piece is written, and synced, every 25 ms.
    std::string folderName = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    folderName += "/drovana-listening-XXXXXX";
    char* folder = folderName.data();
    if (!mkdtemp(folder)) {
        std::perror("listening_player: a folder for the sound");
        return 1;
    }
    int failures = 0;
    try {
        std::printf("%-6s %-5s %9s %7s %5s\n", "bombs", "seed", "listening", "seeing", "deaf");
        for (const int bombs : {1, 2}) {
            for (int seed = 0; seed < seeds; ++seed) {
                const Round round{bombs, seed};
                int score[3];
                for (const Sense sense : {Sense::Listening, Sense::Seeing, Sense::Deaf}) {
                    score[int(sense)] = play(argv[1], folder, round, sense);
                }
                std::printf("%-6d %-5d %9d %7d %5d\n", bombs, seed, score[0], score[1], score[2]);
                std::fflush(stdout);
                if (2 * score[0] < score[1]) {
                    std::printf("  the listener destroyed less than half as many bombs as the "
                                "seeing player\n");
                    ++failures;
                }
                if (score[0] < 3 * score[2] + 5) {
                    std::printf("  the listener did not do far better than the deaf player\n");
                    ++failures;
                }
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "listening_player: %s\n", error.what());
        failures = 1;
    }
    unlink((std::string(folder) + "/piece.wav").c_str());
    rmdir(folder);
    return failures == 0 ? 0 : 1;
}
