// SPDX-License-Identifier: MIT
#include "bench/driver/session.h"

#include "bench/driver/pacing.h"
#include "bench/driver/process.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <stdexcept>

namespace bench {

namespace {

constexpr std::int64_t NsPerMs = 1'000'000;

// Starts Xvfb on a free display, which it reports through a pipe.
class Xvfb {
  public:
    explicit Xvfb(const std::string& log) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            throw std::runtime_error("no pipe for Xvfb");
        }
        pid_ = spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                      "-noreset"},
                     environmentWith({}), log, fds[1]);
        close(fds[1]);
        std::string number;
        pollfd readable{fds[0], POLLIN, 0};
        char c = 0;
        while (pid_ > 0 && poll(&readable, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            stop(pid_);
            throw std::runtime_error("Xvfb did not start (is it installed?)");
        }
        display_ = ":" + number;
    }
    ~Xvfb() { stop(pid_); }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

// The player's hands: xdotool on the program's display. The window sits at the screen's
// top-left corner, its menu bar at the top; no window manager runs, so the keyboard goes to
// the window under the pointer.
class Player {
  public:
    Player(const std::string& display, const std::string& log)
        : env_(environmentWith({{"DISPLAY", display}})), log_(log) {}

    void keys(std::initializer_list<const char*> names) {
        std::vector<std::string> argv{"xdotool", "key"};
        argv.insert(argv.end(), names.begin(), names.end());
        do_(argv);
    }
    // File > the item `down` places below the menu's top: 3 for "2 Bombs", 4 for "3 Bombs".
    void chooseFileItem(int down) {
        do_({"xdotool", "mousemove", "20", "9", "click", "1"});
        usleep(400'000); // the menu opens
        std::vector<std::string> argv{"xdotool", "key"};
        argv.insert(argv.end(), std::size_t(down), "Down");
        argv.push_back("Return");
        do_(argv);
    }

  private:
    void do_(const std::vector<std::string>& argv) {
        if (!run(argv, env_, log_, 5000)) {
            throw std::runtime_error("xdotool failed (is it installed?)");
        }
    }
    std::vector<std::string> env_;
    std::string log_;
};

// Presses the space bar every `everyMs` from `fromNs` until `untilNs`.
void keepFiring(Player& player, std::int64_t fromNs, std::int64_t untilNs, int everyMs) {
    for (std::int64_t next = fromNs; next < untilNs; next += everyMs * NsPerMs) {
        sleepUntil(next);
        player.keys({"space"});
    }
    sleepUntil(untilNs);
}

std::int64_t waitForNumberFile(const std::string& path, pid_t pid, int timeoutMs) {
    const std::int64_t deadline = monotonicNs() + timeoutMs * NsPerMs;
    while (monotonicNs() < deadline) {
        const std::string text = readFile(path);
        if (!text.empty() && text.back() == '\n') {
            return std::stoll(text);
        }
        if (waitForExit(pid, 0)) {
            throw std::runtime_error("the program ended before it painted");
        }
        usleep(2000);
    }
    throw std::runtime_error("no first paint within " + std::to_string(timeoutMs) + " ms");
}

// The program's environment: its display, the xcb platform and a private runtime folder.
std::vector<std::string> programEnvironment(const std::string& display,
                                            const std::string& runtimeDir) {
    mkdir(runtimeDir.c_str(), 0700);
    return environmentWith({{"DISPLAY", display},
                            {"QT_QPA_PLATFORM", "xcb"},
                            {"QT_SCALE_FACTOR", ""},
                            {"XDG_RUNTIME_DIR", runtimeDir}});
}

// Launches the program and returns exec to first paint in milliseconds; ends it after.
double launchToFirstPaint(const std::string& program, const std::vector<std::string>& env,
                          const std::string& paintFile, const std::string& log) {
    unlink(paintFile.c_str());
    const std::int64_t start = monotonicNs();
    const pid_t pid = spawn({program, "--paint", paintFile}, env, log);
    if (pid < 0) {
        throw std::runtime_error("cannot start " + program);
    }
    try {
        const double ms = double(waitForNumberFile(paintFile, pid, 20000) - start) / NsPerMs;
        stop(pid);
        return ms;
    } catch (...) {
        stop(pid);
        throw;
    }
}

} // namespace

StartupTimes measureStartups(const std::string& game, const std::string& floor,
                             const std::string& workDir, int launches) {
    Xvfb xvfb(workDir + "/xvfb.log");
    const std::string paintFile = workDir + "/first_paint";
    const auto env = programEnvironment(xvfb.display(), workDir + "/runtime");
    StartupTimes times;
    for (int i = 0; i < launches; ++i) {
        times.floor.push_back(launchToFirstPaint(floor, env, paintFile, workDir + "/floor.log"));
        usleep(100'000);
        times.game.push_back(launchToFirstPaint(game, env, paintFile, workDir + "/game.log"));
        usleep(100'000);
    }
    return times;
}

namespace {

// A phase: when its action was taken (the program started, a round chosen from the menu),
// and the span measured after it.
struct Span {
    std::int64_t actedNs;
    std::int64_t fromNs;
    std::int64_t toNs;
};

// No round runs: memory at the phase's start, CPU and context switches over it.
Span idle(pid_t pid, std::int64_t startNs, const Phases& phases, RunFigures& figures) {
    const Span span{startNs, startNs + phases.memoryAtMs * NsPerMs,
                    startNs + (phases.memoryAtMs + phases.idleMs) * NsPerMs};
    sleepUntil(span.fromNs);
    figures.peakRssMiB = double(peakRssKiB(pid)) / 1024;
    const Usage from = usageOf(pid);
    sleepUntil(span.toNs);
    const Usage to = usageOf(pid);
    figures.idleCpuMs = double(to.cpuNs - from.cpuNs) / NsPerMs;
    figures.idleSwitches = double(to.switches - from.switches);
    figures.idleArmedTimers = armedTimerfds(pid);
    return span;
}

// File > 3 Bombs, the shot kept in flight: it climbs for 1.5 s from the ship, and fired every
// second it never parks. `cpuNs` gets the CPU time spent over the span.
Span playThreeBombs(pid_t pid, Player& player, const Phases& phases, RunFigures& figures,
                    std::int64_t& cpuNs) {
    const std::int64_t chosen = monotonicNs();
    player.chooseFileItem(4); // 3 Bombs
    player.keys({"space"});
    const Span span{chosen, monotonicNs() + 500 * NsPerMs, 0}; // the menu's work done
    sleepUntil(span.fromNs);
    const Usage from = usageOf(pid);
    const std::int64_t to = span.fromNs + phases.playingMs * NsPerMs;
    keepFiring(player, span.fromNs, to, phases.fireEveryMs);
    cpuNs = usageOf(pid).cpuNs - from.cpuNs;
    figures.playingCpuPercent = 100.0 * double(cpuNs) / double(to - span.fromNs);
    return {span.actedNs, span.fromNs, to};
}

// File > 2 Bombs, the laser fired every second.
Span playTwoBombs(Player& player, const Phases& phases) {
    const std::int64_t chosen = monotonicNs();
    player.chooseFileItem(3); // 2 Bombs
    player.keys({"space"});
    const std::int64_t from = monotonicNs();
    const std::int64_t to = from + phases.pacingMs * NsPerMs;
    keepFiring(player, from + phases.fireEveryMs * NsPerMs, to, phases.fireEveryMs);
    return {chosen, from, to};
}

// The figures the trace gives, once the program has ended and written it.
void readTrace(const std::string& ticksFile, const Span& idleSpan, const Span& playing,
               std::int64_t playingCpuNs, const Span& pacing, RunFigures& figures) {
    const std::vector<TraceEvent> trace = parseTrace(readFile(ticksFile));
    figures.idleTicks = ticksBefore(trace, idleSpan.toNs);
    if (!enabledBetween(trace, 75, playing.actedNs, playing.fromNs)) {
        throw std::runtime_error("File > 3 Bombs started no 75 ms timer");
    }
    if (!enabledBetween(trace, 75, pacing.actedNs, pacing.fromNs)) {
        throw std::runtime_error("File > 2 Bombs started no 75 ms timer");
    }
    figures.playingCpuPerWakeupUs =
        double(playingCpuNs) / 1000 / wakeupsBetween(trace, playing.fromNs, playing.toNs);
    const Pacing paced = pacingOf(trace, pacing.fromNs, pacing.toNs);
    figures.pacingMedianMs = paced.worstMedianMs;
    figures.pacingP99Ms = paced.worstP99Ms;
    figures.pacingDriftMs = paced.worstDriftMs;
    figures.pacingWorstTickMs = paced.worstTickMs;
}

} // namespace

RunFigures runSession(const std::string& program, const std::string& workDir,
                      const Phases& phases) {
    RunFigures figures;
    const std::string paintFile = workDir + "/first_paint";
    const std::string ticksFile = workDir + "/ticks";
    pid_t pid = -1;
    try {
        Xvfb xvfb(workDir + "/xvfb.log");
        Player player(xvfb.display(), workDir + "/xdotool.log");
        const auto env = programEnvironment(xvfb.display(), workDir + "/runtime");
        const std::int64_t start = monotonicNs();
        pid = spawn({program, "--paint", paintFile, "--ticks", ticksFile}, env,
                    workDir + "/program.log");
        if (pid < 0) {
            throw std::runtime_error("cannot start " + program);
        }
        waitForNumberFile(paintFile, pid, 20000);

        const Span idleSpan = idle(pid, start, phases, figures);
        std::int64_t playingCpuNs = 0;
        const Span playing = playThreeBombs(pid, player, phases, figures, playingCpuNs);
        const Span pacing = playTwoBombs(player, phases);
        player.keys({"ctrl+q"});
        if (!waitForExit(pid, 10000)) {
            throw std::runtime_error("Ctrl+Q did not end the program");
        }
        pid = -1;
        readTrace(ticksFile, idleSpan, playing, playingCpuNs, pacing, figures);
    } catch (const std::exception& failure) {
        figures.error = failure.what();
        stop(pid);
    }
    return figures;
}

} // namespace bench
