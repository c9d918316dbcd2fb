// SPDX-License-Identifier: MIT
#include "harness/x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace harness {

namespace {

constexpr int ServerStartMs = 20'000; // bounds for a stuck start, not measures of speed
constexpr int ConnectMs = 10'000;

// Windows come and go while a check looks at them (a menu closes between the listing of the
// windows and the question about one of them): such an error only means the window is gone,
// and the checks see that in what the calls return.
int ignoreVanishedWindows(Display*, XErrorEvent*) {
    return 0;
}

// What Xvfb writes to the pipe it is given: the number of the display it took, once it
// accepts connections.
std::string displayNumber(int pipe) {
    std::string number;
    pollfd watch{pipe, POLLIN, 0};
    const long long deadline = nowMs() + ServerStartMs;
    while (number.find('\n') == std::string::npos && nowMs() < deadline) {
        if (poll(&watch, 1, 100) > 0) {
            char chunk[16];
            const ssize_t got = read(pipe, chunk, sizeof chunk);
            if (got <= 0) {
                break; // the server ended
            }
            number.append(chunk, std::size_t(got));
        }
    }
    const std::size_t end = number.find('\n');
    return end == std::string::npos ? "" : number.substr(0, end);
}

} // namespace

XSession::XSession(bool windowManager, const std::string& screen, const std::string& serverLog)
    : log_(serverLog.empty() ? std::make_unique<Log>() : std::make_unique<Log>(serverLog)) {
    if (log_->fd() < 0) {
        error_ = "no file for the server's log";
    } else if (startServer(screen) && windowManager) {
        startWindowManager();
    }
}

XSession::~XSession() {
    while (!programs_.empty()) {
        programs_.pop_back();
    }
    windowManager_.reset();
    if (display_) {
        XCloseDisplay(display_);
    }
    server_.reset();
}

// -noreset: the server keeps its state when its last client goes, as start-ups come one
// after another on one server.
bool XSession::startServer(const std::string& screen) {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        error_ = "no pipe for Xvfb";
        return false;
    }
    server_ = std::make_unique<Process>(std::vector<std::string>{"Xvfb", "-displayfd", "3",
                                                                 "-screen", "0", screen,
                                                                 "-nolisten", "tcp", "-noreset"},
                                        environmentWith({}), *log_, ready[1]);
    close(ready[1]);
    const std::string number = server_->started() ? displayNumber(ready[0]) : "";
    close(ready[0]);
    if (number.empty()) {
        error_ = "Xvfb did not start (Debian package xvfb):\n" + serverOutput();
        return false;
    }
    displayName_ = ":" + number;
    pollUntil(ConnectMs, [this] { return (display_ = XOpenDisplay(displayName_.c_str())); });
    if (!display_) {
        error_ = "cannot connect to Xvfb on " + displayName_;
        return false;
    }
    XSetErrorHandler(ignoreVanishedWindows);
    return true;
}

namespace {

// True once `window` carries a property named `name`.
bool hasProperty(Display* display, Window window, const char* name) {
    const Atom atom = XInternAtom(display, name, False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, atom, 0, 1, False, AnyPropertyType, &type, &format, &count,
                       &after, &data);
    if (data) {
        XFree(data);
    }
    return type != None;
}

} // namespace

// openbox announces itself on the root window (_NET_SUPPORTING_WM_CHECK) before its start is
// over, and a window mapped in that gap is never managed: it stays unmapped for good. So it is
// taken as ready only once it has managed a window of ours (given it WM_STATE); a probe lost
// in the gap is given up after a while and another one mapped.
bool XSession::windowManagerManages() {
    constexpr int ProbeMs = 300;
    const long long deadline = nowMs() + ServerStartMs;
    while (nowMs() < deadline && windowManager_->running()) {
        const Window probe =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        XMapWindow(display_, probe);
        XFlush(display_);
        const bool managed = pollUntil(ProbeMs, [&] {
            return hasProperty(display_, probe, "WM_STATE") || !windowManager_->running();
        });
        XDestroyWindow(display_, probe);
        XSync(display_, False);
        if (managed) {
            return windowManager_->running();
        }
    }
    return false;
}

// openbox with its default configuration, ready once it manages new windows.
bool XSession::startWindowManager() {
    windowManager_ = std::make_unique<Process>(std::vector<std::string>{"openbox", "--sm-disable"},
                                               environmentWith({"DISPLAY=" + displayName_}), *log_);
    const bool announced = pollUntil(ServerStartMs, [&] {
        return hasProperty(display_, DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK") ||
               !windowManager_->running();
    });
    if (!announced || !windowManagerManages()) {
        error_ = "openbox did not start (Debian package openbox):\n" + serverOutput();
        return false;
    }
    return true;
}

std::vector<std::string> XSession::environment(const std::vector<std::string>& changes) const {
    std::vector<std::string> all{"DISPLAY=" + displayName_, "QT_QPA_PLATFORM=xcb",
                                 "QT_SCALE_FACTOR"};
    all.insert(all.end(), changes.begin(), changes.end());
    return environmentWith(all);
}

Process& XSession::start(const std::vector<std::string>& argv,
                         const std::vector<std::string>& changes, const Log& log) {
    return programs_.emplace_back(argv, environment(changes), log);
}

} // namespace harness
