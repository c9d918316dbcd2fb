// SPDX-License-Identifier: MIT
// The speakers' plugin over the sound server's own client library (PulseAudio's, which
// PipeWire's server speaks too): its threaded main loop pulls the samples on a thread of
// its own, so the game's thread is never woken for sound, and the stream is corked while
// nothing plays, so no thread wakes then either. The server's volume for the stream is left
// to the desktop. A server that is missing or dies leaves the stream dead and silent.
#include "sound/output_plugin.h"

#include <pulse/pulseaudio.h>

#include <atomic>
#include <new>
#include <vector>

namespace {

constexpr std::uint32_t Rate = 48000;
constexpr std::uint8_t Channels = 2;
constexpr std::size_t BytesPerFrame = 2 * Channels;
constexpr std::uint32_t TargetBytes = Rate / 1000 * 40 * BytesPerFrame; // 40 ms ahead

struct Stream {
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    DrovanaPullSamples pull = nullptr;
    void* pullContext = nullptr;
    std::atomic<bool> alive{true};
    bool corked = false;
    std::size_t quietBytes = 0; // written since the last sound: the server's buffer holds silence
    std::vector<std::int16_t> samples;
};

Stream* of(DrovanaSoundStream* stream) {
    return reinterpret_cast<Stream*>(stream);
}

void died(Stream& s) {
    s.alive = false;
}

void streamWanted(pa_stream* stream, std::size_t bytes, void* data) {
    Stream& s = *static_cast<Stream*>(data);
    const std::size_t frames = bytes / BytesPerFrame;
    s.samples.resize(frames * Channels);
    const bool more = s.pull(s.pullContext, s.samples.data(), frames);
    pa_stream_write(stream, s.samples.data(), frames * BytesPerFrame, nullptr, 0, PA_SEEK_RELATIVE);
    s.quietBytes = more ? 0 : s.quietBytes + frames * BytesPerFrame;
    // Resting only once what the server holds is silence: a cork holds back what it has.
    if (s.quietBytes >= 2 * TargetBytes && !s.corked) {
        s.corked = true;
        pa_operation_unref(pa_stream_cork(stream, 1, nullptr, nullptr));
    }
}

void streamChanged(pa_stream* stream, void* data) {
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
        died(*static_cast<Stream*>(data));
    }
}

void startStream(Stream& s) {
    const pa_sample_spec format{PA_SAMPLE_S16LE, Rate, Channels};
    s.stream = pa_stream_new(s.context, "Sound cues", &format, nullptr);
    if (!s.stream) {
        died(s);
        return;
    }
    pa_stream_set_state_callback(s.stream, streamChanged, &s);
    pa_stream_set_write_callback(s.stream, streamWanted, &s);
    pa_buffer_attr attributes{};
    attributes.maxlength = std::uint32_t(-1);
    attributes.tlength = TargetBytes;
    attributes.prebuf = std::uint32_t(-1);
    attributes.minreq = std::uint32_t(-1);
    attributes.fragsize = std::uint32_t(-1);
    if (pa_stream_connect_playback(s.stream, nullptr, &attributes, PA_STREAM_ADJUST_LATENCY,
                                   nullptr, nullptr) < 0) {
        died(s);
    }
}

void contextChanged(pa_context* context, void* data) {
    Stream& s = *static_cast<Stream*>(data);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        startStream(s);
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        died(s);
        break;
    default:
        break;
    }
}

DrovanaSoundStream* open(const char* name, DrovanaPullSamples pull, void* pullContext) {
    auto* s = new (std::nothrow) Stream;
    if (!s) {
        return nullptr;
    }
    s->pull = pull;
    s->pullContext = pullContext;
    s->loop = pa_threaded_mainloop_new();
    s->context = s->loop ? pa_context_new(pa_threaded_mainloop_get_api(s->loop), name) : nullptr;
    if (!s->context) {
        died(*s);
        return reinterpret_cast<DrovanaSoundStream*>(s);
    }
    pa_context_set_state_callback(s->context, contextChanged, s);
    // Never start a server of our own: the desktop runs one, or the game stays silent.
    if (pa_context_connect(s->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(s->loop) < 0) {
        died(*s);
    }
    return reinterpret_cast<DrovanaSoundStream*>(s);
}

void wake(DrovanaSoundStream* stream) {
    Stream& s = *of(stream);
    if (!s.loop || !s.alive) {
        return;
    }
    pa_threaded_mainloop_lock(s.loop);
    if (s.corked && s.stream) {
        s.corked = false;
        pa_operation_unref(pa_stream_cork(s.stream, 0, nullptr, nullptr));
    }
    pa_threaded_mainloop_unlock(s.loop);
}

bool alive(DrovanaSoundStream* stream) {
    return of(stream)->alive;
}

void close(DrovanaSoundStream* stream) {
    Stream* s = of(stream);
    if (s->loop) {
        pa_threaded_mainloop_stop(s->loop);
    }
    if (s->stream) {
        pa_stream_disconnect(s->stream);
        pa_stream_unref(s->stream);
    }
    if (s->context) {
        pa_context_disconnect(s->context);
        pa_context_unref(s->context);
    }
    if (s->loop) {
        pa_threaded_mainloop_free(s->loop);
    }
    delete s;
}

constexpr DrovanaSoundOutput Output{DrovanaSoundOutputVersion, open, wake, alive, close};

} // namespace

extern "C" __attribute__((visibility("default"))) const DrovanaSoundOutput* drovana_sound_output() {
    return &Output;
}
