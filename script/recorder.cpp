// SPDX-License-Identifier: MIT
#include "script/recorder.h"

#include "core/errors.h"
#include "desktop/language.h"

#include "script/key_names.h"
#include "script/roster.h"
#include "script/script.h"
#include "script/script_source.h"
#include "script/state_dump.h"
#include "script/words.h"

#include "game/game_window.h"
#include "ui/application.h"

#include <sstream>
#include <variant>

namespace script {

namespace {

// The name a script gives the control, while its window is built.
template <typename Kind>
std::optional<std::string_view> controlName(game::GameWindow& game, const Kind& control) {
    for (const ControlEntry& entry : controls()) {
        if (!entry.window.built(game.view())) {
            continue;
        }
        const Control found = entry.find(game);
        if (std::holds_alternative<Kind*>(found) && std::get<Kind*>(found) == &control) {
            return entry.name;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> windowName(const game::GameView& game, const ui::Window& window) {
    for (const WindowEntry& entry : windows()) {
        if (entry.made(game) && entry.built(game) == &window) {
            return entry.name;
        }
    }
    return std::nullopt;
}

// "COMMAND NAME", or nothing for a control or window that scripts do not name.
std::optional<std::string> lineFor(std::string_view command, std::optional<std::string_view> name) {
    if (!name) {
        return std::nullopt;
    }
    return std::string(command) + " " + std::string(*name);
}

// A script line ends at a newline: a text box's text loses its line breaks, if it has any.
std::string withoutLineBreaks(const std::string& text) {
    std::string line = text;
    std::erase(line, '\n');
    return line;
}

// Every text a text box can hold fits a script line, quoted, with its state block line: at
// most three bytes of UTF-8 for each of its UTF-16 units, an escaped quote or backslash two.
static_assert(3 * std::size_t(ui::TextBox::MaxLength) + 64 <= ScriptSource::MaxLineBytes);

// Keys the ship ignores that would not replay as they were played: Shift, Ctrl and Alt by
// themselves are the first half of a chord whose key comes after them with its modifier
// (a script's `key alt+18` is a press and release of Alt alone, which drops the File list
// down), and F10 drops the list down itself. The list's own keys never reach the ship, and
// the choice made in it is written as its `menu` line, so leaving these out loses nothing.
bool replaysAsPlayed(const core::KeyEvent& key) {
    return key.keyCode != core::KeyShift && key.keyCode != core::KeyControl &&
           key.keyCode != core::KeyAlt && key.keyCode != core::KeyMenuBar;
}

} // namespace

Recorder::Recorder(ui::Application& application, game::GameWindow& game,
                   std::unique_ptr<RecordingFile> file, std::string path)
    : application_(application), game_(game), file_(std::move(file)), path_(std::move(path)) {
    application_.watchInputs(this);
}

Recorder::~Recorder() {
    application_.watchInputs(nullptr);
}

std::string Recorder::firstLine(std::string_view version) {
    return std::string(RecordingMark) + std::string(version);
}

bool Recorder::keyDown(const ui::PictureBox& box, const core::KeyEvent& key, std::int64_t stampMs) {
    const std::optional<std::string> name = keyName(key);
    const bool kept = &box == &game_.picShip && name && replaysAsPlayed(key);
    heard(stampMs, kept ? std::optional("key " + *name) : std::nullopt);
    return true;
}

bool Recorder::menuChosen(const ui::MenuItem& item, bool, std::int64_t stampMs) {
    heard(stampMs, "menu " + item.caption());
    return true;
}

bool Recorder::buttonPressed(const ui::PushButton& button, std::int64_t stampMs) {
    heard(stampMs, lineFor("click", controlName(game_, button)));
    return true;
}

bool Recorder::closeBoxPressed(const ui::Window& window, std::int64_t stampMs) {
    heard(stampMs, lineFor("close", windowName(game_.view(), window)));
    return true;
}

bool Recorder::fullScreenChanged(const ui::Window& window, bool fullScreen, std::int64_t stampMs) {
    const bool kept = &window == &game_.frmMain;
    heard(stampMs, kept
                       ? std::optional(std::string(fullScreen ? "fullscreen on" : "fullscreen off"))
                       : std::nullopt);
    return true;
}

void Recorder::textEdited(const ui::TextBox& box, std::int64_t stampMs) {
    const std::optional<std::string_view> name = controlName(game_, box);
    const std::string text = box.text();
    heard(stampMs, name ? std::optional(textLine(*name, withoutLineBreaks(text))) : std::nullopt);
    if (name && text.find('\n') != std::string::npos) {
        inputNote_ = "# The next line cannot hold the line breaks of the box's text: its replay "
                     "differs there.";
    }
}

void Recorder::heard(std::int64_t stampMs, std::optional<std::string> line) {
    inputNote_.clear();
    inInput_ = true;
    inputStamp_ = stampMs;
    inputLine_ = std::move(line);
}

// Written once the handler has returned, as a handler may yet end the program, and the
// game's last state then comes before the command that ended it.
void Recorder::inputHandled() {
    if (inInput_ && inputLine_) {
        writeWaitTo(inputStamp_);
        if (!inputNote_.empty()) {
            write(inputNote_);
        }
        write(*inputLine_);
    }
    inputNote_.clear();
    inInput_ = false;
    inputLine_.reset();
}

void Recorder::programEnding() {
    if (!file_) {
        return;
    }
    // A termination signal comes between inputs: its moment is stamped like an input's.
    const std::int64_t stamp = inInput_ ? inputStamp_ : application_.scheduler().stampInput();
    writeWaitTo(stamp);
    write("dump");
    writeStateBlock(stamp);
    write(inInput_ && inputLine_ ? *inputLine_ : "menu Exit");
    inInput_ = false;
    inputLine_.reset();
    file_.reset();
}

void Recorder::writeWaitTo(std::int64_t stampMs) {
    if (stampMs > writtenUpTo_) {
        write("wait " + std::to_string(stampMs - writtenUpTo_));
        writtenUpTo_ = stampMs;
    }
}

void Recorder::writeStateBlock(std::int64_t stampMs) {
    std::ostringstream block;
    dumpState(block, game_.view(), stampMs);
    std::string line;
    for (std::istringstream lines(block.str()); std::getline(lines, line);) {
        if (!line.empty()) {
            write("# " + line);
        }
    }
}

void Recorder::write(std::string_view line) {
    std::string why;
    if (file_ && !file_->writeLine(line, why)) {
        core::reportOnStandardError(desktop::filledIn(
            desktop::translated("drovana", "cannot write %1: %2; the recording ends with the "
                                           "last input that fit, and replays to there"),
            {shownInMessage(path_), why}));
        file_.reset();
    }
}

} // namespace script
