// SPDX-License-Identifier: MIT
// The ship icon the windows carry, in every size of the installed icon theme.
#pragma once

#include <QIcon>

namespace ui::detail {

// The icon from the resources ":/icons/drovana-SIZE.png", 16 to 256 pixels. A size is read
// from its file each time it is asked for, not at start: Qt's own file icons decode
// every size at once, and the two largest are most of the pixels.
QIcon programIcon();

// The program's icon until its first frame is shown: the sizes up to 64 pixels alone. The
// window system's backend decodes and sends every size an icon lists while it makes a
// window, before the window is mapped, and the 128 and 256 pixel ones would be most of the
// time the game takes to show its first frame.
QIcon startIcon();

// The first frame is on the screen: once per application, and after this event has been
// handled, the windows get the icon in every size (programIcon).
void firstFrameShown();

} // namespace ui::detail
