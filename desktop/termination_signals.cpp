// SPDX-License-Identifier: MIT
#include "desktop/termination_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace desktop {

namespace {

// The signals that end the program.
constexpr int Handled[] = {SIGTERM, SIGINT, SIGHUP};

// The write end of the pipe, for the handler: set before the handlers go in.
volatile sig_atomic_t signalPipe = -1;

// Only what is safe in a signal handler: one byte into a non-blocking pipe. A full pipe
// already holds a byte that wakes the event loop, so a failed write loses nothing.
extern "C" void noteSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalPipe, &byte, 1);
    errno = saved;
}

// The catching, from catchTerminationSignals() until the program lets the signals go: the
// pipe the handler writes to and the handlers the signals had before.
struct Catching {
    int pipe[2] = {-1, -1};
    struct sigaction previous[std::size(Handled)] = {};
    bool installed = false;
};
Catching catching;

void installHandlers() {
    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(Handled); ++i) {
        sigaction(Handled[i], &action, &catching.previous[i]);
        // A signal ignored by whoever started the program (nohup, a background job of a
        // script) stays ignored.
        if (catching.previous[i].sa_handler == SIG_IGN) {
            sigaction(Handled[i], &catching.previous[i], nullptr);
        }
    }
}

// A mask inherited from the starter (a supervisor, a launcher that execs with its own)
// would keep the signals pending for ever. Unblocked once the handlers are in, so that one
// already pending is caught rather than acted on by default.
void unblockHandled() {
    sigset_t handled;
    sigemptyset(&handled);
    for (int signal : Handled) {
        sigaddset(&handled, signal);
    }
    sigprocmask(SIG_UNBLOCK, &handled, nullptr);
}

// The handlers the signals had before: a second signal while the program ends takes its
// usual course, should the end hang.
void restoreHandlers() {
    if (!catching.installed) {
        return;
    }
    for (std::size_t i = 0; i < std::size(Handled); ++i) {
        sigaction(Handled[i], &catching.previous[i], nullptr);
    }
    catching.installed = false;
}

} // namespace

bool catchTerminationSignals() {
    if (catching.installed) {
        return true;
    }
    if (catching.pipe[0] < 0 && pipe2(catching.pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return false;
    }
    signalPipe = catching.pipe[1];
    installHandlers();
    catching.installed = true;
    unblockHandled();
    return true;
}

bool terminationRequested() {
    if (catching.pipe[0] < 0) {
        return false;
    }
    pollfd waiting{catching.pipe[0], POLLIN, 0};
    return poll(&waiting, 1, 0) == 1 && (waiting.revents & POLLIN);
}

int terminationDescriptor() {
    return catching.pipe[0];
}

TerminationSignals::TerminationSignals(std::function<void()> end) : end_(std::move(end)) {
    if (!catchTerminationSignals()) {
        throw std::runtime_error("cannot make a pipe for the termination signals");
    }
    notifier_ = std::make_unique<QSocketNotifier>(catching.pipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { signalled(); });
}

TerminationSignals::~TerminationSignals() {
    restoreHandlers();
    notifier_.reset();
    signalPipe = -1;
    close(catching.pipe[0]);
    close(catching.pipe[1]);
    catching.pipe[0] = catching.pipe[1] = -1;
}

void TerminationSignals::signalled() {
    char bytes[64];
    while (read(catching.pipe[0], bytes, sizeof bytes) > 0) {
    }
    restoreHandlers();
    notifier_->setEnabled(false);
    end_();
}

} // namespace desktop
