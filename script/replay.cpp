// SPDX-License-Identifier: MIT
#include "script/replay.h"

#include "script/recorder.h"
#include "script/script_source.h"
#include "script/words.h"

#include "game/game_window.h"
#include "ui/application.h"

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
    return command.kind == Command::Kind::Menu || command.kind == Command::Kind::Close;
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
    std::string reason;
    const int fd = openScriptFile(path.c_str(), reason);
    if (fd < 0) {
        why = "drovana: cannot read " + path + ": " + reason;
        return nullptr;
    }
    const OpenFile file(fd);
    ScriptSource source(file.fd());
    std::vector<Step> steps;
    std::int64_t at = 0;
    std::string line;
    const auto refuse = [&](std::uint64_t number, const std::string& what) {
        why = "drovana: " + path + " line " + std::to_string(number) + ": " + what;
        return nullptr;
    };
    try {
        while (source.nextLine(line)) {
            if (source.lineNumber() == 1 &&
                !trimSpacesTabsReturns(line).starts_with(RecordingMark)) {
                throw ScriptError("not a recording of drovana");
            }
            const Command command = readCommand(line);
            if (command.kind == Command::Kind::Wait) {
                if (command.ms > core::LatestMs - at) {
                    throw ScriptError("wait " + command.text + " goes past the clock's end at " +
                                      std::to_string(core::LatestMs) + " ms");
                }
                at += command.ms;
            } else if (command.kind == Command::Kind::Shot) {
                throw ScriptError("a recording takes no shot");
            } else if (command.kind != Command::Kind::Nothing) {
                steps.push_back({at, command, source.lineNumber()});
            }
        }
    } catch (const ScriptError& error) {
        return refuse(source.lineNumber(), error.what());
    } catch (const ReadError& error) {
        return refuse(source.lineNumber() + 1, std::string("cannot read it: ") + error.what());
    } catch (const LineTooLong& error) {
        return refuse(source.lineNumber() + 1, error.what());
    }
    if (source.lineNumber() == 0) {
        return refuse(1, "not a recording of drovana");
    }
    // A whole recording ends with its dump and the command that ended the game: watching
    // stops at the dump, and the game stays open.
    const std::size_t count = steps.size();
    if (count >= 2 && endsGame(steps[count - 1].command) &&
        steps[count - 2].command.kind == Command::Kind::Dump) {
        steps.pop_back();
    }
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
    *errors_ << "drovana: " << path_ << " line " << line << ": " << what << std::endl;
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
