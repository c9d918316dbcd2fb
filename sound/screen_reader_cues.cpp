// SPDX-License-Identifier: MIT
#include "sound/screen_reader_cues.h"

#include "game/game_window.h"

namespace sound {

CuesWhileSwitchedOn::CuesWhileSwitchedOn(ui::Application& application, game::GameWindow& game)
    : application_(application), game_(game) {
    game_.SoundCues.onChange([this](bool on) { play(on); });
    play(game_.SoundCues.on()); // the player's choice on the command line, if any
    watch_ = std::make_unique<ui::ScreenReaderWatch>(
        [this](bool running) { game_.SoundCues.readerRuns(running); });
}

// The game outlives the cues: its switch must not call them after.
CuesWhileSwitchedOn::~CuesWhileSwitchedOn() {
    game_.SoundCues.onChange(nullptr);
}

void CuesWhileSwitchedOn::play(bool on) {
    speaker_ = on ? std::make_unique<Speaker>(application_, game_) : nullptr;
}

} // namespace sound
