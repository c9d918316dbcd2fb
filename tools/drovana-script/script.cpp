// SPDX-License-Identifier: MIT
#include "script.h"

#include "keys.h"
#include "roster.h"
#include "script_source.h"
#include "state_dump.h"
#include "words.h"

#include "game/game_window.h"
#include "ui/application.h"
#include "ui/automation.h"

#include <stdexcept>
#include <string>
#include <variant>

namespace script {

namespace {

// The one word a command takes: an error when there is none, or more than one.
std::string_view onlyWord(std::string_view argument, std::string_view command,
                          std::string_view what) {
    // The command is cut off at the first space, so "key  left" with two spaces arrives here with
    // one in front, which has to go before the blank test below.
    const std::string_view word = trimSpacesTabsReturns(argument);
    if (word.empty()) {
        throw ScriptError(std::string(command) + " needs " + std::string(what));
    }
    if (hasBlank(word)) {
        throw ScriptError(std::string(command) + " takes one word, not " + quoted(word));
    }
    return word;
}

const WindowEntry& namedWindow(std::string_view name) {
    const WindowEntry* window = findWindow(name);
    if (!window) {
        throw ScriptError("no such window " + quoted(name));
    }
    return *window;
}

// The control of that name, of the expected kind, in its built window.
template <typename Kind>
Kind& builtControl(game::GameWindow& game, std::string_view name, const char* kindName) {
    const ControlEntry* entry = findControl(name);
    if (!entry) {
        throw ScriptError(std::string("no such ") + kindName + " " + quoted(name));
    }
    // The window is tested before entry->find runs, so naming a control in a window that is not
    // built ends in a ScriptError rather than a lookup.
    if (!entry->window.built(game.view())) {
        throw ScriptError(std::string(entry->window.name) + " is not built");
    }
    const Control found = entry->find(game);
    if (!std::holds_alternative<Kind*>(found)) {
        throw ScriptError(quoted(name) + " is not a " + kindName);
    }
    return *std::get<Kind*>(found);
}

} // namespace

// Only references are kept, so the application, the game and the stream must outlive the runner.
Runner::Runner(ui::Application& application, game::GameWindow& game, std::ostream& out)
    : application_(application), game_(game), out_(out) {}

int Runner::run(ScriptSource& script, std::ostream& errors) {
    std::string line;
    try {
        // Output that can no longer be written stops the script: the caller reports it.
        while (out_ && script.nextLine(line)) {
            // A false return means the application has ended: the rest of the script is left
            // unread and the status is still 0.
            if (!runLine(trimSpacesTabsReturns(line))) {
                out_ << "exit\n";
                return 0;
            }
        }
        return 0;
    } catch (const ScriptError& error) {
        // A ScriptError from runLine is about the line just read; the two errors below are
        // reported one line further on.
        report(errors, script.lineNumber(), error.what());
    } catch (const ReadError& error) {
        report(errors, script.lineNumber() + 1,
               std::string("cannot read the script: ") + error.what());
    } catch (const LineTooLong& error) {
        report(errors, script.lineNumber() + 1, error.what());
    }
    return 2;
}

// What was printed goes out before the error; when it could not, that failure is the one
// the caller reports.
void Runner::report(std::ostream& errors, std::uint64_t line, const std::string& what) {
    // A failed flush leaves the stream false, so nothing is written to errors; run still returns
    // 2, which finish in main.cpp replaces with 1.
    if (out_.flush()) {
        errors << "drovana-script: line " << line << ": " << what << '\n';
    }
}

bool Runner::runLine(std::string_view line) {
    if (line.empty() || line.front() == '#') {
        return true;
    }
    // Command names are matched with their case and end at a space only: a tab after "key" stays
    // part of the name and makes it unknown.
    const auto [command, argument] = splitWord(line);
    if (command == "key") {
        key(argument);
    } else if (command == "menu") {
        menu(argument);
    } else if (command == "wait") {
        wait(argument);
    } else if (command == "click") {
        click(argument);
    } else if (command == "type") {
        type(argument);
    } else if (command == "close") {
        close(argument);
    } else if (command == "dump") {
        dump(argument);
    } else if (command == "shot") {
        shot(argument);
    } else {
        throw ScriptError("unknown command " + quoted(command));
    }
    // Events the command queued are handled before the next line runs, so a later dump shows their
    // effect. The end is tested afterwards, so that one reached while handling them counts too.
    application_.processPendingEvents();
    return !application_.ended();
}

void Runner::key(std::string_view argument) {
    // The key is parsed before pressKey is called, so a bad name presses nothing. The target is
    // frmMain, whichever window the script used last.
    ui::pressKey(game_.frmMain, parseKey(onlyWord(argument, "key", "a key")));
}

void Runner::menu(std::string_view caption) {
    // The caption is not trimmed at the front: "menu  New" with two spaces looks for " New".
    ui::MenuItem* item = game_.frmMain.menuBar().findByCaption(std::string(caption));
    if (!item) {
        throw ScriptError("no menu item reads " + quoted(caption));
    }
    item->choose();
}

void Runner::wait(std::string_view argument) {
    const std::string_view word = onlyWord(argument, "wait", "a number of milliseconds");
    long long ms = 0;
    // parseWhole also fails on a number too large for long long, which gets this message and not
    // the one about the clock's end. "wait 0" passes.
    if (!parseWhole(word, ms) || ms < 0) {
        throw ScriptError("wait takes a whole number of milliseconds, not " + quoted(word));
    }
    // The clock refuses, changing nothing, a wait that would carry it past its end.
    try {
        application_.virtualClock().advance(ms);
    } catch (const std::out_of_range&) {
        throw ScriptError("wait " + std::string(word) + " goes past the clock's end at " +
                          std::to_string(core::LatestMs) + " ms");
    }
}

void Runner::click(std::string_view argument) {
    const std::string_view name = onlyWord(argument, "click", "a button");
    builtControl<ui::PushButton>(game_, name, "button").click();
}

void Runner::type(std::string_view argument) {
    // Text after the one space behind the name is kept as it stands, so a second space there is
    // typed as well; run has already dropped blanks at the end of the line.
    const auto [name, text] = splitWord(argument);
    ui::TextBox& box = builtControl<ui::TextBox>(game_, name, "text box");
    if (text.empty()) {
        throw ScriptError("type needs a text");
    }
    box.typeText(std::string(text));
}

void Runner::close(std::string_view argument) {
    const WindowEntry& window = namedWindow(onlyWord(argument, "close", "a window"));
    if (!window.made(game_.view())) {
        throw ScriptError(std::string(window.name) + " was never made");
    }
    window.pressCloseBox(game_);
}

void Runner::dump(std::string_view argument) {
    if (!trimSpacesTabsReturns(argument).empty()) {
        throw ScriptError("dump takes nothing after it, not " +
                          quoted(trimSpacesTabsReturns(argument)));
    }
    dumpState(out_, game_.view(), application_.scheduler().nowMs());
}

void Runner::shot(std::string_view argument) {
    // Only the first space splits, so the path may hold spaces: "shot NAME my shot.png" writes to
    // "my shot.png".
    const auto [name, path] = splitWord(trimSpacesTabsReturns(argument));
    const WindowEntry& window = namedWindow(name);
    const ui::Window* built = window.built(game_.view());
    if (!built) {
        throw ScriptError(std::string(window.name) + " is not built");
    }
    if (path.empty()) {
        throw ScriptError("shot needs a path");
    }
    // An empty string means the shot was written; otherwise it is the reason shown to the user.
    const std::string failure = built->saveClientShot(std::string(path));
    if (!failure.empty()) {
        throw ScriptError("cannot write " + quoted(path) + ": " + failure);
    }
}

} // namespace script
