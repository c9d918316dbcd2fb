// SPDX-License-Identifier: MIT
#include "sound/sound_tape.h"

#include "sound/wav.h"

#include "ui/application.h"

#include <stdexcept>
#include <vector>

namespace sound {

namespace {

// Queues each cue in the synthesiser at its game time and renders nothing until a take asks for
// it. Takes run forward and join. A sound crossing the end of one goes on in the next.
constexpr std::int64_t ChunkFrames = 1000 * FramesPerMs; // rendered a second at a time

} // namespace

SoundTape::SoundTape(ui::Application& application, const game::GameWindow& game)
    : takenMs_(application.scheduler().nowMs()), follower_(application, game, *this) {}

void SoundTape::cuesAt(const Cues& cues, std::int64_t ms) {
    const std::int64_t frame = ms * FramesPerMs;
    // Silencing comes first: it would cut a cue just queued for the same source at this frame to
    // nothing.
    for (const Source source : cues.silenced) {
        synthesiser_.silence(source, frame);
    }
    for (const Cue& cue : cues.cues) {
        synthesiser_.play(cue, frame);
    }
}

std::string SoundTape::takeUntil(std::int64_t nowMs) {
    // Checked before rendering, so a refused take loses no sound.
    if (nowMs - takenMs_ > MostWavFrames / FramesPerMs) {
        throw std::length_error("a WAV holds at most " +
                                std::to_string(MostWavFrames / FramesPerMs) + " ms");
    }
    const std::int64_t first = takenMs_ * FramesPerMs;
    const std::int64_t end = nowMs * FramesPerMs;
    std::string wav = wavHeader(end - first);
    wav.reserve(wav.size() + std::size_t(end - first) * Channels * 2);
    std::vector<std::int16_t> chunk;
    for (std::int64_t frame = first; frame < end; frame += ChunkFrames) {
        // 2500 ms gives 120000 frames: two chunks of 48000, then one of 24000.
        chunk.resize(std::size_t(std::min(ChunkFrames, end - frame)) * Channels);
        synthesiser_.render(frame, chunk);
        appendSamples(wav, chunk);
    }
    takenMs_ = nowMs;
    return wav;
}

} // namespace sound
