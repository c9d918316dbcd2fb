// SPDX-License-Identifier: MIT
// The program's entry: its command line, then the game window on the real clock, and the
// event loop.
#include "app/program_info.h"
#include "desktop/command_line.h"
#include "game/game_window.h"
#include "ui/application.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (const auto status = desktop::readCommandLine(argc, argv, app::Program)) {
        return *status;
    }
    try {
        ui::Application application(argv[0], ui::Clock::Real);
        game::GameWindow frmMain(application);
        return application.run();
    } catch (const std::exception& error) {
        // Start-up can fail only when the system refuses what it needs, such as a timer.
        std::fprintf(stderr, "drovana: %s\n", error.what());
        return 1;
    }
}
