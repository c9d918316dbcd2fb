// SPDX-License-Identifier: MIT
// Starting, watching and ending the programs the benchmarks run, and what /proc tells of
// them.
#pragma once

#include "bench/trace/trace.h"

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bench {

void sleepUntil(std::int64_t ns);

// The driver's environment with these variables set (an empty value removes one).
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& changes);

// Starts a program with its output going to `log`; `keepFd`, if not negative, is given to the
// child as its file descriptor 3. Returns the process id, or -1.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::string& log, int keepFd = -1);

// Waits for the process to end, at most timeoutMs; true if it ended.
bool waitForExit(pid_t pid, int timeoutMs);

// Ends a process the driver started: SIGTERM, then SIGKILL if it lingers.
void stop(pid_t pid);

// Runs a command to its end (at most timeoutMs); true if it exited with status 0.
bool run(const std::vector<std::string>& argv, const std::vector<std::string>& env,
         const std::string& log, int timeoutMs);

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
