// SPDX-License-Identifier: MIT
// The standard scheme's own look for the few controls that must match it exactly: a flat
// face in the control's background colour, the scheme's 3-D edges and its highlight.
#pragma once

class QWidget;

namespace ui::detail {

// Draws `widget` in the toolkit's classic Windows style, which paints faces flat in the
// palette's colours with raised 3-D edges, whatever style the desktop chose. The style is
// owned by the widget.
void drawInStandardScheme(QWidget& widget);

} // namespace ui::detail
