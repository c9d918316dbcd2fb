// SPDX-License-Identifier: MIT
// SIGTERM, SIGINT and SIGHUP end the program in order, as its "Exit" command does: the
// signal is only noted where it arrives, and the event loop acts on it.
#pragma once

#include <csignal>
#include <functional>
#include <iterator>
#include <memory>

class QSocketNotifier;

namespace desktop {

class TerminationSignals {
  public:
    // `end` runs on the event loop once one of the signals has come.
    explicit TerminationSignals(std::function<void()> end);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

  private:
    void signalled();
    void restoreHandlers();

    std::function<void()> end_;
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    // The signals that end the program, and the handlers they had before.
    static constexpr int Handled[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction previous_[std::size(Handled)] = {};
    bool installed_ = false;
};

} // namespace desktop
