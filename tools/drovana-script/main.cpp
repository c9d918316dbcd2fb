// SPDX-License-Identifier: MIT
// drovana-script [SCRIPT]: runs the game's real windows on a virtual clock, driven by a
// script read from SCRIPT or standard input.
#include "script/script.h"
#include "script/script_source.h"

#include "game/game_window.h"
#include "ui/application.h"
#include "ui/errors.h"

#include <iostream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: drovana-script [SCRIPT]\n";
        return 2;
    }
    std::string why;
    const int fd = argc == 2 ? script::openScriptFile(argv[1], why) : STDIN_FILENO;
    if (fd < 0) {
        std::cerr << "drovana-script: cannot read " << argv[1] << ": " << why << '\n';
        return 2;
    }
    // The toolkit is given the program's name alone, never the script's.
    ui::Application application(argv[0], ui::Clock::Virtual);
    ui::setErrorReporter(
        [](const std::string& message) { std::cout << "error " << message << '\n'; });
    game::GameWindow game(application);
    application.processPendingEvents();
    script::Runner runner(application, game, std::cout);
    script::ScriptSource source(fd);
    return runner.run(source, std::cerr);
}
