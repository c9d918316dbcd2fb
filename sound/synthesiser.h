// SPDX-License-Identifier: MIT
// Turns cues into sound: 16-bit stereo samples at 48 kHz, on a time line of sample frames.
// Each cue's sound is a pure function of the frames since it started, so the same cues give
// the same samples however the time line is cut into pieces to be rendered.
#pragma once

#include "sound/cue.h"

#include <cstdint>
#include <span>
#include <vector>

namespace sound {

constexpr int FramesPerMs = 48; // 48 000 frames a second
constexpr int Channels = 2;     // left, right

// The loudest a sample may be: -12 dBFS, so that the cues stay below speech.
constexpr std::int16_t PeakSample = 8230; // 32767 x 10^(-12/20), rounded down

class Synthesiser {
  public:
    // Plays the cue from `startFrame` on.
    void play(const Cue& cue, std::int64_t startFrame);

    // Ends at `frame` every sound of the source that is playing or yet to start.
    void silence(Source source, std::int64_t frame);

    // Mixes the frames from `firstFrame` into `samples` (interleaved left, right, as many
    // frames as it holds room for); forgets the sounds that have ended by then.
    void render(std::int64_t firstFrame, std::span<std::int16_t> samples);

    // True while no sound is playing or waiting to start at or after `frame`.
    bool silentFrom(std::int64_t frame) const;

  private:
    struct Sound {
        Cue cue;
        std::int64_t start;
        std::int64_t end; // one past its last frame
    };
    static void mixInto(std::vector<double>& mix, std::int64_t mixFrom, const Sound& sound,
                        std::int64_t from, std::int64_t to);

    std::vector<Sound> sounds_;
};

} // namespace sound
