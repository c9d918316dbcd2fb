// SPDX-License-Identifier: MIT
#include "ui/accessibility_bus.h"

#include <cstdlib>

namespace ui::detail {

// Qt's bridge reads the reader's settings (ScreenReaderEnabled, IsEnabled) once, when the
// session bus's org.a11y.Bus appears or at start, and never follows them: a reader started
// later would find no game on the bus. Told to be always on, the bridge joins the bus when
// org.a11y.Bus is registered, at start or whenever it appears later, and only then: it never
// calls the name, so a desktop without an accessibility bus is not given one, and it skips
// the two blocking reads of the settings. A value the player set stays as it is.
void joinAccessibilityBusWheneverItRuns() {
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 0);
}

} // namespace ui::detail
