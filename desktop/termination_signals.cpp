// SPDX-License-Identifier: MIT
#include "desktop/termination_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace desktop {

namespace {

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

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> end) : end_(std::move(end)) {
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error("cannot make a pipe for the termination signals");
    }
    signalPipe = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { signalled(); });

    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(Handled); ++i) {
        sigaction(Handled[i], &action, &previous_[i]);
        // A signal ignored by whoever started the program (nohup, a background job of a
        // script) stays ignored.
        if (previous_[i].sa_handler == SIG_IGN) {
            sigaction(Handled[i], &previous_[i], nullptr);
        }
    }
    installed_ = true;
}

TerminationSignals::~TerminationSignals() {
    restoreHandlers();
    notifier_.reset();
    signalPipe = -1;
    close(pipe_[0]);
    close(pipe_[1]);
}

void TerminationSignals::signalled() {
    char bytes[64];
    while (read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    // A second signal while the program ends takes its usual course, should the end hang.
    restoreHandlers();
    notifier_->setEnabled(false);
    end_();
}

void TerminationSignals::restoreHandlers() {
    if (!installed_) {
        return;
    }
    for (std::size_t i = 0; i < std::size(Handled); ++i) {
        sigaction(Handled[i], &previous_[i], nullptr);
    }
    installed_ = false;
}

} // namespace desktop
