// SPDX-License-Identifier: MIT
#include "app/game_files.h"

#include "core/errors.h"
#include "desktop/language.h"
#include "desktop/termination_signals.h"
#include "script/headless_run.h"
#include "script/words.h"

#include <cstdio>
#include <string>

namespace app {

namespace {

// The replay read once and checked; false after one line on standard error. A termination
// signal that stops the reading or the check is no failure: the program then ends at once.
bool openReplay(const std::string& path, char* programName, GameFiles& files) {
    const int stopFd = desktop::terminationDescriptor();
    std::string why;
    files.replay = script::Replay::load(path, why, stopFd);
    // runsHeadless shares `why` with load, and the && keeps it from running on a null replay, so
    // the reason printed below comes from whichever of the two refused.
    if (files.replay &&
        !script::runsHeadless(files.replay->text(), path, programName, why, stopFd)) {
        files.replay.reset();
    }
    // With a termination request this returns true although files.replay may be null, so a caller
    // has to ask terminationRequested() before playing, as readCommandLineAndFiles does.
    if (files.replay || desktop::terminationRequested()) {
        return true;
    }
    std::fprintf(stderr, "%s\n", why.c_str());
    return false;
}

} // namespace

bool openGameFiles(const desktop::GameOptions& options, std::string_view version, char* programName,
                   GameFiles& files) {
    std::string why;
    // The replay goes first: when it is refused, the function returns before RecordingFile::create
    // is reached.
    if (!options.replayPath.empty() && !openReplay(options.replayPath, programName, files)) {
        return false;
    }
    // The assignment inside the test keeps the opened recording in `files`, where beginRecording
    // looks for it; a null result counts as the failure.
    if (!options.recordPath.empty() &&
        !(files.recording = script::RecordingFile::create(
              options.recordPath, script::Recorder::firstLine(version), why))) {
        core::reportOnStandardError(
            desktop::filledIn(desktop::translated("drovana", "cannot write %1: %2"),
                              {script::shownInMessage(options.recordPath), why}));
        return false;
    }
    return true;
}

std::unique_ptr<script::Recorder> beginRecording(ui::Application& application,
                                                 game::GameWindow& frmMain,
                                                 const desktop::GameOptions& options,
                                                 GameFiles& files) {
    std::string why;
    if (!files.recording) {
        return nullptr;
    }
    if (!files.recording->begin(why)) {
        core::reportOnStandardError(desktop::filledIn(
            desktop::translated("drovana", "cannot write %1: %2; the game goes on unrecorded"),
            {script::shownInMessage(options.recordPath), why}));
        files.recording.reset();
        return nullptr;
    }
    // Ownership passes to the recorder and leaves files.recording null, so a second call would
    // return null at the first test above.
    return std::make_unique<script::Recorder>(application, frmMain, std::move(files.recording),
                                              options.recordPath);
}

} // namespace app
