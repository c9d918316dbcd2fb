// SPDX-License-Identifier: MIT
// The screen reader's view of the game's windows, through Qt's accessibility interface: a
// frame or a dialog for each window; its client area with its child controls, its described
// sprites and labels and the notifications of what it said; the ship; the menus' items.
#pragma once

#include "ui/surface.h"

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace ui::detail {

// Qt's accessibility factory for the game's widgets; null for any other object.
QAccessibleInterface* makeInterface(const QString& className, QObject* object);

// Tells a listening reader that a label's caption or visibility changed, and says an
// announced label's new caption through a notification of its window.
void tellLabelChange(Surface& surface, const Label& label, const Surface::LabelBefore& before);

// Says the announced labels a window shows as it opens, through its notifications.
void announceShownLabels(Surface& surface);

// Says `text`, a window's own sentence, through a notification of its client area.
void sayOn(Surface& surface, const std::string& text);

// Says `text` through a notification of the window (one of the game's) that holds the keys.
void announceIn(QWidget& window, const QString& text);

} // namespace ui::detail
