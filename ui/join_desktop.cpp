// SPDX-License-Identifier: MIT
// The program's life on the desktop, joined on the real clock: the error report, the session
// manager and the termination signals.
#include "ui/application.h"

#include "core/errors.h"
#include "desktop/session_manager.h"
#include "desktop/termination_signals.h"
#include "ui/toolkit.h"

namespace ui {

// On the real clock an unhandled error is shown in a message box, the session manager does
// not start the game again at the next login, and a termination signal ends the program.
void Application::joinDesktop() {
    core::setErrorReporter([this](const std::string&, const std::string& plainWords) {
        toolkit_->errorReport.show(plainWords);
    });
    desktop::askNotToBeRestarted();
    signals_ = std::make_unique<desktop::TerminationSignals>([this] { endProgram(); });
    // One that came while the toolkit started ends the program before any window exists.
    if (desktop::terminationRequested()) {
        endProgram();
    }
}

} // namespace ui
