// SPDX-License-Identifier: MIT
// `drovana --record FILE`: everything the player does, written as it happens as a script
// that the script tool replays to the same state. Between two inputs a `wait` for the game
// time that passed; each key that reaches the ship as `key`, each menu choice as `menu`,
// each button pressed as `click`, each close box as `close`, each edit of a text box as
// `text` with the box's whole new text, quoted where the line needs it, and the game window
// made fullscreen or brought back by F11 or Escape as `fullscreen on` or `fullscreen off`. When the
// game ends, a last `wait` to that moment, a `dump`, the state block the game has then as comment
// lines, and the command that ended it.
#pragma once

#include "script/recording_file.h"

#include "ui/input_watcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {
class GameWindow;
}
namespace ui {
class Application;
}

namespace script {

// What a recording's first line begins with; the program's version follows.
constexpr std::string_view RecordingMark = "# Recording of drovana ";

class Recorder final : public ui::InputWatcher {
  public:
    // Hears the game's inputs from now on and writes them to `file` (at `path`, named in a
    // message should a write fail).
    Recorder(ui::Application& application, game::GameWindow& game,
             std::unique_ptr<RecordingFile> file, std::string path);
    ~Recorder() override;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The first line of a recording made by this version of the program.
    static std::string firstLine(std::string_view version);

  private:
    bool keyDown(const ui::PictureBox& box, const core::KeyEvent& key,
                 std::int64_t stampMs) override;
    bool menuChosen(const ui::MenuItem& item, bool byShortcut, std::int64_t stampMs) override;
    bool buttonPressed(const ui::PushButton& button, std::int64_t stampMs) override;
    bool closeBoxPressed(const ui::Window& window, std::int64_t stampMs) override;
    bool fullScreenChanged(const ui::Window& window, bool fullScreen,
                           std::int64_t stampMs) override;
    void textEdited(const ui::TextBox& box, std::int64_t stampMs) override;
    void inputHandled() override;
    void programEnding() override;

    // The input being handled, and its line if it has one.
    void heard(std::int64_t stampMs, std::optional<std::string> line);
    void writeWaitTo(std::int64_t stampMs);
    void writeStateBlock(std::int64_t stampMs);
    void write(std::string_view line);

    ui::Application& application_;
    game::GameWindow& game_;              // read only, through its view and the script's roster
    std::unique_ptr<RecordingFile> file_; // null once the recording has ended
    std::string path_;
    bool inInput_ = false;
    std::int64_t inputStamp_ = 0;
    std::optional<std::string> inputLine_;
    std::string inputNote_;        // a comment to write before the line, if any
    std::int64_t writtenUpTo_ = 0; // the game time the written waits have reached
};

} // namespace script
