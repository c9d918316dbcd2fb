// SPDX-License-Identifier: MIT
// The keys as the game knows them: the window system's virtual-key codes, each named once.
// The ship's rules, the toolkit's key binding and the script tool's key names all read this
// one table.
#pragma once

#include <array>
#include <string_view>

namespace core {

// A key as it reaches a control: its virtual-key code (0 for a key without one) and the
// modifiers held with it.
struct KeyEvent {
    int keyCode = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

struct NamedKey {
    std::string_view name;
    int code;
};

// Every key whose code is not its own character. Letters ('A' to 'Z') and digits ('0' to '9')
// are their own code and have no row.
inline constexpr std::array<NamedKey, 43> NamedKeys = {{
    {"Backspace", 8},     {"Tab", 9},         {"Enter", 13},
    {"Shift", 16},        {"Control", 17},    {"Alt", 18},
    {"Pause", 19},        {"CapsLock", 20},   {"Escape", 27},
    {"Space", 32},        {"PageUp", 33},     {"PageDown", 34},
    {"End", 35},          {"Home", 36},       {"Left", 37},
    {"Up", 38},           {"Right", 39},      {"Down", 40},
    {"Insert", 45},       {"Delete", 46},     {"F1", 112},
    {"F2", 113},          {"F3", 114},        {"F4", 115},
    {"F5", 116},          {"F6", 117},        {"F7", 118},
    {"F8", 119},          {"F9", 120},        {"F10", 121},
    {"F11", 122},         {"F12", 123},       {"Semicolon", 186},
    {"Equal", 187},       {"Comma", 188},     {"Minus", 189},
    {"Period", 190},      {"Slash", 191},     {"QuoteLeft", 192},
    {"BracketLeft", 219}, {"Backslash", 220}, {"BracketRight", 221},
    {"Apostrophe", 222},
}};

// The code of the key of that name (exactly as the table writes it), or 0 for none.
constexpr int namedKeyCode(std::string_view name) {
    for (const NamedKey& key : NamedKeys) {
        if (key.name == name) {
            return key.code;
        }
    }
    return 0;
}

// The same, found while compiling: a name not in the table does not build.
consteval int keyCode(std::string_view name) {
    const int code = namedKeyCode(name);
    if (code == 0) {
        throw "no key of that name";
    }
    return code;
}

// Letters and digits stand for themselves.
constexpr bool isLetterOrDigitCode(int code) {
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
}

// The keys the ship answers to.
inline constexpr int KeySpace = keyCode("Space");
inline constexpr int KeyLeft = keyCode("Left");
inline constexpr int KeyUp = keyCode("Up");
inline constexpr int KeyRight = keyCode("Right");
inline constexpr int KeyDown = keyCode("Down");

// The modifiers, which a chord holds down before its key, and the key that drops the menu
// bar's first list down (as Alt pressed and released alone does: ui/menu_keys.h).
inline constexpr int KeyShift = keyCode("Shift");
inline constexpr int KeyControl = keyCode("Control");
inline constexpr int KeyAlt = keyCode("Alt");
inline constexpr int KeyMenuBar = keyCode("F10");

} // namespace core
