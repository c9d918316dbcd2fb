// SPDX-License-Identifier: MIT
// One scheduler for every periodic timer of the program, on either of two clocks: the real
// monotonic clock of the running game, or the virtual clock of the script tool, which moves
// only when told to. Both run this same code, so a script replays the game exactly.
//
// Game time. Timers are kept as absolute deadlines, in whole milliseconds of game time. Each
// deadline is counted from the one before it (a timer enabled at T ticks at T + interval,
// T + 2 x interval, ...), never from the moment a tick was delivered, so a late wake-up
// never shifts the ticks after it. While a tick runs, the game time is that tick's due time,
// whenever the clock actually woke: a timer it enables counts from its due time.
//
// Catching up. At every wake-up, and before every input, the scheduler delivers every tick
// due by the clock's time floored to a whole millisecond, in order of due time, ticks due at
// the same moment in the order the timers were made; none is skipped. The game time is then
// that floored time. A late wake-up of the real clock thus delivers its missed ticks in a
// row, each at its own due time, and the virtual clock's `wait` is nothing but such a late
// wake-up: the two clocks deliver the same ticks in the same order at the same game times.
//
// Inputs. An input that arrives at real time R is stamped with floor_ms(R), after every tick
// due at or before that moment and before every later one; a timer it enables counts from
// that stamp. The event loop may hand over an input while a due wake-up is still queued
// behind it: the input's own catch-up delivers those ticks first, so that order cannot show.
// A recording that writes `wait` with the differences of the stamps therefore replays on the
// virtual clock with the same ticks and inputs in the same order: every deadline is a whole
// millisecond, and `wait` delivers every tick due at or before the time it reaches before
// the next command acts.
//
// One stamp per input. Every input reaches the rules inside a Scheduler::Input (the controls'
// one door, ui/input.h, makes it), so its stamp holds for its whole handler: no tick comes in
// between. Code that notes an input (a recording) reads the stamp inside that handling, from
// stampInput() or nowMs(), never from a call made before it, between which a tick could
// still fall due.
//
// Replaying in the window. A recorded input at game time M is replayed by wakeAt(M), which
// runs after the ticks due at M and before later ones however late the real clock wakes,
// and stamps it with stampInputAt(M): the recorded order holds on the real clock too.
#pragma once

#include "core/clock.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace core {

class Timer;

class Scheduler {
  public:
    // Runs a handler under the program's error policy.
    using HandlerGuard = std::function<void(const std::function<void()>& handler)>;

    // The clock must outlive the scheduler; ticks run through the guard (run bare without).
    // An input's handler is guarded by whoever handles it (ui/input.h).
    explicit Scheduler(ClockDriver& clock, HandlerGuard guard = nullptr);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The game time in whole milliseconds: while a tick runs its due time, otherwise the time
    // of the latest wake-up or input (on the virtual clock: the clock's time). On the real
    // clock it does not run on between them: stampInput() brings it to the present.
    std::int64_t nowMs() const { return gameNs_ / NsPerMs; }

    // An input from the player (a key that reaches the ship, a menu choice, a button
    // press, a close box, an edit of a text box) is about to be handled: delivers every
    // tick due by now, fixes the game time the input is stamped with (whole milliseconds)
    // and returns it. On the virtual clock it is nowMs().
    // While a tick or an input is being handled it delivers nothing and returns that tick's
    // due time or that input's stamp.
    std::int64_t stampInput();

    // One input being handled, kept on its handler's stack: made, it stamps the input
    // (stampInput); while it lives no tick comes, so the whole handler runs at that stamp;
    // as it ends, the clock is armed for what the handler enabled. Made while a tick or
    // another input is handled, it belongs to that one and changes nothing.
    class Input {
      public:
        explicit Input(Scheduler& scheduler);
        ~Input();
        Input(const Input&) = delete;
        Input& operator=(const Input&) = delete;
        std::int64_t stampMs() const { return scheduler_.nowMs(); }

      private:
        Scheduler& scheduler_;
        bool outermost_;
    };

    // A recorded input due at game time `ms` (not after now) is about to be replayed:
    // delivers every tick due at or before `ms`, stamps the input with `ms` and returns it.
    // Throws std::invalid_argument for a time after the clock's or before the game time.
    std::int64_t stampInputAt(std::int64_t ms);

    // Runs `wake` once, at game time `ms`, after every tick due at that moment and before
    // any later one, however late the clock wakes: what replays a recorded input at its own
    // game time (with stampInputAt(ms) inside). Requests for the same moment run in the
    // order they were made. Throws std::invalid_argument for a time before the game time.
    void wakeAt(std::int64_t ms, std::function<void()> wake);

    // Runs `wake` once, at the present game time, as wakeAt(nowMs()) does, but only after
    // the clock has woken again: the catch-up that is running ends, holding the game time,
    // so the event loop handles what waits (a signal, a repaint) before it. What a long run
    // of replayed inputs at one moment yields with.
    void wakeAfterEvents(std::function<void()> wake);

    // The program is ending: no timer ticks again and no wake-up request runs.
    void stop();

    // What a measuring program may watch: each enabling, with the game time in nanoseconds
    // its deadlines count from, and each tick as it is delivered. None if null.
    class Watcher {
      public:
        virtual ~Watcher() = default;
        virtual void timerEnabled(std::uint64_t timer, int intervalMs, std::int64_t phaseNs) = 0;
        virtual void timerTicked(std::uint64_t timer, int intervalMs) = 0;
    };
    void watch(Watcher* watcher) { watcher_ = watcher; }

    // What follows the state of play as it changes (the sound cues): told after each tick's
    // handler has run, at the tick's game time. Followers are told in the order they came.
    class TickFollower {
      public:
        virtual ~TickFollower() = default;
        virtual void tickHandled(std::int64_t ms) = 0;
    };
    void follow(TickFollower* follower) { followers_.push_back(follower); }
    void unfollow(TickFollower* follower) { std::erase(followers_, follower); }

  private:
    friend class Timer;
    struct WakeRequest {
        std::int64_t dueNs;
        std::function<void()> wake;
        bool afterEvents = false; // held for the clock's next wake-up
    };

    void enable(Timer& timer);
    void disable(Timer& timer);
    void forget(Timer& timer);
    void runGuarded(const std::function<void()>& handler) const;
    Timer* nextTick(std::int64_t limitNs) const;
    bool deliverNext(std::int64_t limitNs, bool& held);
    void insertRequest(WakeRequest request);
    void whileDelivering(const std::function<void()>& action);
    void catchUp(std::int64_t limitNs);
    void rearm();

    ClockDriver& clock_;
    HandlerGuard guard_;
    std::int64_t gameNs_ = 0;
    std::uint64_t nextSequence_ = 0;
    bool stopped_ = false;
    bool delivering_ = false;   // a tick, a wake-up request or an input is being handled
    std::int64_t armedNs_ = -1; // the deadline the clock is armed at, -1 for none
    std::vector<Timer*> enabled_;
    std::vector<WakeRequest> requests_; // in order of due time, then of making
    Watcher* watcher_ = nullptr;
    std::vector<TickFollower*> followers_;
};

} // namespace core
