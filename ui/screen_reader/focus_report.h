// SPDX-License-Identifier: MIT
// Where the keys are, told truly: a control that gets the keys back from a closed menu list
// (Escape, a choice, a click elsewhere) is told focused again, which Qt 6.4 does not tell a
// reader; and a report shown beside the game is said as it appears, the keys left where
// they are.
#pragma once

#include <QObject>

namespace ui::detail {

class FocusReport : public QObject {
  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};

} // namespace ui::detail
