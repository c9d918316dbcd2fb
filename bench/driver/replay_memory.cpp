// SPDX-License-Identifier: MIT
#include "bench/driver/replay_memory.h"

#include "bench/driver/proc.h"
#include "bench/trace/trace.h"
#include "harness/x_session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace bench {

namespace {

// Generates a long recording, replays it in the real program on a private X server and samples
// memory figures from /proc while the processes live. The entry point writes the file, starts the
// server and hands both to the replay step, which fills the caller's figures in stages: window,
// dump, then final readings. Failures travel as exceptions to the entry point, which stores the
// message in the result; figures set before that stay, and later ones remain NAN.
constexpr int CheckMs = 600'000; // bounds for a stuck replay, not measures
constexpr int PlayMs = 600'000;
constexpr int SettleMs = 500; // after the dump: the replay ends within the same turn
constexpr double KiBPerMiB = 1024;
constexpr const char* Screen = "1024x768x24";

// The recording: its first line, the keys, and a dump that says when the playing reached
// its end.
void writeRecording(const std::string& path, std::int64_t keys) {
    std::ofstream file(path, std::ios::binary);
    file << "# Recording of drovana 1.0.0\n";
    std::string block;
    for (int i = 0; i < 100'000; ++i) {
        block += "key Left\n";
    }
    // Each line is 9 bytes, so a full block is 900,000 bytes: 250,000 keys go out as two full
    // blocks and one of 450,000 bytes. With zero keys only the first line and the dump are
    // written.
    for (std::int64_t left = keys; left > 0; left -= 100'000) {
        file.write(block.data(), std::streamsize(std::min<std::int64_t>(left, 100'000) * 9));
    }
    file << "dump\n";
    // Flushing here brings out errors in bytes still buffered, and an earlier failed write also
    // keeps the stream false.
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

// The game's child, the check, while it runs; -1 once there is none.
pid_t childOf(pid_t pid) {
    // The kernel lists the main thread's children as pids separated by spaces; stol takes the
    // first.
    const std::string children =
        readFile("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    return children.empty() ? -1 : pid_t(std::stol(children));
}

// A window mapped on the server: no window manager runs, so the game's is a child of the
// root.
bool windowShown(Display* display) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        return false;
    }
    bool shown = false;
    for (unsigned i = 0; i < count && !shown; ++i) {
        XWindowAttributes attributes;
        shown = XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable;
    }
    XFree(children);
    return shown;
}

// Current resident size, not the peak; -1 if the status has no VmRSS line. stoll skips the padding
// and stops before the unit.
std::int64_t residentKiB(pid_t pid) {
    const std::string status = readFile("/proc/" + std::to_string(pid) + "/status");
    const std::size_t at = status.find("VmRSS:");
    return at == std::string::npos ? -1 : std::stoll(status.substr(at + 6));
}

void play(harness::XSession& server, const std::string& program, const std::string& path,
          const std::string& workDir, ReplayMemory& figures) {
    const std::string outPath = workDir + "/replay-output.txt";
    // A dump left by an earlier run could otherwise satisfy the search for "time " below.
    unlink(outPath.c_str());
    const harness::Log output(outPath);
    const std::int64_t execNs = monotonicNs();
    harness::Process& game = server.start({program, "--replay", path}, {}, output);
    std::int64_t checkPeakKiB = -1;
    const bool windowed = harness::pollUntil(CheckMs, [&] {
        // Sampled at every poll, because the child's /proc entry goes when it ends; the highest
        // reading is kept.
        if (const pid_t check = childOf(game.pid()); check > 0) {
            checkPeakKiB = std::max(checkPeakKiB, peakRssKiB(check));
        }
        return windowShown(server.display()) || !game.running();
    });
    // The poll also succeeds when the game ends, so running is tested again.
    if (!windowed || !game.running()) {
        throw std::runtime_error(game.running() ? "no window in time"
                                                : "the game ended before its window");
    }
    figures.toWindowMs = double(monotonicNs() - execNs) / 1e6;
    // No child seen in any poll gives NAN, not a negative size.
    figures.checkPeakMiB = checkPeakKiB < 0 ? NAN : double(checkPeakKiB) / KiBPerMiB;
    const bool dumped = harness::pollUntil(
        PlayMs, [&] { return readFile(outPath).find("time ") != std::string::npos; }, 100);
    if (!dumped) {
        throw std::runtime_error("the replay did not reach its dump in time");
    }
    harness::pauseMs(SettleMs);
    // Both readings must come before the stop, while the game's /proc entry exists.
    figures.gamePeakMiB = double(peakRssKiB(game.pid())) / KiBPerMiB;
    figures.afterMiB = double(residentKiB(game.pid())) / KiBPerMiB;
    game.stop();
}

} // namespace

ReplayMemory measureReplayMemory(const std::string& program, const std::string& workDir,
                                 std::int64_t keys) {
    ReplayMemory figures;
    const std::string path = workDir + "/replay-keys.txt";
    try {
        writeRecording(path, keys);
        struct stat status {};
        stat(path.c_str(), &status);
        figures.fileMiB = double(status.st_size) / KiBPerMiB / KiBPerMiB;
        // Local to the try block, so the server is gone before the recording is removed, even
        // after a throw.
        harness::XSession server(false, Screen, workDir + "/replay-xvfb.log");
        if (!server.ok()) {
            throw std::runtime_error(server.error());
        }
        play(server, program, path, workDir, figures);
    } catch (const std::exception& failure) {
        figures.error = failure.what();
    }
    unlink(path.c_str());
    return figures;
}

} // namespace bench
