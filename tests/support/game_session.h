// SPDX-License-Identifier: MIT
// A game window on the script tool's virtual clock, for tests that drive it in process:
// made afresh for each test function and destroyed after it, toolkit and all.
#pragma once

#include "game/game_window.h"
#include "ui/application.h"

#include <memory>

namespace tests {

class GameSession {
  public:
    GameSession()
        : application_(std::make_unique<ui::Application>(argc_, argv_, ui::Clock::Virtual)),
          game_(std::make_unique<game::GameWindow>(*application_)) {}

    ~GameSession() {
        game_.reset(); // the windows go before the toolkit that drew them
        application_.reset();
    }

    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    ui::Application& application() { return *application_; }
    game::GameWindow& game() { return *game_; }

  private:
    // The toolkit keeps a reference to its arguments for its whole life.
    static inline int argc_ = 1;
    static inline char name_[] = "drovana-test";
    static inline char* argv_[] = {name_, nullptr};

    std::unique_ptr<ui::Application> application_;
    std::unique_ptr<game::GameWindow> game_;
};

} // namespace tests
