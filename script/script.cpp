// SPDX-License-Identifier: MIT
#include "script/script.h"

#include "script/key_names.h"
#include "script/roster.h"
#include "script/script_source.h"
#include "script/state_dump.h"
#include "script/words.h"

#include "desktop/file_writer.h"
#include "game/game_window.h"
#include "sound/sound_tape.h"
#include "ui/application.h"
#include "ui/automation.h"

#include <new>
#include <stdexcept>
#include <string>
#include <variant>

namespace script {

namespace {

// The one word a command takes: an error when there is none, or more than one.
std::string_view onlyWord(std::string_view argument, std::string_view command,
                          std::string_view what) {
    const std::string_view word = trimSpacesTabsReturns(argument);
    if (word.empty()) {
        throw ScriptError(std::string(command) + " needs " + std::string(what));
    }
    if (hasBlank(word)) {
        throw ScriptError(std::string(command) + " takes one word, not " + quotedForMessage(word));
    }
    return word;
}

const WindowEntry& namedWindow(std::string_view name) {
    const WindowEntry* window = findWindow(name);
    if (!window) {
        throw ScriptError("no such window " + quotedForMessage(name));
    }
    return *window;
}

const ControlEntry& namedControl(std::string_view name, const char* kindName) {
    const ControlEntry* entry = findControl(name);
    if (!entry) {
        throw ScriptError(std::string("no such ") + kindName + " " + quotedForMessage(name));
    }
    return *entry;
}

// The control of that name, of the expected kind, in its built window.
template <typename Kind>
Kind& builtControl(game::GameWindow& game, std::string_view name, const char* kindName) {
    const ControlEntry& entry = namedControl(name, kindName);
    if (!entry.window.built(game.view())) {
        throw ScriptError(std::string(entry.window.name) + " is not built");
    }
    const Control found = entry.find(game);
    if (!std::holds_alternative<Kind*>(found)) {
        throw ScriptError(quotedForMessage(name) + " is not a " + kindName);
    }
    return *std::get<Kind*>(found);
}

Command commandOf(std::string_view name = {}, std::string_view text = {}) {
    Command command;
    command.name = name;
    command.text = text;
    return command;
}

// "WINDOW.CONTROL TEXT": the control, which must exist, and everything after the one blank
// that follows its name.
Command textBoxCommand(std::string_view argument) {
    const auto [name, text] = splitWord(argument);
    namedControl(name, "text box");
    return commandOf(name, text);
}

Command keyCommand(std::string_view argument) {
    Command command = commandOf();
    command.key = parseKey(onlyWord(argument, "key", "a key"));
    return command;
}

// The caption is the whole rest of the line, blanks and all: the game says if no item reads it.
Command menuCommand(std::string_view argument) {
    return commandOf(argument);
}

Command clickCommand(std::string_view argument) {
    const std::string_view name = onlyWord(argument, "click", "a button");
    namedControl(name, "button");
    return commandOf(name);
}

// A text written as the state block writes one: in double quotes, with \" and \\ standing
// for a double quote and a backslash. Any other backslash is an error, and so is anything
// after the closing quote, which is the first double quote not escaped.
std::string unquotedText(std::string_view quoted) {
    std::string text;
    for (std::size_t i = 1; i < quoted.size(); ++i) {
        char c = quoted[i];
        if (c == '"') {
            const std::string_view after = quoted.substr(i + 1);
            if (!after.empty()) {
                throw ScriptError("nothing may follow the closing quote of a text, not " +
                                  quotedForMessage(after) +
                                  " (a double quote inside the text is written \\\")");
            }
            return text;
        }
        if (c == '\\') {
            const char next = i + 1 < quoted.size() ? quoted[i + 1] : '\0';
            if (next != '"' && next != '\\') {
                throw ScriptError("in a text in quotes a backslash comes before \\\" or \\\\ "
                                  "only, not " +
                                  quotedForMessage(quoted.substr(i, 2)));
            }
            c = quoted[++i];
        }
        text += c;
    }
    throw ScriptError("the text in quotes has no closing quote");
}

// The rest of the line as it stands, or, when it begins with a double quote, the text in
// those quotes, so that blanks at either end survive.
Command textCommand(std::string_view argument) {
    Command command = textBoxCommand(argument);
    if (command.text.starts_with('"')) {
        command.text = unquotedText(command.text);
    }
    return command;
}

Command closeCommand(std::string_view argument) {
    const std::string_view name = onlyWord(argument, "close", "a window");
    namedWindow(name);
    return commandOf(name);
}

// "on" or "off", kept as the command's text.
Command fullScreenCommand(std::string_view argument) {
    const std::string_view word = onlyWord(argument, "fullscreen", "on or off");
    if (word != "on" && word != "off") {
        throw ScriptError("fullscreen takes on or off, not " + quotedForMessage(word));
    }
    return commandOf({}, word);
}

Command dumpCommand(std::string_view argument) {
    const std::string_view rest = trimSpacesTabsReturns(argument);
    if (!rest.empty()) {
        throw ScriptError("dump takes nothing after it, not " + quotedForMessage(rest));
    }
    return commandOf();
}

Command waitCommand(std::string_view argument) {
    const std::string_view word = onlyWord(argument, "wait", "a number of milliseconds");
    long long ms = 0;
    if (!parseWhole(word, ms) || ms < 0) {
        throw ScriptError("wait takes a whole number of milliseconds, not " +
                          quotedForMessage(word));
    }
    Command command = commandOf({}, word);
    command.ms = ms;
    return command;
}

Command shotCommand(std::string_view argument) {
    const auto [name, path] = splitWord(trimSpacesTabsReturns(argument));
    namedWindow(name);
    return commandOf(name, path);
}

// The path is the whole rest of the line, blanks inside it kept.
Command soundCommand(std::string_view argument) {
    const std::string_view path = trimSpacesTabsReturns(argument);
    if (path.empty()) {
        throw ScriptError("sound needs a path");
    }
    return commandOf({}, path);
}

} // namespace

struct CommandDefinition {
    std::string_view word;
    Command (*read)(std::string_view argument);
    void (Runner::*carryOut)(const Command& command);
};

const CommandDefinition* Runner::definitionOf(std::string_view word) {
    static constexpr CommandDefinition Commands[] = {
        {"key", keyCommand, &Runner::key},
        {"menu", menuCommand, &Runner::menu},
        {"wait", waitCommand, &Runner::wait},
        {"click", clickCommand, &Runner::click},
        {"type", textBoxCommand, &Runner::type},
        {"text", textCommand, &Runner::text},
        {"close", closeCommand, &Runner::close},
        {"dump", dumpCommand, &Runner::dump},
        {"shot", shotCommand, &Runner::shot},
        {"sound", soundCommand, &Runner::sound},
        {"fullscreen", fullScreenCommand, &Runner::fullScreen},
    };
    for (const CommandDefinition& definition : Commands) {
        if (definition.word == word) {
            return &definition;
        }
    }
    return nullptr;
}

bool Command::is(std::string_view word) const {
    const CommandDefinition* asked = Runner::definitionOf(word);
    if (!asked) {
        throw std::logic_error("no command is written " + std::string(word));
    }
    return definition == asked;
}

std::string textLine(std::string_view control, std::string_view text) {
    const std::string line = "text " + std::string(control);
    if (text.empty()) {
        return line;
    }
    const bool keptAsItStands = !text.starts_with('"') && trimSpacesTabsReturns(text) == text;
    return line + " " + (keptAsItStands ? std::string(text) : textInDumpQuotes(std::string(text)));
}

Runner::Runner(ui::Application& application, game::GameWindow& game, std::ostream& out, Tape tape)
    : application_(application), game_(game), out_(out),
      tape_(tape == Tape::Kept ? std::make_unique<sound::SoundTape>(application, game) : nullptr) {}

Runner::~Runner() = default;

Command readCommand(std::string_view line) {
    line = trimSpacesTabsReturns(line);
    if (line.empty() || line.front() == '#') {
        return {};
    }
    const auto [word, argument] = splitWord(line);
    const CommandDefinition* definition = Runner::definitionOf(word);
    if (!definition) {
        throw ScriptError("unknown command " + quotedForMessage(word));
    }
    Command command = definition->read(argument);
    command.definition = definition;
    return command;
}

int Runner::run(ScriptSource& script, std::ostream& errors, std::string_view who) {
    try {
        runEveryLine(script);
        return 0;
    } catch (const ScriptError& error) {
        report(errors, who, script.lineNumber(), error.what());
    } catch (const ReadError& error) {
        report(errors, who, script.lineNumber() + 1,
               std::string("cannot read the script: ") + error.what());
    } catch (const LineTooLong& error) {
        report(errors, who, script.lineNumber() + 1, error.what());
    }
    return 2;
}

void Runner::runEveryLine(ScriptSource& script) {
    std::string line;
    // Output that can no longer be written stops the script: the caller reports it.
    while (out_ && script.nextLine(line)) {
        const bool goesOn = carryOut(readCommand(line));
        application_.processPendingEvents();
        if (!goesOn) {
            out_ << "exit\n";
            return;
        }
    }
}

// What was printed goes out before the error; when it could not, that failure is the one
// the caller reports.
void Runner::report(std::ostream& errors, std::string_view who, std::uint64_t line,
                    const std::string& what) {
    if (out_.flush()) {
        errors << who << " line " << line << ": " << what << '\n';
    }
}

bool Runner::carryOut(const Command& command) {
    if (command.definition) {
        (this->*command.definition->carryOut)(command);
    }
    return !application_.ended();
}

void Runner::key(const Command& command) {
    ui::pressKey(game_.frmMain, command.key);
}

void Runner::menu(const Command& command) {
    ui::MenuItem* item = game_.frmMain.menuBar().findByCaption(command.name);
    if (!item) {
        throw ScriptError("no menu item reads " + quotedForMessage(command.name));
    }
    item->choose();
}

void Runner::wait(const Command& command) {
    // The clock refuses, changing nothing, a wait that would carry it past its end.
    try {
        application_.virtualClock().advance(command.ms);
    } catch (const std::out_of_range&) {
        throw ScriptError("wait " + command.text + " goes past the clock's end at " +
                          std::to_string(core::LatestMs) + " ms");
    }
}

void Runner::click(const Command& command) {
    builtControl<ui::PushButton>(game_, command.name, "button").click();
}

void Runner::type(const Command& command) {
    ui::TextBox& box = builtControl<ui::TextBox>(game_, command.name, "text box");
    if (command.text.empty()) {
        throw ScriptError("type needs a text");
    }
    box.typeText(command.text);
}

void Runner::text(const Command& command) {
    builtControl<ui::TextBox>(game_, command.name, "text box").replaceText(command.text);
}

void Runner::close(const Command& command) {
    const WindowEntry& window = namedWindow(command.name);
    if (!window.made(game_.view())) {
        throw ScriptError(std::string(window.name) + " was never made");
    }
    window.pressCloseBox(game_);
}

// The game window fills the screen or leaves it, as F11 and Escape make it; the game does
// not change for it. Headless, the screen is the offscreen platform's own.
void Runner::fullScreen(const Command& command) {
    game_.frmMain.changeFullScreen(command.text == "on");
}

// Flushed, so that a program that goes on (a replay in the window) shows it at once.
void Runner::dump(const Command&) {
    dumpState(out_, game_.view(), application_.scheduler().nowMs());
    out_.flush();
}

void Runner::shot(const Command& command) {
    const WindowEntry& window = namedWindow(command.name);
    const ui::Window* built = window.built(game_.view());
    if (!built) {
        throw ScriptError(std::string(window.name) + " is not built");
    }
    if (command.text.empty()) {
        throw ScriptError("shot needs a path");
    }
    const std::string failure = built->saveClientShot(command.text);
    if (!failure.empty()) {
        throw ScriptError("cannot write " + quotedForMessage(command.text) + ": " + failure);
    }
}

// The cues since the previous `sound`, whole or not at all, as `shot` writes its picture.
void Runner::sound(const Command& command) {
    if (!tape_) {
        throw ScriptError("a recording takes no sound");
    }
    std::string wav;
    try {
        wav = tape_->takeUntil(application_.scheduler().nowMs());
    } catch (const std::length_error& error) {
        throw ScriptError("cannot write " + quotedForMessage(command.text) + ": " + error.what());
    } catch (const std::bad_alloc&) {
        throw ScriptError("cannot write " + quotedForMessage(command.text) +
                          ": not enough memory for the sound");
    }
    const std::string failure = desktop::writeWholeFile(command.text, wav);
    if (!failure.empty()) {
        throw ScriptError("cannot write " + quotedForMessage(command.text) + ": " + failure);
    }
}

} // namespace script
