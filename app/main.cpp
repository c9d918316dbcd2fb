// SPDX-License-Identifier: MIT
// The program's entry: the termination signals caught, its command line and the files it
// names, then the game window on the real clock, recorded or replaying if asked, and the
// event loop.
#include "app/game_files.h"
#include "app/program_info.h"
#include "core/errors.h"
#include "desktop/command_line.h"
#include "desktop/standard_streams.h"
#include "desktop/termination_signals.h"
#include "game/game_window.h"
#include "ui/application.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    // From the first instant a TERM, INT or HUP ends the game in order, with status 0.
    desktop::catchTerminationSignals();
    desktop::GameOptions options;
    if (const auto status = desktop::readCommandLine(argc, argv, app::Program, options)) {
        return *status;
    }
    // Before the toolkit or a recording opens its first file, so that it takes none of these
    // numbers.
    desktop::fillClosedStandardStreams();
    app::GameFiles files;
    if (!app::openGameFiles(options, app::Program.version, argv[0], files)) {
        return 2;
    }
    if (desktop::terminationRequested()) {
        return 0;
    }
    try {
        ui::Application application(argv[0], ui::Clock::Real);
        if (application.ended()) {
            return 0;
        }
        game::GameWindow frmMain(application);
        // Both end before the application, which they watch.
        const std::unique_ptr<script::Recorder> recorder =
            files.recording
                ? std::make_unique<script::Recorder>(application, frmMain,
                                                     std::move(files.recording), options.recordPath)
                : nullptr;
        const std::unique_ptr<script::Replay> replay = std::move(files.replay);
        if (replay) {
            replay->start(application, frmMain, std::cout, std::cerr);
        }
        return application.run();
    } catch (const std::exception& error) {
        // Start-up can fail only when the system refuses what it needs, such as a timer.
        core::reportOnStandardError(error.what());
        return 1;
    }
}
