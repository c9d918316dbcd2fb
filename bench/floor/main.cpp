// SPDX-License-Identifier: MIT
// drovana-floor: the bare Qt program that the benchmarks measure the game against.
#include "bench/floor/floor_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(true);
    floor_program::FloorWindow window;
    window.show();
    return QApplication::exec();
}
