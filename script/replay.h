// SPDX-License-Identifier: MIT
// `drovana --replay FILE`: a recording played in the real window on the real clock, for
// watching. Each recorded input is carried out at its own game time, through the same paths
// as the player's; the player's own keys, clicks and menu choices are kept out, but for
// keyboard shortcuts (Ctrl+Q) and the game window's close box, which end the program. At the
// recording's end, before the command that ended it, the game stops on its last frame and
// stays open.
//
// The file is read once, whole, into memory (a FIFO is read as it comes), checked there,
// and played from there: the replay holds its text and nothing more per line, gives the
// part it has played back to the system as it goes, and the rest once it has ended. Inputs
// due at one moment are played in runs of a few milliseconds, between which the event loop
// handles what waits (a termination signal, a repaint) before any later tick.
#pragma once

#include "script/script.h"
#include "script/script_source.h"

#include "ui/input_watcher.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace game {
class GameWindow;
}
namespace ui {
class Application;
}

namespace script {

class Replay final : public ui::InputWatcher {
  public:
    // No game is played longer: a recording whose waits pass it is refused, so that the
    // check before the window (which delivers every tick of the recording) stays short.
    static constexpr std::int64_t MaxGameMs = 24LL * 60 * 60 * 1000;
    // Far above the recording of a day's play; the file is held in memory whole.
    static constexpr std::size_t MaxFileBytes = std::size_t(1) << 30;

    // The recording at `path`, read whole and checked; null, with the one line to print in
    // `why` ("drovana: FILE line N: WHAT"), when it is not a recording or the script tool
    // would refuse a line of it. A recording takes no `shot`, so watching one writes no file.
    // Waiting for the file (a FIFO) ends once `stopFd` is readable (the termination
    // signals' descriptor; -1 for none): null then, with `why` empty.
    static std::unique_ptr<Replay> load(const std::string& path, std::string& why, int stopFd = -1);
    ~Replay() override;
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // The recording's text, as read, until the replay has ended (empty then), and the name
    // it was read by.
    std::string_view text() const { return text_.view(); }
    const std::string& path() const { return path_; }

    // Plays it in the game, from game time 0; `dump` prints the state block to `out`, and
    // a line the game cannot carry out is reported on `errors`, and ends the playing.
    void start(ui::Application& application, game::GameWindow& game, std::ostream& out,
               std::ostream& errors);

  private:
    Replay(std::string path, KeptText text, std::uint64_t endingLine);
    bool readNextStep();
    void playNext();
    void playDueSteps();
    void stop(std::uint64_t line, const std::string& what);
    void finish();
    void releaseText();

    bool keyDown(const ui::PictureBox&, const core::KeyEvent&, std::int64_t) override;
    bool menuChosen(const ui::MenuItem& item, bool byShortcut, std::int64_t) override;
    bool buttonPressed(const ui::PushButton&, std::int64_t) override;
    bool closeBoxPressed(const ui::Window& window, std::int64_t) override;
    void textEdited(const ui::TextBox&, std::int64_t) override {}
    void inputHandled() override {}
    void programEnding() override {}

    const std::string path_;
    KeptText text_;
    const std::uint64_t endingLine_;   // the command that ended the game, left out; 0: none
    ScriptSource lines_{text_.view()}; // where the playing has read to
    Command step_;                     // the next command to carry out, due at stepMs_
    std::int64_t stepMs_ = 0;
    std::uint64_t stepLine_ = 0;
    bool playing_ = false; // a step is being carried out
    ui::Application* application_ = nullptr;
    game::GameWindow* game_ = nullptr;
    std::unique_ptr<Runner> runner_;
    std::ostream* errors_ = nullptr;
};

} // namespace script
