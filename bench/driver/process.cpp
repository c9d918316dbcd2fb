// SPDX-License-Identifier: MIT
#include "bench/driver/process.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <fstream>
#include <sstream>

// Starts child programs, waits for them, ends them and reads their figures from /proc. The strings
// from environmentWith go into spawn, and the pid it returns goes to waitForStatus, the polling
// loop under waitForExit, stop and run. A successful wait reaps the child, after which its pid may
// be reused, so /proc must be read before that. The /proc queries share readFile, entries and
// statusField.
extern char** environ;

namespace bench {

void sleepUntil(std::int64_t ns) {
    // The deadline is split into seconds and nanoseconds: 2'500'000'000 becomes 2 s and
    // 500'000'000 ns. Being absolute, it can be passed again unchanged after EINTR.
    timespec deadline{time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

std::vector<std::string> environmentWith(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // Each changed variable is dropped here whatever its new value, so the loop below cannot
        // add a second entry for the same name.
        if (!changes.count(text.substr(0, text.find('=')))) {
            env.push_back(text);
        }
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) {
            env.push_back(name + "=" + value);
        }
    }
    return env;
}

namespace {

// The pointers borrow the strings' own buffers, so the strings must outlive the result and stay
// unchanged. The closing null marks the end of the list, as exec requires.
std::vector<char*> pointers(const std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (const std::string& text : strings) {
        result.push_back(const_cast<char*>(text.c_str()));
    }
    result.push_back(nullptr);
    return result;
}

} // namespace

pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::string& log, int keepFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these actions out in the order they were added: descriptor 1 must be the
    // log before it is copied to 2. O_APPEND lets successive programs add to one log.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (keepFd >= 0) {
        // The copy made by dup2 stays open across exec even if keepFd itself is marked
        // close-on-exec.
        posix_spawn_file_actions_adddup2(&actions, keepFd, 3);
    }
    auto args = pointers(argv);
    auto envp = pointers(env);
    pid_t pid = -1;
    // The search path finds the tools (Xvfb, xdotool) as a shell would.
    const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

namespace {

// Waits for the process to end, at most timeoutMs; true if it ended, with its status.
bool waitForStatus(pid_t pid, int timeoutMs, int& status) {
    const std::int64_t deadline = monotonicNs() + std::int64_t(timeoutMs) * 1'000'000;
    for (;;) {
        // With WNOHANG, waitpid returns 0 while the child runs and its pid once it has ended.
        // ECHILD means there is no such child left to wait for, which also counts as ended.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno == ECHILD)) {
            return true;
        }
        // Tested after waitpid, so even a timeout of 0 looks at the child once.
        if (monotonicNs() >= deadline) {
            return false;
        }
        usleep(2000);
    }
}

} // namespace

bool waitForExit(pid_t pid, int timeoutMs) {
    int status = 0;
    return waitForStatus(pid, timeoutMs, status);
}

void stop(pid_t pid) {
    // kill would take 0 as the driver's own process group and -1 as every process it may signal;
    // run passes -1 here when spawn fails.
    if (pid <= 0) {
        return;
    }
    kill(pid, SIGTERM);
    if (!waitForExit(pid, 3000)) {
        kill(pid, SIGKILL);
        // The second wait reaps the killed child; in all, stop can take about 6 s.
        waitForExit(pid, 3000);
    }
}

bool run(const std::vector<std::string>& argv, const std::vector<std::string>& env,
         const std::string& log, int timeoutMs) {
    const pid_t pid = spawn(argv, env, log);
    int status = 0;
    // The pid is tested first because waitpid would take -1 as any child. On a timeout, stop ends
    // the command so that it does not outlive the call.
    if (pid < 0 || !waitForStatus(pid, timeoutMs, status)) {
        stop(pid);
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    // Copies up to the end of the stream without asking for a size, which /proc files report as 0.
    // A file that cannot be opened gives an empty string.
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
        // Stays 0 if the thread has gone and its schedstat reads as empty.
        std::int64_t onCpu = 0;
        schedstat >> onCpu;
        usage.cpuNs += onCpu;
        const std::string status = readFile(tasks + task + "/status");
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
        if (info.find("clockid:") != std::string::npos &&
            info.find("it_value: (0, 0)") == std::string::npos) {
            ++armed;
        }
    }
    return armed;
}

} // namespace bench
