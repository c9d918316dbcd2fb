// SPDX-License-Identifier: MIT
// The argument of `key`: [MODS+]KEY, names and modifiers in any case.
#pragma once

#include "core/keys.h"

#include <string_view>

namespace script {

// Reads a key with its modifiers; throws ScriptError for a name it does not know.
core::KeyEvent parseKey(std::string_view text);

} // namespace script
