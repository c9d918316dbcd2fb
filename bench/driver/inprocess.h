// SPDX-License-Identifier: MIT
// The in-process figures: the Google Benchmark program run once per scale, its JSON read back.
#pragma once

#include <map>
#include <string>

namespace bench {

// One benchmark's median over its repetitions: time in microseconds and its counters.
struct BenchmarkResult {
    double micros = 0;
    std::map<std::string, double> counters;
};

// Benchmark name ("tick/OneBombTick", "paint/game/scale2", ...) to its result. Runs the
// paint benchmarks once more at scale 2. Throws if the program fails.
std::map<std::string, BenchmarkResult> runInProcess(const std::string& program,
                                                    const std::string& workDir, bool quick);

} // namespace bench
