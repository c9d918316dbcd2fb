// SPDX-License-Identifier: MIT
// drovana-script [SCRIPT]: runs the game's real windows on a virtual clock, driven by a
// script read from SCRIPT or standard input.
#include "script.h"
#include "script_source.h"

#include "core/errors.h"
#include "game/game_window.h"
#include "ui/application.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The script file opened for reading; -1 after a message on why it cannot be read.
int openScript(const char* path) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::cerr << "drovana-script: cannot read " << path << ": " << std::strerror(errno) << '\n';
        return -1;
    }
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        std::cerr << "drovana-script: cannot read " << path << ": " << std::strerror(EISDIR)
                  << '\n';
        close(fd);
        return -1;
    }
    return fd;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: drovana-script [SCRIPT]\n";
        return 2;
    }
    const int fd = argc == 2 ? openScript(argv[1]) : STDIN_FILENO;
    if (fd < 0) {
        return 2;
    }
    // The toolkit is given the program's name alone, never the script's.
    ui::Application application(argv[0], ui::Clock::Virtual);
    core::setErrorReporter(
        [](const std::string& message) { std::cout << "error " << message << '\n'; });
    game::GameWindow game(application);
    application.processPendingEvents();
    script::Runner runner(application, game, std::cout);
    script::ScriptSource source(fd);
    return runner.run(source, std::cerr);
}
