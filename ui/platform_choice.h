// SPDX-License-Identifier: MIT
// Which platform the toolkit opens its windows on: the desktop's, as the environment names it,
// or offscreen for the script tool.
#pragma once

namespace ui::detail {

// The script tool draws offscreen unless QT_QPA_PLATFORM names another platform.
void chooseOffscreenPlatform();

} // namespace ui::detail
