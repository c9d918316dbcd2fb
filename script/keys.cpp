// SPDX-License-Identifier: MIT
#include "script/keys.h"

#include "script/script.h"
#include "script/words.h"

#include <array>
#include <utility>

namespace script {

namespace {

// Turns the text of a key into a key event and back. Both directions search this one table, so a
// name and its code cannot drift apart between them. Reading strips the modifiers up to the last
// plus and then resolves what is left; writing puts the modifiers first, then a letter or digit, a
// name from here or a number. No code here is that of a digit (48 to 57) or a capital letter (65
// to 90), so writing can test those first without hiding a name.
constexpr std::array<std::pair<std::string_view, int>, 8> KeyNames = {{
    {"Space", 32},
    {"Left", 37},
    {"Up", 38},
    {"Right", 39},
    {"Down", 40},
    {"Enter", 13},
    {"Escape", 27},
    {"Tab", 9},
}};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int parseKeyCode(std::string_view name) {
    if (name.size() > 1 && isDigit(name[0])) {
        long long code = 0;
        if (!parseWhole(name, code) || code < 1 || code > 254) {
            throw ScriptError("key code out of range 1..254: " + quoted(name));
        }
        return int(code);
    }
    if (name.size() == 1 && isDigit(name[0])) {
        return name[0];
    }
    // Both cases give the capital's code: 'a' is 97 - 97 + 65 = 65, the same as 'A'.
    if (name.size() == 1 && isLetter(name[0])) {
        return name[0] >= 'a' ? name[0] - 'a' + 'A' : name[0]; // the letter's key code
    }
    for (const auto& [keyName, keyCode] : KeyNames) {
        if (equalsIgnoringCase(name, keyName)) {
            return keyCode;
        }
    }
    throw ScriptError("unknown key " + quoted(name));
}

void applyModifier(ui::KeyEvent& key, std::string_view modifier) {
    if (equalsIgnoringCase(modifier, "shift")) {
        key.shift = true;
    } else if (equalsIgnoringCase(modifier, "ctrl")) {
        key.ctrl = true;
    } else if (equalsIgnoringCase(modifier, "alt")) {
        key.alt = true;
    } else {
        throw ScriptError("unknown modifier " + quoted(modifier));
    }
}

} // namespace

std::optional<std::string> keyName(const ui::KeyEvent& key) {
    // Codes outside the range parseKeyCode accepts get no text, since it could not be read back.
    if (key.keyCode < 1 || key.keyCode > 254) {
        return std::nullopt;
    }
    std::string name;
    name += key.shift ? "shift+" : "";
    name += key.ctrl ? "ctrl+" : "";
    name += key.alt ? "alt+" : "";
    const char code = char(key.keyCode);
    if ((code >= 'A' && code <= 'Z') || isDigit(code)) {
        return name + code;
    }
    // The table comes before the number, so code 9 is written as "Tab" and not "09".
    for (const auto& [word, keyCode] : KeyNames) {
        if (keyCode == key.keyCode) {
            return name + std::string(word);
        }
    }
    // Two digits at least, so that a code below 10 is not read as a digit key.
    const std::string number = std::to_string(key.keyCode);
    return name + (number.size() == 1 ? "0" + number : number);
}

ui::KeyEvent parseKey(std::string_view text) {
    ui::KeyEvent key;
    // Each modifier is looked at once where it stands: time linear in the line.
    for (auto plus = text.find('+'); plus != std::string_view::npos; plus = text.find('+')) {
        applyModifier(key, text.substr(0, plus));
        // Dropping the plus as well makes the next search start at a fresh word: "ctrl+alt+Up"
        // becomes "alt+Up", then "Up".
        text.remove_prefix(plus + 1);
    }
    key.keyCode = parseKeyCode(text);
    return key;
}

} // namespace script
