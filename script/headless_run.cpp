// SPDX-License-Identifier: MIT
#include "script/headless_run.h"

#include "script/script.h"
#include "script/script_source.h"
#include "script/words.h"

#include "core/errors.h"
#include "game/game_window.h"
#include "ui/application.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace script {

namespace {

// The child ends with the program, even when the program is killed outright: a run that
// outlived it would go on using the processor for nothing.
void dieWithParent(pid_t parent) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) { // the program ended before the line above
        _exit(2);
    }
}

// In the child: the run, with what it prints thrown away and its one line of refusal, if
// any, written to `report`. Ends the process with the tool's status.
[[noreturn]] void runChild(std::string_view text, const std::string& name, char* programName,
                           int report) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO); // the toolkit's own notes
    }
    std::ostringstream refusal;
    int status = 2;
    {
        ui::Application application(programName, ui::Clock::Virtual);
        core::setErrorReporter([](const std::string&, const std::string&) {});
        game::GameWindow game(application);
        application.processPendingEvents();
        std::ofstream nowhere("/dev/null");
        Runner runner(application, game, nowhere, Runner::Tape::None);
        ScriptSource source(text);
        status = runner.run(source, refusal, core::programMessage(shownInMessage(name)));
    }
    const std::string why = refusal.str();
    const ssize_t written = write(report, why.data(), why.size());
    _exit(written < 0 ? 2 : status); // no handler of the parent's runs here
}

// What the child reports, until it closes its end; false, the child killed, once `stopFd`
// is readable first.
bool readReport(int fd, int stopFd, pid_t child, std::string& text) {
    pollfd waiting[2] = {{fd, POLLIN, 0}, {stopFd, POLLIN, 0}};
    const nfds_t count = stopFd >= 0 ? 2 : 1;
    char chunk[4096];
    for (;;) {
        if (poll(waiting, count, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return true; // nothing to wait with: the child's status says the rest
        }
        if (count == 2 && waiting[1].revents != 0) {
            kill(child, SIGKILL);
            return false;
        }
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got > 0) {
            text.append(chunk, std::size_t(got));
        } else if (got == 0 || errno != EINTR) {
            return true;
        }
    }
}

int statusOf(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

} // namespace

bool runsHeadless(std::string_view text, const std::string& name, char* programName,
                  std::string& why, int stopFd) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        return true; // nothing to check with: the window's own run reports what it meets
    }
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        dieWithParent(parent);
        runChild(text, name, programName, report[1]);
    }
    close(report[1]);
    std::string said;
    const bool reported = child > 0 && readReport(report[0], stopFd, child, said);
    close(report[0]);
    const int status = child > 0 ? statusOf(child) : 0;
    if (child > 0 && !reported) {
        why.clear();
        return false;
    }
    if (child <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 2 || said.empty()) {
        return true;
    }
    why = said.substr(0, said.find('\n'));
    return false;
}

} // namespace script
