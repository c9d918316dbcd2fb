// SPDX-License-Identifier: MIT
// What the program says of itself on its command line: its name, version and usage.
#pragma once

#include "desktop/command_line.h"

namespace app {

// What `drovana --help` prints.
constexpr const char* Usage =
    "Usage: drovana\n"
    "\n"
    "Drovana is a small arcade game: steer a ship over the city at night with the arrow\n"
    "keys and shoot down the falling bombs with the space bar. Rounds start from the File\n"
    "menu.\n"
    "\n"
    "The game takes no options; it opens its window on the desktop's display (X11 or\n"
    "Wayland). The toolkit's environment variables still apply, such as QT_QPA_PLATFORM\n"
    "(wayland or xcb) and QT_SCALE_FACTOR (2 doubles its size).\n"
    "\n"
    "  -h, --help     print this text and exit\n"
    "  -v, --version  print the version and exit\n"
    "\n"
    "The manual: man 6 drovana\n";

inline const desktop::ProgramInfo Program{"drovana", DROVANA_VERSION, Usage};

} // namespace app
