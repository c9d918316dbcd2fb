// SPDX-License-Identifier: MIT
// The program's entry: its command line, the files it names, then the game window on the
// real clock, and the event loop.
#include "app/program_info.h"
#include "game/game_window.h"
#include "script/recorder.h"
#include "script/replay.h"
#include "ui/application.h"
#include "ui/command_line.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>

namespace {

// The files of --record and --replay, each ready before the window opens: a recording
// that cannot be written or a replay that cannot be played is refused with one line.
struct Files {
    std::unique_ptr<script::RecordingFile> recording;
    std::unique_ptr<script::Replay> replay;
};

bool openFiles(const ui::GameOptions& options, Files& files) {
    std::string why;
    if (!options.replayPath.empty() &&
        !(files.replay = script::Replay::load(options.replayPath, why))) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return false;
    }
    if (!options.recordPath.empty() &&
        !(files.recording = script::RecordingFile::create(
              options.recordPath, script::Recorder::firstLine(app::Program.version), why))) {
        std::fprintf(stderr, "drovana: cannot write %s: %s\n", options.recordPath.c_str(),
                     why.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    ui::GameOptions options;
    if (const auto status = ui::readCommandLine(argc, argv, app::Program, options)) {
        return *status;
    }
    Files files;
    if (!openFiles(options, files)) {
        return 2;
    }
    try {
        ui::Application application(argv[0], ui::Clock::Real);
        game::GameWindow frmMain(application);
        std::unique_ptr<script::Recorder> recorder;
        if (files.recording) {
            recorder = std::make_unique<script::Recorder>(
                application, frmMain, std::move(files.recording), options.recordPath);
        }
        // Ends before the application, which it watches.
        const std::unique_ptr<script::Replay> replay = std::move(files.replay);
        if (replay) {
            replay->start(application, frmMain, std::cout, std::cerr);
        }
        return application.run();
    } catch (const std::exception& error) {
        // Start-up can fail only when the system refuses what it needs, such as a timer.
        std::fprintf(stderr, "drovana: %s\n", error.what());
        return 1;
    }
}
