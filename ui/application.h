// SPDX-License-Identifier: MIT
// The toolkit's application object, the scheduler of every timer, and the program's end.
// Its parts stand in rooms of their own: the platform (platform_choice), the toolkit's notes
// on the script tool's standard error (toolkit_notes), the accessibility bus joined before
// the toolkit starts (accessibility_bus), the program's name, icon and fonts
// (program_description), the toolkit it holds (toolkit.h), the clock (clock_choice.cpp),
// the desktop's life on the real clock (join_desktop.cpp), and the door of the player's
// inputs with the replay's filter (input.h).
#pragma once

#include "core/scheduler.h"
#include "core/virtual_clock.h"
#include "ui/input_watcher.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace desktop {
class RealClock;
class TerminationSignals;
} // namespace desktop

namespace ui {

namespace detail {
class PlayerInputFilter;
} // namespace detail

// Which clock drives the timers (see the constructor).
enum class Clock { Real, Virtual };

class Application {
  public:
    // Clock::Real runs the game; Clock::Virtual runs the script tool, which uses the
    // offscreen platform unless the environment names another one. The toolkit is given the
    // program's name (argv[0]) alone, which must outlive the Application: the program reads
    // its own arguments (see desktop/command_line.h). With no
    // display to open, the program says so on standard error and ends with status 1.
    // On the real clock SIGTERM, SIGINT and SIGHUP end the program as endProgram() does;
    // one that came before (see catchTerminationSignals()) leaves it ended() at once.
    Application(char* programName, Clock clock);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    core::Scheduler& scheduler() { return *scheduler_; }
    // The script tool's clock; std::logic_error on the real clock.
    core::VirtualClock& virtualClock();

    // Runs the event loop until the program ends; returns its exit status. On the real clock
    // the game time reads 0 as the loop starts, with the game window shown, as the script
    // tool's clock reads 0 once the window is shown: a recording's times are the same.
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

    // The watcher of the player's inputs; null if none. (See ui/input.h.)
    InputWatcher* inputWatcher() const { return watcher_; }

    // Listeners hear every input the rules get, after the watcher let it through, and when
    // its handler has returned; they have no say in it (the sound cues follow the game by
    // them). Each must outlive its listening.
    void listenToInputs(InputWatcher* listener) { listeners_.push_back(listener); }
    void stopListening(InputWatcher* listener) { std::erase(listeners_, listener); }
    const std::vector<InputWatcher*>& inputListeners() const { return listeners_; }

  private:
    void startToolkit(char* programName);
    void startClock(Clock clock);
    void joinDesktop();

    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
    std::unique_ptr<core::VirtualClock> virtualClock_;
    std::unique_ptr<desktop::RealClock> realClock_;
    std::unique_ptr<core::Scheduler::Watcher> observerRelay_;
    std::unique_ptr<core::Scheduler> scheduler_;
    std::unique_ptr<desktop::TerminationSignals> signals_;
    std::unique_ptr<detail::PlayerInputFilter> inputFilter_;
    InputWatcher* watcher_ = nullptr;
    std::vector<InputWatcher*> listeners_;
    bool ended_ = false;
};

} // namespace ui
