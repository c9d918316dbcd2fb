// SPDX-License-Identifier: MIT
// drovana-bench-inprocess [--quick] [benchmark options]: the in-process figures, the game
// window on the script tool's clock beside the floor program's window, offscreen. --quick
// runs each benchmark a few iterations once, to show that it runs.
#include "bench/inprocess/fixture.h"

#include <cstring>

namespace bench {
namespace {
ui::Application* current = nullptr;
}
ui::Application& application() {
    return *current;
}
} // namespace bench

namespace {

bool takeFlag(int& argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], flag) == 0) {
            for (int j = i; j + 1 < argc; ++j) {
                argv[j] = argv[j + 1];
            }
            --argc;
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const bool quick = takeFlag(argc, argv, "--quick");
    benchmark::Initialize(&argc, argv);
    ui::Application application(argv[0], ui::Clock::Virtual);
    bench::current = &application;
    const bench::Settings settings =
        quick ? bench::Settings{20, 20, 20, 1} : bench::Settings{3000, 2000, 2000, 5};
    bench::registerTickBenchmarks(settings);
    bench::registerPaintBenchmarks(settings);
    bench::registerKeyBenchmarks(settings);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::current = nullptr;
    return 0;
}
