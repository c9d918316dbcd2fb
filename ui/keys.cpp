// SPDX-License-Identifier: MIT
#include "ui/keys.h"

#include <array>
#include <utility>

namespace ui::detail {

namespace {

// Keys whose virtual-key code is not their Qt code. Letters and digits share theirs.
constexpr std::array<std::pair<int, Qt::Key>, 43> NamedKeys = {{
    {8, Qt::Key_Backspace},     {9, Qt::Key_Tab},         {13, Qt::Key_Return},
    {16, Qt::Key_Shift},        {17, Qt::Key_Control},    {18, Qt::Key_Alt},
    {19, Qt::Key_Pause},        {20, Qt::Key_CapsLock},   {27, Qt::Key_Escape},
    {32, Qt::Key_Space},        {33, Qt::Key_PageUp},     {34, Qt::Key_PageDown},
    {35, Qt::Key_End},          {36, Qt::Key_Home},       {37, Qt::Key_Left},
    {38, Qt::Key_Up},           {39, Qt::Key_Right},      {40, Qt::Key_Down},
    {45, Qt::Key_Insert},       {46, Qt::Key_Delete},     {112, Qt::Key_F1},
    {113, Qt::Key_F2},          {114, Qt::Key_F3},        {115, Qt::Key_F4},
    {116, Qt::Key_F5},          {117, Qt::Key_F6},        {118, Qt::Key_F7},
    {119, Qt::Key_F8},          {120, Qt::Key_F9},        {121, Qt::Key_F10},
    {122, Qt::Key_F11},         {123, Qt::Key_F12},       {186, Qt::Key_Semicolon},
    {187, Qt::Key_Equal},       {188, Qt::Key_Comma},     {189, Qt::Key_Minus},
    {190, Qt::Key_Period},      {191, Qt::Key_Slash},     {192, Qt::Key_QuoteLeft},
    {219, Qt::Key_BracketLeft}, {220, Qt::Key_Backslash}, {221, Qt::Key_BracketRight},
    {222, Qt::Key_Apostrophe},
}};

// For these, Qt's code and the virtual-key code are both the ASCII number: the A key is 65 in
// each. Lower-case letters are outside the ranges.
bool isLetterOrDigit(int code) {
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
}

} // namespace

// Searches the table by its Qt side: Key_Left gives 37, while Key_A passes straight through as 65.
int virtualKeyCode(int key) {
    if (isLetterOrDigit(key)) {
        return key;
    }
    // Qt tells the keypad's Enter from Key_Return, but both share code 13. It is handled here so
    // that the table keeps one row per code.
    if (key == Qt::Key_Enter) {
        return 13;
    }
    for (const auto& [code, named] : NamedKeys) {
        if (named == key) {
            return code;
        }
    }
    // No table code is 0, so 0 marks a key without one, such as F13.
    return 0;
}

// The reverse search, by code: 37 gives Key_Left. It does not undo virtualKeyCode for the keypad's
// Enter, since 13 comes back as Key_Return, nor for unmapped keys, since 0 gives Key_unknown.
Qt::Key qtKey(int code) {
    if (isLetterOrDigit(code)) {
        return Qt::Key(code);
    }
    for (const auto& [named, key] : NamedKeys) {
        if (named == code) {
            return key;
        }
    }
    return Qt::Key_unknown;
}

// An unmapped key still yields an event, with keyCode 0 and its modifiers filled in.
KeyEvent toKeyEvent(const QKeyEvent& event) {
    KeyEvent key;
    key.keyCode = virtualKeyCode(event.key());
    key.shift = event.modifiers().testFlag(Qt::ShiftModifier);
    key.ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    key.alt = event.modifiers().testFlag(Qt::AltModifier);
    key.autoRepeat = event.isAutoRepeat();
    return key;
}

} // namespace ui::detail
