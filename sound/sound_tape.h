// SPDX-License-Identifier: MIT
// The script tool's recording of the cues: everything the game has played, on the virtual
// clock's time line from 0, taken out as a WAV piece by piece (the `sound` command).
#pragma once

#include "sound/cue_follower.h"
#include "sound/synthesiser.h"

#include <cstdint>
#include <string>

namespace sound {

class SoundTape final : private CueSink {
  public:
    SoundTape(ui::Application& application, const game::GameWindow& game);

    // A WAV of what played since the previous take (for the first, since the tape was
    // made) up to `nowMs`: exactly 48 frames a millisecond. Throws std::length_error for
    // longer than a WAV holds, std::bad_alloc where the memory does not hold it.
    std::string takeUntil(std::int64_t nowMs);

  private:
    void cuesAt(const Cues& cues, std::int64_t ms) override;

    Synthesiser synthesiser_;
    std::int64_t takenMs_ = 0;
    CueFollower follower_; // last: it hands cues to the synthesiser above
};

} // namespace sound
