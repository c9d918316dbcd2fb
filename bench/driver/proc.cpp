// SPDX-License-Identifier: MIT
#include "bench/driver/proc.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

namespace bench {

// Reads a process's CPU time, context switches, peak memory and armed timerfds from /proc, and
// sleeps until absolute moments. The queries get their text from readFile and list folders with
// entries; both give an empty result when a path cannot be opened, so a thread that has gone by
// then adds nothing. sleepUntil passes an absolute deadline, so resuming after a signal does not
// lengthen the wait.
void sleepUntil(std::int64_t ns) {
    timespec deadline{time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

std::string readFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

namespace {

std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.') {
                names.push_back(entry->d_name);
            }
        }
        closedir(dir);
    }
    return names;
}

std::int64_t statusField(const std::string& status, const std::string& name) {
    // The first match counts: the kernel lists voluntary_ctxt_switches before
    // nonvoluntary_ctxt_switches, which contains the same text. stoll skips the blanks and stops
    // at the unit, so "VmHWM: 5120 kB" gives 5120.
    const std::size_t at = status.find(name + ":");
    return at == std::string::npos ? -1 : std::stoll(status.substr(at + name.size() + 1));
}

} // namespace

Usage usageOf(pid_t pid) {
    Usage usage;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task/";
    for (const std::string& task : entries(tasks)) {
        // schedstat: nanoseconds on a CPU, nanoseconds waiting, time slices.
        std::istringstream schedstat(readFile(tasks + task + "/schedstat"));
        std::int64_t onCpu = 0;
        schedstat >> onCpu;
        usage.cpuNs += onCpu;
        const std::string status = readFile(tasks + task + "/status");
        // A missing field reads as -1; the clamp to 0 keeps it from lowering the sum.
        usage.switches += std::max<std::int64_t>(0, statusField(status, "voluntary_ctxt_switches"));
        usage.switches +=
            std::max<std::int64_t>(0, statusField(status, "nonvoluntary_ctxt_switches"));
    }
    return usage;
}

std::int64_t peakRssKiB(pid_t pid) {
    return statusField(readFile("/proc/" + std::to_string(pid) + "/status"), "VmHWM");
}

int armedTimerfds(pid_t pid) {
    const std::string folder = "/proc/" + std::to_string(pid) + "/fdinfo/";
    int armed = 0;
    for (const std::string& fd : entries(folder)) {
        const std::string info = readFile(folder + fd);
        // Only a timerfd's fdinfo has a clockid line; its it_value, the time left, is (0, 0) while
        // disarmed.
        if (info.find("clockid:") != std::string::npos &&
            info.find("it_value: (0, 0)") == std::string::npos) {
            ++armed;
        }
    }
    return armed;
}

} // namespace bench
