// SPDX-License-Identifier: MIT
// A script run to its end as the script tool runs it, on the virtual clock and the offscreen
// platform, before the program opens its own window: what the tool would refuse is found
// before anything is shown. The toolkit starts once in a process, on one platform, so the run
// has a process of its own, a child that plays the text the program has already read and
// dies with the program, however the program ends.
#pragma once

#include <string>
#include <string_view>

namespace script {

// Runs the script `text` headless; false, with the tool's one line in `why` ("drovana:
// NAME line N: WHAT"), when it stops on a line. `programName` is what the toolkit is given.
// The run is stopped, with false and `why` empty, once `stopFd` is readable (the
// termination signals' descriptor; -1 for none).
bool runsHeadless(std::string_view text, const std::string& name, char* programName,
                  std::string& why, int stopFd = -1);

} // namespace script
