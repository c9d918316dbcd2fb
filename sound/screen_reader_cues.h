// SPDX-License-Identifier: MIT
// The cues through the speakers while a screen reader runs, and only then: the speaker (and
// with it the audio library) is made when the desktop says a reader started, and goes when
// it says the reader stopped. The game keeps no setting of its own for it.
#pragma once

#include "sound/speaker.h"

#include "ui/screen_reader_watch.h"

#include <memory>

namespace sound {

class CuesWhileScreenReaderRuns {
  public:
    CuesWhileScreenReaderRuns(ui::Application& application, const game::GameWindow& game);

  private:
    ui::Application& application_;
    const game::GameWindow& game_;
    std::unique_ptr<Speaker> speaker_;
    ui::ScreenReaderWatch watch_; // last: it may make the speaker at once
};

} // namespace sound
