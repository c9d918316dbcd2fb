// SPDX-License-Identifier: MIT
// A script run to its end as the script tool runs it, on the virtual clock and the offscreen
// platform, before the program opens its own window: what the tool would refuse is found
// before anything is shown. The toolkit starts once in a process, on one platform, so the run
// has a process of its own.
#pragma once

#include <string>

namespace script {

// Runs the script at `path` headless; false, with the tool's one line in `why` ("drovana:
// PATH line N: WHAT"), when it stops on a line. `programName` is what the toolkit is given.
bool runsHeadless(const std::string& path, char* programName, std::string& why);

} // namespace script
