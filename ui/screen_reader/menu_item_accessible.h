// SPDX-License-Identifier: MIT
// A menu item as a screen reader sees it: its caption as its name, its shortcut, and one
// action, "click", which chooses the item as a click does.
#pragma once

class QAccessibleInterface;
class QObject;

namespace ui::detail {

// The interface of an item of a menu's list; null for any other object.
QAccessibleInterface* makeMenuItemInterface(QObject* object);

} // namespace ui::detail
