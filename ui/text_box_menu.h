// SPDX-License-Identifier: MIT
// The text box's own menu, opened by the right mouse button, the Menu key or Shift+F10: the
// classic desktop's edit menu, with its items, their order, their access keys and their
// shortcuts, drawn as the game's menus are, whatever menu the desktop's own text boxes have.
#pragma once

#include <QPoint>

class QLineEdit;
class QMenu;

namespace ui::detail {

// Opens the menu of `box` with its top-left corner at `at` (global coordinates): "&Undo",
// then "Cu&t", "&Copy", "&Paste", "&Delete", then "Select &All", each enabled when it
// would change or take something. The menu closes and deletes itself once an item is
// chosen or the menu is left.
QMenu* openTextBoxMenu(QLineEdit& box, QPoint at);

} // namespace ui::detail
