// SPDX-License-Identifier: MIT
#include "sound/sound_tape.h"

#include "sound/wav.h"

#include <vector>

namespace sound {

SoundTape::SoundTape(ui::Application& application, const game::GameWindow& game)
    : follower_(application, game, *this) {}

void SoundTape::cuesAt(const Cues& cues, std::int64_t ms) {
    const std::int64_t frame = ms * FramesPerMs;
    for (const Source source : cues.silenced) {
        synthesiser_.silence(source, frame);
    }
    for (const Cue& cue : cues.cues) {
        synthesiser_.play(cue, frame);
    }
}

std::string SoundTape::takeUntil(std::int64_t nowMs) {
    std::vector<std::int16_t> samples(std::size_t(nowMs - takenMs_) * FramesPerMs * Channels);
    synthesiser_.render(takenMs_ * FramesPerMs, samples);
    takenMs_ = nowMs;
    return wavOf(samples);
}

} // namespace sound
