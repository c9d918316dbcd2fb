// SPDX-License-Identifier: MIT
// The program's entry: the game window on the real clock, and the event loop.
#include "game/game_window.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    ui::Application application(argc, argv, ui::Clock::Real);
    game::GameWindow frmMain(application);
    return application.run();
}
