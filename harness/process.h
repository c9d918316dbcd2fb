// SPDX-License-Identifier: MIT
// The programs a test or a benchmark starts (the game, the X server, a window manager, a
// tool): each writes to a log, ends when its owner ends it or lets it go, and dies with the
// driver should the driver be killed itself (with the thread that started it, to be exact).
// Safe to use from several threads at once.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace harness {

long long nowMs(); // the monotonic clock
void pauseMs(int ms);

// Checks `ready` every `everyMs` until it holds or the timeout passes; true if it held.
template <typename Ready> bool pollUntil(int timeoutMs, Ready ready, int everyMs = 20) {
    const long long deadline = nowMs() + timeoutMs;
    while (!ready()) {
        if (nowMs() > deadline) {
            return false;
        }
        pauseMs(everyMs);
    }
    return true;
}

// Where a started program's standard output and error go: a file with no name, gone with
// the log however the driver ends, or a named one that is kept (and appended to).
class Log {
  public:
    Log();
    explicit Log(const std::string& path);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    int fd() const { return fd_; }
    std::string text() const; // what was written so far

  private:
    int fd_ = -1;
};

// The driver's environment changed: "NAME=value" sets a variable, a bare "NAME" removes it.
std::vector<std::string> environmentWith(const std::vector<std::string>& changes);

class Process {
  public:
    // Starts argv[0] (looked up on the search path unless it names a folder) with this whole
    // environment, its input empty, its output to `log`; `passFd`, if not negative, becomes
    // its file descriptor 3.
    Process(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
            const Log& log, int passFd = -1);
    ~Process() { stop(); } // the program ends with its owner
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // False if the program could not be run at all (not found, not executable).
    bool started() const { return started_; }
    pid_t pid() const { return pid_; }
    bool running();
    // Sends the running program a signal; false once it has ended.
    bool signal(int signal);
    // The exit status, as waitpid gives it, once the program has ended within the timeout.
    std::optional<int> waitForExit(int timeoutMs);
    // Ends the program if it still runs: SIGTERM, then SIGKILL if it lingers.
    void stop();

  private:
    bool started_ = false;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Runs a command to its end, ending it after timeoutMs; true if it exited with status 0.
bool run(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
         const Log& log, int timeoutMs);

} // namespace harness
