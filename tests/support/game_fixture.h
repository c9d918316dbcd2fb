// SPDX-License-Identifier: MIT
// The game hosted in the test's own process, on the script tool's virtual clock: the one way
// in-process tests host it. Made afresh for each test function (init) and destroyed after it
// (cleanup), toolkit and all, so no test sees what another left.
#pragma once

#include "game/game_window.h"
#include "ui/application.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tests {

class GameFixture {
  public:
    GameFixture();
    ~GameFixture();
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    ui::Application& application() { return *application_; }
    game::GameWindow& game() { return *game_; }

    // Lets the toolkit deliver what the last act queued (showing, activating, deleting).
    void settle() { application_->processPendingEvents(); }
    // Advances the virtual clock, delivering every tick due meanwhile.
    void wait(std::int64_t ms) { application_->virtualClock().advance(ms); }

    // The errors the game raised and did not handle, in order (the score's overflow).
    const std::vector<std::string>& errors() const { return errors_; }
    // What the player read of each.
    const std::vector<std::string>& errorWords() const { return errorWords_; }

  private:
    std::unique_ptr<ui::Application> application_;
    std::unique_ptr<game::GameWindow> game_;
    std::vector<std::string> errors_;
    std::vector<std::string> errorWords_;
};

} // namespace tests
