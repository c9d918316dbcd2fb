// SPDX-License-Identifier: MIT
#include "harness/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>

extern char** environ;

namespace harness {

namespace {

constexpr int EndMs = 5'000;    // how long a program may take to end on SIGTERM
constexpr int ExitPollMs = 2;   // how often a wait for a program's end looks
constexpr int FirstFreeFd = 10; // above the descriptors a child is given

std::string nameOf(const std::string& entry) {
    return entry.substr(0, entry.find('='));
}

// The program's file as the shell would find it; looked up before the fork, since a child
// of a driver with threads may do nothing but set up its descriptors and exec.
std::string onSearchPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (program.find('/') != std::string::npos || !path) {
        return program;
    }
    for (std::string folders = path; !folders.empty();) {
        const std::size_t end = std::min(folders.find(':'), folders.size());
        const std::string candidate = folders.substr(0, end) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        folders.erase(0, end + 1);
    }
    return program;
}

std::vector<char*> pointers(const std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (const std::string& text : strings) {
        result.push_back(const_cast<char*>(text.c_str()));
    }
    result.push_back(nullptr);
    return result;
}

// A copy of the descriptor above the ones the child is given, closed on exec: so that
// giving one cannot overwrite another.
int outOfTheWay(int fd) {
    return fd < 0 ? fd : fcntl(fd, F_DUPFD_CLOEXEC, FirstFreeFd);
}

// In the child, between fork and exec: only async-signal-safe calls. It dies with the
// driver, takes its descriptors, handles signals as a program started from a terminal does
// (even where whoever started the driver ignores them), and reports a failed exec.
[[noreturn]] void becomeProgram(pid_t parent, const char* file, char* const* argv,
                                char* const* envp, int input, int log, int passFd, int failure) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) {
        _exit(127);
    }
    input = outOfTheWay(input);
    log = outOfTheWay(log);
    passFd = outOfTheWay(passFd);
    failure = outOfTheWay(failure);
    dup2(input, STDIN_FILENO);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    if (passFd >= 0) {
        dup2(passFd, 3);
    }
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &plain, nullptr);
    }
    execve(file, argv, envp);
    const int error = errno;
    [[maybe_unused]] const ssize_t told = write(failure, &error, sizeof error);
    _exit(127);
}

} // namespace

long long nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1'000'000;
}

void pauseMs(int ms) {
    timespec span{ms / 1000, (ms % 1000) * 1'000'000L};
    while (nanosleep(&span, &span) < 0 && errno == EINTR) {
    }
}

Log::Log() {
    char path[] = "/tmp/drovana-log-XXXXXX";
    fd_ = mkostemp(path, O_CLOEXEC);
    if (fd_ >= 0) {
        unlink(path);
    }
}

Log::Log(const std::string& path)
    : fd_(open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {}

Log::~Log() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

std::string Log::text() const {
    std::string text;
    char chunk[4096];
    for (off_t offset = 0;;) {
        const ssize_t got = pread(fd_, chunk, sizeof chunk, offset);
        if (got <= 0) {
            return text;
        }
        text.append(chunk, std::size_t(got));
        offset += got;
    }
}

std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        environment.emplace_back(*entry);
    }
    for (const std::string& change : changes) {
        const std::string name = nameOf(change);
        std::erase_if(environment, [&](const std::string& entry) { return nameOf(entry) == name; });
        if (change.size() > name.size()) {
            environment.push_back(change);
        }
    }
    return environment;
}

Process::Process(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                 const Log& log, int passFd) {
    const std::string file = onSearchPath(argv.at(0));
    const auto args = pointers(argv);
    const auto envp = pointers(environment);
    const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
    int failure[2];
    if (input < 0 || log.fd() < 0 || pipe2(failure, O_CLOEXEC) != 0) {
        if (input >= 0) {
            close(input);
        }
        return;
    }
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        becomeProgram(parent, file.c_str(), args.data(), envp.data(), input, log.fd(), passFd,
                      failure[1]);
    }
    close(input);
    close(failure[1]);
    // The pipe closes without a word once the exec has succeeded.
    int error = 0;
    ssize_t got = 0;
    do {
        got = read(failure[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(failure[0]);
    started_ = pid_ > 0 && got == 0;
    if (pid_ > 0 && !started_) {
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

bool Process::running() {
    if (!started_ || status_) {
        return false;
    }
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
    }
    return !status_;
}

bool Process::signal(int signal) {
    return running() && kill(pid_, signal) == 0;
}

std::optional<int> Process::waitForExit(int timeoutMs) {
    pollUntil(
        timeoutMs, [this] { return !running(); }, ExitPollMs);
    return status_;
}

void Process::stop() {
    if (!signal(SIGTERM) || waitForExit(EndMs)) {
        return;
    }
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = status;
}

bool run(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
         const Log& log, int timeoutMs) {
    Process command(argv, environment, log);
    const std::optional<int> status = command.waitForExit(timeoutMs);
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

} // namespace harness
