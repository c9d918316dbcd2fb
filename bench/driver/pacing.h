// SPDX-License-Identifier: MIT
// Pacing from a tick trace: how far each timer's periods stray from its interval, and how far
// its n-th tick lies from n intervals after its enabling.
#pragma once

#include "bench/trace/trace.h"

#include <cstdint>
#include <vector>

namespace bench {

double median(std::vector<double> values);
// The nearest-rank percentile, 0 < fraction <= 1.
double percentile(std::vector<double> values, double fraction);

// A tick's offset is t_n - (enabled + n x interval): how far the n-th tick lies from where n
// whole intervals after its enabling put it.
struct Pacing {
    double worstMedianMs = 0; // the worst timer's median period error
    double worstP99Ms = 0;    // the worst timer's 99th percentile period error
    double worstDriftMs = 0;  // the worst |median offset of the last 20 ticks of an enabling|
    double worstTickMs = 0;   // the largest |offset| of any one tick
};

// Ticks between fromNs and toNs. Timers with fewer than 20 periods there count for drift only.
Pacing pacingOf(const std::vector<TraceEvent>& trace, std::int64_t fromNs, std::int64_t toNs);

// Moments between the two at which the program woke for ticks: ticks less than half a
// millisecond apart share one wakeup.
int wakeupsBetween(const std::vector<TraceEvent>& trace, std::int64_t fromNs, std::int64_t toNs);

// Ticks of any timer before the given moment.
int ticksBefore(const std::vector<TraceEvent>& trace, std::int64_t ns);

// Whether a timer with this interval was enabled between the two moments.
bool enabledBetween(const std::vector<TraceEvent>& trace, int intervalMs, std::int64_t fromNs,
                    std::int64_t toNs);

} // namespace bench
