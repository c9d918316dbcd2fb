// SPDX-License-Identifier: MIT
// Trace hooks for the benchmarks, each off unless its environment variable names a file,
// so that the real program can be measured from outside without changing what it does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui::detail {

std::int64_t monotonicNs();

// DROVANA_TRACE_TICKS: every enabling and every
// tick on the real clock is kept in memory and written there, one line each, when the
// scheduler ends ("enable|tick SEQUENCE INTERVAL_MS MONOTONIC_NS"), so that tracing itself
// costs the running game no system call.
class TickTrace {
  public:
    TickTrace();
    ~TickTrace();
    TickTrace(const TickTrace&) = delete;
    TickTrace& operator=(const TickTrace&) = delete;
    bool on() const { return !path_.empty(); }
    void note(bool tick, std::uint64_t sequence, int intervalMs, std::int64_t ns) {
        events_.push_back({tick, sequence, intervalMs, ns});
    }

  private:
    struct Event {
        bool tick;
        std::uint64_t sequence;
        int intervalMs;
        std::int64_t ns;
    };
    std::string path_;
    std::vector<Event> events_;
};

// DROVANA_TRACE_PAINT: the first paint of a window's surface writes the monotonic time in
// nanoseconds there.
void traceFirstPaint();

} // namespace ui::detail
