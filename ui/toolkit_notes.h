// SPDX-License-Identifier: MIT
// The toolkit's own messages on the script tool's standard error: the notes that say nothing
// about the game are dropped, everything else goes out.
#pragma once

#include <QString>
#include <QtGlobal>

namespace ui::detail {

// The script tool's handler of the toolkit's messages (qInstallMessageHandler).
void quietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text);

} // namespace ui::detail
