// SPDX-License-Identifier: MIT
#include "script/replay.h"

#include "core/errors.h"

#include "script/recorder.h"
#include "script/script_source.h"
#include "script/words.h"

#include "game/game_window.h"
#include "ui/application.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace script {

namespace {

// The script's descriptor, closed however the reading ends.
class OpenFile {
  public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() { close(fd_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

bool endsGame(const Command& command) {
    return command.is("menu") || command.is("close");
}

// Why a recording is refused, and at which line.
struct Refusal {
    std::uint64_t line;
    std::string what;
};

// The recording's descriptor; -1, with the line to print in `why`, when it cannot be read.
int openRecording(const std::string& path, std::string& why) {
    std::string reason;
    const int fd = openScriptFile(path.c_str(), reason);
    if (fd < 0) {
        why = core::programMessage("cannot read " + path + ": " + reason);
    }
    return fd;
}

// Its first line says what the file is: a script the player wrote is not played.
void checkRecordingMark(std::string_view firstLine) {
    if (!trimSpacesTabsReturns(firstLine).starts_with(RecordingMark)) {
        throw ScriptError("not a recording of drovana");
    }
}

// The game time after a wait, which the clock could not pass.
std::int64_t waitedUntil(std::int64_t at, const Command& wait) {
    if (wait.ms > core::LatestMs - at) {
        throw ScriptError("wait " + wait.text + " goes past the clock's end at " +
                          std::to_string(core::LatestMs) + " ms");
    }
    return at + wait.ms;
}

// A wait moves the time the next steps are due at; a shot or a sound is refused; comments and empty
// lines are nothing; every other command is a step. Returns the time the next one is due.
std::int64_t takeCommand(const Command& command, std::uint64_t line, std::int64_t at,
                         std::vector<Replay::Step>& steps) {
    if (!command.definition) {
        return at;
    }
    if (command.is("wait")) {
        return waitedUntil(at, command);
    }
    if (command.is("shot")) {
        throw ScriptError("a recording takes no shot");
    }
    if (command.is("sound")) {
        throw ScriptError("a recording takes no sound");
    }
    steps.push_back({at, command, line});
    return at;
}

void readEveryLine(ScriptSource& source, std::vector<Replay::Step>& steps) {
    std::int64_t at = 0;
    std::string line;
    while (source.nextLine(line)) {
        if (source.lineNumber() == 1) {
            checkRecordingMark(line);
        }
        at = takeCommand(readCommand(line), source.lineNumber(), at, steps);
    }
    if (source.lineNumber() == 0) {
        throw ScriptError("not a recording of drovana");
    }
}

// The steps of the whole recording, or why it is refused: a fault in reading belongs to the
// line not yet given, and an empty file is refused at its first line.
std::optional<Refusal> readSteps(ScriptSource& source, std::vector<Replay::Step>& steps) {
    try {
        readEveryLine(source, steps);
    } catch (const ScriptError& error) {
        return Refusal{std::max<std::uint64_t>(source.lineNumber(), 1), error.what()};
    } catch (const ReadError& error) {
        return Refusal{source.lineNumber() + 1, std::string("cannot read it: ") + error.what()};
    } catch (const LineTooLong& error) {
        return Refusal{source.lineNumber() + 1, error.what()};
    }
    return std::nullopt;
}

// A whole recording ends with its dump and the command that ended the game: watching stops
// at the dump, and the game stays open.
void leaveOutTheEnding(std::vector<Replay::Step>& steps) {
    const std::size_t count = steps.size();
    if (count >= 2 && endsGame(steps[count - 1].command) && steps[count - 2].command.is("dump")) {
        steps.pop_back();
    }
}

} // namespace

Replay::Replay(std::string path, std::vector<Step> steps)
    : path_(std::move(path)), steps_(std::move(steps)) {}

Replay::~Replay() {
    if (application_) {
        application_->watchInputs(nullptr);
    }
}

std::unique_ptr<Replay> Replay::load(const std::string& path, std::string& why) {
    const int fd = openRecording(path, why);
    if (fd < 0) {
        return nullptr;
    }
    const OpenFile file(fd);
    ScriptSource source(file.fd());
    std::vector<Step> steps;
    if (const auto refusal = readSteps(source, steps)) {
        why = core::programMessage(path + " line " + std::to_string(refusal->line) + ": " +
                                   refusal->what);
        return nullptr;
    }
    leaveOutTheEnding(steps);
    return std::unique_ptr<Replay>(new Replay(path, std::move(steps)));
}

void Replay::start(ui::Application& application, game::GameWindow& game, std::ostream& out,
                   std::ostream& errors) {
    application_ = &application;
    game_ = &game;
    errors_ = &errors;
    runner_ = std::make_unique<Runner>(application, game, out);
    application.keepPlayerInputOut();
    application.watchInputs(this);
    playNext();
}

void Replay::playNext() {
    if (next_ >= steps_.size()) {
        finish();
        return;
    }
    try {
        application_->scheduler().wakeAt(steps_[next_].atMs, [this] { playDueSteps(); });
    } catch (const std::invalid_argument& error) { // a time the game has passed already
        stop(steps_[next_].line, error.what());
    }
}

// Every step due at this moment, in the recording's order, after the ticks due by then.
void Replay::playDueSteps() {
    const std::int64_t at = steps_[next_].atMs;
    std::uint64_t line = steps_[next_].line;
    try {
        application_->scheduler().stampInputAt(at);
        while (next_ < steps_.size() && steps_[next_].atMs == at && !application_->ended()) {
            const Step& step = steps_[next_++];
            line = step.line;
            playing_ = true;
            runner_->carryOut(step.command);
            playing_ = false;
        }
    } catch (const std::exception& error) {
        playing_ = false;
        stop(line, error.what());
        return;
    }
    if (!application_->ended()) {
        playNext();
    }
}

// A line the game cannot carry out: said on the errors, and the playing ends there.
void Replay::stop(std::uint64_t line, const std::string& what) {
    *errors_ << core::programMessage(path_ + " line " + std::to_string(line) + ": " + what)
             << std::endl;
    finish();
}

// The last frame stays: nothing moves any more.
void Replay::finish() {
    application_->scheduler().stop();
}

bool Replay::keyDown(const ui::PictureBox&, const core::KeyEvent&, std::int64_t) {
    return playing_;
}

bool Replay::menuChosen(const ui::MenuItem&, bool byShortcut, std::int64_t) {
    return playing_ || byShortcut;
}

bool Replay::buttonPressed(const ui::PushButton&, std::int64_t) {
    return playing_;
}

bool Replay::closeBoxPressed(const ui::Window& window, std::int64_t) {
    return playing_ || &window == &game_->frmMain;
}

} // namespace script
