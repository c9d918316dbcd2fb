// SPDX-License-Identifier: MIT
// drovana-script [SCRIPT]: runs the game's real windows on a virtual clock, driven by a
// script read from SCRIPT or standard input.
#include "script.h"

#include "game/game_window.h"
#include "ui/application.h"
#include "ui/errors.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: drovana-script [SCRIPT]\n";
        return 2;
    }
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1]);
        if (!file) {
            std::cerr << "drovana-script: cannot read " << argv[1] << '\n';
            return 2;
        }
    }
    // The toolkit sees no arguments: the script's name is not an option of its own.
    int toolkitArgc = 1;
    ui::Application application(toolkitArgc, argv, ui::Clock::Virtual);
    ui::setErrorReporter(
        [](const std::string& message) { std::cout << "error " << message << '\n'; });
    game::GameWindow game(application);
    application.processPendingEvents();
    script::Runner runner(application, game, std::cout);
    return runner.run(argc == 2 ? static_cast<std::istream&>(file) : std::cin, std::cerr);
}
