// SPDX-License-Identifier: MIT
#include "ui/qt_keys.h"

#include <array>
#include <utility>

namespace ui::detail {

namespace {

using core::keyCode;

// The toolkit's key for each named key of the game's key table.
constexpr std::array<std::pair<int, Qt::Key>, core::NamedKeys.size()> QtKeys = {{
    {keyCode("Backspace"), Qt::Key_Backspace},
    {keyCode("Tab"), Qt::Key_Tab},
    {keyCode("Enter"), Qt::Key_Return},
    {keyCode("Shift"), Qt::Key_Shift},
    {keyCode("Control"), Qt::Key_Control},
    {keyCode("Alt"), Qt::Key_Alt},
    {keyCode("Pause"), Qt::Key_Pause},
    {keyCode("CapsLock"), Qt::Key_CapsLock},
    {keyCode("Escape"), Qt::Key_Escape},
    {keyCode("Space"), Qt::Key_Space},
    {keyCode("PageUp"), Qt::Key_PageUp},
    {keyCode("PageDown"), Qt::Key_PageDown},
    {keyCode("End"), Qt::Key_End},
    {keyCode("Home"), Qt::Key_Home},
    {keyCode("Left"), Qt::Key_Left},
    {keyCode("Up"), Qt::Key_Up},
    {keyCode("Right"), Qt::Key_Right},
    {keyCode("Down"), Qt::Key_Down},
    {keyCode("Insert"), Qt::Key_Insert},
    {keyCode("Delete"), Qt::Key_Delete},
    {keyCode("F1"), Qt::Key_F1},
    {keyCode("F2"), Qt::Key_F2},
    {keyCode("F3"), Qt::Key_F3},
    {keyCode("F4"), Qt::Key_F4},
    {keyCode("F5"), Qt::Key_F5},
    {keyCode("F6"), Qt::Key_F6},
    {keyCode("F7"), Qt::Key_F7},
    {keyCode("F8"), Qt::Key_F8},
    {keyCode("F9"), Qt::Key_F9},
    {keyCode("F10"), Qt::Key_F10},
    {keyCode("F11"), Qt::Key_F11},
    {keyCode("F12"), Qt::Key_F12},
    {keyCode("Semicolon"), Qt::Key_Semicolon},
    {keyCode("Equal"), Qt::Key_Equal},
    {keyCode("Comma"), Qt::Key_Comma},
    {keyCode("Minus"), Qt::Key_Minus},
    {keyCode("Period"), Qt::Key_Period},
    {keyCode("Slash"), Qt::Key_Slash},
    {keyCode("QuoteLeft"), Qt::Key_QuoteLeft},
    {keyCode("BracketLeft"), Qt::Key_BracketLeft},
    {keyCode("Backslash"), Qt::Key_Backslash},
    {keyCode("BracketRight"), Qt::Key_BracketRight},
    {keyCode("Apostrophe"), Qt::Key_Apostrophe},
}};

} // namespace

// Letters and digits pass straight through, the keypad's Enter is folded into the main one, and
// any other key is looked up in QtKeys by its second member.
int virtualKeyCode(int key) {
    // Qt numbers these keys by their ASCII capitals and digits, as virtual-key codes do: Qt::Key_A
    // is 65 both ways, so the table needs no rows for them.
    if (core::isLetterOrDigitCode(key)) {
        return key;
    }
    // The keypad's Enter is the same key to the game as the main one.
    if (key == Qt::Key_Enter) {
        return keyCode("Enter");
    }
    for (const auto& [code, named] : QtKeys) {
        if (named == key) {
            return code;
        }
    }
    // Callers get 0 for a key outside the table, such as a media key, not an error.
    return 0;
}

// The reverse of virtualKeyCode, except that Enter's code always gives Qt::Key_Return: a keypad
// Enter taken there and back comes out as the main key.
Qt::Key qtKey(int code) {
    if (core::isLetterOrDigitCode(code)) {
        return Qt::Key(code);
    }
    // The names swap roles here: `named` is the table's virtual-key code to match, `key` the Qt
    // key to return.
    for (const auto& [named, key] : QtKeys) {
        if (named == code) {
            return key;
        }
    }
    return Qt::Key_unknown;
}

// A key without a code still makes an event, with keyCode 0 and its modifiers filled in.
core::KeyEvent toKeyEvent(const QKeyEvent& event) {
    core::KeyEvent key;
    key.keyCode = virtualKeyCode(event.key());
    // Qt gives the modifiers as they stand just after the event, so pressing Shift itself already
    // counts as shifted.
    key.shift = event.modifiers().testFlag(Qt::ShiftModifier);
    key.ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    key.alt = event.modifiers().testFlag(Qt::AltModifier);
    return key;
}

} // namespace ui::detail
