// SPDX-License-Identifier: MIT
// The files of --record and --replay, each made ready before the window opens: a recording
// that cannot be written, or a replay that cannot be played (one the script tool would
// refuse, found by running it headless first), is refused with one line. The recording takes
// its file's name only once the game has its window, so that a game that never gets one
// destroys no earlier file.
#pragma once

#include "desktop/command_line.h"
#include "script/recorder.h"
#include "script/recording_file.h"
#include "script/replay.h"

#include <memory>
#include <string_view>

namespace game {
class GameWindow;
}
namespace ui {
class Application;
}

namespace app {

struct GameFiles {
    std::unique_ptr<script::RecordingFile> recording; // null without --record
    std::unique_ptr<script::Replay> replay;           // null without --replay
};

// Opens what the options name; false after one line on standard error. `programName` is
// what the toolkit is given for the headless run.
bool openGameFiles(const desktop::GameOptions& options, std::string_view version, char* programName,
                   GameFiles& files);

// The recording begun, now that the game has its window: its file takes its name and hears
// the game from now on. Null without --record, or after one line on standard error if the
// file cannot take its name then; the game goes on unrecorded.
std::unique_ptr<script::Recorder> beginRecording(ui::Application& application,
                                                 game::GameWindow& frmMain,
                                                 const desktop::GameOptions& options,
                                                 GameFiles& files);

} // namespace app
