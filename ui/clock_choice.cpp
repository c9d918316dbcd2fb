// SPDX-License-Identifier: MIT
// The clock under the scheduler's timers: the virtual one of the script tool, or the real one
// of the game, which a measuring program may watch (ui/observer.h).
#include "ui/application.h"

#include "core/errors.h"
#include "desktop/real_clock.h"
#include "ui/observer.h"

#include <stdexcept>

namespace ui {

// Every tick runs under the error policy, as every other handler does.
void Application::startClock(Clock clock) {
    if (clock == Clock::Virtual) {
        virtualClock_ = std::make_unique<core::VirtualClock>();
        scheduler_ = std::make_unique<core::Scheduler>(*virtualClock_, core::guardedCall);
        return;
    }
    realClock_ = desktop::makeRealClock();
    scheduler_ = std::make_unique<core::Scheduler>(*realClock_, core::guardedCall);
    observerRelay_ = detail::relayToObserver(*realClock_);
    scheduler_->watch(observerRelay_.get());
}

core::VirtualClock& Application::virtualClock() {
    if (!virtualClock_) {
        throw std::logic_error("only the virtual clock can be advanced");
    }
    return *virtualClock_;
}

} // namespace ui
