// SPDX-License-Identifier: MIT
// The player's language for the game's own texts. The rules keep their English texts as the
// game's state (the state block and the recordings read them); each text reaches the
// screen or the screen reader through here, looked up in the translation the program
// installed, or as it stands. translations/game_texts.cpp lists them for the translators.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>

namespace ui::detail {

// The translations' one context for the game's texts: a text reads the same in every window.
constexpr const char* GameTextsContext = "Drovana";

inline QString translated(const std::string& text) {
    return QCoreApplication::translate(GameTextsContext, text.c_str());
}

} // namespace ui::detail
