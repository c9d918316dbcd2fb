// SPDX-License-Identifier: MIT
#include "bench/trace/trace.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <sstream>

namespace bench {

// Records timer events and the moment of the first paint on one monotonic clock, and reads such
// records back. The constructor picks the file names, which switch each record on; note gathers
// events in memory, the destructor writes them out, and parseTrace turns that text into events
// again.
std::int64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

Trace::Trace(int& argc, char** argv) {
    // The kept arguments close up in place: "prog --paint p -x" becomes "prog -x" with argc 2. A
    // flag without a value after it stays.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (hasValue && std::strcmp(argv[i], "--paint") == 0) {
            paintFile_ = argv[++i];
        } else if (hasValue && std::strcmp(argv[i], "--ticks") == 0) {
            ticksFile_ = argv[++i];
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    if (!ticksFile_.empty()) {
        // Room for 65536 events, so that the vector need not grow during the run before then.
        events_.reserve(1 << 16);
    }
}

Trace::~Trace() {
    if (ticksFile_.empty()) {
        return;
    }
    if (std::FILE* file = std::fopen(ticksFile_.c_str(), "w")) {
        for (const TraceEvent& event : events_) {
            std::fprintf(file, "%s %d %d %lld\n", event.tick ? "tick" : "enable", event.timer,
                         event.intervalMs, static_cast<long long>(event.ns));
        }
        std::fclose(file);
    }
}

void Trace::painted() {
    if (painted_ || paintFile_.empty()) {
        return;
    }
    // Set before the file is opened, so a failed open is not tried again at later paints.
    painted_ = true;
    if (std::FILE* file = std::fopen(paintFile_.c_str(), "w")) {
        std::fprintf(file, "%lld\n", static_cast<long long>(monotonicNs()));
        std::fclose(file);
    }
}

std::vector<TraceEvent> parseTrace(const std::string& text) {
    std::vector<TraceEvent> events;
    std::istringstream lines(text);
    std::string kind;
    TraceEvent event{};
    while (lines >> kind >> event.timer >> event.intervalMs >> event.ns) {
        event.tick = kind == "tick";
        events.push_back(event);
    }
    return events;
}

} // namespace bench
