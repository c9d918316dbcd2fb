// SPDX-License-Identifier: MIT
#include "desktop/session_manager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>

namespace desktop {

// Sets both restart answers inside the saveStateRequest handler, because the session manager is
// handed over there; without session support in Qt it does nothing.
void askNotToBeRestarted() {
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(qGuiApp, &QGuiApplication::saveStateRequest, [](QSessionManager& manager) {
        manager.setRestartHint(QSessionManager::RestartNever);
        manager.setRestartCommand({QCoreApplication::applicationFilePath()});
    });
#endif
}

} // namespace desktop
