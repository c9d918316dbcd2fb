// SPDX-License-Identifier: MIT
// The WAV form of the cues: RIFF, 16-bit signed little-endian PCM, 2 channels, 48 kHz.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace sound {

// The most frames a WAV can hold (its sizes are 32-bit): about 6 hours 12 minutes.
constexpr std::int64_t MostWavFrames = (0xFFFFFFFFll - 36) / 4;

// The 44-byte header of a WAV of that many frames (at most MostWavFrames).
std::string wavHeader(std::int64_t frames);

// Appends the interleaved samples as the WAV holds them.
void appendSamples(std::string& wav, std::span<const std::int16_t> samples);

} // namespace sound
