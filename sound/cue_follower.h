// SPDX-License-Identifier: MIT
// Follows the game as it is played and hands on the cues of each tick and input, at their
// game time, to whatever plays them: the script tool's recording of the sound, or the
// speakers. It reads the game through its read-only view and changes nothing.
#pragma once

#include "sound/cue_design.h"
#include "sound/play_state.h"

#include "core/scheduler.h"
#include "ui/input_watcher.h"

#include <cstdint>

namespace game {
class GameWindow;
}
namespace ui {
class Application;
}

namespace sound {

// Where the cues go.
class CueSink {
  public:
    virtual ~CueSink() = default;
    virtual void cuesAt(const Cues& cues, std::int64_t ms) = 0;
};

class CueFollower final : private core::Scheduler::TickFollower, private ui::InputWatcher {
  public:
    // From now on, until it is destroyed; the three must outlive it.
    CueFollower(ui::Application& application, const game::GameWindow& game, CueSink& sink);
    ~CueFollower() override;
    CueFollower(const CueFollower&) = delete;
    CueFollower& operator=(const CueFollower&) = delete;

  private:
    void follow(Press press, std::int64_t ms);

    void tickHandled(std::int64_t ms) override;
    bool keyDown(const ui::PictureBox& box, const core::KeyEvent& key,
                 std::int64_t stampMs) override;
    bool menuChosen(const ui::MenuItem&, bool, std::int64_t) override { return true; }
    bool buttonPressed(const ui::PushButton&, std::int64_t) override { return true; }
    bool closeBoxPressed(const ui::Window&, std::int64_t) override { return true; }
    void textEdited(const ui::TextBox&, std::int64_t) override {}
    void inputHandled() override;
    void programEnding() override {}

    ui::Application& application_;
    const game::GameWindow& game_;
    CueSink& sink_;
    PlayState last_;
    Press press_ = Press::None;
};

} // namespace sound
