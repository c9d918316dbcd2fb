// SPDX-License-Identifier: MIT
// The menu bar's keyboard path, the way into the menus without a mouse or access letters:
// F10, or Alt pressed and released with no other key or click between, drops the first
// menu's list down with its first item highlighted. The open list then takes the keys
// (Up, Down, Enter, Escape; Left and Right to the neighbouring list) and gives them back
// as it closes; the keys that open it still reach the focused control first.
#pragma once

#include <QObject>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QWidget;

namespace ui::detail {

class MenuBarKeys : public QObject {
  public:
    // Watches the keys and clicks of `window`, whose menu bar is `bar`.
    MenuBarKeys(QWidget& window, QMenuBar& bar);

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    QMenu* listOfBar(QObject* receiver) const;
    bool keyPressedInList(QMenu& list, const QKeyEvent& key);
    void openNeighbourList(const QMenu& list, int step);
    bool isOfWindow(QObject* receiver) const;
    void keyPressed(const QKeyEvent& key);
    void keyReleased(const QKeyEvent& key);
    void openFirstList();
    void openList(QAction& title);

    QWidget& window_;
    QMenuBar& bar_;
    // Alt went down and nothing else happened since: its release opens the list.
    bool altAlone_ = false;
};

} // namespace ui::detail
