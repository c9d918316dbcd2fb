// SPDX-License-Identifier: MIT
#include "x_session.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int ServerStartMs = 20'000; // bounds for a stuck start, not measures of speed
constexpr int ConnectMs = 10'000;
constexpr int EndMs = 5'000;

// Windows come and go while the checks look at them (a menu closes between the listing
// of the windows and the question about one of them): such an error only means the window
// is gone, and the checks see that in what the calls return.
int ignoreVanishedWindows(Display*, XErrorEvent*) {
    return 0;
}

// A log file that has no name from the start, so nothing is left behind however the
// driver ends; the child writes to it and the driver reads it back through the descriptor.
int anonymousLog() {
    char path[] = "/tmp/drovana-xvfb-log-XXXXXX";
    const int fd = mkostemp(path, O_CLOEXEC);
    if (fd >= 0) {
        unlink(path);
    }
    return fd;
}

std::string readLog(int fd) {
    std::string text;
    char chunk[4096];
    for (off_t offset = 0;;) {
        const ssize_t got = pread(fd, chunk, sizeof chunk, offset);
        if (got <= 0) {
            return text;
        }
        text.append(chunk, std::size_t(got));
        offset += got;
    }
}

// In a child: die with the driver, and send standard output and error to the log.
void becomeChild(pid_t parent, int log) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) {
        _exit(127);
    }
    if (log >= 0) {
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
    }
}

// Ends a child: a polite signal first, then a hard one, and always reaps it.
void endChild(pid_t& pid) {
    if (pid <= 0) {
        return;
    }
    kill(pid, SIGTERM);
    if (!pollUntil(EndMs, [pid] { return waitpid(pid, nullptr, WNOHANG) == pid; })) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    pid = -1;
}

} // namespace

long long nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1'000'000;
}

long long elapsedMs(long long sinceMs) {
    return nowMs() - sinceMs;
}

void pauseMs(int ms) {
    timespec span{ms / 1000, (ms % 1000) * 1'000'000L};
    while (nanosleep(&span, &span) < 0 && errno == EINTR) {
    }
}

XSession::XSession(const std::string& program, const std::vector<std::string>& environment,
                   bool windowManager) {
    serverLog_ = anonymousLog();
    programLog_ = anonymousLog();
    if (serverLog_ < 0 || programLog_ < 0) {
        error_ = "no temporary file for the logs";
        return;
    }
    if (startServer() && (!windowManager || startWindowManager())) {
        startProgram(program, environment);
    }
}

XSession::~XSession() {
    endChild(program_);
    endChild(windowManager_);
    if (display_) {
        XCloseDisplay(display_);
    }
    endChild(server_);
    for (int log : {serverLog_, programLog_}) {
        if (log >= 0) {
            close(log);
        }
    }
}

bool XSession::startServer() {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) < 0) {
        error_ = "no pipe";
        return false;
    }
    const pid_t parent = getpid();
    server_ = fork();
    if (server_ == 0) {
        becomeChild(parent, serverLog_);
        dup2(ready[1], 3); // dup2 clears close-on-exec on the copy
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten",
               "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    // Xvfb writes the number of the display it took once it accepts connections.
    std::string number;
    pollfd watch{ready[0], POLLIN, 0};
    const long long start = nowMs();
    while (number.find('\n') == std::string::npos && elapsedMs(start) < ServerStartMs) {
        if (poll(&watch, 1, 100) > 0) {
            char chunk[16];
            const ssize_t got = read(ready[0], chunk, sizeof chunk);
            if (got <= 0) {
                break;
            }
            number.append(chunk, std::size_t(got));
        }
    }
    close(ready[0]);
    if (number.find('\n') == std::string::npos) {
        error_ = "Xvfb did not start:\n" + serverOutput();
        return false;
    }
    displayName_ = ":" + number.substr(0, number.find('\n'));
    pollUntil(ConnectMs, [this] { return (display_ = XOpenDisplay(displayName_.c_str())); });
    if (!display_) {
        error_ = "cannot connect to Xvfb on " + displayName_;
        return false;
    }
    XSetErrorHandler(ignoreVanishedWindows);
    return true;
}

// openbox with its default configuration; it is ready once it has announced itself on the
// root window, as window managers do, through _NET_SUPPORTING_WM_CHECK.
bool XSession::startWindowManager() {
    const pid_t parent = getpid();
    windowManager_ = fork();
    if (windowManager_ == 0) {
        becomeChild(parent, serverLog_);
        setenv("DISPLAY", displayName_.c_str(), 1);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    const bool ready = pollUntil(ServerStartMs, [&] {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False,
                           AnyPropertyType, &type, &format, &count, &after, &data);
        if (data) {
            XFree(data);
        }
        return count > 0 || waitpid(windowManager_, nullptr, WNOHANG) == windowManager_;
    });
    if (!ready || waitpid(windowManager_, nullptr, WNOHANG) != 0) {
        error_ = "openbox did not start (Debian package openbox):\n" + serverOutput();
        windowManager_ = -1;
        return false;
    }
    return true;
}

bool XSession::startProgram(const std::string& program,
                            const std::vector<std::string>& environment) {
    const pid_t parent = getpid();
    program_ = fork();
    if (program_ == 0) {
        becomeChild(parent, programLog_);
        // The signals the program handles reach it as they would from a terminal, even
        // where whoever started the tests ignores them.
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
            std::signal(signal, SIG_DFL);
        }
        setenv("DISPLAY", displayName_.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        unsetenv("QT_SCALE_FACTOR");
        for (const std::string& entry : environment) {
            putenv(strdup(entry.c_str()));
        }
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (program_ < 0) {
        error_ = "cannot start " + program;
        return false;
    }
    return true;
}

bool XSession::reaped() {
    if (!exitStatus_ && program_ > 0) {
        int status = 0;
        if (waitpid(program_, &status, WNOHANG) == program_) {
            exitStatus_ = status;
            program_ = -1;
        }
    }
    return exitStatus_.has_value();
}

bool XSession::signalProgram(int signal) {
    return !reaped() && kill(program_, signal) == 0;
}

std::optional<int> XSession::waitForExit(int timeoutMs) {
    pollUntil(timeoutMs, [this] { return reaped(); });
    return exitStatus_;
}

std::string XSession::programOutput() const {
    return readLog(programLog_);
}

std::string XSession::serverOutput() const {
    return readLog(serverLog_);
}
