// SPDX-License-Identifier: MIT
// drovana-bench-game [--paint FILE] [--ticks FILE]: the game as the program runs it, on the
// same libraries and the real clock, watched for the benchmarks through the toolkit's
// observer: its first paint and its timers go to the trace files (bench/trace/trace.h).
#include "bench/trace/trace.h"
#include "game/game_window.h"
#include "sound/screen_reader_cues.h"
#include "ui/application.h"
#include "ui/observer.h"

namespace {

class Watch final : public ui::Observer {
  public:
    explicit Watch(bench::Trace& trace) : trace_(trace) { ui::observe(this); }
    ~Watch() override { ui::observe(nullptr); }
    void timerEnabled(std::uint64_t timer, int intervalMs, std::int64_t ns) override {
        trace_.note(false, int(timer), intervalMs, ns);
    }
    void timerTicked(std::uint64_t timer, int intervalMs, std::int64_t ns) override {
        trace_.note(true, int(timer), intervalMs, ns);
    }
    void surfacePainted() override { trace_.painted(); }

  private:
    bench::Trace& trace_;
};

} // namespace

int main(int argc, char** argv) {
    bench::Trace trace(argc, argv);
    ui::Application application(argv[0], ui::Clock::Real);
    Watch watch(trace);
    game::GameWindow frmMain(application);
    // As the program: the cues while a screen reader runs (none does under the benchmarks).
    const sound::CuesWhileSwitchedOn cues(application, frmMain);
    return application.run();
}
