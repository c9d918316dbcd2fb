// SPDX-License-Identifier: MIT
// What the in-process benchmarks share: the application on the script tool's clock, the
// game window set up for play, and timing that leaves the paint between ticks out.
#pragma once

#include "game/game_window.h"
#include "ui/application.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

class QWidget;

namespace bench {

struct Settings {
    int tickIterations;
    int paintIterations;
    int keyIterations;
    int repetitions;
};

// The one application of the benchmark program, made by main.
ui::Application& application();

// A fresh game window, shown and painted, with the ship at its right bound: from there no
// bomb meets it and no shot meets a bomb, so a round's ticks stay the plain ones.
std::unique_ptr<game::GameWindow> makeGame();

// The game window's ship, the control that takes the keys.
QWidget& shipWidget(game::GameWindow& game);

void pressKey(game::GameWindow& game, int keyCode);

// Delivers what the event loop would between two ticks: the paint of the last change.
void settle();

// Times one call alone and books it as the iteration's time.
template <typename Action> void timeOne(benchmark::State& state, Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
}

// Benchmarks with fixed iterations and repetitions; time is each iteration's own.
benchmark::internal::Benchmark* withSettings(benchmark::internal::Benchmark* benchmark,
                                             int iterations, const Settings& settings);

void registerTickBenchmarks(const Settings& settings);
void registerPaintBenchmarks(const Settings& settings);
void registerKeyBenchmarks(const Settings& settings);

} // namespace bench
