// SPDX-License-Identifier: MIT
// The program's entry: the termination signals caught, its command line and the files it
// names, then the game window on the real clock, recorded or replaying if asked, and the
// event loop, with the sound cues while a screen reader runs.
#include "app/game_files.h"
#include "app/program_info.h"
#include "core/errors.h"
#include "desktop/command_line.h"
#include "desktop/standard_streams.h"
#include "desktop/termination_signals.h"
#include "game/game_window.h"
#include "sound/screen_reader_cues.h"
#include "ui/application.h"

#include <exception>
#include <iostream>
#include <memory>
#include <optional>

namespace {

// The command line read and the files it names opened; the exit status when the program
// ends there (--help, a refused option or file, a termination signal already).
std::optional<int> readCommandLineAndFiles(int argc, char** argv, desktop::GameOptions& options,
                                           app::GameFiles& files) {
    if (const auto status = desktop::readCommandLine(argc, argv, app::Program, options)) {
        return status;
    }
    // Before the toolkit or a recording opens its first file, so that it takes none of these
    // numbers.
    desktop::fillClosedStandardStreams();
    if (!app::openGameFiles(options, app::Program.version, argv[0], files)) {
        return 2;
    }
    if (desktop::terminationRequested()) {
        return 0;
    }
    return std::nullopt;
}

std::unique_ptr<script::Recorder> recorderIfAsked(ui::Application& application,
                                                  game::GameWindow& frmMain,
                                                  const desktop::GameOptions& options,
                                                  app::GameFiles& files) {
    if (!files.recording) {
        return nullptr;
    }
    return std::make_unique<script::Recorder>(application, frmMain, std::move(files.recording),
                                              options.recordPath);
}

// The game window on the real clock, recorded or replaying if asked, until the program ends.
int playGame(char* programName, const desktop::GameOptions& options, app::GameFiles& files) {
    ui::Application application(programName, ui::Clock::Real);
    if (application.ended()) {
        return 0;
    }
    game::GameWindow frmMain(application);
    // The sound cues of a player who cannot see the field, while a screen reader runs.
    const sound::CuesWhileScreenReaderRuns cues(application, frmMain);
    // Both end before the application, which they watch.
    const std::unique_ptr<script::Recorder> recorder =
        recorderIfAsked(application, frmMain, options, files);
    const std::unique_ptr<script::Replay> replay = std::move(files.replay);
    if (replay) {
        replay->start(application, frmMain, std::cout, std::cerr);
    }
    return application.run();
}

// Start-up can fail only when the system refuses what it needs, such as a timer.
int playGameOrReportWhyNot(char* programName, const desktop::GameOptions& options,
                           app::GameFiles& files) {
    try {
        return playGame(programName, options, files);
    } catch (const std::exception& error) {
        core::reportOnStandardError(error.what());
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    // From the first instant a TERM, INT or HUP ends the game in order, with status 0.
    desktop::catchTerminationSignals();
    desktop::GameOptions options;
    app::GameFiles files;
    if (const auto status = readCommandLineAndFiles(argc, argv, options, files)) {
        return *status;
    }
    return playGameOrReportWhyNot(argv[0], options, files);
}
