// SPDX-License-Identifier: MIT
#include "core/timer.h"

#include "core/scheduler.h"

namespace core {

Timer::Timer(Scheduler& scheduler, int intervalMs, std::function<void()> onTick)
    : scheduler_(scheduler), intervalMs_(intervalMs), onTick_(std::move(onTick)),
      sequence_(scheduler.nextSequence_++) {}

Timer::~Timer() {
    scheduler_.forget(*this);
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return; // an enabled timer keeps its phase
    }
    if (enabled && intervalMs_ <= 0) {
        return; // a timer without an interval never ticks
    }
    enabled_ = enabled;
    if (enabled) {
        scheduler_.enable(*this);
    } else {
        scheduler_.disable(*this);
    }
}

void Timer::tick() {
    scheduler_.runGuarded(onTick_);
}

} // namespace core
