// SPDX-License-Identifier: MIT
// The program's entry: the termination signals caught, its command line, then the game
// window on the real clock, and the event loop.
#include "app/program_info.h"
#include "core/errors.h"
#include "desktop/command_line.h"
#include "desktop/standard_streams.h"
#include "desktop/termination_signals.h"
#include "game/game_window.h"
#include "ui/application.h"

#include <exception>

int main(int argc, char** argv) {
    // From the first instant a TERM, INT or HUP ends the game in order, with status 0.
    desktop::catchTerminationSignals();
    if (const auto status = desktop::readCommandLine(argc, argv, app::Program)) {
        return *status;
    }
    // Before the toolkit opens its first file, so that it takes none of these numbers.
    desktop::fillClosedStandardStreams();
    if (desktop::terminationRequested()) {
        return 0;
    }
    try {
        ui::Application application(argv[0], ui::Clock::Real);
        if (application.ended()) {
            return 0;
        }
        game::GameWindow frmMain(application);
        return application.run();
    } catch (const std::exception& error) {
        // Start-up can fail only when the system refuses what it needs, such as a timer.
        core::reportOnStandardError(error.what());
        return 1;
    }
}
