// SPDX-License-Identifier: MIT
// The toolkit's start, watched: a display that cannot be opened gives one clear line and
// exit status 1, not the platform plugins' notes and an abort.
#pragma once

namespace desktop {

// Holds what the toolkit says while it exists and passes it on when it ends; should the
// toolkit give up in the meantime (it finds no display), says so in one line on standard
// error, beginning with `programName`, and ends the program with status 1. While it exists
// a termination signal ends the program at once (see termination_signals.h).
class ToolkitStartWatch {
  public:
    explicit ToolkitStartWatch(const char* programName);
    ~ToolkitStartWatch();
    ToolkitStartWatch(const ToolkitStartWatch&) = delete;
    ToolkitStartWatch& operator=(const ToolkitStartWatch&) = delete;
};

} // namespace desktop
