// SPDX-License-Identifier: MIT
// Qt's key codes and the window system's virtual-key codes, both ways.
#pragma once

#include "core/key_codes.h"

#include <QKeyEvent>

namespace ui::detail {

// The virtual-key code of a Qt key; 0 for a key without one.
int virtualKeyCode(int qtKey);
// The Qt key of a virtual-key code; Qt::Key_unknown for a code without one.
Qt::Key qtKey(int virtualKeyCode);

core::KeyEvent toKeyEvent(const QKeyEvent& event);

} // namespace ui::detail
