// SPDX-License-Identifier: MIT
// The cues played through the desktop's sound server, by the speakers' plugin (loaded when
// the speaker is made, unloaded with it; the server's client library it brings is built
// never to be unloaded, and stays mapped, with no stream and no thread, once it has been).
// Cues keep their distances in time: each is placed on the stream's time line as far after
// the first cue since the stream last rested as its game time is after that cue's. Without
// the plugin the speaker stays silent; without the server too, until a cue finds it back
// (a sound server restarted), the cues in between dropped.
#pragma once

#include "sound/cue_follower.h"
#include "sound/output_plugin.h"
#include "sound/synthesiser.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace sound {

class Speaker final : private CueSink {
  public:
    Speaker(ui::Application& application, const game::GameWindow& game);
    // Through the output given instead of the plugin's (the tests' stand-in of a server).
    Speaker(ui::Application& application, const game::GameWindow& game,
            const DrovanaSoundOutput& output);
    ~Speaker() override;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // The plugin was found and its stream opened (the server may still refuse it).
    bool opened() const { return stream_ != nullptr; }

  private:
    void cuesAt(const Cues& cues, std::int64_t ms) override;
    void start(ui::Application& application, const game::GameWindow& game,
               const DrovanaSoundOutput* output);
    bool reopened(std::int64_t ms);
    static bool pull(void* speaker, std::int16_t* samples, std::size_t frames);

    void* library_ = nullptr;
    const DrovanaSoundOutput* output_ = nullptr;
    DrovanaSoundStream* stream_ = nullptr;

    std::mutex mutex_; // the synthesiser and the time line, shared with the server's thread
    Synthesiser synthesiser_;
    std::int64_t cursor_ = 0;      // the next frame the server pulls
    std::int64_t quietFrames_ = 0; // pulled since the last sound ended
    bool resting_ = true;          // silent for a while: the next cue starts a new time line
    std::int64_t anchorMs_ = 0, anchorFrame_ = 0;
    std::int64_t openedMs_ = 0; // the game time the stream was last opened at

    std::unique_ptr<CueFollower> follower_;
};

} // namespace sound
