// SPDX-License-Identifier: MIT
#include "sound/screen_reader_cues.h"

namespace sound {

// Each report from the watch swaps speaker_: a running reader gets a new Speaker, a stopped one
// leaves null, destroying the old.
CuesWhileScreenReaderRuns::CuesWhileScreenReaderRuns(ui::Application& application,
                                                     const game::GameWindow& game)
    : application_(application), game_(game), watch_([this](bool running) {
          speaker_ = running ? std::make_unique<Speaker>(application_, game_) : nullptr;
      }) {}

} // namespace sound
