// SPDX-License-Identifier: MIT
// The cues through the speakers while the game's sound cues' switch is on, and only then:
// the speaker (and with it the audio library) is made when the switch turns on and goes
// when it turns off. Until the player chooses (the key, the command line), the switch
// follows the screen reader: this watch tells it whether one runs.
#pragma once

#include "sound/speaker.h"

#include "ui/screen_reader_watch.h"

#include <memory>

namespace sound {

class CuesWhileSwitchedOn {
  public:
    // The game's switch is this one's to follow until it is destroyed.
    CuesWhileSwitchedOn(ui::Application& application, game::GameWindow& game);
    ~CuesWhileSwitchedOn();
    CuesWhileSwitchedOn(const CuesWhileSwitchedOn&) = delete;
    CuesWhileSwitchedOn& operator=(const CuesWhileSwitchedOn&) = delete;

  private:
    void play(bool on);

    ui::Application& application_;
    game::GameWindow& game_;
    std::unique_ptr<Speaker> speaker_;
    std::unique_ptr<ui::ScreenReaderWatch> watch_; // last: it may turn the switch at once
};

} // namespace sound
