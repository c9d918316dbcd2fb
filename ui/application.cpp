// SPDX-License-Identifier: MIT
#include "ui/application.h"

#include "core/errors.h"
#include "core/int16.h"
#include "desktop/session_manager.h"
#include "desktop/termination_signals.h"
#include "desktop/toolkit_start.h"
#include "ui/input.h"
#include "ui/observer.h"
#include "ui/palette.h"
#include "ui/picture_cache.h"
#include "ui/program_icon.h"
#include "ui/real_clock.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace ui {

namespace detail {
namespace {
PictureCache* currentCache = nullptr;
Application* currentApplication = nullptr;
int playerInputDepth = 0; // the player's inputs being handled, one inside the other
} // namespace

PictureCache& pictureCache() {
    return *currentCache;
}

void handlePlayerInput(const TellWatcher& tell, const std::function<void()>& handler) {
    Application* application = currentApplication;
    if (!application) {
        core::guardedCall(handler);
        return;
    }
    application->scheduler().handleInput([&] {
        InputWatcher* watcher =
            playerInputDepth == 0 && !application->ended() ? application->inputWatcher() : nullptr;
        const bool allowed = !watcher || tell(*watcher, application->scheduler().nowMs());
        ++playerInputDepth;
        if (allowed) {
            core::guardedCall(handler);
        }
        --playerInputDepth;
        if (watcher && application->inputWatcher() == watcher) {
            watcher->inputHandled();
        }
    });
}

// What the window system delivers of the player's hands while a recording is watched.
// Events sent by the program itself (the recording's keys) are not spontaneous and pass;
// so do close boxes, and the shortcut events the toolkit makes before a key is delivered.
class PlayerInputFilter : public QObject {
  protected:
    bool eventFilter(QObject*, QEvent* event) override {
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
};
} // namespace detail

namespace {

// The script tool draws offscreen unless told otherwise.
void chooseOffscreenPlatform() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// Drops the notes that say nothing about the game: the offscreen platform's on what it
// cannot do (raise, size hints), expected there, and the notice that XDG_RUNTIME_DIR is not
// set, which a script run without a desktop session always meets.
void quietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith("This plugin does not support") ||
        text.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) {
        return;
    }
    qt_message_output(type, context, text);
}

// What the player reads of an error the game does not handle: the score's overflow, the one
// error play can raise, in plain words, its name kept; any other error as it is.
QString inPlainWords(const std::string& error) {
    if (error == core::OverflowError) {
        return QStringLiteral("Overflow: the score cannot count past 32767. It stays at 32767, "
                              "and play goes on.");
    }
    return QString::fromStdString(error);
}

// Tells the measuring program's observer, if one is installed, of the timers on the real
// clock, in the monotonic clock's time: an enabling at the moment its ticks count from, a
// tick at the moment it is delivered.
class ObserverRelay final : public core::Scheduler::Watcher {
  public:
    explicit ObserverRelay(const detail::RealClock& clock) : clock_(clock) {}
    void timerEnabled(std::uint64_t timer, int intervalMs, std::int64_t phaseNs) override {
        if (Observer* observer = detail::observer()) {
            observer->timerEnabled(timer, intervalMs, clock_.monotonicAt(phaseNs));
        }
    }
    void timerTicked(std::uint64_t timer, int intervalMs) override {
        if (Observer* observer = detail::observer()) {
            observer->timerTicked(timer, intervalMs, detail::monotonicNs());
        }
    }

  private:
    const detail::RealClock& clock_;
};

// The program's name, icon and fonts, and its end left to the game (no window's closing
// ends it by itself).
void describeProgram() {
    QApplication::setApplicationName("Drovana");
    // Ties the windows to the launcher entry, so the desktop shows its name and icon.
    QApplication::setDesktopFileName(DROVANA_APP_ID);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(detail::programIcon());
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
    QPointer<QMessageBox> errorBox;

    // An unhandled error: one non-modal message at a time, and the game goes on.
    void showError(const std::string& message) {
        if (errorBox) {
            errorBox->raise();
            return;
        }
        errorBox = new QMessageBox(QMessageBox::Critical, "Drovana", inPlainWords(message),
                                   QMessageBox::Ok);
        errorBox->setAttribute(Qt::WA_DeleteOnClose);
        errorBox->setModal(false);
        // The keys stay with the game; a screen reader says the report as it appears.
        errorBox->setAttribute(Qt::WA_ShowWithoutActivating);
        errorBox->show();
    }
};

Application::Application(char* programName, Clock clock) {
    if (clock == Clock::Virtual) {
        chooseOffscreenPlatform();
        qInstallMessageHandler(quietPlatformNotes);
    }
    startToolkit(programName);
    startClock(clock);
    detail::currentApplication = this;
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
        toolkit_ = std::make_unique<Toolkit>(programName);
    }
    describeProgram();
    for (void (*hook)() : startHooks()) {
        hook();
    }
    detail::currentCache = &toolkit_->pictures;
}

// On the real clock an unhandled error is shown in a message box, the session manager does
// not start the game again at the next login, and a termination signal ends the program.
void Application::joinDesktop() {
    core::setErrorReporter([this](const std::string& message) { toolkit_->showError(message); });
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
    realClock_ = detail::makeRealClock();
    scheduler_ = std::make_unique<core::Scheduler>(*realClock_, core::guardedCall);
    observerRelay_ = std::make_unique<ObserverRelay>(*realClock_);
    scheduler_->watch(observerRelay_.get());
}

core::VirtualClock& Application::virtualClock() {
    if (!virtualClock_) {
        throw std::logic_error("only the virtual clock can be advanced");
    }
    return *virtualClock_;
}

Application::~Application() {
    detail::currentApplication = nullptr;
    inputFilter_.reset();
    signals_.reset();
    scheduler_.reset();
    realClock_.reset(); // its notifier or timer goes before the toolkit
    delete toolkit_->errorBox;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    core::setErrorReporter(nullptr);
    detail::currentCache = nullptr;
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
