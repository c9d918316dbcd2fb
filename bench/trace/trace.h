// SPDX-License-Identifier: MIT
// The trace of one run of a program the benchmarks measure (the watched game or the floor),
// and its reading by the driver. The files are named on the program's command line:
//   --paint FILE  the first paint writes the monotonic time (CLOCK_MONOTONIC, ns) there;
//   --ticks FILE  every enabling and every tick of a timer, kept in memory and written there
//                 when the program ends, one line each: "enable|tick TIMER INTERVAL_MS NS",
//                 so that tracing costs the running program no system call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

std::int64_t monotonicNs();

struct TraceEvent {
    bool tick;
    int timer;
    int intervalMs;
    std::int64_t ns;
};

class Trace {
  public:
    // Takes --paint FILE and --ticks FILE out of the arguments, leaving the rest.
    Trace(int& argc, char** argv);
    ~Trace(); // writes the ticks
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    void painted();
    void note(bool tick, int timer, int intervalMs, std::int64_t ns) {
        if (!ticksFile_.empty()) {
            events_.push_back({tick, timer, intervalMs, ns});
        }
    }

  private:
    std::string paintFile_, ticksFile_;
    bool painted_ = false;
    std::vector<TraceEvent> events_;
};

std::vector<TraceEvent> parseTrace(const std::string& text);

} // namespace bench
