// SPDX-License-Identifier: MIT
// One run of a real program (the game or the floor) on its own Xvfb server, driven as a
// player would drive it, with the figures read from outside: /proc for CPU, context switches
// and memory, the program's trace files for its first paint and its timer ticks.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// How long each phase lasts, in milliseconds.
struct Phases {
    int memoryAtMs;  // peak RSS read this long after start; the idle phase begins here
    int idleMs;      // no round running
    int playingMs;   // a three-bomb round, the laser kept in flight
    int pacingMs;    // a two-bomb round, the laser kept firing
    int fireEveryMs; // the space bar pressed this often while playing
};

struct RunFigures {
    std::string error; // empty if the run went through
    double peakRssMiB = NAN;
    double idleCpuMs = NAN;
    double idleSwitches = NAN;
    double idleTicks = NAN;
    double idleArmedTimers = NAN;
    double playingCpuPercent = NAN;
    double playingCpuPerWakeupUs = NAN; // CPU time per wakeup for ticks while playing
    double pacingMedianMs = NAN;
    double pacingP99Ms = NAN;
    double pacingDriftMs = NAN;
    double pacingWorstTickMs = NAN;
};

// Start-up times, exec to first paint, in milliseconds: each program launched `launches`
// times by turns on one Xvfb server with nothing else running, and ended after its first
// paint. Returns the game's and the floor's; throws if a launch fails.
struct StartupTimes {
    std::vector<double> game, floor;
};
StartupTimes measureStartups(const std::string& game, const std::string& floor,
                             const std::string& workDir, int launches);

// Runs `program` once, its files going into `workDir`.
RunFigures runSession(const std::string& program, const std::string& workDir, const Phases& phases);

} // namespace bench
