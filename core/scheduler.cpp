// SPDX-License-Identifier: MIT
// The clock is armed at the earliest deadline and disarmed while nothing is due, so the
// program never wakes while no timer is enabled (see scheduler.h for the order of ticks).
#include "core/scheduler.h"

#include "core/timer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace core {

namespace {

constexpr std::int64_t Never = INT64_MAX; // a deadline no clock reading reaches

// A deadline one interval after `fromNs`; Never where that is past what the clock can hold,
// which is exact, since the clock stops at LatestMs.
std::int64_t deadlineAfter(std::int64_t fromNs, std::int64_t intervalNs) {
    return intervalNs > Never - fromNs ? Never : fromNs + intervalNs; // both are >= 0
}

std::int64_t wholeMsNs(std::int64_t ns) {
    return ns - ns % NsPerMs;
}

} // namespace

Scheduler::Scheduler(ClockDriver& clock, HandlerGuard guard)
    : clock_(clock), guard_(std::move(guard)) {
    clock_.onWake([this] {
        armedNs_ = -1; // the clock's wake-up is used up
        if (!delivering_) {
            catchUp(wholeMsNs(clock_.nowNs()));
        } // else the handler being run arms the clock again when it ends
    });
}

Scheduler::~Scheduler() {
    clock_.onWake(nullptr);
    for (Timer* timer : enabled_) {
        timer->enabled_ = false;
    }
}

std::int64_t Scheduler::stampInput() {
    if (!delivering_) {
        catchUp(wholeMsNs(clock_.nowNs()));
    }
    return nowMs();
}

Scheduler::Input::Input(Scheduler& scheduler)
    : scheduler_(scheduler), outermost_(!scheduler.delivering_) {
    if (outermost_) {
        scheduler_.stampInput();
        scheduler_.delivering_ = true;
    }
}

Scheduler::Input::~Input() {
    if (outermost_) {
        scheduler_.delivering_ = false;
        scheduler_.rearm();
    }
}

std::int64_t Scheduler::stampInputAt(std::int64_t ms) {
    if (ms < nowMs() || ms > clock_.nowNs() / NsPerMs) {
        throw std::invalid_argument("an input cannot be replayed at " + std::to_string(ms) +
                                    " ms, the game time being " + std::to_string(nowMs()) + " ms");
    }
    if (!delivering_) {
        catchUp(ms * NsPerMs);
    } else if (ms != nowMs()) {
        throw std::invalid_argument("an input inside a tick is replayed at the tick's time");
    }
    return ms;
}

void Scheduler::wakeAt(std::int64_t ms, std::function<void()> wake) {
    if (ms < nowMs()) {
        throw std::invalid_argument("a wake-up at " + std::to_string(ms) +
                                    " ms is in the past, the game time being " +
                                    std::to_string(nowMs()) + " ms");
    }
    if (stopped_) {
        return;
    }
    insertRequest({ms > LatestMs ? Never : ms * NsPerMs, std::move(wake)});
}

void Scheduler::wakeAfterEvents(std::function<void()> wake) {
    if (!stopped_) {
        insertRequest({gameNs_, std::move(wake), true});
    }
}

// After the requests due at the same moment, which run in the order they were made.
void Scheduler::insertRequest(WakeRequest request) {
    const auto later = std::upper_bound(
        requests_.begin(), requests_.end(), request.dueNs,
        [](std::int64_t due, const WakeRequest& queued) { return due < queued.dueNs; });
    requests_.insert(later, std::move(request));
    rearm();
}

void Scheduler::stop() {
    stopped_ = true;
    for (Timer* timer : enabled_) {
        timer->enabled_ = false;
    }
    enabled_.clear();
    requests_.clear();
    rearm();
}

void Scheduler::enable(Timer& timer) {
    if (stopped_) {
        timer.enabled_ = false;
        return;
    }
    timer.dueNs_ = deadlineAfter(gameNs_, timer.intervalMs_ * NsPerMs);
    if (watcher_) {
        watcher_->timerEnabled(timer.sequence_, timer.intervalMs_, gameNs_);
    }
    enabled_.push_back(&timer);
    rearm();
}

void Scheduler::disable(Timer& timer) {
    std::erase(enabled_, &timer);
    rearm();
}

void Scheduler::forget(Timer& timer) {
    if (timer.enabled_) {
        timer.enabled_ = false;
        disable(timer);
    }
}

void Scheduler::runGuarded(const std::function<void()>& handler) const {
    if (guard_) {
        guard_(handler);
    } else {
        handler();
    }
}

// The enabled timer due first at or before the limit; of timers due at the same moment,
// the one made first.
Timer* Scheduler::nextTick(std::int64_t limitNs) const {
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

// Delivers the first tick or wake-up request due at or before the limit, at its own due
// time; a request comes after the ticks due at its moment. False when nothing is due, or
// when the next is a request held for the clock's next wake-up (`held` then set).
bool Scheduler::deliverNext(std::int64_t limitNs, bool& held) {
    Timer* timer = nextTick(limitNs);
    const bool requestDue = !requests_.empty() && requests_.front().dueNs <= limitNs;
    if (requestDue && (!timer || requests_.front().dueNs < timer->dueNs_)) {
        if (requests_.front().afterEvents) {
            requests_.front().afterEvents = false;
            held = true;
            return false;
        }
        gameNs_ = requests_.front().dueNs;
        const std::function<void()> wake = std::move(requests_.front().wake);
        requests_.erase(requests_.begin());
        wake();
        return true;
    }
    if (!timer) {
        return false;
    }
    gameNs_ = timer->dueNs_;
    timer->dueNs_ = deadlineAfter(gameNs_, timer->intervalMs_ * NsPerMs);
    if (watcher_) {
        watcher_->timerTicked(timer->sequence_, timer->intervalMs_);
    }
    timer->tick(); // may enable, disable or destroy any timer, itself included
    for (TickFollower* follower : followers_) {
        follower->tickHandled(nowMs());
    }
    return true;
}

void Scheduler::whileDelivering(const std::function<void()>& action) {
    delivering_ = true;
    struct Done {
        bool& delivering;
        ~Done() { delivering = false; }
    } done{delivering_};
    action();
}

// A request held for the next wake-up ends the catch-up at its moment: the clock is armed
// there, in the past, and wakes once the event loop has handled what waits.
void Scheduler::catchUp(std::int64_t limitNs) {
    bool held = false;
    whileDelivering([&] {
        while (deliverNext(limitNs, held)) {
        }
    });
    if (!held) {
        gameNs_ = std::max(gameNs_, limitNs);
    }
    rearm();
}

void Scheduler::rearm() {
    if (delivering_) {
        return; // catchUp arms the clock once it has delivered everything due
    }
    std::int64_t earliest = requests_.empty() ? Never : requests_.front().dueNs;
    for (const Timer* timer : enabled_) {
        earliest = std::min(earliest, timer->dueNs_);
    }
    const std::int64_t wanted = earliest == Never ? -1 : earliest;
    if (wanted == armedNs_) {
        return;
    }
    armedNs_ = wanted;
    if (wanted < 0) {
        clock_.disarm(); // no timer enabled, no wake-up
    } else {
        clock_.arm(wanted);
    }
}

} // namespace core
