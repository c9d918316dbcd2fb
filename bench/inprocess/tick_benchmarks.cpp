// SPDX-License-Identifier: MIT
// The cost of each tick handler: one tick delivered by the scheduler on the script tool's
// clock, with everything the handler does (moves, the repaint requests it leaves for Qt).
// The paint that follows each tick runs between ticks, untimed; painting has its own figure.
#include "bench/floor/floor_window.h"
#include "bench/inprocess/fixture.h"
#include "core/key_codes.h"
#include "sound/sound_tape.h"

namespace bench {

namespace {

void timeTicks(benchmark::State& state, int intervalMs) {
    for (auto _ : state) {
        settle();
        timeOne(state, [intervalMs] { application().virtualClock().advance(intervalMs); });
    }
}

void OneBombTick(benchmark::State& state) {
    auto game = makeGame();
    game->mnuOne.choose();
    timeTicks(state, game::RoundTickMs);
}

void TwoBombTick(benchmark::State& state) {
    auto game = makeGame();
    game->mnuTwo.choose();
    application().virtualClock().advance(game::Launch2Ms); // both bombs in play
    timeTicks(state, game::RoundTickMs);
}

void ThreeBombTick(benchmark::State& state) {
    auto game = makeGame();
    game->mnuThree.choose();
    application().virtualClock().advance(game::Launch2Ms); // all three bombs in play
    timeTicks(state, game::RoundTickMs);
}

// The shot climbs for 30 ticks, then parks; it is fired again, untimed, when it has.
void LaserTick(benchmark::State& state) {
    auto game = makeGame();
    for (auto _ : state) {
        if (!game->Timer8.enabled()) {
            pressKey(*game, core::KeySpace);
        }
        settle();
        timeOne(state, [] { application().virtualClock().advance(game::LaserTickMs); });
    }
}

// The explosion blinking where the ship was, as a loss leaves it.
void BlinkExplosion(benchmark::State& state) {
    auto game = makeGame();
    for (ui::Sprite* bang : {&game->imgBang, &game->imgBang2}) {
        bang->setTop(game->picShip.top());
        bang->setLeft(game->picShip.left());
    }
    game->Timer6.setEnabled(true);
    timeTicks(state, game::BlinkMs);
}

// The same round ticks with the sound cues on, as while a screen reader runs: each tick
// followed by the cue design, and its 75 ms of sound rendered (the speaker's thread does
// that part in the running game).
void timeTicksWithCues(benchmark::State& state, game::GameWindow& game) {
    game.SoundCues.readerRuns(true); // the cues play, as while a screen reader runs
    sound::SoundTape tape(application(), game);
    for (auto _ : state) {
        settle();
        timeOne(state, [&tape] {
            application().virtualClock().advance(game::RoundTickMs);
            benchmark::DoNotOptimize(tape.takeUntil(application().scheduler().nowMs()));
        });
    }
}

void OneBombTickWithCues(benchmark::State& state) {
    auto game = makeGame();
    game->mnuOne.choose();
    timeTicksWithCues(state, *game);
}

void TwoBombTickWithCues(benchmark::State& state) {
    auto game = makeGame();
    game->mnuTwo.choose();
    application().virtualClock().advance(game::Launch2Ms);
    timeTicksWithCues(state, *game);
}

// The floor's timer handler: its rectangle a step down, old and new place repainted.
void FloorTick(benchmark::State& state) {
    floor_program::FloorWindow floor;
    floor.show();
    settle();
    for (auto _ : state) {
        settle();
        timeOne(state, [&floor] { floor.tick(); });
    }
}

} // namespace

void registerTickBenchmarks(const Settings& settings) {
    const int n = settings.tickIterations;
    withSettings(benchmark::RegisterBenchmark("tick/OneBombTick", OneBombTick), n, settings);
    withSettings(benchmark::RegisterBenchmark("tick/TwoBombTick", TwoBombTick), n, settings);
    withSettings(benchmark::RegisterBenchmark("tick/ThreeBombTick", ThreeBombTick), n, settings);
    withSettings(benchmark::RegisterBenchmark("tick/LaserTick", LaserTick), n, settings);
    withSettings(benchmark::RegisterBenchmark("tick/BlinkExplosion", BlinkExplosion), n, settings);
    withSettings(benchmark::RegisterBenchmark("tick/OneBombTickWithCues", OneBombTickWithCues), n,
                 settings);
    withSettings(benchmark::RegisterBenchmark("tick/TwoBombTickWithCues", TwoBombTickWithCues), n,
                 settings);
    withSettings(benchmark::RegisterBenchmark("tick/floor", FloorTick), n, settings);
}

} // namespace bench
