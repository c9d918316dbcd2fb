// SPDX-License-Identifier: MIT
// `drovana --replay FILE`: a recording played in the real window on the real clock, for
// watching. Each recorded input is carried out at its own game time, through the same paths
// as the player's; the player's own keys, clicks and menu choices are kept out, but for
// keyboard shortcuts (Ctrl+Q) and the game window's close box, which end the program. At the
// recording's end, before the command that ended it, the game stops on its last frame and
// stays open.
#pragma once

#include "script/script.h"

#include "ui/input_watcher.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace game {
class GameWindow;
}
namespace ui {
class Application;
}

namespace script {

class Replay final : public ui::InputWatcher {
  public:
    // The recording at `path`, read whole and checked; null, with the one line to print in
    // `why` ("drovana: FILE line N: WHAT"), when it is not a recording or the script tool
    // would refuse a line of it. A recording takes no `shot`, so watching one writes no file.
    static std::unique_ptr<Replay> load(const std::string& path, std::string& why);
    ~Replay() override;
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Plays it in the game, from game time 0; `dump` prints the state block to `out`, and
    // a line the game cannot carry out is reported on `errors`, and ends the playing.
    void start(ui::Application& application, game::GameWindow& game, std::ostream& out,
               std::ostream& errors);

    // A command of the recording at the game time it is due.
    struct Step {
        std::int64_t atMs;
        Command command;
        std::uint64_t line;
    };

  private:
    Replay(std::string path, std::vector<Step> steps);
    void playNext();
    void playDueSteps();
    void stop(std::uint64_t line, const std::string& what);
    void finish();

    bool keyDown(const ui::PictureBox&, const core::KeyEvent&, std::int64_t) override;
    bool menuChosen(const ui::MenuItem& item, bool byShortcut, std::int64_t) override;
    bool buttonPressed(const ui::PushButton&, std::int64_t) override;
    bool closeBoxPressed(const ui::Window& window, std::int64_t) override;
    void textEdited(const ui::TextBox&, std::int64_t) override {}
    void inputHandled() override {}
    void programEnding() override {}

    std::string path_;
    std::vector<Step> steps_; // the recording's end, if it has one, left out
    std::size_t next_ = 0;
    bool playing_ = false; // a step is being carried out
    ui::Application* application_ = nullptr;
    game::GameWindow* game_ = nullptr;
    std::unique_ptr<Runner> runner_;
    std::ostream* errors_ = nullptr;
};

} // namespace script
