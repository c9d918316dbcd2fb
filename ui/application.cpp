// SPDX-License-Identifier: MIT
#include "ui/application.h"

#include "core/errors.h"
#include "desktop/real_clock.h"
#include "desktop/session_manager.h"
#include "desktop/termination_signals.h"
#include "desktop/toolkit_start.h"
#include "ui/accessibility_bus.h"
#include "ui/error_report.h"
#include "ui/input.h"
#include "ui/look/fonts.h"
#include "ui/look/picture_cache.h"
#include "ui/look/program_icon.h"
#include "ui/observer.h"

#include <QApplication>

#include <stdexcept>
#include <string_view>
#include <vector>

namespace ui {

namespace {

// The script tool draws offscreen unless told otherwise.
void chooseOffscreenPlatform() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// The font machinery's notes on what it looked for and did not find: a family for a
// missing face, or OpenType tables for an unusual script typed into a text box (dozens of
// lines for one Khmer word).
bool isFontNote(const QMessageLogContext& context, const QString& text) {
    const std::string_view category = context.category ? context.category : "";
    return category.starts_with("qt.qpa.fonts") || category.starts_with("qt.text.font") ||
           text.trimmed().startsWith("OpenType support missing for");
}

// Drops the notes that say nothing about the game, so that the script tool's standard error
// carries its own lines: the offscreen platform's on what it cannot do (raise, size hints),
// expected there, the notice that XDG_RUNTIME_DIR is not set, which a script run without a
// desktop session always meets, and the font notes. Every other message of the toolkit,
// its warnings included, still goes out: it may tell of a fault of ours.
void quietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith("This plugin does not support") ||
        text.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set") ||
        (type != QtFatalMsg && isFontNote(context, text))) {
        return;
    }
    qt_message_output(type, context, text);
}

// The program's name, icon and fonts, and its end left to the game (no window's closing
// ends it by itself).
void describeProgram() {
    QApplication::setApplicationName("Drovana");
    // Ties the windows to the launcher entry, so the desktop shows its name and icon.
    QApplication::setDesktopFileName(DROVANA_APP_ID);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(detail::startIcon());
    detail::installFontSubstitutes();
}

} // namespace

struct Application::Toolkit {
    // The toolkit sees the program's name alone: its own options (-reverse, -stylesheet,
    // -platform ...) are not taken from the command line.
    explicit Toolkit(char* programName) : argv0{programName, nullptr}, app(argc, argv0) {}
    int argc = 1;
    char* argv0[2];
    QApplication app;
    detail::PictureCache pictures;
    detail::ErrorReport errorReport;
};

Application::Application(char* programName, Clock clock) {
    if (clock == Clock::Virtual) {
        chooseOffscreenPlatform();
        qInstallMessageHandler(quietPlatformNotes);
    }
    startToolkit(programName);
    startClock(clock);
    detail::openInputDoor(this);
    if (clock == Clock::Real) {
        joinDesktop();
    }
}

namespace {
// Made on first use, as the hooks are added by static initializers of other files.
std::vector<void (*)()>& startHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}
} // namespace

void Application::addStartHook(void (*hook)()) {
    startHooks().push_back(hook);
}

void Application::startToolkit(char* programName) {
    {
        const desktop::ToolkitStartWatch watch(programName);
        detail::joinAccessibilityBusWheneverItRuns();
        toolkit_ = std::make_unique<Toolkit>(programName);
    }
    describeProgram();
    for (void (*hook)() : startHooks()) {
        hook();
    }
}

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

// Every tick runs under the error policy, as every other handler does.
void Application::startClock(Clock clock) {
    if (clock == Clock::Virtual) {
        virtualClock_ = std::make_unique<core::VirtualClock>();
        scheduler_ = std::make_unique<core::Scheduler>(*virtualClock_, core::guardedCall);
        return;
    }
    realClock_ = desktop::makeRealClock();
    scheduler_ = std::make_unique<core::Scheduler>(*realClock_, core::guardedCall);
    observerRelay_ = detail::relayToObserver(*realClock_);
    scheduler_->watch(observerRelay_.get());
}

core::VirtualClock& Application::virtualClock() {
    if (!virtualClock_) {
        throw std::logic_error("only the virtual clock can be advanced");
    }
    return *virtualClock_;
}

Application::~Application() {
    detail::openInputDoor(nullptr);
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

void Application::keepPlayerInputOut() {
    if (!inputFilter_) {
        inputFilter_ = std::make_unique<detail::PlayerInputFilter>();
        QCoreApplication::instance()->installEventFilter(inputFilter_.get());
    }
}

void Application::processPendingEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace ui
