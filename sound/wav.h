// SPDX-License-Identifier: MIT
// The WAV form of the cues: RIFF, 16-bit signed little-endian PCM, 2 channels, 48 kHz.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace sound {

// The whole file: its 44-byte header, then the interleaved samples.
std::string wavOf(std::span<const std::int16_t> samples);

} // namespace sound
