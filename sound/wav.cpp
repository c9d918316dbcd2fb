// SPDX-License-Identifier: MIT
#include "sound/wav.h"

#include "sound/synthesiser.h"

namespace sound {

namespace {

// Builds the bytes of a WAV by shifts and masks, low byte first, so they come out the same
// whatever the machine's own byte order. The header needs the final frame count up front. Samples
// are then appended behind it.
void put16(std::string& out, std::uint32_t value) {
    out += char(value & 0xff);
    out += char((value >> 8) & 0xff);
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

constexpr std::uint32_t BytesPerSample = 2;

void putHeader(std::string& out, std::uint32_t dataBytes) {
    const std::uint32_t rate = 1000 * FramesPerMs;
    out += "RIFF";
    // 36 is the rest of the header after this field, 4 + 24 + 8 bytes: 48000 frames give 192000
    // data bytes, so 192036 here.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16); // the format chunk's size
    put16(out, 1);  // PCM
    put16(out, Channels);
    put32(out, rate);
    put32(out, rate * Channels * BytesPerSample); // bytes a second
    put16(out, Channels * BytesPerSample);        // bytes a frame
    put16(out, 8 * BytesPerSample);               // bits a sample
    out += "data";
    put32(out, dataBytes);
}

} // namespace

std::string wavHeader(std::int64_t frames) {
    std::string out;
    putHeader(out, std::uint32_t(frames * Channels * BytesPerSample));
    return out;
}

void appendSamples(std::string& wav, std::span<const std::int16_t> samples) {
    std::size_t at = wav.size();
    wav.resize(at + samples.size() * BytesPerSample);
    for (const std::int16_t sample : samples) {
        // Unsigned first, so the shift brings in zeros: -2 is 0xFFFE, stored as FE FF.
        const auto bits = std::uint16_t(sample);
        wav[at++] = char(bits & 0xff);
        wav[at++] = char(bits >> 8);
    }
}

} // namespace sound
