// SPDX-License-Identifier: MIT
// A sound plugin that needs a library the system does not have, as the real one does on a
// system without PulseAudio's client library (libpulse0, which the package only recommends).
extern "C" int drovanaGoneLibrary();

extern "C" __attribute__((visibility("default"))) int drovanaNeedsGoneLibrary() {
    return drovanaGoneLibrary();
}
