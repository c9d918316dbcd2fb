// SPDX-License-Identifier: MIT
// A library that a test's plugin links and that is never where the loader looks: the plugin
// then stands for the sound plugin on a system without PulseAudio's client library.
extern "C" __attribute__((visibility("default"))) int drovanaGoneLibrary() {
    return 1;
}
