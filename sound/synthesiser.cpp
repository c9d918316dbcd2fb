// SPDX-License-Identifier: MIT
#include "sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace sound {

namespace {

constexpr double SampleRate = 1000.0 * FramesPerMs;
constexpr double TwoPi = 2 * std::numbers::pi;

// Each voice's peak level, as a fraction of full scale (the mix is held at PeakSample
// whatever adds up), and its length: one row per voice, in the order of Voice.
struct VoiceShape {
    Voice voice;
    double level;
    int lengthMs;
};
constexpr VoiceShape VoiceShapes[] = {
    {.voice = Voice::Bomb1, .level = 0.16, .lengthMs = 20}, // -16 dBFS
    {.voice = Voice::Bomb2, .level = 0.16, .lengthMs = 20},
    {.voice = Voice::Bomb3, .level = 0.16, .lengthMs = 20},
    {.voice = Voice::ShipStep, .level = 0.08, .lengthMs = 8},
    {.voice = Voice::ShipBump, .level = 0.14, .lengthMs = 40},
    {.voice = Voice::LaserShot, .level = 0.10, .lengthMs = 60},
    {.voice = Voice::LaserFlight, .level = 0.04, .lengthMs = 6},
    {.voice = Voice::Hit, .level = 0.18, .lengthMs = 250},
    {.voice = Voice::Loss, .level = 0.18, .lengthMs = 700},
    {.voice = Voice::Blink, .level = 0.025, .lengthMs = 15},
};

// Row by row in the order of the voices, the last voice in the last row.
consteval bool everyVoiceInItsRow() {
    for (std::size_t row = 0; row < std::size(VoiceShapes); ++row) {
        if (VoiceShapes[row].voice != Voice(row)) {
            return false;
        }
    }
    return std::end(VoiceShapes)[-1].voice == Voice::Blink;
}
static_assert(everyVoiceInItsRow(), "the voices' table needs one row per voice, in order");

const VoiceShape& shapeOf(Voice voice) {
    return VoiceShapes[std::size_t(voice)];
}

double levelOf(Voice voice) {
    return shapeOf(voice).level;
}

// A smooth rise over the first `rise` seconds and a fall to 0 at `length`: no clicks.
double envelope(double t, double length, double rise) {
    if (t < rise) {
        return 0.5 - 0.5 * std::cos(std::numbers::pi * t / rise);
    }
    const double fall = std::min(0.006, length / 3);
    if (t > length - fall) {
        return 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(0.0, length - t) / fall);
    }
    return 1;
}

// White noise from the frame number alone (a hash), in [-1, 1).
double noiseAt(std::int64_t frame) {
    std::uint32_t x = std::uint32_t(frame) * 2654435761u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return double(x) / 2147483648.0 - 1;
}

double sine(double hertz, double t) {
    return std::sin(TwoPi * hertz * t);
}

// The waveform of a voice `frame` frames after its start, before level and pan.
double waveOf(const Cue& cue, std::int64_t frame) {
    const double t = double(frame) / SampleRate;
    const double length = lengthMsOf(cue.voice) / 1000.0;
    const double f = cue.hertz;
    switch (cue.voice) {
    case Voice::Bomb1:
        return envelope(t, length, 0.002) * sine(f, t);
    case Voice::Bomb2: { // odd partials: a square's first three, from the first alone
        const double s1 = sine(f, t);
        const double s3 = s1 * (3 - 4 * s1 * s1);
        const double s5 = s1 * (5 - s1 * s1 * (20 - 16 * s1 * s1));
        return envelope(t, length, 0.002) * (s1 + s3 / 3 + s5 / 5) / 1.2;
    }
    case Voice::Bomb3: // a tremolo at 150 Hz on a sine
        return envelope(t, length, 0.002) * sine(f, t) * (0.6 + 0.4 * std::cos(TwoPi * 150 * t));
    case Voice::ShipStep:
    case Voice::LaserFlight:
        return envelope(t, length, 0.001) * sine(f, t);
    case Voice::ShipBump:
        return std::exp(-t / 0.012) * envelope(t, length, 0.001) * sine(110, t);
    case Voice::LaserShot: { // a sweep from 3000 Hz down to 1500 Hz
        const double phase = 3000 * t - 1500 * t * t / (2 * length);
        return envelope(t, length, 0.001) * std::sin(TwoPi * phase);
    }
    case Voice::Hit:
        return std::exp(-t / 0.06) * envelope(t, length, 0.001) *
               (0.6 * sine(1568, t) + 0.4 * sine(2349, t));
    case Voice::Loss: { // a sweep from 400 Hz down to 60 Hz under noise
        const double phase = 400 * t - 340 * t * t / (2 * length);
        return std::exp(-t / 0.3) * envelope(t, length, 0.004) *
               (0.7 * std::sin(TwoPi * phase) + 0.3 * noiseAt(frame));
    }
    case Voice::Blink: // noise with its low part taken away
        return envelope(t, length, 0.001) * 0.5 * (noiseAt(frame) - noiseAt(frame - 1));
    }
    return 0;
}

// Constant power between the ears.
void gainsOf(float pan, double& left, double& right) {
    const double angle = (double(std::clamp(pan, -1.0f, 1.0f)) + 1) * std::numbers::pi / 4;
    left = std::cos(angle);
    right = std::sin(angle);
}

// Rounded half away from zero, and held at the peak.
std::int16_t heldToPeak(double value) {
    const double scaled = std::clamp(value * 32767, -double(PeakSample), double(PeakSample));
    return std::int16_t(scaled + (scaled < 0 ? -0.5 : 0.5));
}

} // namespace

int lengthMsOf(Voice voice) {
    return shapeOf(voice).lengthMs;
}

void Synthesiser::play(const Cue& cue, std::int64_t startFrame) {
    const std::int64_t start = startFrame + std::int64_t(cue.delayMs) * FramesPerMs;
    sounds_.push_back({cue, start, start + std::int64_t(lengthMsOf(cue.voice)) * FramesPerMs});
}

void Synthesiser::silence(Source source, std::int64_t frame) {
    for (Sound& sound : sounds_) {
        if (sound.cue.source == source) {
            sound.end = std::min(sound.end, std::max(frame, sound.start));
        }
    }
}

void Synthesiser::render(std::int64_t firstFrame, std::span<std::int16_t> samples) {
    const std::int64_t endFrame = firstFrame + std::int64_t(samples.size()) / Channels;
    std::fill(samples.begin(), samples.end(), std::int16_t(0));
    // Only the frames some sound reaches are mixed; the others stay silent.
    std::int64_t heardFrom = endFrame, heardTo = firstFrame;
    for (const Sound& sound : sounds_) {
        heardFrom = std::min(heardFrom, std::max(sound.start, firstFrame));
        heardTo = std::max(heardTo, std::min(sound.end, endFrame));
    }
    if (heardFrom < heardTo) {
        std::vector<double> mix(std::size_t(heardTo - heardFrom) * Channels, 0.0);
        for (const Sound& sound : sounds_) {
            mixInto(mix, heardFrom, sound, std::max(sound.start, heardFrom),
                    std::min(sound.end, heardTo));
        }
        std::transform(mix.begin(), mix.end(),
                       samples.begin() + (heardFrom - firstFrame) * Channels, heldToPeak);
    }
    std::erase_if(sounds_, [endFrame](const Sound& sound) { return sound.end <= endFrame; });
}

void Synthesiser::mixInto(std::vector<double>& mix, std::int64_t mixFrom, const Sound& sound,
                          std::int64_t from, std::int64_t to) {
    double left = 0, right = 0;
    gainsOf(sound.cue.pan, left, right);
    const double level = levelOf(sound.cue.voice);
    for (std::int64_t frame = from; frame < to; ++frame) {
        const double wave = level * waveOf(sound.cue, frame - sound.start);
        const std::size_t at = std::size_t(frame - mixFrom) * Channels;
        mix[at] += left * wave;
        mix[at + 1] += right * wave;
    }
}

bool Synthesiser::silentFrom(std::int64_t frame) const {
    return std::none_of(sounds_.begin(), sounds_.end(),
                        [frame](const Sound& sound) { return sound.end > frame; });
}

} // namespace sound
