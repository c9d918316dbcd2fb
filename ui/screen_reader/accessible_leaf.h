// SPDX-License-Identifier: MIT
// What the screen reader sees of an object with no children of its own (a menu item, a
// sprite or a label on its surface), and whose text a reader may not change.
#pragma once

#include <QAccessible>

namespace ui::detail {

class AccessibleLeaf : public QAccessibleInterface {
  public:
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
};

} // namespace ui::detail
