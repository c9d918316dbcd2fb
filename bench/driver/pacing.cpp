// SPDX-License-Identifier: MIT
#include "bench/driver/pacing.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace bench {

// Turns a trace of timer events, each an enabling or a tick with its time in nanoseconds, into
// figures for how evenly the timers ran. pacingOf and wakeupsBetween compare an event with the one
// before it and so need the trace in time order; ticksBefore and enabledBetween do not. A window
// includes both its ends. The two statistics sort their own copy of the values and give NaN when
// there are none.
double median(std::vector<double> values) {
    if (values.empty()) {
        return NAN;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The value at the nearest rank, with no interpolation: for 0.99 of 150 values, 148.5 is rounded
// up to the 149th smallest. With 20 values it is the largest. The clamp turns rank 0, from a
// fraction of 0, into the first value.
double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return NAN;
    }
    std::sort(values.begin(), values.end());
    const auto rank = std::size_t(std::ceil(fraction * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

Pacing pacingOf(const std::vector<TraceEvent>& trace, std::int64_t fromNs, std::int64_t toNs) {
    constexpr double NsPerMs = 1e6;
    constexpr std::size_t DriftTicks = 20;
    struct TimerState {
        std::int64_t enabledNs = -1;
        std::int64_t lastTickNs = -1;
        std::vector<double> offsets; // of the current enabling, in the window
        std::vector<double> periodErrors;
    };
    std::map<int, TimerState> timers;
    Pacing pacing;
    // Drift is where an enabling's ticks have settled: the median of its last offsets, so that
    // one late tick (the machine's noise) does not count as drift, but a growing lag does.
    auto closeEnabling = [&pacing](TimerState& timer) {
        // An enabling with fewer ticks in the window adds nothing to the drift, and the test also
        // keeps end() - DriftTicks inside the vector.
        if (timer.offsets.size() >= DriftTicks) {
            const std::vector<double> last(timer.offsets.end() - DriftTicks, timer.offsets.end());
            pacing.worstDriftMs = std::max(pacing.worstDriftMs, std::abs(median(last)));
        }
        timer.offsets.clear();
    };
    for (const TraceEvent& event : trace) {
        TimerState& timer = timers[event.timer];
        if (!event.tick) {
            closeEnabling(timer);
            timer.enabledNs = event.ns;
            timer.lastTickNs = -1; // a new phase: no period spans an enabling
            continue;
        }
        const double intervalNs = event.intervalMs * NsPerMs;
        // A tick seen before its timer's first enabling has no starting point to be measured from.
        if (event.ns >= fromNs && event.ns <= toNs && timer.enabledNs >= 0) {
            const double sinceEnabled = double(event.ns - timer.enabledNs);
            // Each tick is held against the nearest multiple of the interval, so a skipped tick
            // does not shift those after it: at 50 ms, a tick 151 ms after enabling has n = 3 and
            // an offset of 1 ms. The minimum of 1 is for a very early first tick: at 20 ms it
            // counts as 30 ms early, not 20 ms late.
            const double n = std::max(1.0, std::round(sinceEnabled / intervalNs));
            const double offsetMs = (sinceEnabled - n * intervalNs) / NsPerMs;
            timer.offsets.push_back(offsetMs);
            pacing.worstTickMs = std::max(pacing.worstTickMs, std::abs(offsetMs));
            // A period counts only if it also began inside the window. The -1 set by an enabling
            // fails this test for a window that starts at 0 or later.
            if (timer.lastTickNs >= fromNs) {
                const double period = double(event.ns - timer.lastTickNs);
                timer.periodErrors.push_back(std::abs(period - intervalNs) / NsPerMs);
            }
        }
        timer.lastTickNs = event.ns;
    }
    // The last enabling of each timer has no later one to close it, so it is closed here.
    for (auto& [id, timer] : timers) {
        closeEnabling(timer);
        // Timers with fewer than 20 periods are left out. The worst median and the worst p99 are
        // kept apart and may come from different timers.
        if (timer.periodErrors.size() >= 20) {
            pacing.worstMedianMs = std::max(pacing.worstMedianMs, median(timer.periodErrors));
            pacing.worstP99Ms = std::max(pacing.worstP99Ms, percentile(timer.periodErrors, 0.99));
        }
    }
    return pacing;
}

int wakeupsBetween(const std::vector<TraceEvent>& trace, std::int64_t fromNs, std::int64_t toNs) {
    int wakeups = 0;
    // Far enough before time 0 that the first tick in the window counts as a wakeup.
    std::int64_t last = -1'000'000'000;
    for (const TraceEvent& event : trace) {
        if (event.tick && event.ns >= fromNs && event.ns <= toNs) {
            // Ticks at most 0.5 ms after the one before share its wakeup. `last` moves with each
            // tick, so ticks at 0, 0.4 and 0.8 ms are one wakeup, though the outer two lie further
            // apart than that.
            wakeups += event.ns - last > 500'000;
            last = event.ns;
        }
    }
    return wakeups;
}

int ticksBefore(const std::vector<TraceEvent>& trace, std::int64_t ns) {
    return int(std::count_if(trace.begin(), trace.end(), [ns](const TraceEvent& event) {
        return event.tick && event.ns < ns;
    }));
}

bool enabledBetween(const std::vector<TraceEvent>& trace, int intervalMs, std::int64_t fromNs,
                    std::int64_t toNs) {
    return std::any_of(trace.begin(), trace.end(), [&](const TraceEvent& event) {
        return !event.tick && event.intervalMs == intervalMs && event.ns >= fromNs &&
               event.ns <= toNs;
    });
}

} // namespace bench
