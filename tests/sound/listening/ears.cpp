// SPDX-License-Identifier: MIT
#include "ears.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>

namespace listening {

namespace {

constexpr double Rate = 48000;
constexpr std::size_t BlipFrames = 960; // 20 ms
constexpr int Heights = 58;             // a falling bomb's Top: 0, 100, ... 5700
constexpr double HighestHertz = 1100;   // at the top edge, two octaves above the bottom
constexpr double HeardLevel = 0.01;     // of full scale

// Steps are even in pitch, not in hertz: height 0 gives 1100 Hz and height 57 gives 275 Hz. The
// divisor is Heights - 1 because 58 heights span 57 steps.
double hertzAt(int height) {
    return HighestHertz * std::exp2(-2.0 * height / (Heights - 1));
}

// The amplitude of the partial at `hertz` in `frames` samples from `first`, under a Hann
// window (Goertzel's recurrence).
double amplitude(const std::vector<float>& samples, std::size_t first, std::size_t frames,
                 double hertz) {
    const double w = 2 * std::numbers::pi * hertz / Rate;
    const double coefficient = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (std::size_t n = 0; n < frames; ++n) {
        const double window =
            0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(n) / double(frames));
        // No bounds check here: the caller must ensure that first + frames stays within samples.
        const double s = window * samples[first + n] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    // The last two states alone give the squared magnitude, whatever the tone's phase.
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    // Rounding can leave a tiny negative power, hence the clamp. A sine of amplitude A sums to
    // about A * frames / 4, half lost to the window's mean and half to the negative frequency, so
    // the factor 4 restores A.
    return 4 * std::sqrt(std::max(0.0, power)) / double(frames);
}

std::uint32_t read32(const char* at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        // Little-endian, top byte first: 80 BB 00 00 gives 48000. The cast keeps a byte above 0x7F
        // from sign-extending over the others.
        value = value << 8 | std::uint8_t(at[i]);
    }
    return value;
}

} // namespace

Piece readWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    // The size test comes first so that the header reads stay in bounds; a file that cannot be
    // opened yields no bytes and throws here too.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 ||
        bytes.compare(8, 8, "WAVEfmt ") != 0 || read32(bytes.data() + 24) != 48000 ||
        read32(bytes.data() + 40) != bytes.size() - 44) {
        throw std::runtime_error("not a WAV of the cues: " + path);
    }
    Piece piece;
    const std::size_t frames = (bytes.size() - 44) / 4;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        std::int16_t sample[2];
        std::memcpy(sample, bytes.data() + 44 + 4 * frame, 4);
        piece.left.push_back(float(sample[0]) / 32768);
        piece.right.push_back(float(sample[1]) / 32768);
    }
    return piece;
}

Blip hearBlip(const Piece& piece) {
    if (piece.frames() < BlipFrames) {
        return {};
    }
    std::vector<float> both(BlipFrames);
    for (std::size_t n = 0; n < BlipFrames; ++n) {
        // Summing the ears lets a blip panned fully to one side still be found.
        both[n] = piece.left[n] + piece.right[n];
    }
    int best = 0;
    double loudest = 0;
    for (int height = 0; height < Heights; ++height) {
        const double level = amplitude(both, 0, BlipFrames, hertzAt(height));
        // Silence never passes this test, so loudest stays 0 and the level check below rejects it.
        if (level > loudest) {
            loudest = level;
            best = height;
        }
    }
    if (loudest < HeardLevel) {
        return {};
    }
    const double left = amplitude(piece.left, 0, BlipFrames, hertzAt(best));
    const double right = amplitude(piece.right, 0, BlipFrames, hertzAt(best));
    // Left alone gives angle 0 and pan -1, equal levels give pi/4 and 0, right alone gives pi/2
    // and +1.
    const double pan = std::atan2(right, left) * 4 / std::numbers::pi - 1;
    return {true, float(pan), float(best * 100)};
}

bool hearsChime(const Piece& piece) {
    const std::size_t frames = piece.frames();
    if (frames == 0) {
        return false;
    }
    std::vector<float> both(frames);
    for (std::size_t n = 0; n < frames; ++n) {
        both[n] = piece.left[n] + piece.right[n];
    }
    // Both partials must sound. Levels are averaged over the whole piece, so a long silent tail
    // lowers them.
    return amplitude(both, 0, frames, 1568) > 0.02 && amplitude(both, 0, frames, 2349) > 0.015;
}

// The difference scales a tone by 4 sin²(w/2): about 0.02 at 1100 Hz, but 4 at 24 kHz.
bool hearsRumble(const Piece& piece) {
    // The second difference: a noise passes it, the cues' tones hardly do.
    double power = 0;
    for (std::size_t n = 2; n < piece.frames(); ++n) {
        for (const std::vector<float>* channel : {&piece.left, &piece.right}) {
            const double d = (*channel)[n] - 2 * (*channel)[n - 1] + (*channel)[n - 2];
            power += d * d;
        }
    }
    return piece.frames() > 2 && power / double(piece.frames()) > 2e-3;
}

} // namespace listening
