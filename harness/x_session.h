// SPDX-License-Identifier: MIT
// A private X server for one test or benchmark run: Xvfb on a display it picks itself, the
// window manager openbox on it if asked, and the programs started on it. The session ends
// all of them in order when it ends, on every path out: the programs, newest first, then
// the window manager, the session's own connection and the server.
#pragma once

#include "harness/process.h"

#include <X11/Xlib.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace harness {

class XSession {
  public:
    // `screen` is Xvfb's screen, WIDTHxHEIGHTxDEPTH; `serverLog` a file to keep what the
    // server and the manager write, which is otherwise kept in a file with no name.
    explicit XSession(bool windowManager = false, const std::string& screen = "1280x1024x24",
                      const std::string& serverLog = "");
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // The session's own connection to its server.
    Display* display() const { return display_; }

    // The environment of a program on this server: the driver's, with DISPLAY set, Qt on
    // its X11 platform and no QT_SCALE_FACTOR, then `changes` as environmentWith takes them.
    std::vector<std::string> environment(const std::vector<std::string>& changes = {}) const;
    // Starts a program on this server with that environment; the session ends it.
    Process& start(const std::vector<std::string>& argv, const std::vector<std::string>& changes,
                   const Log& log);
    std::string serverOutput() const { return log_->text(); }

  private:
    bool startServer(const std::string& screen);
    bool startWindowManager();
    bool windowManagerManages();

    std::unique_ptr<Log> log_;
    std::string error_;
    std::string displayName_;
    std::unique_ptr<Process> server_;
    std::unique_ptr<Process> windowManager_;
    Display* display_ = nullptr;
    std::list<Process> programs_;
};

} // namespace harness
