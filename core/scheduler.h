// SPDX-License-Identifier: MIT
// One scheduler for every periodic timer of the program, on either of two clocks:
// the real monotonic clock of the running game, or the virtual clock of the script tool,
// which moves only when told to. Both run the same code, so a script replays the game exactly.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace ui {

class Timer;

enum class Clock { Real, Virtual };

class Scheduler {
  public:
    explicit Scheduler(Clock clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Clock clock() const { return clock_; }

    // Milliseconds since the scheduler was made (virtual clock: exact, moved only by advance).
    std::int64_t nowMs() const;

    // The latest time the clock can read, in milliseconds (about 292 years). A deadline
    // beyond it is never reached: such a timer stays enabled and never ticks.
    static constexpr std::int64_t LatestMs = INT64_MAX / 1'000'000;

    // Virtual clock only: delivers, in order of time, every tick due at or before now + ms,
    // then sets the clock to now + ms. Ticks due at the same moment run in the order the
    // timers were made. Throws std::out_of_range, changing nothing, when now + ms would be
    // past LatestMs or ms is negative.
    void advance(std::int64_t ms);

    // The program is ending: no timer ticks again.
    void stop();

  private:
    friend class Timer;
    std::int64_t nowNs() const;
    void enable(Timer& timer);
    void disable(Timer& timer);
    void forget(Timer& timer);
    Timer* nextDue(std::int64_t limitNs) const;
    void runDueTicks(std::int64_t limitNs);
    void armRealClock();
    void onRealClockFired();

    Clock clock_;
    std::int64_t virtualNowNs_ = 0;
    std::int64_t originNs_ = 0;
    std::uint64_t nextSequence_ = 0;
    bool stopped_ = false;
    std::vector<Timer*> enabled_;
    struct RealClock;
    std::unique_ptr<RealClock> real_;
};

} // namespace ui
