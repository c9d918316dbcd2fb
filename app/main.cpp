// SPDX-License-Identifier: MIT
// The program's entry: the standard streams filled, the termination signals caught, its command
// line and the files it names, then the game window on the real clock, recorded or replaying if
// asked, and the event loop, with the sound cues while a screen reader runs.
#include "app/game_files.h"
#include "app/program_info.h"
#include "app/stdio_stream.h"
#include "core/errors.h"
#include "desktop/command_line.h"
#include "desktop/file_writer.h"
#include "desktop/language.h"
#include "desktop/standard_streams.h"
#include "desktop/termination_signals.h"
#include "game/game_window.h"
#include "sound/screen_reader_cues.h"
#include "ui/application.h"
#include "ui/screen_reader/screen_reader.h"

#include <exception>
#include <memory>
#include <optional>

namespace {

// The command line read and the files it names opened; the exit status when the program
// ends there (--help, a refused option or file, a termination signal already).
std::optional<int> readCommandLineAndFiles(int argc, char** argv,
                                           const desktop::ClosedStreams& closed,
                                           desktop::GameOptions& options, app::GameFiles& files) {
    if (const auto status =
            desktop::readCommandLine(argc, argv, app::Program, closed.output, options)) {
        return status;
    }
    if (!app::openGameFiles(options, app::Program.version, argv[0], files)) {
        return 2;
    }
    if (desktop::terminationRequested()) {
        return 0;
    }
    return std::nullopt;
}

// Standard output and error for a replay, made only when one is asked for.
struct ReplayStreams {
    app::StdioStream out{stdout};
    app::StdioStream errors{stderr};
};

// The game window on the real clock, recorded or replaying if asked, until the program ends.
int playGame(char* programName, const desktop::GameOptions& options, app::GameFiles& files) {
    ui::Application application(programName, ui::Clock::Real);
    ui::joinScreenReader(application);
    if (application.ended()) {
        return 0;
    }
    desktop::installLanguage();
    game::GameWindow frmMain(application);
    if (options.soundCues) {
        frmMain.SoundCues.choose(*options.soundCues);
    }
    // The sound cues of a player who cannot see the field, while a screen reader runs or
    // while the player has them on.
    const sound::CuesWhileSwitchedOn cues(application, frmMain);
    // Both end before the application, which they watch.
    const std::unique_ptr<script::Recorder> recorder =
        app::beginRecording(application, frmMain, options, files);
    const std::unique_ptr<ReplayStreams> streams =
        files.replay ? std::make_unique<ReplayStreams>() : nullptr;
    const std::unique_ptr<script::Replay> replay = std::move(files.replay);
    if (replay) {
        replay->start(application, frmMain, streams->out, streams->errors);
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
    // Before anything opens a descriptor, the signals' pipe included: a closed standard
    // stream's number would go to it, and a message meant for the terminal would end up there.
    const desktop::ClosedStreams closed = desktop::fillClosedStandardStreams();
    // From then on a TERM, INT or HUP ends the game in order, with status 0.
    desktop::catchTerminationSignals();
    desktop::letWritesFail();
    // The desktop's language, for --help and the messages as for the windows.
    desktop::chooseLanguage({});
    desktop::GameOptions options;
    app::GameFiles files;
    std::optional<int> status = readCommandLineAndFiles(argc, argv, closed, options, files);
    if (!status) {
        status = playGameOrReportWhyNot(argv[0], options, files);
    }
    desktop::endedInOrder(); // nothing left that a display could hold
    return *status;
}
