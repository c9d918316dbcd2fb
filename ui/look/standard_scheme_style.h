// SPDX-License-Identifier: MIT
// The standard scheme's own look for the few controls that must match it exactly: a flat
// face in the control's background colour, the scheme's 3-D edges and its highlight.
#pragma once

class QStyle;
class QWidget;

namespace ui::detail {

// The toolkit's classic Windows style, which paints faces flat in the palette's colours with
// raised 3-D edges, whatever style the desktop chose, its edges, frames and focus frames
// drawn in logical pixels: at scale 2 every edge is two device pixels wide, as the texts and
// pictures beside it are twice their size. Null should the toolkit lack the Windows style.
// The caller owns it.
QStyle* makeStandardSchemeStyle();

// Draws `widget` in that style. The style is owned by the widget.
void drawInStandardScheme(QWidget& widget);

} // namespace ui::detail
