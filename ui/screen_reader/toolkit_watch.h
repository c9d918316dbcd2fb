// SPDX-License-Identifier: MIT
// What the toolkit does that a reader is told of beyond Qt's own telling: a control that
// gets the keys back from a closed menu list (Escape, a choice, a click elsewhere) is told
// focused again, which Qt 6.4 does not tell a reader; a window's announced lines are said
// as it opens (the introduction's first, which a reader slow to present the new window
// would otherwise miss); and a report shown beside the game is said as it appears, the
// keys left where they are.
#pragma once

#include <QObject>

namespace ui::detail {

class ToolkitWatch : public QObject {
  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    void tellFocusedOnceListsClose();

    int windowsShown_ = 0; // the game's windows shown so far
};

} // namespace ui::detail
