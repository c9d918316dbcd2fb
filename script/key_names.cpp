// SPDX-License-Identifier: MIT
#include "script/key_names.h"

#include "core/key_codes.h"

#include "script/script.h"
#include "script/words.h"

#include <algorithm>
#include <array>

namespace script {

namespace {

// The keys a script may name, in any case; their codes are the key table's.
constexpr std::array<std::string_view, 8> ScriptKeyNames = {
    "Space", "Left", "Up", "Right", "Down", "Enter", "Escape", "Tab",
};
// A name whose code came out as 0 would leave parseKeyCode as a key that keyName refuses to write,
// so it stops the build instead.
static_assert(std::ranges::all_of(ScriptKeyNames,
                                  [](std::string_view name) {
                                      return core::namedKeyCode(name) != 0;
                                  }),
              "every key a script may name is in the key table");

// Plain comparisons do not depend on the locale and accept a negative char, which std::isdigit
// must not be given.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The length decides how a leading digit is read: "8" is the digit key, code 56, while "08" is the
// code 8 itself.
int parseKeyCode(std::string_view name) {
    if (name.size() > 1 && isDigit(name[0])) {
        long long code = 0;
        // Text of two or more characters that starts with a digit ends here, as a code or an
        // error, and is not tried as a name.
        if (!parseWhole(name, code) || code < 1 || code > 254) {
            throw ScriptError("key code out of range 1..254: " + quotedForMessage(name));
        }
        return int(code);
    }
    if (name.size() == 1 && isDigit(name[0])) {
        return name[0];
    }
    if (name.size() == 1 && isLetter(name[0])) {
        return name[0] >= 'a' ? name[0] - 'a' + 'A' : name[0]; // the letter's key code
    }
    for (std::string_view keyName : ScriptKeyNames) {
        if (equalsIgnoringCase(name, keyName)) {
            return core::namedKeyCode(keyName);
        }
    }
    throw ScriptError("unknown key " + quotedForMessage(name));
}

// Flags are only switched on, so modifiers may come in any order and a repeated one changes
// nothing.
void applyModifier(core::KeyEvent& key, std::string_view modifier) {
    if (equalsIgnoringCase(modifier, "shift")) {
        key.shift = true;
    } else if (equalsIgnoringCase(modifier, "ctrl")) {
        key.ctrl = true;
    } else if (equalsIgnoringCase(modifier, "alt")) {
        key.alt = true;
    } else {
        throw ScriptError("unknown modifier " + quotedForMessage(modifier));
    }
}

} // namespace

std::optional<std::string> keyName(const core::KeyEvent& key) {
    if (key.keyCode < 1 || key.keyCode > 254) {
        return std::nullopt;
    }
    std::string name;
    // The order is fixed here, so "ctrl+shift+a" comes back as "shift+ctrl+A".
    name += key.shift ? "shift+" : "";
    name += key.ctrl ? "ctrl+" : "";
    name += key.alt ? "alt+" : "";
    const char code = char(key.keyCode);
    // A code above 127 may turn negative in the cast, but then it fails both ranges, as it does
    // where char is unsigned, and goes on to be written as a number.
    if ((code >= 'A' && code <= 'Z') || isDigit(code)) {
        return name + code;
    }
    for (std::string_view word : ScriptKeyNames) {
        if (core::namedKeyCode(word) == key.keyCode) {
            return name + std::string(word);
        }
    }
    // Two digits at least, so that a code below 10 is not read as a digit key.
    const std::string number = std::to_string(key.keyCode);
    return name + (number.size() == 1 ? "0" + number : number);
}

core::KeyEvent parseKey(std::string_view text) {
    core::KeyEvent key;
    // Each modifier is looked at once where it stands: time linear in the line.
    for (auto plus = text.find('+'); plus != std::string_view::npos; plus = text.find('+')) {
        applyModifier(key, text.substr(0, plus));
        text.remove_prefix(plus + 1);
    }
    // What follows the last plus is the key, so "ctrl+" leaves an empty name, which is refused as
    // unknown.
    key.keyCode = parseKeyCode(text);
    return key;
}

} // namespace script
