// SPDX-License-Identifier: MIT
// drovana-bench-run: runs every benchmark and prints one table.
//   drovana-bench-run --inprocess PATH --game PATH --floor PATH --program PATH [--runs N]
//                     [--quick] [--check] [--work DIR]
// The in-process figures come from drovana-bench-inprocess (Google Benchmark, offscreen); the
// real-program figures from runs of the game and of the floor program, each on its own Xvfb
// server, several at once with their starts spread apart. Every figure is the median over the
// runs (or repetitions), beside the floor's, measured the same way in the same run of this
// driver; the memory of a long replay comes from the real program (--program). --quick makes every
// phase short and runs each program once, to show that all of it works; --check then fails if any
// figure is missing. Nothing here asserts a timing.
#include "bench/driver/inprocess.h"
#include "bench/driver/pacing.h"
#include "bench/driver/proc.h"
#include "bench/driver/replay_memory.h"
#include "bench/driver/session.h"
#include "bench/driver/table.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace bench;

// The four program paths are required, which parse checks; an empty `work` makes main create a
// temporary folder. `runs` counts per program, so the default of 5 means ten sessions.
struct Options {
    std::string inprocess, game, floor, program, work;
    int runs = 5;
    bool quick = false;
    bool check = false;
};

// Reads the arguments from left to right; an option with a value takes the next argument through
// ++i, and a repeated option keeps its last value. An option that needs a value but stands last
// fails its hasValue test, falls through to the final else and is refused like an unknown one.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--quick") {
            options.quick = true;
        } else if (arg == "--check") {
            options.check = true;
        } else if (arg == "--inprocess" && hasValue) {
            options.inprocess = argv[++i];
        } else if (arg == "--game" && hasValue) {
            options.game = argv[++i];
        } else if (arg == "--floor" && hasValue) {
            options.floor = argv[++i];
        } else if (arg == "--program" && hasValue) {
            options.program = argv[++i];
        } else if (arg == "--work" && hasValue) {
            options.work = argv[++i];
        } else if (arg == "--runs" && hasValue) {
            // atoi gives 0 for text that is no number, so both `--runs 0` and `--runs abc` become
            // 1, and each program has at least one slot in Runs.
            options.runs = std::max(1, std::atoi(argv[++i]));
        } else {
            return false;
        }
    }
    return !options.inprocess.empty() && !options.game.empty() && !options.floor.empty() &&
           !options.program.empty();
}

// Element i of each vector is run i + 1 of that program. A failed run keeps its place, marked by a
// non-empty `error`.
struct Runs {
    std::vector<RunFigures> game, floor;
};

// Runs the game and the floor alternately, all at once, each start `staggerMs` after the one
// before, so that no two start-ups overlap.
Runs runSessions(const Options& options, const Phases& phases, int staggerMs) {
    Runs runs;
    // Both vectors get their full size before a thread starts, because each thread holds a
    // reference to its own element; growing them later could move the elements away under it.
    runs.game.resize(std::size_t(options.runs));
    runs.floor.resize(std::size_t(options.runs));
    std::vector<std::thread> threads;
    const std::int64_t first = monotonicNs();
    // Even numbers are the floor, odd ones the game, and i / 2 is the slot: i = 3 gives the game's
    // slot 1, with its files in game-2.
    for (int i = 0; i < 2 * options.runs; ++i) {
        const bool isGame = i % 2 == 1;
        RunFigures& slot = (isGame ? runs.game : runs.floor)[std::size_t(i / 2)];
        const std::string program = isGame ? options.game : options.floor;
        const std::string dir =
            options.work + (isGame ? "/game-" : "/floor-") + std::to_string(i / 2 + 1);
        // Start times count from the common `first`, not from the previous start, so delays do not
        // add up. The cast comes first to keep the product in 64 bits: i = 3 at 2500 ms is
        // 7,500,000,000 ns, too much for 32.
        const std::int64_t at = first + std::int64_t(i) * staggerMs * 1'000'000;
        // The strings and the time are copied, since they go out of scope with each pass of the
        // loop; `slot` may be a reference because its element lives in `runs` until the joins
        // below. No two threads share an element, so no lock is needed.
        threads.emplace_back([&slot, program, dir, at, phases] {
            std::filesystem::create_directories(dir);
            // The folder is made before the wait, so that this work does not delay the timed
            // start.
            sleepUntil(at);
            slot = runSession(program, dir, phases);
        });
    }
    // The results may be read, and `runs` returned, only once no thread can still write into it.
    for (std::thread& thread : threads) {
        thread.join();
    }
    return runs;
}

// `figure` is a pointer to a member, so one function serves all the double fields of RunFigures.
// Failed runs are left out instead of counting as zeros; with five runs and one failure the median
// is over four values, and if all fail it is asked of an empty list.
double medianOf(const std::vector<RunFigures>& runs, double RunFigures::*figure) {
    std::vector<double> values;
    for (const RunFigures& run : runs) {
        if (run.error.empty()) {
            values.push_back(run.*figure);
        }
    }
    return median(values);
}

// A benchmark that is not in the results gives NAN instead of a zero that would look like a very
// fast time. Comparisons such as `game < 2` are false for NAN, so a missing figure cannot meet a
// goal.
double micros(const std::map<std::string, BenchmarkResult>& results, const std::string& name) {
    const auto found = results.find(name);
    return found == results.end() ? NAN : found->second.micros;
}

// NAN stands for a missing benchmark and for a missing counter alike, and it carries through the
// sums made from it.
double counter(const std::map<std::string, BenchmarkResult>& results, const std::string& name,
               const std::string& counter) {
    const auto found = results.find(name);
    if (found == results.end() || !found->second.counters.count(counter)) {
        return NAN;
    }
    return found->second.counters.at(counter);
}

// The names looked up here must match those the benchmark program reports letter for letter; a
// renamed benchmark does not stop the build, its figure just turns into NAN. The two numbers of a
// row are the game's and the floor's, and the last member judges them, or is nullptr where there
// is no goal.
void addInProcessRows(Table& table, const std::map<std::string, BenchmarkResult>& results) {
    const double floorTick = micros(results, "tick/floor");
    for (const char* handler :
         {"OneBombTick", "TwoBombTick", "ThreeBombTick", "LaserTick", "BlinkExplosion"}) {
        table.add({std::string("tick handler ") + handler, "us",
                   micros(results, std::string("tick/") + handler), floorTick, "< 2 us",
                   [](double game, double) { return game < 2; }});
    }
    // With the sound cues on, beside the same tick of the silent game.
    for (const char* handler : {"OneBombTick", "TwoBombTick"}) {
        const std::string tick = std::string("tick/") + handler;
        // The floor column holds the silent game's tick here, not the floor program's, so the two
        // columns side by side show what the cues cost.
        table.add({std::string("tick with sound cues (vs silent) ") + handler, "us",
                   micros(results, tick + "WithCues"), micros(results, tick),
                   "< 750 us (1 % of a core)", [](double game, double) { return game < 750; }});
    }
    for (const char* scale : {"scale1", "scale2"}) {
        const std::string game = std::string("paint/game/") + scale;
        const std::string floor = std::string("paint/floor/") + scale;
        const bool atOne = std::string(scale) == "scale1";
        const double extra = counter(results, game, "extra_px");
        // Painting outside the changed areas fails the goal at both scales, while the time limit
        // holds at scale 1 only: 120 us with no extra pixels passes at scale 2 and fails at scale
        // 1.
        table.add(
            {std::string("paint one tick's change, ") + scale, "us", micros(results, game),
             micros(results, floor), atOne ? "< 100 us" : "changed areas only",
             [atOne, extra](double game, double) { return extra == 0 && (!atOne || game < 100); }});
    }
    // The sum is NAN if either scale lacks its counter; the label then says n/a and the goal
    // `extra == 0` is not met. lround is reached only for a real number.
    const double extra = counter(results, "paint/game/scale1", "extra_px") +
                         counter(results, "paint/game/scale2", "extra_px");
    const std::string outside = std::isnan(extra) ? "n/a" : std::to_string(std::lround(extra));
    // The painted pixels shown are those of scale 1, but the count in the label and the goal cover
    // both scales.
    table.add({"pixels painted per tick (" + outside + " outside the changed areas)", "px",
               counter(results, "paint/game/scale1", "painted_px"),
               counter(results, "paint/floor/scale1", "painted_px"), "changed areas only",
               [extra](double, double) { return extra == 0; }});
    // The field scaled to a 1920 x 1080 screen: one tick's change, and a whole frame (an
    // expose, a change of size) beside the whole frame at the designed size.
    for (const char* scale : {"scale1", "scale2"}) {
        const std::string designed = std::string("paint/frame/designed/") + scale;
        const std::string full = std::string("paint/frame/fullscreen/") + scale;
        table.add({std::string("paint one tick's change, fullscreen 1920x1080, ") + scale, "us",
                   micros(results, std::string("paint/game_fullscreen/") + scale),
                   micros(results, std::string("paint/floor/") + scale), "-", nullptr});
        // The benchmark times are in microseconds, hence the division by 1000 for a row in ms. The
        // limit is one frame at 60 Hz: 1000 / 60 is about 16.7.
        table.add({std::string("paint a whole frame, fullscreen 1920x1080 (floor column: the "
                               "designed size), ") +
                       scale,
                   "ms", micros(results, full) / 1000, micros(results, designed) / 1000,
                   "< 16.7 ms (a 60 Hz frame)", [](double game, double) { return game < 16.7; }});
        table.add({std::string("paint the first frame after going fullscreen, pictures made "
                               "for the size, ") +
                       scale,
                   "ms",
                   micros(results, std::string("paint/frame/fullscreen_first/") + scale) / 1000,
                   NAN, "-", nullptr});
    }
    table.add({"key to screen", "ms", micros(results, "key/game") / 1000,
               micros(results, "key/floor") / 1000, "median <= 0.5 ms",
               [](double game, double) { return game <= 0.5; }});
}

// The number of launches comes from the list itself, so it reads 0 if measureStartups threw. With
// a floor median of 100 ms the game may take up to 110 ms.
void addStartupRow(Table& table, const StartupTimes& startups) {
    table.add(
        {"startup, exec to first paint (" + std::to_string(startups.game.size()) + " launches)",
         "ms", median(startups.game), median(startups.floor), "<= 1.1x floor",
         [](double game, double floor) { return game <= 1.1 * floor; }});
}

void addSessionRows(Table& table, const Runs& runs, const Phases& phases) {
    // Takes the same field from both programs' runs, so the two columns of a row cannot come from
    // different measurements. `met` is moved because the row keeps it after this call.
    auto row = [&](const std::string& figure, const std::string& unit, double RunFigures::*field,
                   const std::string& goal, std::function<bool(double, double)> met) {
        table.add({figure, unit, medianOf(runs.game, field), medianOf(runs.floor, field), goal,
                   std::move(met)});
    };
    // The labels follow the phases actually run, so --quick changes them too. The division is
    // between integers: 10000 ms reads 10 s, and 1500 ms would read 1 s.
    const std::string idle = std::to_string(phases.idleMs / 1000) + " s idle";
    const std::string playing = std::to_string(phases.playingMs / 1000) + " s";
    const std::string pacing = std::to_string(phases.pacingMs / 1000) + " s";
    row("peak RSS " + std::to_string(phases.memoryAtMs / 1000) + " s after start", "MiB",
        &RunFigures::peakRssMiB, "<= 1.1x floor",
        [](double game, double floor) { return game <= 1.1 * floor; });
    // Taken outside the row because both the label and the goal need it. The isnan test guards the
    // conversion to int, which is undefined for NAN.
    const double armed = medianOf(runs.game, &RunFigures::idleArmedTimers);
    row("timer ticks, " + idle + " (timerfds armed: " +
            (std::isnan(armed) ? std::string("n/a") : std::to_string(int(armed))) + ")",
        "", &RunFigures::idleTicks, "none",
        [armed](double game, double) { return game == 0 && armed == 0; });
    row("CPU time, " + idle, "ms", &RunFigures::idleCpuMs, "-", nullptr);
    row("context switches, " + idle, "", &RunFigures::idleSwitches, "<= floor",
        [](double game, double floor) { return game <= floor; });
    // Both limits must hold, so the lower one decides: a floor of 0.4 % allows the game 0.6 %,
    // while a floor of 0.9 % would allow 1.35 % and the fixed 1 % applies.
    row("CPU, " + playing + " of a three-bomb round, laser in flight", "% core",
        &RunFigures::playingCpuPercent, "<= 1 % and <= 1.5x floor",
        [](double game, double floor) { return game <= 1 && game <= 1.5 * floor; });
    row("CPU per wakeup for ticks, same round", "us", &RunFigures::playingCpuPerWakeupUs, "-",
        nullptr);
    row("pacing, period error median (worst timer), " + pacing + " two-bomb round", "ms",
        &RunFigures::pacingMedianMs, "<= 0.2 ms", [](double game, double) { return game <= 0.2; });
    row("pacing, period error p99 (worst timer)", "ms", &RunFigures::pacingP99Ms, "<= 1 ms",
        [](double game, double) { return game <= 1; });
    // Measured from the enabling, a small error repeated in each period adds up: periods 0.05 ms
    // too long put the 100th tick 5 ms late, though each period alone looks fine to the two rows
    // above.
    row("pacing, drift: n-th tick from n x interval after enabling (median of the last 20)", "ms",
        &RunFigures::pacingDriftMs, "<= 1 ms", [](double game, double) { return game <= 1; });
    row("pacing, the one latest tick from n x interval", "ms", &RunFigures::pacingWorstTickMs, "-",
        nullptr);
}

constexpr double JudgedReplayMiB = 64;

// The replay's rows: each process within twice the file, and what is held once it ended.
void addReplayRows(Table& table, const ReplayMemory& replay, std::int64_t keys) {
    const std::string file = std::to_string(keys) + " key lines (" +
                             std::to_string(std::lround(replay.fileMiB)) + " MiB)";
    // The program's own few tens of MiB are beside the point for a small file.
    const bool judged = replay.fileMiB >= JudgedReplayMiB;
    // A file of 100 MiB allows 200 MiB, and a peak of exactly the bound still passes.
    const double bound = 2 * replay.fileMiB;
    const std::string goal = "<= 2x the file (" + std::to_string(std::lround(bound)) + " MiB)" +
                             (judged ? "" : ", judged on a file of 64 MiB and more");
    // Left empty for a file below the threshold, which gives the rows no goal to judge, like the
    // nullptr in other rows. The lambda copies `bound`, as the table uses it after this function
    // has returned.
    std::function<bool(double, double)> within;
    if (judged) {
        within = [bound](double game, double) { return game <= bound; };
    }
    // The game and its check before the window are held to the bound one by one, not by their sum.
    // The floor column is NAN because the floor program is not measured with a replay.
    table.add({"replay of " + file + ", peak RSS of the game", "MiB", replay.gamePeakMiB, NAN, goal,
               within});
    table.add({"replay, peak RSS of its check before the window", "MiB", replay.checkPeakMiB, NAN,
               goal, within});
    table.add({"replay, RSS of the game once the replay has ended", "MiB", replay.afterMiB, NAN,
               "text given back", nullptr});
    table.add({"replay, exec to the window", "ms", replay.toWindowMs, NAN, "-", nullptr});
}

// Runs after the threads have been joined, so the messages come out whole and in order. Run
// numbers start at 1 here as in the folder names: an error of game run 2 belongs to the folder
// game-2.
void reportFailures(const Runs& runs) {
    for (const auto* set : {&runs.game, &runs.floor}) {
        for (std::size_t i = 0; i < set->size(); ++i) {
            if (!(*set)[i].error.empty()) {
                std::cerr << "drovana-bench-run: error: " << (set == &runs.game ? "game" : "floor")
                          << " run " << i + 1 << ": " << (*set)[i].error << '\n';
            }
        }
    }
}

} // namespace

// The stages run one after the other so that they do not load the machine during each other's
// measurements. A stage that reports an error leaves its figures missing and the next one still
// runs; the table is printed in the end, and --check decides whether gaps change the exit status.
int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: drovana-bench-run --inprocess PATH --game PATH --floor PATH"
                     " --program PATH [--runs N] [--quick] [--check] [--work DIR]\n";
        return 2;
    }
    // Applied after the whole command line is read, so --quick overrides --runs in whichever order
    // they were given.
    if (options.quick) {
        options.runs = 1;
    }
    if (options.work.empty()) {
        // mkdtemp writes the chosen name over the X's, so this has to be an array of our own and
        // not a pointer to a literal. If it fails, the files go straight into /tmp. The folder is
        // not removed at the end; its path is printed above the table.
        char folder[] = "/tmp/drovana-bench-XXXXXX";
        options.work = mkdtemp(folder) ? folder : "/tmp";
    } else {
        std::filesystem::create_directories(options.work);
    }
    const Phases phases = options.quick ? Phases{1000, 1000, 1000, 2000, 1000}
                                        : Phases{3000, 10000, 10000, 20000, 1000};

    std::cerr << "drovana-bench-run: in-process benchmarks...\n";
    std::map<std::string, BenchmarkResult> inProcess;
    try {
        // If this throws, the map stays empty and the lookups for the table give NAN.
        inProcess = runInProcess(options.inprocess, options.work, options.quick);
    } catch (const std::exception& failure) {
        std::cerr << "drovana-bench-run: error: " << failure.what() << '\n';
    }
    std::cerr << "drovana-bench-run: start-ups under Xvfb...\n";
    StartupTimes startups;
    try {
        const std::string dir = options.work + "/startups";
        std::filesystem::create_directories(dir);
        startups = measureStartups(options.game, options.floor, dir, options.quick ? 2 : 10);
    } catch (const std::exception& failure) {
        std::cerr << "drovana-bench-run: error: start-ups: " << failure.what() << '\n';
    }
    std::cerr << "drovana-bench-run: " << options.runs
              << " runs each of the game and the floor under Xvfb...\n";
    // Five runs make ten sessions, the last one starting 9 x 2500 ms = 22.5 s after the first; the
    // quick run has two, half a second apart.
    const Runs runs = runSessions(options, phases, options.quick ? 500 : 2500);
    reportFailures(runs);
    // Ten million keys as in a recording of a day's wild play; the quick run's file is
    // small, to show that the measurement works.
    const std::int64_t replayKeys = options.quick ? 100'000 : 10'000'000;
    std::cerr << "drovana-bench-run: a replay of " << replayKeys << " keys under Xvfb...\n";
    const ReplayMemory replay = measureReplayMemory(options.program, options.work, replayKeys);
    if (!replay.error.empty()) {
        std::cerr << "drovana-bench-run: error: replay: " << replay.error << '\n';
    }

    Table table;
    addInProcessRows(table, inProcess);
    addStartupRow(table, startups);
    addSessionRows(table, runs, phases);
    addReplayRows(table, replay, replayKeys);
    // The report goes to standard output and the progress and errors to standard error, so the
    // table can be redirected alone. The number of repetitions is written out here, not read from
    // the results, and has to be kept in step with what runInProcess does for `quick`.
    std::cout << "Drovana benchmarks: medians of " << options.runs
              << " runs of each program under Xvfb and of " << (options.quick ? 1 : 5)
              << " repetitions in process; " << sysconf(_SC_NPROCESSORS_ONLN)
              << " cores. Files: " << options.work << "\n\n";
    table.print(std::cout);
    // Without --check the status is 0 even when figures are missing.
    if (options.check && !table.incomplete().empty()) {
        for (const std::string& figure : table.incomplete()) {
            std::cerr << "drovana-bench-run: error: no figure for " << figure << '\n';
        }
        return 1;
    }
    return 0;
}
