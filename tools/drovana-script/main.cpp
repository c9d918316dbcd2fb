// SPDX-License-Identifier: MIT
// drovana-script [SCRIPT]: runs the game's real windows on a virtual clock, driven by a
// script read from SCRIPT or standard input (also when SCRIPT is `-`).
#include "output_file.h"

#include "script/script.h"
#include "script/script_source.h"

#include "core/errors.h"
#include "desktop/file_writer.h"
#include "desktop/language.h"
#include "desktop/message_text.h"
#include "desktop/standard_streams.h"
#include "game/game_window.h"
#include "ui/application.h"
#include "ui/screen_reader/screen_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr const char* Context = "drovana-script";

constexpr const char* Usage = DROVANA_TRANSLATABLE(
    "drovana-script",
    "Usage: drovana-script [SCRIPT]\n"
    "\n"
    "Runs the game's real windows on a virtual clock, driven by the script in SCRIPT, or on\n"
    "standard input without SCRIPT or with -. What the script prints goes to standard\n"
    "output; status 0 when it all ran, 2 with one line on standard error at the first line\n"
    "that cannot be understood.\n"
    "\n"
    "  --language CODE  show the game in one of its translations (de, pt_BR, ...);\n"
    "                   without it, in English whatever the locale\n"
    "  -h, --help       print this text and exit\n"
    "  -v, --version    print the version and exit\n");

// What the command line asks for: the script's path (nullptr: standard input), or a status
// to end with at once, after the usage, the version or one line on what is wrong.
struct Arguments {
    const char* script = nullptr;
    std::optional<int> status;
};

// One line on standard error, in the programs' one form.
void say(const std::string& what) {
    std::cerr << core::programMessage(what) << '\n';
}

// `--language CODE` first, if given: the game's English otherwise, whatever the locale, so
// a script's output is the same on every machine. Gives the arguments after it, or a status.
std::optional<int> chooseLanguage(int& argc, char**& argv) {
    std::string code = "en";
    if (argc >= 2 && std::strcmp(argv[1], "--language") == 0) {
        if (argc < 3) {
            say("--language needs a CODE (see 'drovana-script --help')");
            return 2;
        }
        code = argv[2];
        argv[2] = argv[0];
        argc -= 2;
        argv += 2;
    }
    if (!desktop::chooseLanguage(code)) {
        say("no translation " + desktop::quotedForMessage(code) +
            " (the game speaks: " + desktop::languageList() + ")");
        return 2;
    }
    return std::nullopt;
}

// Prints the text for --help or --version: status 0, or 1 after a line on why it was lost.
// A standard output that was closed at start counts as lost, as for a script's output.
int printed(const char* text, bool outputClosed) {
    if (outputClosed) {
        errno = EBADF;
    } else if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0) {
        return 0;
    }
    say(std::string("cannot write to standard output: ") + std::strerror(errno));
    return 1;
}

Arguments readArguments(int argc, char** argv, bool outputClosed) {
    if (argc > 2) {
        say("one script at a time (see 'drovana-script --help')");
        return {nullptr, 2};
    }
    if (argc < 2 || std::strcmp(argv[1], "-") == 0) {
        return {};
    }
    const std::string_view argument = argv[1];
    if (argument == "--help" || argument == "-h") {
        return {nullptr, printed(desktop::translated(Context, Usage).c_str(), outputClosed)};
    }
    if (argument == "--version" || argument == "-v") {
        return {nullptr, printed("drovana-script " DROVANA_VERSION "\n", outputClosed)};
    }
    if (argument.starts_with('-')) {
        say("unknown option " + desktop::quotedForMessage(argument) +
            " (see 'drovana-script --help')");
        return {nullptr, 2};
    }
    return {argv[1], std::nullopt};
}

// A closed standard input with no script file leaves nothing to read the script from.
bool refuseClosedInput(const char* script) {
    if (script) {
        return false;
    }
    say("standard input is closed: give the script as a file or on standard input");
    return true;
}

// Flushes what the script printed; a write that failed is an error, status 1.
int finish(script_tool::OutputFile& out, int status) {
    if (out.flush() && out.error() == 0) {
        return status;
    }
    say(std::string("cannot write to standard output: ") + std::strerror(out.error()));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    core::nameProgram("drovana-script");
    // Before any file is opened: the toolkit's own descriptors must not take these numbers.
    const desktop::ClosedStreams closed = desktop::fillClosedStandardStreams();
    // A full standard output or a shot past the size limit is an error the tool reports.
    desktop::letWritesFail();
    if (const auto status = chooseLanguage(argc, argv)) {
        return *status;
    }
    const Arguments arguments = readArguments(argc, argv, closed.output);
    if (arguments.status) {
        return *arguments.status;
    }
    if (closed.input && refuseClosedInput(arguments.script)) {
        return 2;
    }
    std::string why;
    const int fd = arguments.script ? script::openScriptFile(arguments.script, why) : STDIN_FILENO;
    if (fd < 0) {
        say("cannot read " + desktop::shownInMessage(arguments.script) + ": " + why);
        return 2;
    }
    // What a closed standard output would have received is lost: every write to it fails.
    script_tool::OutputFile out(closed.output ? -1 : STDOUT_FILENO);
    // The toolkit is given the program's name alone, never the script's.
    ui::Application application(argv[0], ui::Clock::Virtual);
    desktop::installLanguage();
    ui::joinScreenReader(application);
    core::setErrorReporter(
        [&out](const std::string& name, const std::string&) { out << "error " << name << '\n'; });
    game::GameWindow game(application);
    // The cues that `sound` writes are the game's while a screen reader runs, until the
    // player's key turns them off.
    game.SoundCues.readerRuns(true);
    application.processPendingEvents();
    script::Runner runner(application, game, out);
    script::ScriptSource source(fd);
    const int status = runner.run(source, std::cerr);
    return finish(out, status);
}
