// SPDX-License-Identifier: MIT
// Whether the sound cues play: the player's own choice once made (the key that turns them
// on or off, or the command line), and until then while a screen reader runs. The game keeps
// the switch; whoever plays the cues reads it, and whoever watches for a screen reader tells
// it whether one runs.
#pragma once

#include <functional>
#include <optional>

namespace game {

class SoundCuesSwitch {
  public:
    bool on() const { return choice_.value_or(readerRuns_); }

    // The player's choice, kept from then on whatever the screen reader does.
    void choose(bool on);
    // Whether a screen reader runs now: the cues follow it until the player chooses.
    void readerRuns(bool running);
    // `changed` is told each time on() changes (one listener: whoever plays the cues).
    void onChange(std::function<void(bool on)> changed) { changed_ = std::move(changed); }

  private:
    void tellIfChanged(bool before);

    std::optional<bool> choice_;
    bool readerRuns_ = false;
    std::function<void(bool)> changed_;
};

} // namespace game
