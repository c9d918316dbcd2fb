// SPDX-License-Identifier: MIT
#include "bench/driver/session.h"

#include "bench/driver/pacing.h"
#include "bench/driver/proc.h"
#include "harness/x_session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace bench {

namespace {

constexpr std::int64_t NsPerMs = 1'000'000;
constexpr int FirstPaintMs = 20'000; // a bound for a stuck start, not a measure
constexpr int ToolMs = 5'000;
constexpr const char* Screen = "1024x768x24";

// The player's hands: xdotool on the program's display. The window sits at the screen's
// top-left corner, its menu bar at the top; no window manager runs, so the keyboard goes to
// the window under the pointer.
class Player {
  public:
    Player(const harness::XSession& session, const std::string& log)
        : env_(session.environment()), log_(log) {}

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
        if (!harness::run(argv, env_, log_, ToolMs)) {
            throw std::runtime_error("xdotool failed (is it installed?)");
        }
    }
    std::vector<std::string> env_;
    harness::Log log_;
};

// Presses the space bar every `everyMs` from `fromNs` until `untilNs`.
void keepFiring(Player& player, std::int64_t fromNs, std::int64_t untilNs, int everyMs) {
    for (std::int64_t next = fromNs; next < untilNs; next += everyMs * NsPerMs) {
        sleepUntil(next);
        player.keys({"space"});
    }
    sleepUntil(untilNs);
}

// An X server of the run's own, its log in `workDir`.
class Server : public harness::XSession {
  public:
    explicit Server(const std::string& workDir)
        : XSession(false, Screen, workDir + "/xvfb.log"), runtimeDir_(workDir + "/runtime") {
        if (!ok()) {
            throw std::runtime_error(error());
        }
        mkdir(runtimeDir_.c_str(), 0700);
    }
    // A program started with a private runtime folder, and the moments of its exec and of
    // its first paint, which it writes to `paintFile`.
    struct Launch {
        harness::Process& program;
        std::int64_t execNs;
        std::int64_t paintNs;
    };
    Launch launch(std::vector<std::string> argv, const std::string& paintFile,
                  const harness::Log& log) {
        unlink(paintFile.c_str());
        argv.insert(argv.begin() + 1, {"--paint", paintFile});
        const std::int64_t execNs = monotonicNs();
        harness::Process& program = start(argv, {"XDG_RUNTIME_DIR=" + runtimeDir_}, log);
        std::string text;
        auto painted = [&] { return !(text = readFile(paintFile)).empty() && text.back() == '\n'; };
        harness::pollUntil(FirstPaintMs, [&] { return painted() || !program.running(); });
        if (!painted()) {
            throw std::runtime_error(!program.started()  ? "cannot start " + argv[0]
                                     : program.running() ? "no first paint in time"
                                                         : "the program ended before it painted");
        }
        return {program, execNs, std::stoll(text)};
    }

  private:
    std::string runtimeDir_;
};

// Launches the program and returns exec to first paint in milliseconds; ends it after.
double launchToFirstPaint(Server& server, const std::string& program, const harness::Log& log,
                          const std::string& paintFile) {
    const Server::Launch launched = server.launch({program}, paintFile, log);
    launched.program.stop();
    return double(launched.paintNs - launched.execNs) / NsPerMs;
}

} // namespace

StartupTimes measureStartups(const std::string& game, const std::string& floor,
                             const std::string& workDir, int launches) {
    Server server(workDir);
    const harness::Log gameLog(workDir + "/game.log"), floorLog(workDir + "/floor.log");
    const std::string paintFile = workDir + "/first_paint";
    StartupTimes times;
    for (int i = 0; i < launches; ++i) {
        times.floor.push_back(launchToFirstPaint(server, floor, floorLog, paintFile));
        usleep(100'000);
        times.game.push_back(launchToFirstPaint(server, game, gameLog, paintFile));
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
    const std::string ticksFile = workDir + "/ticks";
    try {
        const harness::Log log(workDir + "/program.log");
        Server server(workDir);
        Player player(server, workDir + "/xdotool.log");
        const Server::Launch launched =
            server.launch({program, "--ticks", ticksFile}, workDir + "/first_paint", log);
        const pid_t pid = launched.program.pid();

        const Span idleSpan = idle(pid, launched.execNs, phases, figures);
        std::int64_t playingCpuNs = 0;
        const Span playing = playThreeBombs(pid, player, phases, figures, playingCpuNs);
        const Span pacing = playTwoBombs(player, phases);
        player.keys({"ctrl+q"});
        if (!launched.program.waitForExit(10000)) {
            throw std::runtime_error("Ctrl+Q did not end the program");
        }
        readTrace(ticksFile, idleSpan, playing, playingCpuNs, pacing, figures);
    } catch (const std::exception& failure) {
        figures.error = failure.what(); // the server's end ends the program
    }
    return figures;
}

} // namespace bench
