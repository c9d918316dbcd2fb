// SPDX-License-Identifier: MIT
// What the program says of itself on its command line: its name, version and usage.
#pragma once

#include "core/errors.h"
#include "desktop/command_line.h"
#include "desktop/language.h"

namespace app {

// What `drovana --help` prints, in the player's language.
constexpr const char* Usage = DROVANA_TRANSLATABLE(
    "drovana",
    "Usage: drovana [--record FILE | --replay FILE] [--sound-cues=on|off]\n"
    "\n"
    "Drovana is a small arcade game: steer a ship over the city at night with the arrow\n"
    "keys and shoot down the falling bombs with the space bar. Rounds start from the File\n"
    "menu.\n"
    "\n"
    "The game opens its window on the desktop's display (X11 or Wayland). The toolkit's\n"
    "environment variables still apply, such as QT_QPA_PLATFORM (wayland or xcb) and\n"
    "QT_SCALE_FACTOR (2 doubles its size).\n"
    "\n"
    "  --record FILE  play as usual and write everything you do into FILE as it happens,\n"
    "                 with the game's state at the end; attached to a bug report, it lets\n"
    "                 anyone see exactly what happened\n"
    "  --replay FILE  watch a recording in the window, at its own pace; the game stays\n"
    "                 open on its last frame (Ctrl+Q or the close box ends it)\n"
    "  --sound-cues=on|off\n"
    "                 start with the sound cues on or off; without it they play while\n"
    "                 a screen reader runs (in play, S turns them on or off)\n"
    "  -h, --help     print this text and exit\n"
    "  -v, --version  print the version and exit\n"
    "  --             end the options; the game takes nothing after them\n"

    "\n"
    "The manual, once the game is installed: man 6 drovana\n");

// Program is filled by position: name, version, usage. It is inline so that the sources including
// this header share one object, and const rather than constexpr, with the name built as a
// std::string at run time. Usage is a compile-time constant, so the text held here is the same
// whatever language main chooses; any translation has to happen later, at run time. main.cpp hands
// the whole object to readCommandLine and passes its version on to openGameFiles, which uses it
// for a recording's first line.
inline const desktop::ProgramInfo Program{std::string(core::ProgramName), DROVANA_VERSION, Usage};

} // namespace app
