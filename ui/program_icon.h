// SPDX-License-Identifier: MIT
// The ship icon the windows carry, in every size of the installed icon theme.
#pragma once

#include <QIcon>

namespace ui::detail {

// The icon from the resources ":/icons/drovana-SIZE.png", 16 to 256 pixels. A size is read
// from its file the first time it is asked for, not at start: Qt's own file icons decode
// every size at once, and the two largest are most of the pixels.
QIcon programIcon();

} // namespace ui::detail
