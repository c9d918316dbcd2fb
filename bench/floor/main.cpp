// SPDX-License-Identifier: MIT
// drovana-floor [--paint FILE] [--ticks FILE]: the bare Qt program that the benchmarks
// measure the game against, traced as the watched game is (bench/trace/trace.h).
#include "bench/floor/floor_window.h"
#include "bench/trace/trace.h"

#include <QApplication>

int main(int argc, char** argv) {
    bench::Trace trace(argc, argv);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(true);
    floor_program::FloorWindow window(&trace);
    window.show();
    return QApplication::exec();
}
