// SPDX-License-Identifier: MIT
#include "ui/tick_trace.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace ui::detail {

namespace {
// Monotonic times go into two traces: ticks stay in memory until their TickTrace is destroyed,
// while the first paint is written at once and this flag turns later calls away.
bool firstPaintTraced = false;
}

std::int64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Widened to 64 bits before multiplying: 2 s and 5 ns give 2,000,000,005.
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

TickTrace::TickTrace() {
    if (const char* path = std::getenv("DROVANA_TRACE_TICKS"); path && *path) {
        path_ = path;
        // Room for 65,536 events, so that noting them reallocates nothing until then.
        events_.reserve(1 << 16);
    }
}

TickTrace::~TickTrace() {
    if (path_.empty()) {
        return;
    }
    if (std::FILE* file = std::fopen(path_.c_str(), "w")) {
        for (const Event& event : events_) {
            std::fprintf(file, "%s %llu %d %lld\n", event.tick ? "tick" : "enable",
                         static_cast<unsigned long long>(event.sequence), event.intervalMs,
                         static_cast<long long>(event.ns));
        }
        std::fclose(file);
    }
}

void traceFirstPaint() {
    if (firstPaintTraced) {
        return;
    }
    // Set whether or not a trace is wanted, so later paints skip the environment lookup.
    firstPaintTraced = true;
    const char* path = std::getenv("DROVANA_TRACE_PAINT");
    if (!path || !*path) {
        return;
    }
    if (std::FILE* file = std::fopen(path, "w")) {
        std::fprintf(file, "%lld\n", static_cast<long long>(monotonicNs()));
        std::fclose(file);
    }
}

} // namespace ui::detail
