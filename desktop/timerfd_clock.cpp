// SPDX-License-Identifier: MIT
#include "desktop/timerfd_clock.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <sys/timerfd.h>
#include <unistd.h>

namespace desktop {

// Turns a deadline into a wake-up through the event loop: arm() and disarm() both go through
// setDeadline(), which sets the timerfd, and when that expires the notifier calls fired(), which
// empties the descriptor and then calls wake().
TimerfdClock::TimerfdClock() {
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0) {
        throw std::runtime_error("cannot make a timer: the system refused a timerfd");
    }
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { fired(); });
}

TimerfdClock::~TimerfdClock() {
    // The notifier watches fd_, so it goes before the descriptor is closed.
    notifier_.reset();
    close(fd_);
}

void TimerfdClock::arm(std::int64_t deadlineNs) {
    // A zero deadline would disarm; a deadline at the clock's very start is long past anyway.
    setDeadline(std::max<std::int64_t>(monotonicAt(deadlineNs), 1));
}

void TimerfdClock::disarm() {
    setDeadline(0);
}

itimerspec TimerfdClock::deadlineAt(std::int64_t monotonicNs) {
    constexpr std::int64_t NsPerSecond = 1'000'000'000;
    itimerspec deadline{};
    deadline.it_value.tv_sec = time_t(monotonicNs / NsPerSecond);
    // 1'500'000'000 ns becomes 1 s and 500'000'000 ns.
    deadline.it_value.tv_nsec = long(monotonicNs % NsPerSecond);
    return deadline;
}

// An absolute deadline of the monotonic clock; zero disarms.
void TimerfdClock::setDeadline(std::int64_t monotonicNs) {
    const itimerspec deadline = deadlineAt(monotonicNs);
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &deadline, nullptr);
}

void TimerfdClock::fired() {
    std::uint64_t expirations = 0;
    // Reading resets the expiration count; left unread, the descriptor would stay readable and the
    // notifier would fire again and again.
    while (read(fd_, &expirations, sizeof expirations) < 0 && errno == EINTR) {
    }
    wake();
}

} // namespace desktop
