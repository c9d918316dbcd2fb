// SPDX-License-Identifier: MIT
// SIGTERM, SIGINT and SIGHUP end the program in order, as its "Exit" command does: the
// signal is only noted where it arrives, and the event loop acts on it. They are caught
// from the program's first steps, so that one arriving before the window ends the program
// with status 0 rather than by the default action. Where the program cannot act on it, the
// signal ends the program itself, with status 0 too, keeping what a recording keeps (every
// line written, an earlier file untouched, no file left beside it): while the toolkit starts
// at once (it may be waiting on a display that never answers), and at any other moment once
// the end in order has not come within a few seconds (a display that stopped answering).
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace desktop {

// Catches the three signals from now on and unblocks them, should whoever started the
// program have blocked them; one ignored by the starter (nohup) stays ignored. False if the
// system refused what the catching needs. Call it first thing in main once the closed
// standard streams are filled (see standard_streams.h), so that its pipe takes none of their
// numbers; calling it again does nothing more.
bool catchTerminationSignals();

// True once one of the signals has come since they were caught and not yet acted on.
bool terminationRequested();

// A descriptor that is readable from the moment one of the signals has come until it is
// acted on, for work before the event loop runs to wait on beside its own (poll); -1 while
// the signals are not caught.
int terminationDescriptor();

// While `starting`, a signal ends the program at once: the toolkit start watch sets it.
void endAtOnceWhileToolkitStarts(bool starting);

// The program's end in order is over (main returns): no signal can hold it any more, and
// the watch over it stops.
void endedInOrder();

// Hands the signals to the event loop: the toolkit layer's Application holds one.
class TerminationSignals {
  public:
    // `end` runs on the event loop once one of the signals has come (at once, should one
    // have come already). Catches the signals itself if main has not.
    explicit TerminationSignals(std::function<void()> end);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

  private:
    void signalled();

    std::function<void()> end_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace desktop
