// SPDX-License-Identifier: MIT
#include "script/replay.h"

#include "core/errors.h"

#include "script/recorder.h"
#include "script/words.h"

#include "game/game_window.h"
#include "ui/application.h"

#include <algorithm>
#include <chrono>
#include <malloc.h>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace script {

namespace {

// How long inputs due at one moment are played before the event loop has its turn.
constexpr std::chrono::milliseconds RunOfSteps{10};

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

// Why a recording is refused, and at which line; no line when the reading was stopped.
struct Refusal {
    std::uint64_t line;
    std::string what;
};

// The recording's descriptor; -1, with the line to print in `why`, when it cannot be read.
int openRecording(const std::string& path, std::string& why) {
    std::string reason;
    const int fd = openScriptFile(path.c_str(), reason);
    if (fd < 0) {
        why = core::programMessage("cannot read " + shownInMessage(path) + ": " + reason);
    }
    return fd;
}

// Its first line says what the file is: a script the player wrote is not played.
void checkRecordingMark(std::string_view firstLine) {
    if (!trimSpacesTabsReturns(firstLine).starts_with(RecordingMark)) {
        throw ScriptError("not a recording of drovana");
    }
}

// The game time after a wait, which no replay passes.
std::int64_t waitedUntil(std::int64_t at, const Command& wait) {
    if (wait.ms > Replay::MaxGameMs - at) {
        throw ScriptError("wait " + wait.text + " takes the game past " +
                          std::to_string(Replay::MaxGameMs) +
                          " ms (24 hours), longer than a replay plays");
    }
    return at + wait.ms;
}

// What reading the recording has found so far: the game time its waits reach, and its last
// two commands that are not waits, for the ending.
struct Reading {
    std::int64_t at = 0;
    bool lastEndsGame = false;
    bool lastIsDump = false;
    bool beforeLastIsDump = false;
    std::uint64_t lastLine = 0;

    // A whole recording ends with its dump and the command that ended the game: watching
    // stops at the dump, and the game stays open. The line of that command, or 0.
    std::uint64_t endingLine() const { return lastEndsGame && beforeLastIsDump ? lastLine : 0; }
};

// A wait moves the game time; a shot or a sound is refused; comments and empty lines are
// nothing.
void takeCommand(const Command& command, std::uint64_t line, Reading& reading) {
    if (!command.definition) {
        return;
    }
    if (command.is("wait")) {
        reading.at = waitedUntil(reading.at, command);
        return;
    }
    if (command.is("shot")) {
        throw ScriptError("a recording takes no shot");
    }
    if (command.is("sound")) {
        throw ScriptError("a recording takes no sound");
    }
    reading.beforeLastIsDump = reading.lastIsDump;
    reading.lastIsDump = command.is("dump");
    reading.lastEndsGame = endsGame(command);
    reading.lastLine = line;
}

void readEveryLine(ScriptSource& source, Reading& reading) {
    std::string line;
    while (source.nextLine(line)) {
        if (source.lineNumber() == 1) {
            checkRecordingMark(line);
        }
        takeCommand(readCommand(line), source.lineNumber(), reading);
    }
    if (source.lineNumber() == 0) {
        throw ScriptError("not a recording of drovana");
    }
}

// The whole recording read and checked line by line as it comes, or why it is refused: a
// fault in reading belongs to the line not yet given, and an empty file is refused at its
// first line. Nothing when the reading was stopped.
std::optional<Refusal> readRecording(ScriptSource& source, Reading& reading) {
    try {
        readEveryLine(source, reading);
    } catch (const ScriptError& error) {
        return Refusal{std::max<std::uint64_t>(source.lineNumber(), 1), error.what()};
    } catch (const ReadError& error) {
        return Refusal{source.lineNumber() + 1, std::string("cannot read it: ") + error.what()};
    } catch (const LineTooLong& error) {
        return Refusal{source.lineNumber() + 1, error.what()};
    } catch (const ScriptTooLarge& error) {
        return Refusal{source.lineNumber() + 1, std::string("the recording is ") + error.what() +
                                                    ", the most a replay reads"};
    }
    return std::nullopt;
}

} // namespace

Replay::Replay(std::string path, KeptText text, std::uint64_t endingLine)
    : path_(std::move(path)), text_(std::move(text)), endingLine_(endingLine) {}

Replay::~Replay() {
    if (application_) {
        application_->watchInputs(nullptr);
    }
}

std::unique_ptr<Replay> Replay::load(const std::string& path, std::string& why, int stopFd) {
    const int fd = openRecording(path, why);
    if (fd < 0) {
        return nullptr;
    }
    const OpenFile file(fd);
    ScriptSource source(file.fd());
    source.keepText(MaxFileBytes);
    source.stopWhenReadable(stopFd);
    Reading reading;
    try {
        if (const auto refusal = readRecording(source, reading)) {
            why = core::programMessage(shownInMessage(path) + " line " +
                                       std::to_string(refusal->line) + ": " + refusal->what);
            return nullptr;
        }
    } catch (const ReadingStopped&) {
        why.clear();
        return nullptr;
    }
    return std::unique_ptr<Replay>(new Replay(path, source.takeText(), reading.endingLine()));
}

void Replay::start(ui::Application& application, game::GameWindow& game, std::ostream& out,
                   std::ostream& errors) {
    application_ = &application;
    game_ = &game;
    errors_ = &errors;
    runner_ = std::make_unique<Runner>(application, game, out, Runner::Tape::None);
    application.keepPlayerInputOut();
    application.watchInputs(this);
    playNext();
}

// Reads on to the next command to carry out, the waits before it moving the time it is due
// at; false at the recording's end or its ending. What was read will not be again.
bool Replay::readNextStep() {
    std::string line;
    while (lines_.nextLine(line)) {
        text_.releaseBefore(lines_.position());
        if (lines_.lineNumber() == endingLine_) {
            return false;
        }
        Command command = readCommand(line);
        if (!command.definition) {
            continue;
        }
        if (command.is("wait")) {
            stepMs_ += command.ms;
        } else {
            step_ = std::move(command);
            stepLine_ = lines_.lineNumber();
            return true;
        }
    }
    return false;
}

// The next command, at its game time, after the ticks due by then.
void Replay::playNext() {
    try {
        if (!readNextStep()) {
            finish();
            return;
        }
        application_->scheduler().wakeAt(stepMs_, [this] { playDueSteps(); });
    } catch (const std::exception& error) { // a time the game has passed already
        stop(stepLine_, error.what());
    }
}

// The commands due at this moment, in the recording's order, after the ticks due by then;
// after a run of them the event loop has its turn, and the rest follow before any later tick.
void Replay::playDueSteps() {
    const std::int64_t moment = stepMs_;
    const auto runEnds = std::chrono::steady_clock::now() + RunOfSteps;
    try {
        application_->scheduler().stampInputAt(moment);
        do {
            playing_ = true;
            runner_->carryOut(step_);
            playing_ = false;
            if (application_->ended()) {
                return;
            }
            if (!readNextStep()) {
                finish();
                return;
            }
        } while (stepMs_ == moment && std::chrono::steady_clock::now() < runEnds);
        if (stepMs_ == moment) {
            application_->scheduler().wakeAfterEvents([this] { playDueSteps(); });
        } else {
            application_->scheduler().wakeAt(stepMs_, [this] { playDueSteps(); });
        }
    } catch (const std::exception& error) {
        playing_ = false;
        stop(stepLine_, error.what());
    }
}

// A line the game cannot carry out: said on the errors, and the playing ends there.
void Replay::stop(std::uint64_t line, const std::string& what) {
    *errors_ << core::programMessage(shownInMessage(path_) + " line " + std::to_string(line) +
                                     ": " + what)
             << std::endl;
    finish();
}

// The last frame stays: nothing moves any more, and nothing more is read.
void Replay::finish() {
    application_->scheduler().stop();
    releaseText();
}

// The text, as large as the recording, goes back to the system: the window may stay open on
// its last frame for hours. Freed memory that the allocator would keep is handed back too.
void Replay::releaseText() {
    lines_ = ScriptSource(std::string_view());
    text_.clear();
    malloc_trim(0);
}

bool Replay::keyDown(const ui::PictureBox&, const core::KeyEvent&, std::int64_t) {
    return playing_;
}

// Of the keys that choose an item, only Ctrl+Q, which ends the game, is the watcher's own;
// P and Pause would pause the recording's game.
bool Replay::menuChosen(const ui::MenuItem& item, bool byShortcut, std::int64_t) {
    return playing_ || (byShortcut && &item == &game_->mnuExit);
}

bool Replay::buttonPressed(const ui::PushButton&, std::int64_t) {
    return playing_;
}

bool Replay::closeBoxPressed(const ui::Window& window, std::int64_t) {
    return playing_ || &window == &game_->frmMain;
}

} // namespace script
