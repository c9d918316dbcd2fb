// SPDX-License-Identifier: MIT
// What /proc tells of a program the benchmarks run, and the driver's own waits. Starting and
// ending the programs is the harness's (harness/process.h).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace bench {

// Sleeps until the monotonic clock reads `ns` (bench/trace/trace.h: monotonicNs).
void sleepUntil(std::int64_t ns);

// CPU time and context switches of all the process's threads.
struct Usage {
    std::int64_t cpuNs = 0;
    std::int64_t switches = 0;
};
Usage usageOf(pid_t pid);

// Peak resident set size (VmHWM), in KiB; -1 if unknown.
std::int64_t peakRssKiB(pid_t pid);

// The process's timerfds that are armed now.
int armedTimerfds(pid_t pid);

std::string readFile(const std::string& path);

} // namespace bench
