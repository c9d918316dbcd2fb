// SPDX-License-Identifier: MIT
// The program's command line: --help, --version, --record FILE, --replay FILE and
// --sound-cues=on|off, and none
// of the toolkit's own options (-reverse, -stylesheet, -platform ...); the platform and the
// scale stay selectable through the toolkit's environment variables.
#pragma once

#include <optional>
#include <string>

namespace desktop {

struct ProgramInfo {
    std::string name;    // the command's name, as messages begin with it
    std::string version; // what --version prints after the name
    std::string usage;   // what --help prints
};

// What the command line asks of the game beyond its window: each path empty if not given.
struct GameOptions {
    std::string recordPath; // --record FILE: the game written down as a script
    std::string replayPath; // --replay FILE: a recording played in the window
    // --sound-cues=on|off: the player's choice of the sound cues from the start; without
    // it they play while a screen reader runs.
    std::optional<bool> soundCues;
};

// Reads the arguments into `options`. Gives the exit status when the program is to end at
// once: 0 after printing the usage or the version to standard output, 2 after one line on
// standard error naming an argument it refuses, 1 when the usage or the version cannot be
// written (`outputClosed`: standard output was closed when the program started). Gives
// nothing when the game is to open.
std::optional<int> readCommandLine(int argc, char** argv, const ProgramInfo& program,
                                   bool outputClosed, GameOptions& options);

} // namespace desktop
