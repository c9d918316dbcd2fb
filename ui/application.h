// SPDX-License-Identifier: MIT
// The toolkit's application object, the scheduler of every timer, and the program's end.
#pragma once

#include "ui/input_watcher.h"
#include "ui/scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace ui {

namespace detail {
class PlayerInput;
class PlayerInputFilter;
class TerminationSignals;
} // namespace detail

class Application {
  public:
    // Clock::Real runs the game; Clock::Virtual runs the script tool, which uses the
    // offscreen platform unless the environment names another one. The toolkit is given the
    // program's name (argv[0]) alone, which must outlive the Application: the program reads
    // its own arguments (see ui/command_line.h). With no
    // display to open, the program says so on standard error and ends with status 1.
    // On the real clock SIGTERM, SIGINT and SIGHUP end the program as endProgram() does.
    Application(char* programName, Clock clock);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Scheduler& scheduler() { return *scheduler_; }

    // Runs the event loop until the program ends; returns its exit status.
    int run();

    // Ends the program at once with status 0: every window closes, no further handler runs.
    void endProgram();
    bool ended() const { return ended_; }

    // Delivers events the toolkit has queued (deferred deletions and the like).
    void processPendingEvents();

    // From now on the watcher (none if null) hears every input of the player, and is told
    // when the program ends; it must outlive its watching.
    void watchInputs(InputWatcher* watcher) { watcher_ = watcher; }

    // Watching a recording: the keys, clicks, wheel turns and drops that the window system
    // delivers reach no window any more. Keyboard shortcuts (Ctrl+Q) and close boxes still
    // do, and the watcher decides on them.
    void keepPlayerInputOut();

    // Carries out a recorded input at game time `ms` (not before the game time): delivers
    // every tick due by then, and runs `input`, whose inputs are stamped with `ms`.
    void replayInput(std::int64_t ms, const std::function<void()>& input);

  private:
    friend class detail::PlayerInput;
    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<detail::TerminationSignals> signals_;
    std::unique_ptr<detail::PlayerInputFilter> inputFilter_;
    InputWatcher* watcher_ = nullptr;
    int inputDepth_ = 0;              // the inputs being handled, one inside the other
    std::int64_t replayedStamp_ = -1; // while a recorded input is carried out, its time
    bool ended_ = false;
};

} // namespace ui
