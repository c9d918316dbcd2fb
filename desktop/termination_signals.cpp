// SPDX-License-Identifier: MIT
#include "desktop/termination_signals.h"

#include "desktop/unfinished_files.h"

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

// The program has this long to end in order once a signal has come. Past it, what it waits
// on does not answer (a display stopped, or one that accepts and never replies, holds it in
// the toolkit's own wait) and it ends itself.
constexpr unsigned EndWithinSeconds = 5;
// While the toolkit starts it may wait on the display with no way out: a signal then ends
// the program at once. Nothing of the game has started, and nothing is lost.
volatile sig_atomic_t startingToolkit = 0;
volatile sig_atomic_t endWatched = 0;

// The end out of order keeps the promises of the end in order that can be kept here: every
// line of a recording is already written, an earlier file at its name is as it was, and no
// file of ours is left beside it.
[[noreturn]] void endAtOnce() {
    removeUnfinishedFiles();
    _exit(0);
}

extern "C" void endOutOfOrder(int) {
    endAtOnce();
}

// Only what is safe in a signal handler: one byte into a non-blocking pipe. A full pipe
// already holds a byte that wakes the event loop, so a failed write loses nothing.
extern "C" void noteSignal(int) {
    const int saved = errno;
    if (startingToolkit) {
        endAtOnce();
    }
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalPipe, &byte, 1);
    if (!endWatched) {
        endWatched = 1;
        alarm(EndWithinSeconds);
    }
    errno = saved;
}

// The watch over the end: the alarm it sets ends the program should the end in order not.
void installEndWatch() {
    struct sigaction action = {};
    action.sa_handler = endOutOfOrder;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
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
    sigaddset(&handled, SIGALRM); // the watch over the end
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
    installEndWatch();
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

void endAtOnceWhileToolkitStarts(bool starting) {
    startingToolkit = starting ? 1 : 0;
}

void endedInOrder() {
    alarm(0);
    endWatched = 1; // a late signal finds the program past the point of needing it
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
