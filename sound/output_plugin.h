// SPDX-License-Identifier: MIT
// What the speakers' plugin offers the game, by one C function it exports: a stream of
// 16-bit stereo samples at 48 kHz to the desktop's sound server, which pulls the samples it
// needs from the game's synthesiser on a thread of its own. The game loads the plugin only
// while a screen reader runs, so the silent game loads no audio library.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

struct DrovanaSoundStream;

// Fills `frames` frames (interleaved left, right) from the synthesiser; false when nothing
// is left to play, so that the stream may rest until woken.
using DrovanaPullSamples = bool (*)(void* context, std::int16_t* samples, std::size_t frames);

struct DrovanaSoundOutput {
    int version; // DrovanaSoundOutputVersion
    // Starts connecting to the sound server; never blocks, never fails loudly. Null only
    // when no memory is left.
    DrovanaSoundStream* (*open)(const char* name, DrovanaPullSamples pull, void* context);
    // There is sound to play again after a rest.
    void (*wake)(DrovanaSoundStream* stream);
    // False once the server is gone, or could not be reached: nothing will be pulled.
    bool (*alive)(DrovanaSoundStream* stream);
    // Stops and frees the stream; no pull comes after it returns.
    void (*close)(DrovanaSoundStream* stream);
};

constexpr int DrovanaSoundOutputVersion = 1;

// The name of the one function the plugin exports.
#define DROVANA_SOUND_OUTPUT_ENTRY "drovana_sound_output"
const DrovanaSoundOutput* drovana_sound_output();
}
