// SPDX-License-Identifier: MIT
// The standard scheme's own look for the few controls that must match it exactly: a flat
// face in the control's background colour, the scheme's 3-D edges and its highlight.
#pragma once

class QStyle;
class QWidget;

namespace ui::detail {

// The toolkit's classic Windows style, which paints faces flat in the palette's colours with
// raised 3-D edges, whatever style the desktop chose; null should the toolkit lack it. The
// caller owns it.
QStyle* makeStandardSchemeStyle();

// Draws `widget` in that style. The style is owned by the widget.
void drawInStandardScheme(QWidget& widget);

} // namespace ui::detail
