// SPDX-License-Identifier: MIT
#include "ui/input.h"

#include "core/errors.h"
#include "ui/application.h"

#include <QEvent>
#include <QMessageBox>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace ui::detail {

namespace {
// Player inputs pass through one gate: the application's scheduler stamps them, the watcher may
// refuse them, the listeners are told, and the handler runs under core::guardedCall. openInputDoor
// picks the application; until then only the guarded handler runs. playerInputDepth tells an
// outermost input from one caused by a handler. PlayerInputFilter stands apart and swallows
// window-system events by returning true.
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
    const bool outermost = playerInputDepth == 0;
    InputWatcher* watcher =
        outermost && !application->ended() ? application->inputWatcher() : nullptr;
    const bool allowed = !watcher || tell(*watcher, input.stampMs());
    const std::vector<InputWatcher*> listeners =
        allowed && outermost ? application->inputListeners() : std::vector<InputWatcher*>();
    for (InputWatcher* listener : listeners) {
        tell(*listener, input.stampMs());
    }
    if (allowed && handler) {
        ++playerInputDepth;
        core::guardedCall(handler);
        --playerInputDepth;
    }
    if (watcher && application->inputWatcher() == watcher) {
        watcher->inputHandled();
    }
    // A listener the handler ended (the player's key that turns the sound cues off ends
    // the speaker's) is not told; one it began heard nothing of the input before.
    const std::vector<InputWatcher*>& stillListening = application->inputListeners();
    for (InputWatcher* listener : listeners) {
        if (std::ranges::find(stillListening, listener) != stillListening.end()) {
            listener->inputHandled();
        }
    }
}

namespace {

// The program's report of an error (ui/error_report.h) is not one of the game's windows:
// closing it changes nothing in the game, so the player's Ok, Enter and Escape reach it.
bool inReport(QObject* receiver) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    return widget && qobject_cast<QMessageBox*>(widget->window());
}

} // namespace

bool PlayerInputFilter::eventFilter(QObject* receiver, QEvent* event) {
    if (!event->spontaneous() || inReport(receiver)) {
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
