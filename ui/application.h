// SPDX-License-Identifier: MIT
// The toolkit's application object, the scheduler of every timer, and the program's end.
#pragma once

#include "ui/scheduler.h"

#include <memory>

namespace desktop {
class TerminationSignals;
}

namespace ui {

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

    Scheduler& scheduler() { return *scheduler_; }

    // Runs the event loop until the program ends; returns its exit status.
    int run();

    // Ends the program at once with status 0: every window closes, no further handler runs.
    void endProgram();
    bool ended() const { return ended_; }

    // Delivers events the toolkit has queued (deferred deletions and the like).
    void processPendingEvents();

  private:
    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<desktop::TerminationSignals> signals_;
    bool ended_ = false;
};

} // namespace ui
