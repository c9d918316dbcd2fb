// SPDX-License-Identifier: MIT
// The program's command line: it takes no options but --help and --version, and none of
// the toolkit's own (-reverse, -stylesheet, -platform ...); the platform and the scale stay
// selectable through the toolkit's environment variables.
#pragma once

#include <optional>
#include <string>

namespace desktop {

struct ProgramInfo {
    std::string name;    // the command's name, as messages begin with it
    std::string version; // what --version prints after the name
    std::string usage;   // what --help prints
};

// Reads the arguments. Gives the exit status when the program is to end at once: 0 after
// printing the usage or the version to standard output, 2 after one line on standard
// error naming an argument it refuses. Gives nothing when there are no arguments.
std::optional<int> readCommandLine(int argc, char** argv, const ProgramInfo& program);

} // namespace desktop
