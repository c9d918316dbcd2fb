// SPDX-License-Identifier: MIT
// A rule that reaches for Qt: the rules' include path has the game's own headers and ui/'s,
// but not Qt's, so the second include must fail (build_rules/rules_cannot_include_qt).
#include "game/game_window.h"

#include <QWidget>
