// SPDX-License-Identifier: MIT
#include "ui/application.h"

#include "core/errors.h"
#include "desktop/real_clock.h"
#include "desktop/termination_signals.h"
#include "desktop/toolkit_start.h"
#include "ui/accessibility_bus.h"
#include "ui/platform_choice.h"
#include "ui/program_description.h"
#include "ui/toolkit.h"
#include "ui/toolkit_notes.h"

#include <QApplication>

namespace ui {

Application::Application(char* programName, Clock clock) {
    if (clock == Clock::Virtual) {
        detail::chooseOffscreenPlatform();
        qInstallMessageHandler(detail::quietPlatformNotes);
    }
    startToolkit(programName);
    startClock(clock);
    toolkit_->app.door.open(this);
    if (clock == Clock::Real) {
        joinDesktop();
    }
}

void Application::startToolkit(char* programName) {
    {
        const desktop::ToolkitStartWatch watch;
        detail::joinAccessibilityBusWheneverItRuns();
        toolkit_ = std::make_unique<Toolkit>(programName);
    }
    detail::describeProgram();
}

Application::~Application() {
    toolkit_->app.door.open(nullptr);
    inputFilter_.reset();
    signals_.reset();
    scheduler_.reset();
    realClock_.reset(); // its notifier or timer goes before the toolkit
    toolkit_->errorReport.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    core::setErrorReporter(nullptr);
}

int Application::run() {
    if (ended_) {
        return 0;
    }
    if (realClock_) {
        realClock_->readZeroNow();
    }
    return QApplication::exec();
}

void Application::endProgram() {
    if (ended_) {
        return;
    }
    if (watcher_) {
        watcher_->programEnding();
    }
    ended_ = true;
    scheduler_->stop();
    QCoreApplication::exit(0);
}

void Application::processPendingEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace ui
