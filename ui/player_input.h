// SPDX-License-Identifier: MIT
// The way every input of the player takes to its handler (see ui/input_watcher.h).
#pragma once

#include "ui/input_watcher.h"

#include <cstdint>
#include <functional>

namespace ui {
class Application;
}

namespace ui::detail {

// One input from the player on its way to its handler, for as long as the handler runs.
// The outermost input is stamped (every tick due by now is delivered first) and told to the
// watcher, if any; an input that a handler causes in turn belongs to the one that caused it,
// and is neither stamped nor told.
class PlayerInput {
  public:
    using Tell = std::function<bool(InputWatcher& watcher, std::int64_t stampMs)>;
    explicit PlayerInput(const Tell& tell);
    ~PlayerInput();
    PlayerInput(const PlayerInput&) = delete;
    PlayerInput& operator=(const PlayerInput&) = delete;

    // False when the watcher dropped the input: its handler is not to run.
    bool allowed() const { return allowed_; }

  private:
    Application* application_; // null when the input is not counted (the program has ended)
    bool allowed_ = true;
    InputWatcher* told_ = nullptr; // the watcher told, for the outermost input only
};

} // namespace ui::detail
