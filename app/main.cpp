// SPDX-License-Identifier: MIT
// The program's entry: its command line, then the game window on the real clock, and the
// event loop.
#include "app/program_info.h"
#include "game/game_window.h"
#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/errors.h"

#include <exception>

int main(int argc, char** argv) {
    if (const auto status = ui::readCommandLine(argc, argv, app::Program)) {
        return *status;
    }
    try {
        ui::Application application(argv[0], ui::Clock::Real);
        game::GameWindow frmMain(application);
        return application.run();
    } catch (const std::exception& error) {
        // Start-up can fail only when the system refuses what it needs, such as a timer.
        ui::reportOnStandardError(error.what());
        return 1;
    }
}
