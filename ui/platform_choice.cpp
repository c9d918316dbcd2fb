// SPDX-License-Identifier: MIT
#include "ui/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

namespace ui::detail {

// The script tool draws offscreen unless told otherwise.
void chooseOffscreenPlatform() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

} // namespace ui::detail
