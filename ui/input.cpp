// SPDX-License-Identifier: MIT
#include "ui/input.h"

#include "core/errors.h"
#include "ui/application.h"

#include <QEvent>

namespace ui::detail {

namespace {
Application* currentApplication = nullptr;
int playerInputDepth = 0; // the player's inputs being handled, one inside the other
} // namespace

void openInputDoor(Application* application) {
    currentApplication = application;
}

void handlePlayerInput(const TellWatcher& tell, const std::function<void()>& handler) {
    Application* application = currentApplication;
    if (!application) {
        if (handler) {
            core::guardedCall(handler);
        }
        return;
    }
    const core::Scheduler::Input input(application->scheduler());
    InputWatcher* watcher =
        playerInputDepth == 0 && !application->ended() ? application->inputWatcher() : nullptr;
    if ((!watcher || tell(*watcher, input.stampMs())) && handler) {
        ++playerInputDepth;
        core::guardedCall(handler);
        --playerInputDepth;
    }
    if (watcher && application->inputWatcher() == watcher) {
        watcher->inputHandled();
    }
}

bool PlayerInputFilter::eventFilter(QObject*, QEvent* event) {
    if (!event->spontaneous()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace ui::detail
