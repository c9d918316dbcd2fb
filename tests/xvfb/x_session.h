// SPDX-License-Identifier: MIT
// A private X server (Xvfb on a display it picks itself) with the real program on it. Both
// processes end with the session, on every path out of a check: the destructor kills them,
// and they die with the driver should it be killed itself.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class XSession {
  public:
    // Starts Xvfb, the window manager openbox on it if asked, and then `program` with the
    // extra environment ("NAME=value").
    XSession(const std::string& program, const std::vector<std::string>& environment,
             bool windowManager = false);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    Display* display() const { return display_; }

    // Sends the running program a signal; false once it has ended.
    bool signalProgram(int signal);
    // The program's exit status once it has ended within the timeout, as waitpid gives it.
    std::optional<int> waitForExit(int timeoutMs);
    bool programRunning() { return !reaped(); }
    // What the program and the server wrote to their standard error so far.
    std::string programOutput() const;
    std::string serverOutput() const;

  private:
    bool startServer();
    bool startWindowManager();
    bool startProgram(const std::string& program, const std::vector<std::string>& environment);
    // True once the program has ended; its status is then kept.
    bool reaped();

    int serverLog_ = -1; // what the server and the program write, in unnamed files
    int programLog_ = -1;
    std::string error_;
    std::string displayName_;
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    pid_t program_ = -1;
    std::optional<int> exitStatus_;
    Display* display_ = nullptr;
};

// Polls `ready` every few milliseconds until it holds or the timeout passes.
template <typename Ready> bool pollUntil(int timeoutMs, Ready ready);

void pauseMs(int ms);
long long elapsedMs(long long sinceMs);
long long nowMs();

template <typename Ready> bool pollUntil(int timeoutMs, Ready ready) {
    const long long start = nowMs();
    while (!ready()) {
        if (elapsedMs(start) > timeoutMs) {
            return false;
        }
        pauseMs(20);
    }
    return true;
}
