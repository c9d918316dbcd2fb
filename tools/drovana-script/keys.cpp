// SPDX-License-Identifier: MIT
#include "keys.h"

#include "script.h"
#include "words.h"

#include <array>
#include <utility>

namespace script {

namespace {

// Turns the text of a key press, such as "ctrl+shift+left", into a key event. parseKey takes the
// modifiers off the front, one per plus sign, and hands what is left to parseKeyCode, which tries
// a number, then a single digit or letter, then this table. Text that fits none of these throws
// ScriptError.
constexpr std::array<std::pair<std::string_view, int>, 8> KeyNames = {{
    {"space", 32},
    {"left", 37},
    {"up", 38},
    {"right", 39},
    {"down", 40},
    {"enter", 13},
    {"escape", 27},
    {"tab", 9},
}};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Length decides what a digit means: "13" is the code 13, while "1" alone is the digit's
// character, 49. "9x" and "255" both fail as out of range.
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

ui::KeyEvent parseKey(std::string_view text) {
    ui::KeyEvent key;
    // Each modifier is looked at once where it stands: time linear in the line.
    for (auto plus = text.find('+'); plus != std::string_view::npos; plus = text.find('+')) {
        // An empty modifier is refused too, so "ctrl++" throws here and a plus sign cannot be the
        // key.
        applyModifier(key, text.substr(0, plus));
        text.remove_prefix(plus + 1);
    }
    key.keyCode = parseKeyCode(text);
    return key;
}

} // namespace script
