// SPDX-License-Identifier: MIT
// The argument of `key`: [MODS+]KEY, names and modifiers in any case.
#pragma once

#include "core/key_codes.h"

#include <optional>
#include <string>
#include <string_view>

namespace script {

// Reads a key with its modifiers; throws ScriptError for a name it does not know.
core::KeyEvent parseKey(std::string_view text);

// How a script writes the key, modifiers first (`ctrl+Left`, `shift+A`, `08`), so that
// parseKey reads it back the same; nothing for a key without a code from 1 to 254.
std::optional<std::string> keyName(const core::KeyEvent& key);

} // namespace script
