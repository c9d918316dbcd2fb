// SPDX-License-Identifier: MIT
// A periodic timer of a window: while enabled it ticks once per interval.
#pragma once

#include <cstdint>
#include <functional>

namespace core {

class Scheduler;

class Timer {
  public:
    Timer(Scheduler& scheduler, int intervalMs, std::function<void()> onTick);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Enabling a disabled timer starts a new phase: the first tick comes one interval after
    // the game time of the enabling. Enabling an enabled timer changes nothing, its next tick
    // included. A disabled timer delivers no tick, not even one already due.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }

  private:
    friend class Scheduler;
    void tick();

    Scheduler& scheduler_;
    int intervalMs_;
    std::function<void()> onTick_;
    bool enabled_ = false;
    std::uint64_t sequence_ = 0; // creation order, for ticks due at the same moment
    std::int64_t dueNs_ = 0;
};

} // namespace core
