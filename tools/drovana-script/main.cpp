// SPDX-License-Identifier: MIT
// drovana-script [SCRIPT]: runs the game's real windows on a virtual clock, driven by a
// script read from SCRIPT or standard input.
#include "output_file.h"

#include "script/script.h"
#include "script/script_source.h"

#include "core/errors.h"
#include "desktop/standard_streams.h"
#include "game/game_window.h"
#include "ui/application.h"

#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

// A closed standard input with no script file leaves nothing to read the script from.
bool refuseClosedInput(int argc) {
    if (argc == 2) {
        return false;
    }
    std::cerr << "drovana-script: standard input is closed: give the script as a file or on "
                 "standard input\n";
    return true;
}

// Flushes what the script printed; a write that failed is an error, status 1.
int finish(script::OutputFile& out, int status) {
    if (out.flush() && out.error() == 0) {
        return status;
    }
    std::cerr << "drovana-script: cannot write to standard output: " << std::strerror(out.error())
              << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // Before any file is opened: the toolkit's own descriptors must not take these numbers.
    const desktop::ClosedStreams closed = desktop::fillClosedStandardStreams();
    if (argc > 2) {
        std::cerr << "usage: drovana-script [SCRIPT]\n";
        return 2;
    }
    if (closed.input && refuseClosedInput(argc)) {
        return 2;
    }
    std::string why;
    const int fd = argc == 2 ? script::openScriptFile(argv[1], why) : STDIN_FILENO;
    if (fd < 0) {
        std::cerr << "drovana-script: cannot read " << argv[1] << ": " << why << '\n';
        return 2;
    }
    // What a closed standard output would have received is lost: every write to it fails.
    script::OutputFile out(closed.output ? -1 : STDOUT_FILENO);
    // The toolkit is given the program's name alone, never the script's.
    ui::Application application(argv[0], ui::Clock::Virtual);
    core::setErrorReporter(
        [&out](const std::string& message) { out << "error " << message << '\n'; });
    game::GameWindow game(application);
    application.processPendingEvents();
    script::Runner runner(application, game, out);
    script::ScriptSource source(fd);
    const int status = runner.run(source, std::cerr);
    return finish(out, status);
}
