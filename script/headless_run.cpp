// SPDX-License-Identifier: MIT
#include "script/headless_run.h"

#include "script/script.h"
#include "script/script_source.h"

#include "core/errors.h"
#include "game/game_window.h"
#include "ui/application.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace script {

namespace {

// In the child: the run, with what it prints thrown away and its one line of refusal, if
// any, written to `report`. Ends the process with the tool's status.
[[noreturn]] void runChild(const std::string& path, char* programName, int report) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO); // the toolkit's own notes
    }
    std::string why;
    const int fd = openScriptFile(path.c_str(), why);
    int status = 2;
    if (fd >= 0) {
        std::ostringstream refusal;
        {
            ui::Application application(programName, ui::Clock::Virtual);
            core::setErrorReporter([](const std::string&, const std::string&) {});
            game::GameWindow game(application);
            application.processPendingEvents();
            std::ofstream nowhere("/dev/null");
            Runner runner(application, game, nowhere);
            ScriptSource source(fd);
            status = runner.run(source, refusal, core::programMessage(path));
        }
        why = refusal.str();
    }
    const ssize_t written = write(report, why.data(), why.size());
    _exit(written < 0 ? 2 : status); // no handler of the parent's runs here
}

std::string readAll(int fd) {
    std::string text;
    char chunk[4096];
    for (ssize_t got; (got = read(fd, chunk, sizeof chunk)) != 0;) {
        if (got > 0) {
            text.append(chunk, std::size_t(got));
        } else if (errno != EINTR) {
            break;
        }
    }
    return text;
}

} // namespace

bool runsHeadless(const std::string& path, char* programName, std::string& why) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        return true; // nothing to check with: the window's own run reports what it meets
    }
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        runChild(path, programName, report[1]);
    }
    close(report[1]);
    const std::string said = child > 0 ? readAll(report[0]) : std::string();
    close(report[0]);
    int status = 0;
    while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (child <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 2 || said.empty()) {
        return true;
    }
    why = said.substr(0, said.find('\n'));
    return false;
}

} // namespace script
