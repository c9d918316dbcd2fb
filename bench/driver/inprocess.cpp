// SPDX-License-Identifier: MIT
#include "bench/driver/inprocess.h"

#include "bench/driver/proc.h"
#include "harness/process.h"

#include <sstream>
#include <stdexcept>

namespace bench {

namespace {

// The value after "key": on a line of Google Benchmark's JSON, which writes one per line.
std::string jsonValue(const std::string& line) {
    // The first colon ends the key, and quotes, spaces and the closing comma are trimmed from the
    // rest: a line `"run_name": "tick/floor",` gives tick/floor. A value with nothing else in it
    // gives an empty string.
    std::string value = line.substr(line.find(':') + 1);
    const auto first = value.find_first_not_of(" \"");
    const auto last = value.find_last_not_of(" \",");
    return first == std::string::npos ? "" : value.substr(first, last - first + 1);
}

std::string jsonKey(const std::string& line) {
    const auto open = line.find('"');
    const auto close = line.find('"', open + 1);
    return open == std::string::npos ? "" : line.substr(open + 1, close - open - 1);
}

double toMicros(double time, const std::string& unit) {
    // Microseconds, and a unit not listed here, pass through unchanged; 2500 ns becomes 2.5.
    return unit == "ns" ? time / 1e3 : unit == "ms" ? time * 1e3 : unit == "s" ? time * 1e6 : time;
}

// Keeps the median aggregate of each benchmark, or its one run when it had one repetition.
void readResults(const std::string& json, std::map<std::string, BenchmarkResult>& results) {
    std::istringstream lines(json);
    std::string line;
    std::map<std::string, std::string> fields;
    auto finish = [&] {
        // Objects that are no benchmark, such as the context block at the top of the JSON, have no
        // run_name and are passed over. Of the aggregates only the median gets through, not the
        // mean or the deviation.
        if (fields.count("run_name") && fields.count("real_time") &&
            (fields["run_type"] == "iteration" || fields["aggregate_name"] == "median")) {
            // Cuts off a suffix such as "/iterations:100", so that the table's lookups find the
            // plain name; without one, find() gives npos and the whole name stays.
            const std::string name = fields["run_name"].substr(0, fields["run_name"].find("/iter"));
            BenchmarkResult result;
            result.micros = toMicros(std::stod(fields["real_time"]), fields["time_unit"]);
            for (const char* counter : {"painted_px", "extra_px"}) {
                if (fields.count(counter)) {
                    result.counters[counter] = std::stod(fields[counter]);
                }
            }
            // The first single run is kept until a median replaces it. Later single runs replace
            // nothing, so the outcome does not hang on whether the median comes before or after
            // them.
            if (!results.count(name) || fields["run_type"] == "aggregate") {
                results[name] = result;
            }
        }
        // Cleared even when nothing was kept, or the next object would inherit fields it does not
        // have itself, such as a counter.
        fields.clear();
    };
    while (std::getline(lines, line)) {
        // A closing brace ends the object whose fields were gathered line by line, so it is looked
        // for before a key is.
        if (line.find('}') != std::string::npos) {
            finish();
        } else if (line.find("\":") != std::string::npos) {
            fields[jsonKey(line)] = jsonValue(line);
        }
    }
}

void runOnce(const std::string& program, const std::string& out, const std::string& log, bool quick,
             const std::string& scale, const std::string& filter,
             std::map<std::string, BenchmarkResult>& results) {
    // Repetitions of all benchmarks interleave, so that a slow minute of the machine falls on
    // the game and the floor alike.
    std::vector<std::string> argv{program, "--benchmark_out=" + out, "--benchmark_out_format=json",
                                  "--benchmark_filter=" + filter,
                                  "--benchmark_enable_random_interleaving=true"};
    if (quick) {
        argv.push_back("--quick");
    }
    const auto env =
        harness::environmentWith({"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=" + scale});
    if (!harness::run(argv, env, harness::Log(log), 600'000)) {
        throw std::runtime_error(program + " failed; see " + log);
    }
    readResults(readFile(out), results);
}

} // namespace

std::map<std::string, BenchmarkResult> runInProcess(const std::string& program,
                                                    const std::string& workDir, bool quick) {
    std::map<std::string, BenchmarkResult> results;
    runOnce(program, workDir + "/scale1.json", workDir + "/inprocess.log", quick, "1", ".",
            results);
    // Both runs fill one map. The filter holds the second to the paint benchmarks, so the tick and
    // key figures stay those of scale 1. Each run writes its own JSON file. If either fails, the
    // exception discards the results of both.
    runOnce(program, workDir + "/scale2.json", workDir + "/inprocess.log", quick, "2", "paint/",
            results);
    return results;
}

} // namespace bench
