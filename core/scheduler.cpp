// SPDX-License-Identifier: MIT
// Timers are kept as absolute deadlines on one clock. On the real clock a single timerfd,
// armed at the earliest deadline of the monotonic clock and watched by the event loop,
// wakes the program exactly when a tick is due and never while no timer is enabled.
// Deadlines advance by whole intervals from the moment of enabling, so ticks do not drift;
// a tick that comes late fires once, and the missed ones are skipped, not burst.
#include "core/scheduler.h"

#include "core/timer.h"
#include "ui/observer.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <stdexcept>
#include <string>
#include <sys/timerfd.h>
#include <unistd.h>

namespace ui {

namespace {

constexpr std::int64_t NsPerMs = 1'000'000;
constexpr std::int64_t Never = INT64_MAX; // a deadline no clock reading reaches

// A deadline one interval after `fromNs`; Never where that is past what the clock can hold,
// which is exact, since the clock stops at LatestMs.
std::int64_t deadlineAfter(std::int64_t fromNs, std::int64_t intervalNs) {
    std::int64_t deadline = 0;
    return __builtin_add_overflow(fromNs, intervalNs, &deadline) ? Never : deadline;
}

std::int64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

struct Scheduler::RealClock {
    int fd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    std::int64_t armedAt = -1;
};

Scheduler::Scheduler(Clock clock) : clock_(clock) {
    if (clock_ == Clock::Virtual) {
        return;
    }
    originNs_ = monotonicNs();
    real_ = std::make_unique<RealClock>();
    real_->fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (real_->fd < 0) {
        throw std::runtime_error("Drovana cannot make a timer: the system refused a timerfd");
    }
    real_->notifier = std::make_unique<QSocketNotifier>(real_->fd, QSocketNotifier::Read);
    QObject::connect(real_->notifier.get(), &QSocketNotifier::activated,
                     [this] { onRealClockFired(); });
}

Scheduler::~Scheduler() {
    for (Timer* timer : enabled_) {
        timer->enabled_ = false;
    }
    if (real_) {
        real_->notifier.reset();
        close(real_->fd);
    }
}

std::int64_t Scheduler::nowNs() const {
    return clock_ == Clock::Virtual ? virtualNowNs_ : monotonicNs() - originNs_;
}

std::int64_t Scheduler::nowMs() const {
    return nowNs() / NsPerMs;
}

void Scheduler::stop() {
    stopped_ = true;
    for (Timer* timer : enabled_) {
        timer->enabled_ = false;
    }
    enabled_.clear();
    armRealClock();
}

void Scheduler::enable(Timer& timer) {
    if (stopped_) {
        timer.enabled_ = false;
        return;
    }
    const std::int64_t enabledNs = nowNs();
    timer.dueNs_ = deadlineAfter(enabledNs, timer.intervalMs_ * NsPerMs);
    if (Observer* observer = detail::observer(); observer && real_) {
        observer->timerEnabled(timer.sequence_, timer.intervalMs_, originNs_ + enabledNs);
    }
    enabled_.push_back(&timer);
    armRealClock();
}

void Scheduler::disable(Timer& timer) {
    std::erase(enabled_, &timer);
    armRealClock();
}

void Scheduler::forget(Timer& timer) {
    if (timer.enabled_) {
        timer.enabled_ = false;
        disable(timer);
    }
}

// The enabled timer due first at or before the limit; of timers due at the same moment,
// the one made first.
Timer* Scheduler::nextDue(std::int64_t limitNs) const {
    Timer* next = nullptr;
    for (Timer* timer : enabled_) {
        if (timer->dueNs_ > limitNs) {
            continue;
        }
        if (!next || timer->dueNs_ < next->dueNs_ ||
            (timer->dueNs_ == next->dueNs_ && timer->sequence_ < next->sequence_)) {
            next = timer;
        }
    }
    return next;
}

void Scheduler::runDueTicks(std::int64_t limitNs) {
    while (Timer* timer = nextDue(limitNs)) {
        const std::int64_t dueNs = timer->dueNs_;
        const std::int64_t intervalNs = timer->intervalMs_ * NsPerMs;
        if (clock_ == Clock::Virtual) {
            virtualNowNs_ = dueNs;
            timer->dueNs_ = deadlineAfter(dueNs, intervalNs);
        } else {
            // Late on the real clock: this tick fires once, the next keeps the phase.
            const std::int64_t missed = (limitNs - dueNs) / intervalNs;
            timer->dueNs_ = deadlineAfter(dueNs, (missed + 1) * intervalNs);
            if (Observer* observer = detail::observer()) {
                observer->timerTicked(timer->sequence_, timer->intervalMs_, monotonicNs());
            }
        }
        timer->tick(); // may enable, disable or destroy any timer, itself included
    }
}

void Scheduler::advance(std::int64_t ms) {
    if (clock_ != Clock::Virtual) {
        throw std::logic_error("only the virtual clock can be advanced");
    }
    if (ms < 0 || ms > LatestMs - nowMs()) {
        throw std::out_of_range("the clock cannot go past " + std::to_string(LatestMs) + " ms");
    }
    const std::int64_t targetNs = virtualNowNs_ + ms * NsPerMs;
    runDueTicks(targetNs);
    virtualNowNs_ = targetNs;
}

void Scheduler::armRealClock() {
    if (!real_) {
        return;
    }
    std::int64_t earliest = -1;
    for (const Timer* timer : enabled_) {
        if (timer->dueNs_ != Never && (earliest < 0 || timer->dueNs_ < earliest)) {
            earliest = timer->dueNs_;
        }
    }
    if (earliest == real_->armedAt) {
        return;
    }
    real_->armedAt = earliest;
    itimerspec deadline{};
    if (earliest >= 0) {
        const std::int64_t absolute = std::max<std::int64_t>(originNs_ + earliest, 1);
        deadline.it_value.tv_sec = absolute / 1'000'000'000;
        deadline.it_value.tv_nsec = absolute % 1'000'000'000;
    }
    // A zero it_value disarms: no timer enabled, no wakeup.
    timerfd_settime(real_->fd, TFD_TIMER_ABSTIME, &deadline, nullptr);
}

void Scheduler::onRealClockFired() {
    std::uint64_t expirations = 0;
    while (read(real_->fd, &expirations, sizeof expirations) < 0 && errno == EINTR) {
    }
    real_->armedAt = -1;
    runDueTicks(nowNs());
    armRealClock();
}

} // namespace ui
