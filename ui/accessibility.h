// SPDX-License-Identifier: MIT
// Accessibility: the windowless sprites and labels of a window's surface are told to screen
// readers as children of the surface, beside the child controls, through Qt's interface.
#pragma once

#include "ui/accessible_text.h"

class QWidget;

namespace ui {
class Label;
}

namespace ui::detail {

class Surface;

void describeWidget(QWidget& widget, const AccessibleText& text);

// Makes the surfaces and picture boxes known to Qt's accessibility.
void installAccessibility();

// Tells a listening screen reader that a label's caption or visibility changed.
void announceLabelChange(Surface& surface, const Label& label);

} // namespace ui::detail
