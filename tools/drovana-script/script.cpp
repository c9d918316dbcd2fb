// SPDX-License-Identifier: MIT
#include "script.h"

#include "state_dump.h"

#include "game/game_window.h"
#include "ui/application.h"
#include "ui/automation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace script {

namespace {

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// "word rest of line" split at the first blank.
std::pair<std::string, std::string> splitWord(const std::string& text) {
    const auto blank = text.find(' ');
    if (blank == std::string::npos) {
        return {text, ""};
    }
    return {text.substr(0, blank), text.substr(blank + 1)};
}

bool parseWhole(const std::string& text, long long& value) {
    if (text.empty()) {
        return false;
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

constexpr std::array<std::pair<const char*, int>, 8> KeyNames = {{
    {"space", 32},
    {"left", 37},
    {"up", 38},
    {"right", 39},
    {"down", 40},
    {"enter", 13},
    {"escape", 27},
    {"tab", 9},
}};

int parseKeyCode(const std::string& name) {
    long long code = 0;
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0])) && name.size() > 1) {
        if (!parseWhole(name, code) || code < 1 || code > 254) {
            throw ScriptError("key code out of range 1..254: " + name);
        }
        return int(code);
    }
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        return std::toupper(static_cast<unsigned char>(name[0]));
    }
    for (const auto& [keyName, keyCode] : KeyNames) {
        if (lower(name) == keyName) {
            return keyCode;
        }
    }
    throw ScriptError("unknown key: " + name);
}

ui::KeyEvent parseKey(const std::string& text) {
    ui::KeyEvent key;
    std::string rest = text;
    for (auto plus = rest.find('+'); plus != std::string::npos; plus = rest.find('+')) {
        const std::string modifier = lower(rest.substr(0, plus));
        if (modifier == "shift") {
            key.shift = true;
        } else if (modifier == "ctrl") {
            key.ctrl = true;
        } else if (modifier == "alt") {
            key.alt = true;
        } else {
            throw ScriptError("unknown modifier: " + modifier);
        }
        rest = rest.substr(plus + 1);
    }
    key.keyCode = parseKeyCode(rest);
    return key;
}

} // namespace

Runner::Runner(ui::Application& application, game::GameWindow& game, std::ostream& out)
    : application_(application), game_(game), out_(out) {}

int Runner::run(std::istream& script, std::ostream& errors) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            if (!runLine(trim(line))) {
                out_ << "exit\n";
                return 0;
            }
        } catch (const ScriptError& error) {
            out_.flush();
            errors << "drovana-script: line " << number << ": " << error.what() << '\n';
            return 2;
        }
    }
    return 0;
}

bool Runner::runLine(const std::string& line) {
    if (line.empty() || line.front() == '#') {
        return true;
    }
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
        dumpState(out_, game_, application_.scheduler().nowMs());
    } else if (command == "shot") {
        shot(argument);
    } else {
        throw ScriptError("unknown command: " + command);
    }
    application_.processPendingEvents();
    return !application_.ended();
}

void Runner::key(const std::string& argument) {
    ui::pressKey(game_.frmMain, parseKey(trim(argument)));
}

void Runner::menu(const std::string& caption) {
    ui::MenuItem* item = game_.frmMain.menuBar().findByCaption(caption);
    if (!item) {
        throw ScriptError("no menu item reads \"" + caption + "\"");
    }
    item->choose();
}

void Runner::wait(const std::string& argument) {
    long long ms = 0;
    if (!parseWhole(trim(argument), ms) || ms < 0) {
        throw ScriptError("wait takes a whole number of milliseconds: " + argument);
    }
    application_.scheduler().advance(ms);
}

void Runner::click(const std::string& argument) {
    const std::string control = trim(argument);
    if (control == "frmAbout.cmdOk") {
        const auto* about = game_.frmAbout();
        if (!about || !about->built()) {
            throw ScriptError("frmAbout is not built");
        }
        about->built()->cmdOk.click();
    } else if (control == "frmSpeed.Command1") {
        const auto* speed = game_.frmSpeed();
        if (!speed || !speed->built()) {
            throw ScriptError("frmSpeed is not built");
        }
        speed->built()->Command1.click();
    } else {
        throw ScriptError("no such button: " + control);
    }
}

void Runner::type(const std::string& argument) {
    const auto [control, text] = splitWord(argument);
    if (control != "frmSpeed.txtSpeed") {
        throw ScriptError("no such text box: " + control);
    }
    const auto* speed = game_.frmSpeed();
    if (!speed || !speed->built()) {
        throw ScriptError("frmSpeed is not built");
    }
    if (text.empty()) {
        throw ScriptError("type needs a text");
    }
    speed->built()->txtSpeed.typeText(text);
}

void Runner::close(const std::string& argument) {
    const std::string window = trim(argument);
    if (window == "frmMain") {
        game_.frmMain.pressCloseBox();
    } else if (window == "frmIntro") {
        if (!game_.frmIntro()) {
            throw ScriptError("frmIntro was never made");
        }
        game_.frmIntro()->pressCloseBox();
    } else if (window == "frmAbout") {
        if (!game_.frmAbout()) {
            throw ScriptError("frmAbout was never made");
        }
        game_.frmAbout()->pressCloseBox();
    } else if (window == "frmSpeed") {
        if (!game_.frmSpeed()) {
            throw ScriptError("frmSpeed was never made");
        }
        game_.frmSpeed()->pressCloseBox();
    } else {
        throw ScriptError("no such window: " + window);
    }
}

void Runner::shot(const std::string& argument) {
    const auto [window, path] = splitWord(trim(argument));
    const ui::Window* target = nullptr;
    if (window == "frmMain") {
        target = &game_.frmMain;
    } else if (window == "frmIntro" && game_.frmIntro() && game_.frmIntro()->built()) {
        target = &game_.frmIntro()->built()->frmIntro;
    } else if (window == "frmAbout" && game_.frmAbout() && game_.frmAbout()->built()) {
        target = &game_.frmAbout()->built()->frmAbout;
    } else if (window == "frmSpeed" && game_.frmSpeed() && game_.frmSpeed()->built()) {
        target = &game_.frmSpeed()->built()->frmSpeed;
    } else {
        throw ScriptError("no built window " + window);
    }
    if (path.empty()) {
        throw ScriptError("shot needs a path");
    }
    if (!target->saveClientShot(path)) {
        throw ScriptError("cannot write " + path);
    }
}

} // namespace script
