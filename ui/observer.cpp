// SPDX-License-Identifier: MIT
#include "ui/observer.h"

#include "desktop/real_clock.h"

namespace ui {

namespace {

Observer* current = nullptr;

// Tells the measuring program's observer, if one is installed, of the timers on the real
// clock, in the monotonic clock's time: an enabling at the moment its ticks count from, a
// tick at the moment it is delivered.
class ObserverRelay final : public core::Scheduler::Watcher {
  public:
    explicit ObserverRelay(const desktop::RealClock& clock) : clock_(clock) {}
    void timerEnabled(std::uint64_t timer, int intervalMs, std::int64_t phaseNs) override {
        if (Observer* observer = detail::observer()) {
            observer->timerEnabled(timer, intervalMs, clock_.monotonicAt(phaseNs));
        }
    }
    void timerTicked(std::uint64_t timer, int intervalMs) override {
        if (Observer* observer = detail::observer()) {
            observer->timerTicked(timer, intervalMs, desktop::monotonicNs());
        }
    }

  private:
    const desktop::RealClock& clock_;
};

} // namespace

void observe(Observer* observer) {
    current = observer;
}

Observer* detail::observer() {
    return current;
}

std::unique_ptr<core::Scheduler::Watcher> detail::relayToObserver(const desktop::RealClock& clock) {
    return std::make_unique<ObserverRelay>(clock);
}

} // namespace ui
