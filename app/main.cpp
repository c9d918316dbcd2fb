// SPDX-License-Identifier: MIT
// The program's entry: its command line, then the game window on the real clock, and the
// event loop.
#include "game/game_window.h"
#include "ui/application.h"
#include "ui/command_line.h"

#include <cstdio>
#include <exception>

namespace {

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

const ui::ProgramInfo Program{"drovana", DROVANA_VERSION, Usage};

} // namespace

int main(int argc, char** argv) {
    if (const auto status = ui::readCommandLine(argc, argv, Program)) {
        return *status;
    }
    try {
        ui::Application application(argc, argv, ui::Clock::Real);
        game::GameWindow frmMain(application);
        return application.run();
    } catch (const std::exception& error) {
        // Start-up can fail only when the system refuses what it needs, such as a timer.
        std::fprintf(stderr, "drovana: %s\n", error.what());
        return 1;
    }
}
