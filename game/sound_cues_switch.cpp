// SPDX-License-Identifier: MIT
#include "game/sound_cues_switch.h"

namespace game {

// Each setter notes on() before storing, and tellIfChanged compares afterwards: choose(true) while
// the cues already follow a running reader tells the listener nothing.
void SoundCuesSwitch::choose(bool on) {
    const bool before = this->on();
    choice_ = on;
    tellIfChanged(before);
}

void SoundCuesSwitch::readerRuns(bool running) {
    const bool before = on();
    readerRuns_ = running;
    tellIfChanged(before);
}

void SoundCuesSwitch::tellIfChanged(bool before) {
    if (on() != before && changed_) {
        changed_(on());
    }
}

} // namespace game
