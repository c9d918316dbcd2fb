// SPDX-License-Identifier: MIT
// The memory of `drovana --replay FILE` on a long recording: a file of key lines made for the
// run, played in the real program on its own Xvfb server. The game's peak, its check's peak
// (the headless run before the window, a child process) and what the game still holds once
// the replay has ended are read from /proc; the time to the window from the server.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace bench {

struct ReplayMemory {
    std::string error; // empty if the run went through
    double fileMiB = NAN;
    double gamePeakMiB = NAN;
    double checkPeakMiB = NAN;
    double afterMiB = NAN; // resident once the replay has ended, its last frame shown
    double toWindowMs = NAN;
};

// Writes a recording of `keys` lines "key Left" and a dump into `workDir`, replays it with
// `program` and removes it again.
ReplayMemory measureReplayMemory(const std::string& program, const std::string& workDir,
                                 std::int64_t keys);

} // namespace bench
